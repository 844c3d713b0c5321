#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QProcess;

namespace sb {

// One run of the compressor tool: a QProcess started with an argument list (no shell) in the data
// file's folder and followed to its end by signals, never by waiting.
class ToolRun : public QObject
{
    Q_OBJECT

public:
    // `what` says what the run does, for messages ("unpack unnamed_25.bin").
    ToolRun(const QString& toolPath, const QStringList& arguments, const QString& folder, const QString& what,
            QObject* parent = nullptr);
    // A run still going is left to finish on its own; it writes only through its own temporary
    // file, so nothing half-written is left behind either way.
    ~ToolRun() override;

    // Starts the tool minimised or in a normal window (where windows of programs exist). Also a
    // failure to start comes through finished, which may come before start returns.
    void start(bool minimised);
    bool hasFinished() const { return m_finished; }

signals:
    // Once per run: empty when the tool ended with success, else why it did not, as a clause.
    void finished(const QString& failure);

private:
    void finish(const QString& failure);
    QString exitFailure() const;

    QProcess* m_process;
    QString m_toolPath;
    QString m_what;
    bool m_finished = false;
};

} // namespace sb

#pragma once

#include "documents/file_installer.h"
#include "format/result.h"

#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>

#include <memory>

namespace sb {

// One window's link to the compressor tool: the decompression run after a file is chosen, and
// SAVE's compression run with the copy-back of the packed file over the data file.
// Every run is one QProcess started with an argument list (no shell), in the data file's folder.
class ToolBridge : public QObject
{
    Q_OBJECT

public:
    enum class RunState
    {
        None,
        Running,
        Succeeded,
        Failed
    };

    // A bridge of its own installer; the editor passes one installer to all its bridges so that a data file
    // is backed up once per run.
    explicit ToolBridge(QString toolPath, QObject* parent = nullptr);
    ToolBridge(QString toolPath, std::shared_ptr<FileInstaller> installer, QObject* parent = nullptr);
    ~ToolBridge() override;

    // The tool beside the running program.
    static QString defaultToolPath();

    const QString& toolPath() const { return m_toolPath; }
    const QString& dataFile() const { return m_dataFile; }
    QString fileTitle() const;
    QString workingCopyPath() const { return m_dataFile + QStringLiteral(".unzlib"); }
    bool hasDataFile() const { return !m_dataFile.isEmpty(); }

    // Chooses the data file and starts "zlib2.dll TITLE -d" on it. An error means the tool could not be
    // started.
    Result<void> unpack(const QString& dataFile);
    RunState unpackState() const { return m_unpackState; }
    // Waits, keeping the event loop running, while an unpack is under way; then its outcome.
    Result<void> waitForUnpack();

    // SAVE: starts "zlib2.dll TITLE.unzlib" and arms the one-second timer; the copy-back follows
    // at the later of the tick and the end of the run. saveFinished reports the outcome.
    Result<void> save();
    bool isSaving() const { return m_saving; }

    QTimer* saveTimer() { return &m_sat; }
    int lastExitCode() const { return m_lastExitCode; }

signals:
    void unpackFinished(bool ok, const QString& message);
    void savingChanged(bool saving);
    void saveFinished(bool ok, const QString& message);

private:
    QProcess* startTool(const QStringList& arguments, bool minimised, QString& error);
    QString runFailure(QProcess* process, const QString& what) const;
    void finishSaveIfReady();
    Result<void> copyBack();
    void endSave(bool ok, const QString& message);

    QString m_toolPath;
    QString m_dataFile;
    std::shared_ptr<FileInstaller> m_installer;

    QProcess* m_unpack = nullptr;
    RunState m_unpackState = RunState::None;
    QString m_unpackError;

    QProcess* m_pack = nullptr;
    QTimer m_sat;
    bool m_saving = false;
    bool m_tickDone = false;
    bool m_packDone = false;
    QString m_packError;
    int m_lastExitCode = 0;
};

} // namespace sb

#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace sb {

class FileDocument;

// SAVE of one or more documents, one after the other: each packs its working copy and puts it in
// place of its data file. One "DONE!" when all succeeded; otherwise the message names the file
// that failed and the files saved before it, and the files after it are left as they are.
class SaveRun : public QObject
{
    Q_OBJECT

public:
    explicit SaveRun(QObject* parent = nullptr);

    void start(const QList<FileDocument*>& documents);
    bool isRunning() const { return !m_queue.isEmpty(); }

signals:
    void runningChanged(bool running);
    void finished(bool ok, const QString& message);

private:
    void startNext();
    void end(bool ok, const QString& message);

    QList<QPointer<FileDocument>> m_queue;
    QStringList m_saved;
    qsizetype m_total = 0;
    QMetaObject::Connection m_waiting;
};

} // namespace sb

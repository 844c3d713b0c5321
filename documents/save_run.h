#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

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
    // Asked, with a text naming the file, before a data file that another program replaced since
    // it was read is overwritten: true to overwrite it (the replaced version is kept as
    // FILE.replaced.bak). Without a question such a file is not overwritten.
    void setReplaceQuestion(std::function<bool(const QString& text)> question)
    {
        m_replaceQuestion = std::move(question);
    }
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
    std::function<bool(const QString&)> m_replaceQuestion;
};

} // namespace sb

#pragma once

#include "format/result.h"

#include <QList>
#include <QObject>

#include <functional>

namespace sb {

class FileDocument;
class SaveRun;

// The saves that may run under a window: its SAVE run and each document's own save (the team
// window saves the team file by itself). A close asked for during a save waits for the last one.
class RunningSaves : public QObject
{
    Q_OBJECT

public:
    RunningSaves(const SaveRun* run, const QList<FileDocument*>& documents, QObject* parent);

    bool any() const;
    // `action` ("open a file") waits for every save: refused, as the documents word it, while one runs.
    Result<void> refuseWhileSaving(const QString& action) const;
    // Runs `close` once, when no save is under way any more.
    void closeWhenEnded(std::function<void()> close);

private:
    void closeIfEnded();

    const SaveRun* m_run;
    QList<FileDocument*> m_documents;
    std::function<void()> m_close;
};

} // namespace sb

/*
 * Gathers the working copies whose undo steps can no longer be kept and asks a single question
 * about all of them; with none, Load goes on unasked.
 */
#include "windows/history_question.h"

#include "documents/file_document.h"
#include "windows/prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <QUndoStack>

namespace sb {

bool settleHistoryAtLoad(QWidget* window, const Prompts& prompts, const QList<FileDocument*>& documents)
{
    QStringList copies;
    // A null entry is allowed and skipped. A document without undo steps has no history to lose,
    // so its working copy is not checked.
    for (FileDocument* document : documents)
        if (document && document->undoStack()->count() > 0 && !document->historyHoldsAtLoad())
            copies << QDir::toNativeSeparators(document->workingCopyPath());
    if (copies.isEmpty())
        return true;
    const QString text =
        QCoreApplication::translate(
            "HistoryQuestion",
            "%1 no longer holds what the editor wrote there (another program changed it, or an undo "
            "failed), so Load cannot keep the steps of Edit, Undo: they go, and what the file holds "
            "now stays unsaved.\n\nLoad it without its history, or cancel?")
            .arg(copies.join(QStringLiteral(" and ")));
    const QStringList choices{QCoreApplication::translate("HistoryQuestion", "Load"),
                              QCoreApplication::translate("HistoryQuestion", "Cancel")};
    // 0 is the place of "Load" in `choices`, and any other answer stops Load, so "Load" must stay
    // first.
    return prompts.choose(window, text, choices) == 0;
}

} // namespace sb

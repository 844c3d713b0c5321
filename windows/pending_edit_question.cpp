/*
 * Settles typed but unapplied boxes before an action goes on: one question is put for all of them
 * together, and the answer runs either the edits' own `apply` functions or `discard`.
 */
#include "windows/pending_edit_question.h"

#include "windows/prompts.h"

#include <QStringList>

namespace sb {

bool settlePendingEdits(QWidget* window, const Prompts& prompts, const QString& whose,
                        const QList<PendingEdit>& pending, const QString& before,
                        const std::function<void(const QString&)>& showError,
                        const std::function<void()>& discard)
{
    if (pending.isEmpty())
        return true;
    QStringList buttons;
    for (const PendingEdit& edit : pending)
        buttons << edit.button;
    const QString text =
        QStringLiteral("The boxes of %1 hold changes that are not applied (%2). Apply them before %3?")
            .arg(whose, buttons.join(QStringLiteral(", ")), before);
    switch (prompts.ask(window, text, QMessageBox::Apply | QMessageBox::Discard | QMessageBox::Cancel)) {
    case QMessageBox::Apply:
        // Applied in the order given, up to the first refusal: when the second of three is
        // refused, the first has been applied already and the third is not tried.
        for (const PendingEdit& edit : pending)
            if (auto applied = edit.apply(); !applied) {
                showError(applied.error());
                return false;
            }
        return true;
    case QMessageBox::Discard:
        // What was typed goes; a box left italic would be asked about again at the next action.
        if (discard)
            discard();
        return true;
    // Cancel, or the question closed without an answer.
    default:
        return false;
    }
}

} // namespace sb

/*
 * Ties a button, a save run and the user's prompts together by signals: a click starts the run,
 * the run's state disables the button, and its end is told to the user. Each call adds its
 * connections again, so a button is wired once.
 */
#include "windows/save_button.h"

#include "documents/save_run.h"
#include "windows/prompts.h"

#include <QAbstractButton>
#include <QWidget>

namespace sb {

void wireSaveButton(QAbstractButton* button, SaveRun* run, std::function<bool()> settle,
                    std::function<QList<FileDocument*>()> which, QWidget* window, const Prompts& prompts)
{
    // Which files to save is asked after the question: an Apply may make the team file unsaved.
    QObject::connect(button, &QAbstractButton::clicked, run,
                     [run, settle = std::move(settle), which = std::move(which)] {
                         if (settle())
                             run->start(which());
                     });
    // Index 0 alone overwrites; closing the box gives the last choice, Cancel. The handlers copy
    // the prompt functions because they outlive this call and perhaps `prompts`.
    run->setReplaceQuestion([window, choose = prompts.choose](const QString& text) {
        return choose(window, text, {QStringLiteral("Overwrite it"), QStringLiteral("Cancel")}) == 0;
    });
    QObject::connect(run, &SaveRun::runningChanged, button, &QWidget::setDisabled);
    QObject::connect(run, &SaveRun::finished, window,
                     [window, inform = prompts.inform, warn = prompts.warn](bool ok, const QString& message) {
                         if (ok)
                             inform(window, message);
                         else
                             warn(window, message);
                     });
}

} // namespace sb

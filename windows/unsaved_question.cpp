/*
 * Collects the modified documents, asks one question about them all and acts on the answer.
 * Discard marks their changes as discarded and Save starts a run over them; the result tells the
 * caller whether to go on now, leave the rest to `afterSave` or stop. Null entries in `documents`
 * are skipped.
 */
#include "windows/unsaved_question.h"

#include "documents/file_document.h"
#include "documents/save_run.h"
#include "windows/prompts.h"

#include <QStringList>

namespace sb {

Settled settleUnsaved(QWidget* window, const Prompts& prompts, SaveRun* run,
                      const QList<FileDocument*>& documents, const QString& before,
                      std::function<void()> afterSave)
{
    QList<FileDocument*> unsaved;
    QStringList names;
    for (FileDocument* document : documents)
        if (document && document->isModified()) {
            unsaved << document;
            names << document->fileTitle();
        }
    if (unsaved.isEmpty())
        return Settled::Now;
    // Two unsaved files are joined as "A and B have changes…", a single one reads "A has
    // changes…".
    const QString text = QStringLiteral("%1 %2 changes that are not saved. Save them before %3?")
                             .arg(names.join(QStringLiteral(" and ")),
                                  names.size() == 1 ? QStringLiteral("has") : QStringLiteral("have"), before);
    switch (prompts.ask(window, text, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel)) {
    case QMessageBox::Save:
        // Connected before the run starts, so that even an immediate finish is caught. The
        // connection serves one run, so a failed save uses it up and a later save cannot set off
        // this action. With `window` as context, it also ends if the window is destroyed first.
        QObject::connect(
            run, &SaveRun::finished, window,
            [afterSave](bool ok) {
                if (ok)
                    afterSave();
            },
            Qt::SingleShotConnection);
        run->start(unsaved);
        return Settled::AfterSave;
    case QMessageBox::Discard:
        for (FileDocument* document : unsaved)
            document->markChangesDiscarded();
        return Settled::Discarded;
    default:
        return Settled::Cancelled;
    }
}

} // namespace sb

/*
 * Brings a chosen data file into a document in a fixed order: first the question of who holds its
 * lock, then that of edits left in its working copy, and last the caller's unpack. The order
 * protects the working copy, because an unpack writes over it. The unpack is therefore reached
 * only with the lock held here and any leftover edits either absent or given up by the user. The
 * read-only and recover paths return before it and leave the copy as it is.
 */
#include "windows/open_file.h"

#include "documents/file_document.h"
#include "documents/tool_bridge.h"
#include "storage/data_file_lock.h"
#include "storage/left_work.h"
#include "windows/prompts.h"
#include "wording/message_text.h"

#include <QDir>
#include <QFileInfo>

namespace sb {

namespace {

// Resolves a relative path against the current directory and uses the platform's separators, so on
// Windows C:/game/a.bin is shown as C:\game\a.bin.
QString shown(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// What is left for the caller to do: after Open the unpack is still to come, while ReadOnly means
// openReadOnly has already run on the document.
enum class LockAnswer
{
    Open,     // the lock is this editor's
    ReadOnly, // another program holds it; the user chose to look without writing
    Cancel
};

// An empty result from takeLock means the lock was obtained and nothing is asked. Otherwise the
// holder selects one of three questions, and describe() is used only in the last, where the holder
// is neither notAFile nor unknown.
LockAnswer answerLock(QWidget* window, const Prompts& prompts, FileDocument& document, const QString& chosen)
{
    const auto holder = document.takeLock(chosen);
    if (!holder)
        return LockAnswer::Open;
    // No takeover is offered here: the text leaves it to the user to delete the thing by hand and
    // open again.
    if (holder->notAFile) {
        const QString text =
            QStringLiteral(
                "The lock file %1 is not a file (a fifo, a folder, a device or a link to none), so "
                "it cannot be read and another program may have %2 open. If none has, delete %1 "
                "by hand and open the file again.\n\nOpen it read-only (its working copy as it "
                "is; nothing can be applied or saved here), or cancel?")
                .arg(shown(DataFileLock::lockPathFor(chosen)), shown(chosen));
        // Compared with Open rather than Cancel, so any other answer opens nothing.
        if (prompts.ask(window, text, QMessageBox::Open | QMessageBox::Cancel) != QMessageBox::Open)
            return LockAnswer::Cancel;
        document.openReadOnly(chosen, *holder);
        return LockAnswer::ReadOnly;
    }
    if (holder->unknown) {
        const QString text =
            QStringLiteral(
                "The lock file %1 cannot be read, so another editor may have %2 open, or one that "
                "ended long ago left the lock behind.\n\nOpen it read-only (its working copy as it "
                "is; nothing can be applied or saved here), take the lock over (only when no other "
                "editor has it open: unpacking here goes over that editor's working copy), or "
                "cancel?")
                .arg(shown(DataFileLock::lockPathFor(chosen)), shown(chosen));
        const QStringList choices{QStringLiteral("Open read-only"), QStringLiteral("Take the lock over"),
                                  QStringLiteral("Cancel")};
        // The cases are positions in choices, so the two must be reordered together; default takes
        // Cancel and any value outside the list.
        switch (prompts.choose(window, text, choices)) {
        case 0:
            document.openReadOnly(chosen, *holder);
            return LockAnswer::ReadOnly;
        case 1:
            // A failed takeover is reported and ends as Cancel, so no unpack starts without the
            // lock.
            if (auto taken = document.takeLockOver(chosen); !taken) {
                prompts.warn(window, notOpenedText(choices[1], taken.error()));
                return LockAnswer::Cancel;
            }
            return LockAnswer::Open;
        default:
            return LockAnswer::Cancel;
        }
    }
    const QString text =
        QStringLiteral("%1 is open in %2. Unpacking it here would go over the working copy that "
                       "program edits.\n\nOpen it read-only (its working copy as it is; nothing "
                       "can be applied or saved here), or cancel?")
            .arg(shown(chosen), holder->describe());
    if (prompts.ask(window, text, QMessageBox::Open | QMessageBox::Cancel) != QMessageBox::Open)
        return LockAnswer::Cancel;
    document.openReadOnly(chosen, *holder);
    return LockAnswer::ReadOnly;
}

} // namespace

bool openChosenFile(QWidget* window, const Prompts& prompts, FileDocument& document, const QString& chosen,
                    const std::function<Result<void>(const QString&)>& unpack)
{
    // Opened here again: what the working copy holds is this session's own, settled already.
    const bool openHere = document.holdsLockOf(chosen);
    // openHere is read before this call because answerLock may itself take the lock, after which
    // the file would look as if it had been open here all along.
    switch (answerLock(window, prompts, document, chosen)) {
    case LockAnswer::Cancel:
        return false;
    case LockAnswer::ReadOnly:
        // Returning here skips both the recovery question and the unpack, which would write over a
        // working copy that another program may be editing.
        return true;
    case LockAnswer::Open:
        break;
    }
    // The lock is ours now, so no running editor works on the working copy: edits in it that the
    // data file lacks are a session's that ended without saving them.
    if (!openHere && workingCopyHoldsOtherWork(chosen, document.bridge().fileKind())) {
        const QString title = QFileInfo(chosen).fileName();
        // Either empty or a sentence with its own leading space, so that it can follow "left them
        // there." in the text below without leaving a gap.
        const QString changedSince =
            changedAfterWorkingCopy(chosen)
                ? QStringLiteral(" %1 was changed after these edits were made: SAVE asks before it "
                                 "overwrites that change.")
                      .arg(title)
                : QString();
        const QString text =
            QStringLiteral("The working copy %1 holds changes that %2 does not have: an editor that ended "
                           "without saving (a crash, or a stop) left them there.%3\n\nRecover them (open the "
                           "working copy as it was left, unsaved), discard them (unpack %2 afresh), or "
                           "cancel?")
                .arg(shown(document.bridge().workingCopyPathFor(chosen)), title, changedSince);
        const QStringList choices{QStringLiteral("Recover"), QStringLiteral("Discard"),
                                  QStringLiteral("Cancel")};
        // Recover must return before the unpack, which would overwrite the very edits being kept;
        // Discard only leaves the switch and goes on to it.
        switch (prompts.choose(window, text, choices)) {
        case 0:
            document.recover(chosen);
            return true;
        case 1:
            break;
        default:
            return false;
        }
    }
    // An unpack that cannot start is reported here and the result is still true; false stands for
    // a cancelled question or a failed takeover, and openInFolder stops only on that.
    if (auto started = unpack(chosen); !started)
        prompts.warn(window, failedText({}, started.error()));
    return true;
}

} // namespace sb

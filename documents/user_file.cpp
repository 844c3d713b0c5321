/*
 * Checks the target against the open files before saving the bytes, so a refused path is never
 * written; either failure comes back worded for the action, the write's own with the path in it.
 */
#include "documents/user_file.h"

#include "documents/file_document.h"
#include "storage/save_file.h"
#include "storage/sheet_file.h"
#include "wording/message_text.h"

#include <QDir>

namespace sb {

Result<void> writeUserFile(const QString& action, const QString& path, const QByteArray& bytes,
                           const QString& advice)
{
    if (auto target = checkSheetTarget(path, FileDocument::openFiles(), advice); !target)
        return fail(notWrittenText(action, target.error()));
    if (auto saved = saveFile(path, bytes); !saved)
        return fail(failedText(
            action,
            QStringLiteral("%1 cannot be written: %2").arg(QDir::toNativeSeparators(path), saved.error())));
    return {};
}

} // namespace sb

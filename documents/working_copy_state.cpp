/*
 * Reads a document's working copy whole and pairs the fingerprint of its bytes with the file's
 * modification time, or passes on the read's error.
 */
#include "documents/working_copy_state.h"

#include "documents/file_document.h"
#include "storage/working_copy.h"

#include <QFileInfo>

namespace sb {

Result<sheet::DataFileState> workingCopyState(const FileDocument& document)
{
    const QString path = document.workingCopyPath();
    auto bytes = WorkingCopy(path).readAll();
    if (!bytes)
        return bytes.takeError();
    return sheet::DataFileState{sheet::dataFingerprint(*bytes), QFileInfo(path).lastModified()};
}

} // namespace sb

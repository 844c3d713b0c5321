#pragma once

#include "format/result.h"
#include "sheets/sheet_fingerprint.h"

namespace sb {

class FileDocument;

// The document's working copy as it is now: the fingerprint an exported workbook carries and an
// imported one is compared with, and the time it last changed.
Result<sheet::DataFileState> workingCopyState(const FileDocument& document);

} // namespace sb

#pragma once

#include "file_io.h"

#include <string>

namespace zlib2 {

// Both directions stream through fixed buffers, so the size of the file does not matter.
// The packed form is a plain zlib stream (RFC 1950) at the default compression level.
[[nodiscard]] bool pack(InputFile& in, AtomicOutput& out, std::string& error);

// Accepts exactly one complete zlib stream: a wrong header, a cut-off stream, a bad checksum
// and bytes after the end of the stream are all errors.
[[nodiscard]] bool unpack(InputFile& in, AtomicOutput& out, std::string& error);

} // namespace zlib2

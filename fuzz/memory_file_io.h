#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// An in-memory stand-in for the compressor tool's file layer (file_io.h), linked into the unpack
// fuzz target in place of file_io.cpp: InputFile reads the source set here and AtomicOutput
// collects what is written. One source and one sink at a time; the fuzzer runs on one thread.
namespace memory_io {

// The next InputFile::read calls serve `data`, each handing out at most the next of `chunks`
// (cycled; an empty list gives whole requests), so the codec meets the stream cut anywhere.
void setSource(const std::uint8_t* data, std::size_t size, std::vector<std::size_t> chunks = {});

// What AtomicOutput::write has received since the last call; clears it.
std::vector<std::uint8_t> takeSink();

// Whether commit() was called on the sink since the last takeSink().
bool committed();

} // namespace memory_io

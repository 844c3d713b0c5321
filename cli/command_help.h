#pragma once

#include <QString>

#include <optional>

// What `squadbench-cli COMMAND --help` prints: the one command, its forms and the options it takes.
namespace sb::cli {

// The help of "export", "import", "diff" or "patch"; none for another word.
std::optional<QString> commandHelp(const QString& command);

} // namespace sb::cli

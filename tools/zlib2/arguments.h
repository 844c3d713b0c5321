#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zlib2 {

// The program's arguments after its name, as UTF-8. Windows gives a program its command line as
// UTF-16, and the narrow argv it makes of it turns letters outside the ANSI code page into
// others ("Łódź" into "Lodz"), so there they are read from the wide command line.
std::vector<std::string> programArguments(int argc, char** argv);

// A path from a UTF-8 argument.
std::filesystem::path pathFromArgument(const std::string& argument);

} // namespace zlib2

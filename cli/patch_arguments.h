#pragma once

#include "cli/commands.h"

#include <QCommandLineParser>
#include <QStringList>

namespace sb::cli {

// "patch make BASE NEW [-o PATCH]" and "patch apply GAME_FOLDER PATCH [--dry-run]
// [--skip-conflicts]" from the parsed command line; `base` carries the team file and its code page.
int patchCommand(const QCommandLineParser& parser, const QStringList& args, const Target& base, Streams io);

} // namespace sb::cli

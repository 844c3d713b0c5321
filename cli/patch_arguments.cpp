/*
 * Turns the words and options of the patch command into one call of patchMake or patchApply. The
 * checks go from the subcommand to the number of operands to the options, and the first that fails
 * prints its message and ends the command with kError. No folder is resolved before they have
 * passed.
 */
#include "cli/patch_arguments.h"

#include "cli/game_folder_argument.h"
#include "cli/patch_command.h"

namespace sb::cli {

namespace {

int usage(Streams io, const QString& message)
{
    io.err << "squadbench-cli: " << message << "; see squadbench-cli patch --help" << Qt::endl;
    return kError;
}

} // namespace

int patchCommand(const QCommandLineParser& parser, const QStringList& args, const Target& base, Streams io)
{
    // value(1) gives an empty string when the word is missing, so a bare "patch" ends in the usage
    // error below.
    const QString what = args.value(1);
    const bool make = what == u"make";
    if (!make && what != u"apply")
        return usage(io, QStringLiteral("patch takes make or apply"));
    // Four words are args[0], the subcommand and its two operands; args[2] and args[3] are read
    // below on the strength of this check.
    if (args.size() != 4)
        return usage(io, make ? QStringLiteral("patch make takes a BASE_FOLDER and a NEW_FOLDER")
                              : QStringLiteral("patch apply takes a GAME_FOLDER and a PATCH"));
    // A call prints the usage message as soon as the option is set, so the caller must return the
    // code it gets and not go on to the next option.
    const auto belongs = [&](const char* option, const char* to) {
        return parser.isSet(QString::fromLatin1(option))
                   ? std::optional(usage(io, QStringLiteral("--%1 belongs to %2")
                                                 .arg(QString::fromLatin1(option), QString::fromLatin1(to))))
                   : std::nullopt;
    };
    for (const char* option : {"accept-converted", "accept-stale", "csv"})
        if (parser.isSet(QString::fromLatin1(option)))
            return usage(io,
                         QStringLiteral("--%1 is not an option of patch").arg(QString::fromLatin1(option)));
    if (make) {
        for (const char* option : {"dry-run", "skip-conflicts", "break-lock"})
            if (const auto refused = belongs(option, "patch apply"))
                return *refused;
    } else if (parser.isSet(QStringLiteral("o"))) {
        return usage(io, QStringLiteral("-o belongs to patch make"));
    }
    if (parser.isSet(QStringLiteral("separator")))
        return usage(io, QStringLiteral("--separator belongs to export"));
    const QString sheetFile = make ? parser.value(QStringLiteral("o")) : args[3];
    // The file name suggests the form and --format overrides it; when neither settles it, the
    // calls below fall back to csv.
    std::optional<sheet::SheetForm> form = sheet::formOfName(sheetFile);
    if (parser.isSet(QStringLiteral("format"))) {
        form = sheet::formOfKey(parser.value(QStringLiteral("format")));
        if (!form)
            return usage(io, QStringLiteral("--format takes csv or xlsx, not \"%1\"")
                                 .arg(parser.value(QStringLiteral("format"))));
    }
    Target target = base;
    target.folder = gameFolderOf(args[2], io.err);
    if (make)
        return patchMake(target, gameFolderOf(args[3], io.err),
                         {sheetFile, {form.value_or(sheet::SheetForm::Csv)}}, io);
    return patchApply(target,
                      {sheetFile, form.value_or(sheet::SheetForm::Csv),
                       parser.isSet(QStringLiteral("dry-run")),
                       parser.isSet(QStringLiteral("skip-conflicts"))},
                      io);
}

} // namespace sb::cli

// sb-sample-data: writes a demo game folder and prints the folder it wrote.
#include "cli/console_text.h"
#include "sample_data.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// Returns 0 when the folder is written or help is shown, 1 when writing fails and 2 for a wrong
// command line. The whole command line is checked before anything is written.
int main(int argc, char** argv)
{
    // The arguments come through Qt, which reads them as the system gives them (on Windows, as
    // UTF-16): a folder named "Gry Łódź" stays that folder whatever the code page.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("sb-sample-data"));
    sb::cli::ConsoleText out(stdout);
    sb::cli::ConsoleText err(stderr);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes a demo game folder: made-up packed player and team files (unnamed_25.bin, "
                       "unnamed_32.bin, unnamed_11.bin) and scoreboard.bin, laid out as the game's are. "
                       "The folder is made when it does not exist; files of these names in it are "
                       "replaced. Prints the folder it wrote."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption unpacked(QStringLiteral("unpacked"),
                                      QStringLiteral("Write each file's working copy (FILE.unzlib) too."));
    const QCommandLineOption sharedId(
        QStringLiteral("shared-id"),
        QStringLiteral("Give two players one identifier, as a real file may (the demo's old form)."));
    parser.addOptions({unpacked, sharedId});
    parser.addPositionalArgument(QStringLiteral("OUTDIR"), QStringLiteral("The folder to write."));
    const auto usage = [&](QString message) {
        // The message is followed by a semicolon, so a closing full stop is dropped: "Unknown
        // option 'x'." goes on as "Unknown option 'x'; usage: ...".
        if (message.endsWith(u'.'))
            message.chop(1);
        err.stream() << "sb-sample-data: " << message
                     << "; usage: sb-sample-data [--unpacked] [--shared-id] OUTDIR (see "
                     << "sb-sample-data --help)" << Qt::endl;
        return 2;
    };
    // Unlike process(), parse() neither prints nor exits, so errors go through usage and the help
    // option has to be tested by hand.
    if (!parser.parse(QCoreApplication::arguments()))
        return usage(parser.errorText());
    // Tested before the folder, so --help works without OUTDIR.
    if (parser.isSet(help)) {
        out.stream() << parser.helpText();
        return 0;
    }
    const QStringList args = parser.positionalArguments();
    // An empty argument is refused as well, since QDir takes an empty path as the current folder
    // and the files would land there.
    if (args.isEmpty() || args.first().isEmpty())
        return usage(QStringLiteral("no folder given"));
    if (args.size() > 1)
        return usage(QStringLiteral("unexpected argument \"%1\"").arg(args[1]));

    const QString folder = args.first();
    const auto written = sb::sample::writeGameFolder(
        folder, parser.isSet(unpacked),
        parser.isSet(sharedId) ? sb::sample::PlayerIds::SharedPair : sb::sample::PlayerIds::Unique);
    if (!written) {
        err.stream() << "sb-sample-data: " << written.error() << Qt::endl;
        return 1;
    }
    // Printed as an absolute path, so a relative OUTDIR still shows where the files went.
    out.stream() << "sb-sample-data: wrote the demo game folder "
                 << QDir::toNativeSeparators(QFileInfo(folder).absoluteFilePath()) << Qt::endl;
    return 0;
}

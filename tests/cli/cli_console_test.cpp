// squadbench-cli in consoles and scripts: help and version on standard output, never in a message
// box, also with no console at all; lines within 80 columns and ended as the system's tools end
// them, while a sheet keeps its bytes; the folder arguments cmd's quoting and a user's habits give.
#include "cli_program.h"
#include "tools/sample-data/sample_data.h"

#include <gtest/gtest.h>

using namespace sbtest;

namespace {

#ifdef Q_OS_WIN
const QByteArray kLineEnd = "\r\n";
#else
const QByteArray kLineEnd = "\n";
#endif

CliOutput detachedCli(const QStringList& arguments)
{
    return runCli(arguments, {true});
}

// Every line ends with the system's line end; text for reading (help), none wider than 80 columns.
void expectConsoleLines(QByteArray text, bool withinColumns)
{
    ASSERT_TRUE(text.endsWith(kLineEnd)) << text.right(20).toStdString();
    text.chop(1);
    // The lines without their "\n"; on Windows each must still end in its "\r".
    QList<QByteArray> lines = (text + '\n').split('\n');
    lines.removeLast();
    for (QByteArray line : lines) {
        ASSERT_TRUE(line.endsWith(kLineEnd.chopped(1))) << line.toStdString();
        line.chop(kLineEnd.size() - 1);
        EXPECT_FALSE(line.contains('\r')) << line.toStdString();
        if (withinColumns) {
            EXPECT_LE(QString::fromUtf8(line).size(), 80) << line.toStdString();
        }
    }
}

struct TextCase
{
    const char* name;
    QStringList arguments;
    QByteArray starts;
};

class PrintedText : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(PrintedText, GoesToStandardOutputInConsoleLines)
{
    const TextCase& c = GetParam();
    const CliOutput run = detachedCli(c.arguments);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.startsWith(c.starts)) << run.out.left(80).toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    expectConsoleLines(run.out, true);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrintedText,
                         ::testing::Values(TextCase{"Help", {QStringLiteral("--help")}, "Usage: "},
                                           TextCase{"HelpShort", {QStringLiteral("-h")}, "Usage: "},
                                           TextCase{"ExportHelp",
                                                    {QStringLiteral("export"), QStringLiteral("--help")},
                                                    "Usage: squadbench-cli export"},
                                           TextCase{"ImportHelp",
                                                    {QStringLiteral("import"), QStringLiteral("--help")},
                                                    "Usage: squadbench-cli import"},
                                           TextCase{"DiffHelp",
                                                    {QStringLiteral("diff"), QStringLiteral("--help")},
                                                    "Usage: squadbench-cli diff"},
                                           TextCase{
                                               "Version", {QStringLiteral("--version")}, "squadbench-cli "}),
                         [](const ::testing::TestParamInfo<TextCase>& info) { return info.param.name; });

class GameFolderArguments : public ::testing::Test
{
protected:
    TempFolder temp;
    QString game = temp.file(QStringLiteral("Sez\u00f3na 2027"));
    QString sheet = temp.file(QStringLiteral("t.csv"));

    void SetUp() override { ASSERT_TRUE(sb::sample::writeGameFolder(game, false)); }
};

TEST_F(GameFolderArguments, ASheetKeepsItsBytesAndTheMessagesTakeTheSystemsLineEnds)
{
    const CliOutput toFile =
        detachedCli({QStringLiteral("export"), QStringLiteral("players"), game, QStringLiteral("-o"), sheet});
    ASSERT_EQ(toFile.exitCode, 0) << toFile.err.toStdString();
    const CliOutput toOutput = detachedCli({QStringLiteral("export"), QStringLiteral("players"), game});
    ASSERT_EQ(toOutput.exitCode, 0) << toOutput.err.toStdString();
    // The same bytes as on every system: the CSV's own line ends, not the console's.
    EXPECT_EQ(toOutput.out, readFile(sheet));

    const CliOutput refused =
        detachedCli({QStringLiteral("export"), QStringLiteral("players"), temp.file(QStringLiteral("none"))});
    EXPECT_EQ(refused.exitCode, 2);
    expectConsoleLines(refused.err, false);
}

TEST_F(GameFolderArguments, TheCmdQuotingTrapAndADataFileForItsFolder)
{
    struct Case
    {
        const char* name;
        QString folder;
        int exitCode;
        QString told;
    };
    const QString dataFile = QDir(game).filePath(QStringLiteral("unnamed_25.bin"));
    const QString sheetFile = QDir(temp.path()).filePath(QStringLiteral("folder.csv"));
    const Case cases[] = {
        // cmd gives "Sezóna 2027\" -o t.csv" as one argument, the quote kept.
        {"trailing backslash", game + QStringLiteral("\" -o t.csv"), 2,
         QStringLiteral("leave the last backslash out (\"%1\") or double it")
             .arg(QDir::toNativeSeparators(game))},
        {"data file for its folder", dataFile, 0,
         QStringLiteral("%1 is a data file; using its folder %2")
             .arg(QDir::toNativeSeparators(dataFile), QDir::toNativeSeparators(QDir(game).absolutePath()))},
        // Any other file is no game folder.
        {"another file", sheet, 2, QStringLiteral("is not a folder")},
    };
    writeFile(sheet, "Index,Player ID\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(sheetFile);
        const CliOutput run = detachedCli(
            {QStringLiteral("export"), QStringLiteral("players"), c.folder, QStringLiteral("-o"), sheetFile});
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        EXPECT_TRUE(QString::fromUtf8(run.err).contains(c.told)) << run.err.toStdString();
        EXPECT_EQ(QFile::exists(sheetFile), c.exitCode == 0);
    }
}

} // namespace

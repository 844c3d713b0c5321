// squadbench-cli and its sheets do not change with the system's language: what it prints, its exit
// codes and the sheets it writes are the same under a German system as under the C locale.
#include "cli_program.h"
#include "tools/sample-data/sample_data.h"

#include <gtest/gtest.h>

using namespace sbtest;

namespace {

// Runs the same command lines twice, once with LANG set to C and once to a German locale, and
// expects equal exit codes, printed text and sheet bytes. inLanguage builds the program's
// environment, runIn runs it there and gathers what it gave back, and the test compares the two
// results part by part. Both runs of a case write to the same path, so runIn removes the old sheet
// first and reads the new one before the next run replaces it.
QProcessEnvironment inLanguage(const QString& lang)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These outrank LANG, so one inherited from the shell that started the tests would give both
    // runs the same language.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), lang);
    // LANGUAGE takes the part before the dot: "de_DE.UTF-8" gives "de_DE". Under C it stays unset.
    if (lang != u"C")
        environment.insert(QStringLiteral("LANGUAGE"), lang.section(u'.', 0, 0));
    return environment;
}

struct LanguageRun
{
    CliOutput output;
    QByteArray sheet; // the file written with -o, when the run writes one
};

LanguageRun runIn(const QString& lang, QStringList arguments, const QString& sheet)
{
    if (!sheet.isEmpty()) {
        // Without this, a run that wrote nothing would pass off the previous run's sheet as its
        // own.
        QFile::remove(sheet);
        arguments << QStringLiteral("-o") << sheet;
    }
    LanguageRun run{runCli(arguments, {false, inLanguage(lang)}), {}};
    if (!sheet.isEmpty())
        run.sheet = readFile(sheet);
    return run;
}

TEST(CliLanguage, PrintsAndWritesTheSameUnderGermanAsUnderC)
{
    TempFolder temp;
    const QString game = temp.file(QStringLiteral("game"));
    ASSERT_TRUE(sb::sample::writeGameFolder(game, false));
    const QString csv = temp.file(QStringLiteral("sheet.csv"));
    const QString workbook = temp.file(QStringLiteral("sheet.xlsx"));
    const struct
    {
        QStringList arguments;
        QString sheet;
    } runs[] = {
        {{QStringLiteral("--help")}, {}},
        {{QStringLiteral("export"), QStringLiteral("--help")}, {}},
        {{QStringLiteral("export"), QStringLiteral("players"), game}, {}},
        {{QStringLiteral("export"), QStringLiteral("players"), game}, csv},
        {{QStringLiteral("export"), QStringLiteral("teams"), game}, csv},
        {{QStringLiteral("export"), QStringLiteral("squads"), game}, csv},
        {{QStringLiteral("export"), QStringLiteral("players"), game}, workbook},
        // A refusal: its words and its exit code.
        {{QStringLiteral("export"), QStringLiteral("players"), temp.file(QStringLiteral("none"))}, {}},
        {{QStringLiteral("import"), QStringLiteral("players"), game, temp.file(QStringLiteral("none.csv"))},
         {}},
    };
    for (const auto& r : runs) {
        const QString what = r.arguments.join(u' ') + u' ' + r.sheet;
        const LanguageRun c = runIn(QStringLiteral("C"), r.arguments, r.sheet);
        const LanguageRun german = runIn(QStringLiteral("de_DE.UTF-8"), r.arguments, r.sheet);
        EXPECT_EQ(german.output.exitCode, c.output.exitCode) << what.toStdString();
        EXPECT_EQ(german.output.out, c.output.out) << what.toStdString();
        EXPECT_EQ(german.output.err, c.output.err) << what.toStdString();
        EXPECT_EQ(german.sheet, c.sheet) << what.toStdString();
        // Two empty sheets compare equal, so a run meant to write one must also have written
        // something.
        if (!r.sheet.isEmpty()) {
            EXPECT_FALSE(c.sheet.isEmpty()) << what.toStdString();
        }
    }
}

} // namespace

// The command-line program reads the team file in the code page the editor keeps for it: a team
// renamed in the editor's document in Central European and saved comes out of an export with no
// --team-code-page as it was typed, and the program says which page it used.
#include "cli_program.h"
#include "documents/team_code_page_setting.h"
#include "documents/team_document.h"
#include "documents/tool_bridge.h"
#include "format/team_code_page.h"
#include "tools/sample-data/sample_data.h"
#include "unpack_wait.h"

#include <QDir>
#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <optional>

using namespace sbtest;

namespace {

const QString kRenamed =
    QStringLiteral("\u0141KS \u0141\u00f3d\u017a \u017b\u00f3\u0142wie"); // ŁKS Łódź Żółwie
const QString kToldLine = QStringLiteral("team names read in the Central European code page (Windows-1250), "
                                         "the page the editor keeps for this team file");

// The folder of the settings both programs read. The test's own on Linux, where the child is
// pointed at it; on Windows the user's, since the settings folder is found there from the system.
QString settingsFolder()
{
#ifdef Q_OS_WIN
    return QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
#else
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("squadbench"),
                     QStringLiteral("squadbench"))
        .fileName()
        .section(u'/', 0, -3);
#endif
}

// The program as the user runs it, with the settings the editor keeps.
CliOutput cliWithSettings(const QStringList& arguments)
{
    CliStart start;
    start.environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settingsFolder());
    return runCli(arguments, start);
}

// The editor's setting as it was before the test, put back after it.
class KeptSetting
{
public:
    KeptSetting()
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder());
        m_before = settings().value(kKey);
    }
    ~KeptSetting()
    {
        if (m_before.isValid())
            settings().setValue(kKey, m_before);
        else
            settings().remove(kKey);
    }
    void forget() { settings().remove(kKey); }

private:
    static QSettings settings()
    {
        return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("squadbench"),
                         QStringLiteral("squadbench"));
    }
    inline static const QString kKey = QStringLiteral("teamCodePage");
    QVariant m_before;
};

// The first team renamed in the editor's team document, in `page`, and saved.
void renameAndSave(const QString& teamFile, sb::CodePage page)
{
    sb::TeamDocument teams(toolPath());
    teams.setCodePage(page);
    ASSERT_TRUE(teams.open(teamFile));
    ASSERT_TRUE(waitForUnpack(teams.bridge()));
    ASSERT_TRUE(teams.load());
    ASSERT_TRUE(teams.rename(0, kRenamed, teams.shortNameAt(0)));
    QSignalSpy finished(&teams.bridge(), &sb::ToolBridge::saveFinished);
    teams.bridge().save();
    ASSERT_TRUE(waitUntil([&] { return !finished.isEmpty(); }, 30000));
    ASSERT_TRUE(finished.first().at(0).toBool()) << finished.first().at(1).toString().toStdString();
    teams.leaveWorkingCopy(true);
}

struct PageCase
{
    const char* name;
    std::optional<sb::CodePage> kept; // what the editor keeps; none: never chosen
    QStringList options;
    bool namesRight;
    bool told;
};

// A demo game folder whose first team the editor renamed in Central European, the page it keeps.
class RenamedInCentralEuropean : public ::testing::Test
{
protected:
    KeptSetting setting;
    TempFolder temp;
    QString game = temp.file(QStringLiteral("game"));

    void SetUp() override
    {
        ASSERT_TRUE(sb::sample::writeGameFolder(game, false));
        sb::keepTeamCodePage(sb::CodePage::CentralEuropean);
        renameAndSave(QDir(game).filePath(QStringLiteral("unnamed_32.bin")), sb::CodePage::CentralEuropean);
    }
};

class TeamPageDefault : public RenamedInCentralEuropean, public ::testing::WithParamInterface<PageCase>
{
};

TEST_P(TeamPageDefault, FollowsTheEditorUnlessTheOptionSaysOtherwise)
{
    const PageCase& c = GetParam();
    if (c.kept)
        sb::keepTeamCodePage(*c.kept);
    else
        setting.forget();

    const CliOutput run =
        cliWithSettings(QStringList{QStringLiteral("export"), QStringLiteral("players"), game} + c.options);
    const QString sheet = QString::fromUtf8(run.out);
    const QString told = QString::fromUtf8(run.err);
    ASSERT_EQ(run.exitCode, 0) << told.toStdString();
    EXPECT_EQ(sheet.contains(kRenamed), c.namesRight) << told.toStdString();
    // Read in Western European, the letters come out as others: "£KS £ódŸ".
    EXPECT_EQ(sheet.contains(QStringLiteral("\u00a3KS \u00a3\u00f3d\u0178")), !c.namesRight);
    EXPECT_EQ(told.contains(kToldLine), c.told) << told.toStdString();
    // Said on one line, and never into the sheet.
    EXPECT_EQ(told.count(u'\n'), c.told ? 1 : 0) << told.toStdString();
    EXPECT_FALSE(sheet.contains(QStringLiteral("team names read")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TeamPageDefault,
    ::testing::Values(PageCase{"KeptCentralEuropean", sb::CodePage::CentralEuropean, {}, true, true},
                      PageCase{"OptionOverKept",
                               sb::CodePage::CentralEuropean,
                               {QStringLiteral("--team-code-page"), QStringLiteral("western")},
                               false,
                               false},
                      PageCase{"OptionWithoutKept",
                               std::nullopt,
                               {QStringLiteral("--team-code-page"), QStringLiteral("central-european")},
                               true,
                               false},
                      PageCase{"NoneKeptReadsWestern", std::nullopt, {}, false, false}),
    [](const ::testing::TestParamInfo<PageCase>& info) { return info.param.name; });

// A sheet exported in the wrong page and imported in the right one: the Teams cells that differ
// from the file are explained by the page they were read in.
TEST_F(RenamedInCentralEuropean, TeamsCellsReadInAnotherPageNameThatPage)
{
    const QString sheet = temp.file(QStringLiteral("players.csv"));
    ASSERT_EQ(
        cliWithSettings({QStringLiteral("export"), QStringLiteral("players"), game, QStringLiteral("-o"),
                         sheet, QStringLiteral("--team-code-page"), QStringLiteral("western")})
            .exitCode,
        0);

    const CliOutput run = cliWithSettings(
        {QStringLiteral("import"), QStringLiteral("players"), game, sheet, QStringLiteral("--dry-run")});
    const QString told = QString::fromUtf8(run.err);
    EXPECT_EQ(run.exitCode, 0) << told.toStdString();
    // Named by the first choice that reads the file as Windows-1252: the system's page on a
    // Windows whose page that is.
    sb::TeamCodePageChoice named{sb::CodePage::Western, QStringLiteral("western")};
    for (const sb::TeamCodePageChoice& choice : sb::teamCodePageChoices())
        if (sb::codePageName(choice.page) != sb::codePageName(sb::CodePage::CentralEuropean)) {
            named = choice;
            break;
        }
    EXPECT_TRUE(
        told.contains(QStringLiteral("\"Teams\" cells name the teams as the %1 reads the team file, not "
                                     "as the Central European code page (Windows-1250) does")
                          .arg(sb::codePageName(named.page))))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("--team-code-page %1").arg(named.key))) << told.toStdString();
}

} // namespace

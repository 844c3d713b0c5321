// The command-line program reads the team file in the code page the editor keeps for it: a team
// renamed in the editor's document in Central European and saved comes out of an export with no
// --team-code-page as it was typed, and the program says which page it used.
#include "cli_program.h"
#include "documents/team_code_page_setting.h"
#include "documents/team_document.h"
#include "documents/tool_bridge.h"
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

struct Exported
{
    int exitCode = -1;
    QString sheet;
    QString told;
};

Exported exportPlayers(const QString& game, const QStringList& options)
{
    CliStart start;
    start.environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settingsFolder());
    const CliOutput run =
        runCli(QStringList{QStringLiteral("export"), QStringLiteral("players"), game} + options, start);
    return {run.exitCode, QString::fromUtf8(run.out), QString::fromUtf8(run.err)};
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

class TeamPageDefault : public ::testing::TestWithParam<PageCase>
{
};

TEST_P(TeamPageDefault, FollowsTheEditorUnlessTheOptionSaysOtherwise)
{
    const PageCase& c = GetParam();
    KeptSetting setting;
    TempFolder temp;
    const QString game = temp.file(QStringLiteral("game"));
    ASSERT_TRUE(sb::sample::writeGameFolder(game, false));
    // The editor keeps the page the user chose for the rename.
    sb::keepTeamCodePage(sb::CodePage::CentralEuropean);
    renameAndSave(QDir(game).filePath(QStringLiteral("unnamed_32.bin")), sb::CodePage::CentralEuropean);
    if (c.kept)
        sb::keepTeamCodePage(*c.kept);
    else
        setting.forget();

    const Exported run = exportPlayers(game, c.options);
    ASSERT_EQ(run.exitCode, 0) << run.told.toStdString();
    EXPECT_EQ(run.sheet.contains(kRenamed), c.namesRight) << run.told.toStdString();
    // Read in Western European, the letters come out as others: "£KS £ódŸ".
    EXPECT_EQ(run.sheet.contains(QStringLiteral("\u00a3KS \u00a3\u00f3d\u0178")), !c.namesRight);
    EXPECT_EQ(run.told.contains(kToldLine), c.told) << run.told.toStdString();
    // Said on one line, and never into the sheet.
    EXPECT_EQ(run.told.count(u'\n'), c.told ? 1 : 0) << run.told.toStdString();
    EXPECT_FALSE(run.sheet.contains(QStringLiteral("team names read")));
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

} // namespace

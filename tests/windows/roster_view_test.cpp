// The roster view of the main window: the first team's roster after Load, read from a roster
// table crafted into a real working copy.
#include "documents/player_document.h"
#include "documents/player_list_model.h"
#include "documents/team_document.h"
#include "documents/tool_bridge.h"
#include "windows/main_window.h"

#include "documents/player_list_model.h"
#include "format/little_endian.h"
#include "format/player_layout.h"
#include "format/team_layout.h"
#include "format/team_table.h"
#include "opened_editor.h"
#include "recording_prompts.h"
#include "roster_fixture.h"
#include "tools/sample-data/sample_data.h"
#include "windows/team_window.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

using namespace sbtest;
namespace layout = sb::player::layout;

namespace {

using Editor = RosterEditor;

TEST(RosterView, ShowsTheFirstTeamsRosterInSlotOrder)
{
    const qint32 team = firstTeamId();
    QList<Slot> full;
    for (int j = 0; j < 32; ++j)
        full << Slot{idOf(3 * j + 1), j + 1};

    struct Case
    {
        const char* what;
        QList<std::tuple<int, qint32, QList<Slot>>> records;
        QList<int> players; // player records expected in List2, in order
        QStringList numbers;
    };
    QStringList oneTo32;
    QList<int> fullPlayers;
    for (int j = 0; j < 32; ++j) {
        oneTo32 << QString::number(j + 1);
        fullPlayers << 3 * j + 1;
    }
    // Slots after the players given hold identifier 0, which no player has.
    const Case cases[] = {
        {"32 known slots", {{0, team, full}}, fullPlayers, oneTo32},
        {"an unknown slot between known ones",
         {{0, team, {{idOf(5), 10}, {999999, 11}, {idOf(6), 12}}}},
         {5, 6},
         {"10", "12"}},
        {"the same player in two slots", {{0, team, {{idOf(9), 4}, {idOf(9), 44}}}}, {9, 9}, {"4", "44"}},
        {"two players share an identifier: the earlier one", {{0, team, {{idOf(40), 8}}}}, {40}, {"8"}},
        {"shirt bytes 0 and 255", {{0, team, {{idOf(1), 0}, {idOf(2), 255}}}}, {1, 2}, {"0", "255"}},
        {"the record at k = 2",
         {{0, team + 1, {{idOf(11), 1}}}, {1, team - 1, {{idOf(12), 2}}}, {2, team, {{idOf(13), 3}}}},
         {13},
         {"3"}},
        {"the first matching record wins",
         {{4, team, {{idOf(20), 20}}}, {5, team, {{idOf(21), 21}}}},
         {20},
         {"20"}},
        {"no record for the team", {{0, team + 1, {{idOf(1), 1}}}}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Editor editor(withRosters(c.records));
        ASSERT_TRUE(editor.recorder.log->warned.isEmpty())
            << editor.recorder.log->warned.join(u'\n').toStdString();
        ASSERT_EQ(editor.window->playerDocument().players()->count(), layout::kPlayerCount);
        QStringList names;
        for (int record : c.players)
            names << editor.playerName(record);
        EXPECT_EQ(editor.entries("List2"), names);
        EXPECT_EQ(editor.entries("List4"), c.numbers);
        EXPECT_EQ(editor.child<QLabel>("Label13")->text(),
                  QStringLiteral("Team: ") + editor.window->teamWindow()->document().teamName(0));
    }
}

TEST(RosterView, TheRecordAtKTwoIsReadFromItsOwnOffsets)
{
    // Written by hand at the offsets the table gives, not through the layout code.
    QByteArray file = withRosters({});
    const qint32 team = firstTeamId();
    sb::le::putI32(file, 1'471'004, team);
    sb::le::putI32(file, 1'471'008, idOf(77));
    sb::le::putU8(file, 1'471'136, 9);
    Editor editor(file);
    EXPECT_EQ(editor.entries("List2"), QStringList{editor.playerName(77)});
    EXPECT_EQ(editor.entries("List4"), QStringList{QStringLiteral("9")});
}

// A file that ends inside the roster table: the search stops at its end without a message.
TEST(RosterView, AFileEndingInsideTheRosterTableShowsNoRecordThere)
{
    const qint32 team = firstTeamId();
    const QByteArray whole = withRosters({{3, team, {{idOf(2), 5}}}});
    struct Case
    {
        const char* what;
        qint64 size;
        int rows;
    };
    const Case cases[] = {
        {"at the start of the roster table", roster::kTableOffset, 0},
        {"inside record 3", roster::recordOffset(3) + 100, 0},
        {"right after record 3", roster::recordOffset(4), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Editor editor(whole.left(c.size));
        EXPECT_TRUE(editor.recorder.log->warned.isEmpty())
            << editor.recorder.log->warned.join(u'\n').toStdString();
        EXPECT_EQ(editor.window->playerDocument().players()->count(), layout::kPlayerCount);
        EXPECT_EQ(editor.entries("List2").size(), c.rows);
        EXPECT_EQ(editor.entries("List4").size(), c.rows);
        EXPECT_EQ(editor.child<QLabel>("Label13")->text(),
                  QStringLiteral("Team: ") + editor.window->teamWindow()->document().teamName(0));
    }
}

TEST(RosterView, TheDemoClubListsAnUnknownPlayerAndOnePlayerTwice)
{
    Editor editor(demoPlayers());
    EXPECT_EQ(editor.entries("List2").size(), 31);
    EXPECT_EQ(editor.entries("List2").size(), editor.entries("List4").size());
}

} // namespace

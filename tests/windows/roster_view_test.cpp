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
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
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
        QList<int> players; // player records expected in List2, in order; -1 for no such player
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
        {"an unknown slot between known ones, shown as one",
         {{0, team, {{idOf(5), 10}, {999999, 11}, {idOf(6), 12}}}},
         {5, -1, 6},
         {"10", "11", "12"}},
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
            names << (record < 0 ? QStringLiteral("(ID 999999, no such player)") : editor.playerName(record));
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
    // The team identifier opens the record, and the identifier of the first slot follows 4 bytes
    // later. The shirt numbers come after 32 identifiers of 4 bytes: 1471008 + 128 = 1471136. An
    // offset error shared by the fixture and the reader would show here.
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
    // Only record 3 belongs to the team, so whether a row appears depends on how much of that
    // record the shortened file keeps.
    const QByteArray whole = withRosters({{3, team, {{idOf(2), 5}}}});
    struct Case
    {
        const char* what;
        qint64 size;
        int rows;
    };
    // A record counts only when it is complete. At 100 bytes in, the first slot's identifier at
    // byte 4 is present but its shirt number at byte 132 is not, and no row may appear. A file
    // that ends exactly where record 4 would start still holds all of record 3.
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
        // The players must still load in full: a cut roster table leaves the lists empty but does
        // not reject the file.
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
    EXPECT_EQ(editor.entries("List2").size(), 32);
    const QStringList unknown = editor.entries("List2").filter(QStringLiteral(", no such player)"));
    ASSERT_EQ(unknown.size(), 1);
    // The narrow list cuts it; pointed at, it is shown whole.
    auto* names = editor.child<QListWidget>("List2");
    EXPECT_EQ(names->item(int(editor.entries("List2").indexOf(unknown.first())))->toolTip(), unknown.first());
    EXPECT_EQ(editor.entries("List2").size(), editor.entries("List4").size());
}

// The numbers beside the names are those of the players on the same line, however the names were
// scrolled. The lists are made short, as under fonts whose lines need scrolling for 32 entries.
TEST(RosterView, TheNumbersScrollWithTheNames)
{
    Editor editor(withRosters(twoSquads()));
    editor.chooseTeam(1);
    auto* names = editor.child<QListWidget>("List2");
    auto* numbers = editor.child<QListWidget>("List4");
    ASSERT_EQ(names->count(), 32);
    for (QListWidget* list : {names, numbers})
        list->resize(list->width(), 120);
    // The scroll range is worked out again after the resize, so pending events have to run before
    // it is read.
    QCoreApplication::processEvents();
    // Without a range to scroll, none of the cases below could move the lists.
    ASSERT_GT(names->verticalScrollBar()->maximum(), 0);

    // The number on the line at the top of the lists is that of the name there.
    const auto topLinesAgree = [&] {
        // The point is in viewport coordinates, so it gives whichever row is scrolled to the top.
        // Shirts in this squad run from 1 to 32 in slot order, so row 7 must show "8".
        const QModelIndex name = names->indexAt(QPoint(4, 4));
        const QModelIndex number = numbers->indexAt(QPoint(4, 4));
        return name.isValid() && name.row() == number.row() &&
               number.data().toString() == QString::number(name.row() + 1);
    };
    const auto wheel = [](QListWidget* list, int steps) {
        const QPointF at(10, 10);
        // An angle of 120 is one wheel notch and a negative one scrolls down, so two steps send
        // -240. The event goes to the viewport, where a scroll area receives its wheel input.
        QWheelEvent event(at, list->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120 * steps),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(list->viewport(), &event);
    };
    struct Case
    {
        const char* what;
        std::function<void()> scroll;
    };
    // The order matters, because every case must move the bar from where the previous one left it:
    // down twice by the wheel, to the end, back to the top with Home, to the end again, then up to
    // entry 12. With End straight after the scroll bar case, nothing would move and the check for
    // a changed value would fail.
    const Case cases[] = {
        {"the wheel over the names", [&] { wheel(names, 2); }},
        {"the wheel over the numbers", [&] { wheel(numbers, 1); }},
        {"the scroll bar",
         [&] { names->verticalScrollBar()->setValue(names->verticalScrollBar()->maximum()); }},
        {"the Home key in the names", [&] { QTest::keyClick(names, Qt::Key_Home); }},
        {"the End key in the numbers", [&] { QTest::keyClick(numbers, Qt::Key_End); }},
        {"a selection scrolled into view", [&] { editor.selectEntry(12); }},
    };
    int before = names->verticalScrollBar()->value();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.scroll();
        QCoreApplication::processEvents();
        EXPECT_NE(names->verticalScrollBar()->value(), before);
        // Equal bar values alone could hide rows that do not match, so the rows at the top are
        // compared as well.
        EXPECT_EQ(numbers->verticalScrollBar()->value(), names->verticalScrollBar()->value());
        EXPECT_TRUE(topLinesAgree());
        // Each case is measured against the position the last one reached, not against the start.
        before = names->verticalScrollBar()->value();
    }
    // The numbers have no scroll bar of their own to be moved apart with.
    EXPECT_EQ(numbers->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

} // namespace

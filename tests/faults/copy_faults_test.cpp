// Working copies that are missing or cut short when Load reads them. Load never creates or
// changes a working copy, says which file is short, and leaves lists that belong together of one
// length; a player file that holds the whole player table still loads, whatever follows it. Once
// the working copy is whole again, the next Load of the same window works.
#include "fault_fixture.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>

#include <gtest/gtest.h>

#include <array>

using namespace sbfault;

namespace {

constexpr qint64 kMissing = -1;

// The player table ends with the last record wholly before the roster table: 32 + 228 x 6450.
constexpr qint64 kPlayerTableEnd = 1'470'632;
constexpr qint64 kRosterTable = 1'470'676;
// The team table's name slots reach to 276361; the short-name table lies within, from 1448.
constexpr qint64 kTeamTablesEnd = 276'362;

enum class Copy
{
    Players,
    Teams
};

struct CutCopy
{
    const char* name;
    Copy copy;
    qint64 keep;        // bytes left, or kMissing
    bool playersListed; // the player list loads
    bool teamsListed;   // the team combo box fills
};

class CopyFaults : public ::testing::TestWithParam<CutCopy>
{
};

TEST_P(CopyFaults, LoadSaysWhichFileIsShortAndChangesNothing)
{
    const CutCopy& cut = GetParam();
    Editor editor;
    const QString copy = cut.copy == Copy::Players ? editor.playerCopy() : editor.teamCopy();
    const QByteArray whole = cut.copy == Copy::Players ? demoPlayers() : demoTeams();
    if (cut.keep == kMissing)
        ASSERT_TRUE(QFile::remove(copy));
    else
        sbtest::writeFile(copy, whole.left(cut.keep));
    const auto files = [&editor] {
        return std::array{snapshot(editor.playerFile), snapshot(editor.playerCopy()),
                          snapshot(editor.teamFile), snapshot(editor.teamCopy())};
    };
    const auto before = files();

    editor.load();

    auto* teams = editor.child<QComboBox>("timovi_lista");
    auto* roster = editor.child<QListWidget>("List2");
    auto* numbers = editor.child<QListWidget>("List4");
    const bool reported = !cut.playersListed || !cut.teamsListed;
    if (reported) {
        ASSERT_EQ(editor.warned().size(), 1) << editor.warned().join(u'\n').toStdString();
        EXPECT_TRUE(editor.warned().first().contains(QFileInfo(copy).fileName()))
            << editor.warned().first().toStdString();
    } else {
        EXPECT_TRUE(editor.warned().isEmpty()) << editor.warned().join(u'\n').toStdString();
        // Too short for any roster record: the first team simply has none.
        EXPECT_EQ(roster->count(), 0);
    }
    EXPECT_TRUE(editor.informed().isEmpty());
    EXPECT_EQ(editor.window->playerDocument().players()->count(), cut.playersListed ? kPlayerCount : 0);
    EXPECT_EQ(teams->count(), cut.teamsListed ? kListedTeams : 0);
    EXPECT_EQ(roster->count(), numbers->count());
    if (!cut.teamsListed) {
        EXPECT_EQ(roster->count(), 0);
    }

    const auto after = files();
    qint64 lost = 0;
    for (std::size_t i = 0; i < before.size(); ++i)
        lost += bytesDiffering(before[i], after[i]);
    EXPECT_EQ(lost, 0);

    // Whole again, the same Load fills every list.
    sbtest::writeFile(copy, whole);
    const qsizetype warned = editor.warned().size();
    editor.load();
    EXPECT_EQ(editor.warned().size(), warned) << editor.warned().join(u'\n').toStdString();
    EXPECT_EQ(editor.window->playerDocument().players()->count(), kPlayerCount);
    EXPECT_EQ(teams->count(), kListedTeams);
    EXPECT_GT(roster->count(), 0);
    EXPECT_EQ(roster->count(), numbers->count());
}

INSTANTIATE_TEST_SUITE_P(
    Matrix, CopyFaults,
    ::testing::Values(
        CutCopy{"player_copy_missing", Copy::Players, kMissing, false, false},
        CutCopy{"player_copy_empty", Copy::Players, 0, false, false},
        CutCopy{"player_copy_one_byte", Copy::Players, 1, false, false},
        CutCopy{"player_copy_cut_in_the_player_table", Copy::Players, 82 + 228 * 3000 + 17, false, false},
        CutCopy{"player_copy_one_byte_short_of_the_table", Copy::Players, kPlayerTableEnd - 1, false, false},
        CutCopy{"player_copy_ending_with_the_table", Copy::Players, kPlayerTableEnd, true, true},
        CutCopy{"player_copy_cut_in_the_roster_table", Copy::Players, kRosterTable + 100, true, true},
        CutCopy{"team_copy_missing", Copy::Teams, kMissing, true, false},
        CutCopy{"team_copy_empty", Copy::Teams, 0, true, false},
        CutCopy{"team_copy_cut_in_the_first_record", Copy::Teams, 1000, true, false},
        CutCopy{"team_copy_cut_in_the_short_name_table", Copy::Teams, 1448 + 1244 * 100 + 2, true, false},
        CutCopy{"team_copy_cut_after_the_short_name_table", Copy::Teams, 260'000, true, false},
        CutCopy{"team_copy_one_byte_short", Copy::Teams, kTeamTablesEnd - 1, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

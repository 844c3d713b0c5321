/*
 * Checks the edits of team rosters (moving a player, removing him, changing his number,
 * transferring him) and the lookups beside them. A fixture turns kTeams into the bytes of a player
 * file and reads them back as a table. An edit takes that table or one record of it, with the set
 * of loaded players, and returns byte changes; applied writes them into a copy of the file, which
 * must equal a file built from the expected rosters. Whether a slot counts as used depends on the
 * loaded players, so that set goes into nearly every call.
 */
#include "format/roster_edit.h"
#include "format/team_layout.h"

#include "format/little_endian.h"
#include "wording/step_names.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <functional>
#include <vector>

namespace {

using namespace sb::team;
namespace R = sb::team::roster_layout;
using Slots = std::array<RosterSlot, R::kSlotCount>;

// A slot counts as unused because no loaded player is in it or after it, not because of a special
// value. Player 0 is not loaded here, so these bytes qualify just as those of the next constant
// do.
constexpr RosterSlot kEmpty{0, 0};
constexpr RosterSlot kTeam10Empty{-1, 255}; // what team 10's own unused slots hold
// Lies outside both id ranges of loadedPlayers, so a slot holding it keeps its bytes but shows no
// player.
constexpr qint32 kUnloaded = 999;

// The given slots first, then `rest` to the end.
Slots slotsOf(std::initializer_list<RosterSlot> front, RosterSlot rest = kEmpty)
{
    // The rest goes in first and the front is copied over it. The front may hold at most
    // kSlotCount entries, since the copy does not check the size.
    Slots s;
    s.fill(rest);
    std::copy(front.begin(), front.end(), s.begin());
    return s;
}

Slots fullSquad() // players 201 .. 232 wearing 1 .. 32
{
    Slots s;
    for (int j = 0; j < R::kSlotCount; ++j)
        s[j] = {201 + j, quint8(j + 1)};
    return s;
}

struct Team
{
    qint32 teamId;
    Slots rosterSlots;
};

// A player file that ends right after its roster records.
QByteArray playerFile(const std::vector<Team>& teams)
{
    // The offset of the record after the last one is the size of the file. The bytes that are not
    // filled in below stay zero, so a stray write shows up when whole files are compared.
    QByteArray file(R::recordOffset(qint64(teams.size())), '\0');
    for (std::size_t k = 0; k < teams.size(); ++k) {
        const qint64 r = R::recordOffset(qint64(k));
        sb::le::putI32(file, r + R::kTeamIdAt, teams[k].teamId);
        for (int j = 0; j < R::kSlotCount; ++j) {
            sb::le::putI32(file, r + R::playerIdAt(j), teams[k].rosterSlots[j].playerId);
            sb::le::putU8(file, r + R::shirtNumberAt(j), teams[k].rosterSlots[j].shirtNumber);
        }
    }
    return file;
}

// Writes the changes as the one write path does, failing the test for a change outside the file.
QByteArray applied(QByteArray file, const sb::ByteChanges& changes)
{
    // Takes the file by value, so the fixture's bytes stay as they were for the next case. EXPECT
    // does not stop the function, so the second test keeps a change outside the file from being
    // carried out.
    for (const sb::ByteChange& c : changes) {
        EXPECT_TRUE(c.offset >= R::kTableOffset && c.offset + c.bytes.size() <= file.size()) << c.offset;
        if (c.offset >= 0 && c.offset + c.bytes.size() <= file.size())
            file.replace(c.offset, c.bytes.size(), c.bytes);
    }
    return file;
}

QSet<qint32> loadedPlayers()
{
    // Covers 101 to 140 and the full squad's 201 to 232. The ids 0, -1, 5, 6 and 999 must stay
    // out, because the tests use them for slots without a loaded player.
    QSet<qint32> ids;
    for (qint32 id = 101; id <= 140; ++id)
        ids.insert(id);
    for (qint32 id = 201; id <= 232; ++id)
        ids.insert(id);
    return ids;
}

// Team 10: a player who is not loaded among its players, its own unused-slot content after them.
// Team 20: all 32 slots used. Team 30: player 110 twice, and 104 who also plays for team 10.
// Team 40: no player. The last record repeats team 10 and is never that team's roster.
const std::vector<Team> kTeams = {
    {10, slotsOf({{101, 1}, {102, 2}, {kUnloaded, 50}, {103, 3}, {104, 4}}, kTeam10Empty)},
    {20, fullSquad()},
    {30, slotsOf({{110, 9}, {110, 19}, {111, 7}, {104, 44}})},
    {40, slotsOf({})},
    {10, slotsOf({{120, 5}})},
};

struct Fixture
{
    // Members are initialised in the order they are declared, so the file has to come before the
    // table that is read from it.
    QByteArray file = playerFile(kTeams);
    QList<RosterRecord> table = readRosterTable(file, 6450);
    QSet<qint32> loaded = loadedPlayers();

    // The id must have a record, as the pointer is followed without a test. The reference points
    // into the table and is valid only as long as the fixture.
    const RosterRecord& team(qint32 id) const { return *rosterOf(table, id); }
};

struct EditCase
{
    const char* what;
    // A function rather than a finished result, so that runCases can hand each edit its own
    // fixture.
    std::function<sb::Result<RosterEdit>(const Fixture&)> edit;
    // The records after the edit, or the words the refusal must contain.
    std::vector<Team> expected;
    // Null means the edit must succeed and give the expected records; otherwise those records are
    // not looked at.
    const char* refusal = nullptr;
};

std::vector<Team> teamsWith(std::initializer_list<std::pair<std::size_t, Slots>> edited)
{
    // The numbers given are positions in kTeams, not team ids: 2 stands for team 30. Records not
    // named keep their content, so the comparison also proves that an edit left them alone.
    std::vector<Team> teams = kTeams;
    for (const auto& [k, rosterSlots] : edited)
        teams[k].rosterSlots = rosterSlots;
    return teams;
}

void runCases(const std::vector<EditCase>& cases)
{
    const Fixture f;
    for (const EditCase& c : cases) {
        const auto changes = c.edit(f);
        if (c.refusal) {
            ASSERT_FALSE(changes.ok()) << c.what;
            EXPECT_TRUE(changes.error().contains(QLatin1String(c.refusal)))
                << c.what << ": " << changes.error().toStdString();
            continue;
        }
        ASSERT_TRUE(changes.ok()) << c.what << ": " << changes.error().toStdString();
        // Comparing whole files catches a wrong byte anywhere, not just in the roster that was
        // edited.
        EXPECT_EQ(applied(f.file, changes->changes), playerFile(c.expected)) << c.what;
        for (const sb::ByteChange& change : changes->changes) // only changed bytes
            for (qsizetype i = 0; i < change.bytes.size(); ++i)
                EXPECT_NE(change.bytes[i], f.file[change.offset + i])
                    << c.what << " at " << change.offset + i;
    }
}

using enum RosterDirection;

TEST(RosterMove, SwapsTheVisibleNeighbours)
{
    // Builds the call but does not run it: the arguments are captured by value, and the fixture
    // arrives when runCases calls the result.
    const auto move = [](qint32 team, int slot, RosterDirection d) {
        return [=](const Fixture& f) { return moveInRoster(f.team(team), slot, d, f.loaded); };
    };
    Slots full = fullSquad();
    std::swap(full[30], full[31]);
    // Moving down from slot 1 of team 10 skips player 999 in slot 2 and swaps with slot 3, while
    // 999 keeps his place and his number. Numbers travel with the players, so when both slots hold
    // player 110 only the number bytes differ.
    runCases({
        {"up from the second slot", move(10, 1, Up),
         teamsWith({{0, slotsOf({{102, 2}, {101, 1}, {kUnloaded, 50}, {103, 3}, {104, 4}}, kTeam10Empty)}})},
        {"down over a player who is not loaded", move(10, 1, Down),
         teamsWith({{0, slotsOf({{101, 1}, {103, 3}, {kUnloaded, 50}, {102, 2}, {104, 4}}, kTeam10Empty)}})},
        {"up over a player who is not loaded", move(10, 3, Up),
         teamsWith({{0, slotsOf({{101, 1}, {103, 3}, {kUnloaded, 50}, {102, 2}, {104, 4}}, kTeam10Empty)}})},
        {"down into the last slot of a full roster", move(20, 30, Down), teamsWith({{1, full}})},
        {"the same player twice: only the numbers change", move(30, 0, Down),
         teamsWith({{2, slotsOf({{110, 19}, {110, 9}, {111, 7}, {104, 44}})}})},
        {"up from the top", move(10, 0, Up), {}, "already at the top"},
        {"down from the last used slot", move(10, 4, Down), {}, "already at the bottom"},
        {"down from slot 31", move(20, 31, Down), {}, "already at the bottom"},
        {"a slot whose player is not loaded", move(10, 2, Up), {}, "holds no player"},
        {"an unused slot", move(40, 0, Down), {}, "holds no player"},
        {"no such slot", move(10, 32, Up), {}, "no place 32"},
    });
}

TEST(RosterRemove, MovesLaterSlotsUpAndEndsWithAnUnusedSlot)
{
    const auto remove = [](qint32 team, int slot) {
        return [=](const Fixture& f) { return removeFromRoster(f.team(team), slot, f.table, f.loaded); };
    };
    Slots full = fullSquad();
    // Slots 1 to 31 move to 0 to 30, which leaves the last one to be filled. Team 20 has no unused
    // slot of its own, so the content comes from the whole table, where {0, 0} outnumbers team
    // 10's {-1, 255}.
    std::copy(full.begin() + 1, full.end(), full.begin());
    full[31] = kEmpty; // the most common unused content of the table
    // Later slots move up as they are, including the one of player 999. In team 10 the freed slot
    // repeats the {-1, 255} that the record already ends with. Removing slot 1 of team 30 takes
    // out one entry of player 110 and leaves his other.
    runCases({
        {"from the middle, over a player who is not loaded", remove(10, 1),
         teamsWith({{0, slotsOf({{101, 1}, {kUnloaded, 50}, {103, 3}, {104, 4}}, kTeam10Empty)}})},
        {"the last used slot", remove(10, 4),
         teamsWith({{0, slotsOf({{101, 1}, {102, 2}, {kUnloaded, 50}, {103, 3}}, kTeam10Empty)}})},
        {"from a full roster", remove(20, 0), teamsWith({{1, full}})},
        {"one of two slots of the same player", remove(30, 1),
         teamsWith({{2, slotsOf({{110, 9}, {111, 7}, {104, 44}})}})},
        {"a slot whose player is not loaded", remove(10, 2), {}, "holds no player"},
        {"an unused slot", remove(10, 5), {}, "holds no player"},
    });
}

TEST(RosterRemove, RefusedWhenTheFileShowsNoUnusedSlot)
{
    // The freed last slot is filled by copying the content of an unused slot. With two full
    // rosters there is none to copy, so the removal is refused even though the slot holds a
    // player.
    const QByteArray file = playerFile({{20, fullSquad()}, {21, fullSquad()}});
    const QList<RosterRecord> table = readRosterTable(file, 6450);
    const auto changes = removeFromRoster(table[1], 3, table, loadedPlayers());
    ASSERT_FALSE(changes.ok());
    EXPECT_TRUE(changes.error().contains(QLatin1String("no roster in the player file has an unused place")));
}

TEST(RosterUnusedSlot, OwnLastSlotElseTheMostCommonOfTheTable)
{
    const QSet<qint32> loaded = loadedPlayers();
    // The last used slot becomes 29, so 30 and 31 are both unused but differ in content, which
    // shows which of them is taken.
    Slots almostFull = fullSquad();
    almostFull[30] = {5, 5};
    almostFull[31] = {6, 6};
    Slots lastFree = fullSquad();
    lastFree[31] = {6, 6};
    Slots middleOnly = fullSquad();
    middleOnly[3] = {kUnloaded, 3}; // not after the last used slot, so not an unused one

    const struct
    {
        const char* what;
        std::vector<Team> teams;
        std::optional<RosterSlot> content;
    } cases[] = {
        {"the record's own", {{1, almostFull}, {2, slotsOf({})}}, RosterSlot{6, 6}},
        {"ties go to the first seen", {{1, fullSquad()}, {2, almostFull}}, RosterSlot{5, 5}},
        {"the most common", {{1, fullSquad()}, {2, almostFull}, {3, lastFree}}, RosterSlot{6, 6}},
        {"a whole empty record outweighs",
         {{1, fullSquad()}, {2, almostFull}, {3, slotsOf({}, {-1, 0})}},
         RosterSlot{-1, 0}},
        {"a slot in the middle does not count", {{1, fullSquad()}, {2, middleOnly}}, std::nullopt},
    };
    // The record asked about is the first of each case. Its own last slot {6, 6} wins over 32
    // slots of {0, 0} in the other team. When it is full, contents are counted: {5, 5} and {6, 6}
    // tie at one each, and lastFree then raises {6, 6} to two.
    for (const auto& c : cases) {
        const QByteArray file = playerFile(c.teams);
        const QList<RosterRecord> table = readRosterTable(file, 6450);
        EXPECT_EQ(unusedSlotContent(table[0], table, loaded), c.content) << c.what;
    }
}

TEST(RosterNumber, WritesOneByteAndRefusesATakenNumber)
{
    const auto number = [](qint32 team, int slot, int n) {
        return [=](const Fixture& f) { return setShirtNumber(f.team(team), slot, n, f.loaded); };
    };
    const auto team10 = [](quint8 first) {
        return teamsWith(
            {{0, slotsOf({{101, first}, {102, 2}, {kUnloaded, 50}, {103, 3}, {104, 4}}, kTeam10Empty)}});
    };
    // A number is taken only if another loaded player of the roster wears it. So 50, worn by 999,
    // is free, and player 110 may wear 19 in both his slots, while 2 is refused for 101 because
    // 102 has it.
    runCases({
        {"0", number(10, 0, 0), team10(0)},
        {"255", number(10, 0, 255), team10(255)},
        {"worn only by a player who is not loaded", number(10, 0, 50), team10(50)},
        {"worn by the same player in another slot", number(30, 0, 19),
         teamsWith({{2, slotsOf({{110, 19}, {110, 19}, {111, 7}, {104, 44}})}})},
        {"the number it has", number(10, 0, 1), kTeams},
        {"the number it has, worn by another player too",
         [](const Fixture& f) {
             // Only this copy is altered, not the file: player 102 now wears 1 as well. Setting
             // slot 0 to the 1 it has is no change, so the clash is not refused and nothing is
             // written.
             RosterRecord shared = f.team(10);
             shared.rosterSlots.set(1, {shared.rosterSlots[1].playerId, 1});
             return setShirtNumber(shared, 0, 1, f.loaded);
         },
         kTeams},
        {"the player's first slot",
         [](const Fixture& f) { return setShirtNumberOf(f.team(30), 110, 12, f.loaded); },
         teamsWith({{2, slotsOf({{110, 12}, {110, 19}, {111, 7}, {104, 44}})}})},
        {"a player not in the roster",
         [](const Fixture& f) { return setShirtNumberOf(f.team(30), 101, 12, f.loaded); },
         {},
         "player 101 is not in the roster of team 30"},
        {"taken", number(10, 0, 2), {}, "No. 2 is already worn by player 102 in the roster of team 10"},
        {"256", number(10, 0, 256), {}, "from 0 to 255; 256 is not"},
        {"-1", number(10, 0, -1), {}, "from 0 to 255; -1 is not"},
        {"no such slot", number(10, -1, 5), {}, "no place -1"},
    });
}

TEST(RosterTransfer, MovesAndAdds)
{
    const auto transfer = [](qint32 player, qint32 team, std::optional<int> n, TransferKind kind) {
        return [=](const Fixture& f) { return transferToTeam(f.table, player, team, n, kind, f.loaded); };
    };
    using enum TransferKind;
    // Player 101 is gone, the later slots have moved up, and the freed slot has team 10's own
    // unused content.
    const Slots team10Without101 = slotsOf({{102, 2}, {kUnloaded, 50}, {103, 3}, {104, 4}}, kTeam10Empty);
    // Without a number given, a move keeps the old one if it is free (104 still wears 4), and an
    // add takes the lowest free one (120 gets 1). A move empties one roster only: 104 leaves team
    // 10, which lists him first, and stays in team 30. If that roster lists him twice, as team 30
    // does 110, both slots go.
    runCases({
        {"add with the lowest free number", transfer(120, 30, std::nullopt, Add),
         teamsWith({{2, slotsOf({{110, 9}, {110, 19}, {111, 7}, {104, 44}, {120, 1}})}})},
        {"add keeps the other roster", transfer(101, 40, 7, Add), teamsWith({{3, slotsOf({{101, 7}})}})},
        {"move takes him out of his roster", transfer(101, 40, 9, Move),
         teamsWith({{0, team10Without101}, {3, slotsOf({{101, 9}})}})},
        {"move from the roster listing him first, keeping the number he wears there",
         transfer(104, 40, std::nullopt, Move),
         teamsWith({{0, slotsOf({{101, 1}, {102, 2}, {kUnloaded, 50}, {103, 3}}, kTeam10Empty)},
                    {3, slotsOf({{104, 4}})}})},
        {"move takes out both slots of the same player", transfer(110, 10, 0, Move),
         teamsWith(
             {{0, slotsOf({{101, 1}, {102, 2}, {kUnloaded, 50}, {103, 3}, {104, 4}, {110, 0}}, kTeam10Empty)},
              {2, slotsOf({{111, 7}, {104, 44}})}})},
        {"move of a player in no roster adds him", transfer(130, 40, 255, Move),
         teamsWith({{3, slotsOf({{130, 255}})}})},
        {"a number worn only by a player who is not loaded", transfer(130, 10, 50, Add),
         teamsWith({{0, slotsOf({{101, 1}, {102, 2}, {kUnloaded, 50}, {103, 3}, {104, 4}, {130, 50}},
                                kTeam10Empty)}})},
        {"already in that roster",
         transfer(104, 30, std::nullopt, Move),
         {},
         "player 104 is already in the roster of team 30"},
        {"no unused slot",
         transfer(101, 20, std::nullopt, Add),
         {},
         "the roster of team 20 has no unused place"},
        {"no roster record", transfer(101, 99, std::nullopt, Add), {}, "team 99 has no roster record"},
        {"number taken",
         transfer(101, 30, 9, Move),
         {},
         "No. 9 is already worn by player 110 in the roster of team 30"},
        {"number out of range", transfer(101, 30, 300, Add), {}, "from 0 to 255; 300 is not"},
        {"a player who is not loaded",
         transfer(kUnloaded, 40, std::nullopt, Add),
         {},
         "player 999 is not in the player list"},
    });
}

TEST(RosterTransfer, NamesThePlayersAndTeamsAsTheCallerDoes)
{
    const Fixture f;
    // The first function names players and the second names teams. Both take a qint32, so swapping
    // them would compile and show only in the text.
    const RosterNaming naming{[](qint32 id) { return QStringLiteral("P%1").arg(id); },
                              [](qint32 id) { return QStringLiteral("T%1").arg(id); }};
    const auto changes = transferToTeam(f.table, 101, 30, 19, TransferKind::Add, f.loaded, naming);
    ASSERT_FALSE(changes.ok());
    EXPECT_EQ(changes.error(), QStringLiteral("No. 19 is already worn by P110 in the roster of T30"));
}

TEST(RosterTransfer, RecordsAtTheFileEndAndCutShort)
{
    // The last whole record ends the file; a record cut short after it is no roster at all.
    // In team 50, player 210 wears the 32 that 232 wears in team 20: 232 gets the lowest free number.
    QByteArray file = playerFile({{20, fullSquad()}, {50, slotsOf({{201, 1}, {210, 32}})}});
    // Kept from before the cut record is added, so that its length marks where the extra bytes
    // begin.
    const QByteArray whole = file;
    file.append(QByteArray(100, '\0'));
    sb::le::putI32(file, R::recordOffset(2), 60);
    const QList<RosterRecord> table = readRosterTable(file, 6450);
    // A third record does not fit in the 100 extra bytes: its 32 slots alone, each with a
    // four-byte id and a one-byte number, need 160.
    ASSERT_EQ(table.size(), 2);

    const auto refused = transferToTeam(table, 202, 60, std::nullopt, TransferKind::Add, loadedPlayers());
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(refused.error().contains(QLatin1String("team 60 has no roster record")));

    // Player 232 wears 32, which 210 has in team 50, so the move cannot keep it. 201 wears 1
    // there, which makes 2 the lowest free number.
    const auto moved = transferToTeam(table, 232, 50, std::nullopt, TransferKind::Move, loadedPlayers());
    ASSERT_TRUE(moved.ok()) << moved.error().toStdString();
    Slots full = fullSquad();
    // Team 20 was full, so the freed slot takes the unused content found in team 50.
    full[31] = kEmpty;
    QByteArray expected = playerFile({{20, full}, {50, slotsOf({{201, 1}, {210, 32}, {232, 2}})}});
    // The bytes of the cut record must come through the edit as they were.
    expected.append(file.mid(whole.size()));
    EXPECT_EQ(applied(file, moved->changes), expected);
}

TEST(RosterEditOutcome, TellsThePlacesAndNamesTheStep)
{
    const Fixture f;
    const RosterNaming naming{[](qint32 id) { return QStringLiteral("P%1").arg(id); },
                              [](qint32 id) { return QStringLiteral("T%1").arg(id); }};
    using enum TransferKind;
    const auto number = [](qint64 n) { return sb::ChangeValue::number(n); };
    // A value made without a number stands for the missing side of a change, such as the old slot
    // of a player who is just being added.
    const sb::ChangeValue none;
    // What slot means depends on the edit: the place the player had for a move or a removal, and
    // his new place in the receiving roster for a transfer. otherSlot is where a move puts him.
    // Members an edit does not use stay 0.
    const struct
    {
        const char* what;
        sb::Result<RosterEdit> edit;
        int slot;
        int otherSlot;
        int shirtNumber;
        // Set only if a transfer took the player out of a roster. It then adds "from T10" to the
        // name of the step, and it stays empty for an add or for a player no roster lists.
        std::optional<qint32> teamLeft;
        // This word opens the step's name as given; the words after it, such as "in", "from" or
        // "to", follow from the edit.
        const char* action;
        const char* name;
        sb::FieldChanges changes;
    } cases[] = {
        {"a number",
         setShirtNumberOf(f.team(30), 110, 12, f.loaded),
         0,
         0,
         12,
         std::nullopt,
         "Number",
         "Number: P110 in T30",
         {{kShirtNumberField, number(9), number(12)}}},
        {"his own number: nothing to write",
         setShirtNumber(f.team(10), 3, 3, f.loaded),
         3,
         0,
         3,
         std::nullopt,
         "Number",
         "Number: P103 in T10",
         {}},
        {"down over a player who is not loaded",
         moveInRoster(f.team(10), 1, Down, f.loaded),
         1,
         3,
         0,
         std::nullopt,
         "Down",
         "Down: P102 in T10",
         {{kRosterSlotField, number(1), number(3)}}},
        {"up",
         moveInRoster(f.team(10), 3, Up, f.loaded),
         3,
         1,
         0,
         std::nullopt,
         "Move UP",
         "Move UP: P103 in T10",
         {{kRosterSlotField, number(3), number(1)}}},
        {"remove",
         removeFromRoster(f.team(10), 4, f.table, f.loaded),
         4,
         0,
         0,
         std::nullopt,
         "Remove",
         "Remove: P104 from T10",
         {{kRosterSlotField, number(4), none}}},
        {"add",
         transferToTeam(f.table, 120, 30, std::nullopt, Add, f.loaded),
         4,
         0,
         1,
         std::nullopt,
         "Transfer",
         "Transfer: P120 to T30",
         {{kRosterSlotField, none, number(4)}, {kShirtNumberField, none, number(1)}}},
        {"move from the roster listing him first",
         transferToTeam(f.table, 104, 40, 8, Move, f.loaded),
         0,
         0,
         8,
         10,
         "Transfer",
         "Transfer: P104 from T10 to T40",
         {{kRosterSlotField, none, number(0)}, {kShirtNumberField, none, number(8)}}},
        {"move of a player in no roster",
         transferToTeam(f.table, 130, 10, std::nullopt, Move, f.loaded),
         5,
         0,
         5,
         std::nullopt,
         "Transfer",
         "Transfer: P130 to T10",
         {{kRosterSlotField, none, number(5)}, {kShirtNumberField, none, number(5)}}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.edit.ok()) << c.what << ": " << c.edit.error().toStdString();
        EXPECT_EQ(c.edit->slot, c.slot) << c.what;
        EXPECT_EQ(c.edit->otherSlot, c.otherSlot) << c.what;
        EXPECT_EQ(c.edit->shirtNumber, c.shirtNumber) << c.what;
        EXPECT_EQ(c.edit->teamLeft, c.teamLeft) << c.what;
        EXPECT_EQ(sb::step::rosterEdit(QString::fromUtf8(c.action), *c.edit, naming),
                  QString::fromUtf8(c.name))
            << c.what;
        // The changes describe the edited roster only. A removal reports the slot going from 4 to
        // nothing and says nothing of the number, an add reports slot and number both coming from
        // nothing, and an edit that writes nothing reports no change.
        EXPECT_EQ(c.edit->fieldChanges(), c.changes) << c.what;
    }
}

TEST(RosterPlaces, EveryTeamRosterHoldingThePlayerOnce)
{
    const Fixture f;
    const struct
    {
        qint32 playerId;
        // A place is the record's offset, the team, the slot and the number. Player 110 fills two
        // slots of team 30 but gets one entry, with his first slot 0 and number 9. The lookup
        // takes no set of loaded players, so 999 is found too.
        QList<RosterPlace> places;
    } cases[] = {
        {104, {{R::recordOffset(0), 10, 4, 4}, {R::recordOffset(2), 30, 3, 44}}},
        {110, {{R::recordOffset(2), 30, 0, 9}}},
        {120, {}}, // only in the record no team shows
        {kUnloaded, {{R::recordOffset(0), 10, 2, 50}}},
        {555, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rosterPlaces(f.table, c.playerId), c.places) << c.playerId;

    // Compares addresses: the result must point into the table itself, at the first of the two
    // records that carry team id 10.
    EXPECT_EQ(rosterOf(f.table, 10), &f.table[0]);
    EXPECT_EQ(rosterOf(f.table, 99), nullptr);
    EXPECT_EQ(firstSlotOf(f.team(30), 110), 0);
    EXPECT_EQ(firstSlotOf(f.team(30), 101), std::nullopt);
    // Slot 2 holds a player who is not loaded, but it lies before the last used slot 4, so 5 is
    // the first unused one. A roster with no player starts at 0.
    EXPECT_EQ(firstUnusedSlot(f.team(10), f.loaded), 5);
    EXPECT_EQ(firstUnusedSlot(f.team(20), f.loaded), std::nullopt);
    EXPECT_EQ(firstUnusedSlot(f.team(40), f.loaded), 0);
}

} // namespace

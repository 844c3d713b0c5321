// Patches between pairs and triples of demo files: made from a base and a new state, applied
// three-way onto a folder with edits of its own.
#include "folder_variants.h"
#include "season_update.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <functional>

// Texts as texts in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

using sb::patch::Change;
using sb::patch::Verdict;
using State = sb::patch::Verdict::State;
using namespace sbtest;

// Pins the season patch as nine changes, old and new value each, in this order: player fields,
// team fields, then squad changes with team 101 before team 102. Later tests pick changes by
// position, so changes[1] has to stay player 1000's Attack, 74 to 80.
TEST(Patch, ItsRowsNameEachChangeWithItsOldAndNewValue)
{
    const Files base = demo();
    const QList<Change> changes = patchOf(base, season(base));
    QStringList rows;
    // An Order change holds the squad's player IDs separated by spaces, so section(u' ', 0, 1)
    // cuts it to the first two. The last arg call takes its three texts at once, so a percent sign
    // in a value cannot be taken for a place marker.
    for (const Change& c : changes)
        rows << QStringLiteral("%1 %2/%3 %4: %5 -> %6")
                    .arg(sb::patch::kindWord(c.kind))
                    .arg(c.playerId)
                    .arg(c.teamId)
                    .arg(c.field, c.field == sb::patch::kOrderField ? c.old.section(u' ', 0, 1) : c.old,
                         c.field == sb::patch::kOrderField ? c.now.section(u' ', 0, 1) : c.now);
    // The lists are compared as a whole, so a change too many or a different order fails as well.
    // A transfer shows as two Number rows: player 1004 goes from 15 to "not in squad" in team 101,
    // and from "not in squad" to 99 in team 102.
    EXPECT_EQ(rows,
              QStringList(
                  {"player 1000/0 Player Name: Kamil Novák -> Kamil Nowak", "player 1000/0 Attack: 74 -> 80",
                   "team 0/102 Team Name: SV Žilina -> MŠK Žilina", "team 0/102 Short Name: ŽIL -> MSK",
                   "squad 1003/101 Number: 27 -> 7", "squad 1004/101 Number: 15 -> not in squad",
                   "squad 0/101 Order: 1000 1001 -> 1001 1000", "squad 1035/102 Number: 46 -> not in squad",
                   "squad 1004/102 Number: not in squad -> 99"}));
}

// Applies the patch to the very files it was made from and compares whole files, so a stray byte
// written anywhere fails.
TEST(Patch, OntoItsBaseGivesTheNewFilesByteForByteAndTwiceChangesNothing)
{
    const Files base = demo();
    const Files now = season(base);
    const QList<Change> changes = patchOf(base, now);
    const auto plan = planOf(changes, base);
    EXPECT_FALSE(plan.hasConflicts());
    EXPECT_TRUE(plan.refusals.isEmpty());
    const Files once = applied(base, plan);
    EXPECT_TRUE(once.players == now.players);
    EXPECT_TRUE(once.teams == now.teams);

    // The same patch is planned again, now on the patched files. Each change finds its new value
    // in place and counts as already there, and the plan must hold no write for either file.
    const auto again = planOf(changes, once);
    for (const Verdict& v : again.verdicts)
        EXPECT_EQ(v.state, State::AlreadyThere) << sb::patch::conflictLine(v).toStdString();
    EXPECT_EQ(sb::patch::countVerdicts(again.verdicts).already, changes.size());
    EXPECT_TRUE(again.players.changes.isEmpty());
    EXPECT_TRUE(again.teams.changes.isEmpty());
}

// A user's folder: the base with edits of his own, the season's patch applied onto it.
struct ThreeWay
{
    // Also becomes the test's name once other characters are replaced by underscores, so two cases
    // must still differ after that.
    const char* name;
    std::function<void(Files& user)> edit;           // the user's own edits of the base
    std::function<void(QList<Change>& patch)> amend; // the patch as a hand edited it, or none
    // Gets the folder after the plan was applied, conflicts included, so a case can check both the
    // verdict and what was left alone.
    std::function<void(const sb::patch::Plan& plan, const Files& result)> check;
};

// Finds the first verdict on a field, narrowed by player or team where an ID is given; 0 stands
// for any. The IDs are looked up in the verdict's readable text, so a change in that wording
// breaks the search. Gives nullopt when nothing fits, and the cases below dereference the result
// at once, so they must ask for a change the patch has.
std::optional<Verdict> verdictFor(const sb::patch::Plan& plan, const QString& field, qint32 playerId = 0,
                                  qint32 teamId = 0)
{
    for (const Verdict& v : plan.verdicts)
        if (v.field == field && (playerId == 0 || v.who.contains(QStringLiteral("(ID %1)").arg(playerId))) &&
            (teamId == 0 || v.who.contains(QStringLiteral("team ID %1").arg(teamId))))
            return v;
    return std::nullopt;
}

// Every case starts from the same base and the same season patch. Where a case amends patch[1], it
// changes the Attack row of player 1000, 74 to 80.
const ThreeWay kThreeWays[] = {
    {"edits elsewhere are kept",
     [](Files& user) { editPlayers(user, "Index,Player ID,Attack\n9,1009,11\n"); }, nullptr,
     [](const sb::patch::Plan& plan, const Files& result) {
         // The patch has no row for player 1009, so his 11 stays, while player 1000 still holds
         // the old 74 and gets 80.
         EXPECT_FALSE(plan.hasConflicts());
         EXPECT_EQ(cell(result, 9, "Attack"), "11");
         EXPECT_EQ(cell(result, 0, "Attack"), "80");
     }},
    {"a change already there is counted",
     [](Files& user) { editPlayers(user, "Index,Player ID,Attack\n0,1000,80\n"); }, nullptr,
     [](const sb::patch::Plan& plan, const Files& result) {
         // The folder holds 80, which is the patch's new value and not its old one. That is
         // agreement, not a conflict.
         EXPECT_EQ(verdictFor(plan, "Attack")->state, State::AlreadyThere);
         EXPECT_EQ(cell(result, 0, "Attack"), "80");
     }},
    {"a field changed there too conflicts",
     [](Files& user) { editPlayers(user, "Index,Player ID,Attack\n0,1000,77\n"); }, nullptr,
     [](const sb::patch::Plan& plan, const Files& result) {
         // Three values meet here: 74 in the base, 77 in the folder, 80 in the patch. As 77 is
         // neither the old nor the new value, the folder's value stays.
         const Verdict v = *verdictFor(plan, "Attack");
         EXPECT_EQ(v.state, State::Conflict);
         // The row is the change's place in the patch as a table: the header is row 1, changes[0]
         // is row 2, so changes[1] is row 3.
         EXPECT_EQ(sb::patch::conflictLine(v),
                   "row 3, player 0 \"Kamil Novák\" (ID 1000), Attack: the folder "
                   "holds 77; the patch changes 74 to 80");
         EXPECT_EQ(cell(result, 0, "Attack"), "77");
         // A conflict holds back its own change, not the player's others.
         EXPECT_EQ(cell(result, 0, "Player Name"), "Kamil Nowak"); // the rest still applies
     }},
    {"a forced change writes whatever the folder holds",
     [](Files& user) { editPlayers(user, "Index,Player ID,Attack\n0,1000,77\n"); },
     [](QList<Change>& patch) { patch[1].old.clear(); },
     [](const sb::patch::Plan& plan, const Files& result) {
         // With the old value cleared there is nothing to compare the folder's 77 with, so the
         // change is written. It gets a state of its own, and its line shows the value that was
         // lost.
         EXPECT_EQ(verdictFor(plan, "Attack")->state, State::Forced);
         EXPECT_EQ(sb::patch::forcedLine(*verdictFor(plan, "Attack")),
                   "row 3, player 0 \"Kamil Novák\" (ID 1000), Attack: forced (the patch gives no old "
                   "value): 77 → 80");
         EXPECT_EQ(cell(result, 0, "Attack"), "80");
     }},
    {"an ID at another index is found by its ID", nullptr, [](QList<Change>& patch) { patch[1].index = 77; },
     [](const sb::patch::Plan& plan, const Files& result) {
         // One player alone holds ID 1000, so the wrong index 77 is overruled and record 0 takes
         // the 80. The last check makes sure that record 77 was not written instead.
         EXPECT_EQ(verdictFor(plan, "Attack")->state, State::Written);
         EXPECT_EQ(cell(result, 0, "Attack"), "80");
         EXPECT_NE(cell(result, 77, "Attack"), "80");
     }},
    {"an ID no player holds conflicts", nullptr, [](QList<Change>& patch) { patch[1].playerId = 1040404; },
     [](const sb::patch::Plan& plan, const Files&) {
         // Index 0 exists, but the index alone does not identify a player: without a holder of the
         // ID nothing may be written there.
         const Verdict v = *verdictFor(plan, "Attack");
         EXPECT_EQ(v.state, State::Conflict);
         EXPECT_EQ(v.reason, "no player with ID 1040404 at index 0");
     }},
    {"a new team name conflicts with the user's",
     [](Files& user) { editTeams(user, "Index,Team ID,Team Name\n1,102,Zilina FC\n"); }, nullptr,
     [](const sb::patch::Plan& plan, const Files& result) {
         // Team Name and Short Name are judged apart, so the user's "Zilina FC" stays while the
         // short name still becomes MSK.
         EXPECT_EQ(verdictFor(plan, "Team Name")->state, State::Conflict);
         EXPECT_EQ(verdictFor(plan, "Short Name")->state, State::Written);
         const auto lists = sb::team::loadTeamLists(result.teams, kPage);
         EXPECT_EQ(lists->teams[1].name, "Zilina FC");
         EXPECT_EQ(lists->shortNames[1].shortName, "MSK");
     }},
    {"the user's transfer into the same team applies beside the patch's",
     [](Files& user) {
         // The squad already holds 32 players, so 1040 has to go before 1070 can come in.
         removeFrom(user, kZilina, 1040);
         transfer(user, 1070, kInnsbruck, kZilina, 88);
     },
     nullptr,
     [](const sb::patch::Plan& plan, const Files& result) {
         EXPECT_FALSE(plan.hasConflicts());
         EXPECT_EQ(numberIn(result, kZilina, 1070), 88);
         EXPECT_EQ(numberIn(result, kZilina, 1004), 99);
         EXPECT_EQ(numberIn(result, kZilina, 1040), std::nullopt);
         EXPECT_EQ(numberIn(result, kCagliari, 1004), std::nullopt);
         // The count stays at 32: the user swaps 1040 for 1070, then the patch swaps 1035 for
         // 1004. An order of steps that let 1004 in before 1035 left would need a 33rd place.
         EXPECT_EQ(squad(result, kZilina).size(), 32);
     }},
    {"the patch's player moved elsewhere by the user conflicts",
     [](Files& user) {
         removeFrom(user, kInnsbruck, 1064);
         transfer(user, 1004, kCagliari, kInnsbruck, 120);
     },
     nullptr,
     [](const sb::patch::Plan& plan, const Files& result) {
         // The patch moves 1004 from Cagliari to Žilina as two rows. The user has already taken
         // him out of Cagliari, so the leaving row has nothing left to do.
         EXPECT_EQ(verdictFor(plan, "Number", 1004, kCagliari)->state, State::AlreadyThere);
         // The joining row must not go ahead on its own: he now plays in Innsbruck, and writing it
         // would put him in two squads.
         const Verdict join = *verdictFor(plan, "Number", 1004, kZilina);
         EXPECT_EQ(join.state, State::Conflict);
         EXPECT_TRUE(join.reason.contains("his leaving Atlético Cagliari")) << join.reason.toStdString();
         EXPECT_EQ(numberIn(result, kZilina, 1004), std::nullopt);
         EXPECT_EQ(numberIn(result, kInnsbruck, 1004), 120);
     }},
    {"the patch's number worn by another there conflicts",
     [](Files& user) { renumber(user, kZilina, 1033, 99); }, nullptr,
     [](const sb::patch::Plan& plan, const Files&) {
         // Searched by its new value, since 1004's joining row is the one change in the season
         // patch that ends in 99.
         const auto join = std::find_if(plan.verdicts.cbegin(), plan.verdicts.cend(),
                                        [](const Verdict& v) { return v.now == "99"; });
         EXPECT_EQ(join->state, State::Conflict);
         EXPECT_TRUE(join->reason.contains("No. 99 is worn by Maciej Kučera")) << join->reason.toStdString();
     }},
    {"a squad the user filled has no room",
     [](Files& user) {
         removeFrom(user, kZilina, 1035);
         transfer(user, 1070, kInnsbruck, kZilina, 70);
     },
     nullptr,
     [](const sb::patch::Plan& plan, const Files& result) {
         // The user removed 1035 himself and gave the place to 1070, so the squad is back at 32.
         // The patch's own removal of 1035 frees nothing, and 1004 finds no place.
         const auto join = std::find_if(plan.verdicts.cbegin(), plan.verdicts.cend(),
                                        [](const Verdict& v) { return v.now == "99"; });
         EXPECT_EQ(join->state, State::Conflict);
         EXPECT_TRUE(join->reason.contains("no room")) << join->reason.toStdString();
         EXPECT_EQ(numberIn(result, kZilina, 1070), 70);
     }},
    {"the squad reordered by the user conflicts on the order only",
     [](Files& user) { moveUp(user, kCagliari, 1002); }, nullptr,
     [](const sb::patch::Plan& plan, const Files& result) {
         // The user's order matches neither the patch's old order nor its new one. The number
         // change of 1003 in the same squad is a row of its own and is still written.
         EXPECT_EQ(verdictFor(plan, "Order")->state, State::Conflict);
         EXPECT_EQ(verdictFor(plan, "Number", 1003)->state, State::Written);
         EXPECT_EQ(numberIn(result, kCagliari, 1003), 7);
         // The patch would have put 1001 first; 1000 in front shows that the user's order stands.
         EXPECT_EQ(squad(result, kCagliari).front().playerId, 1000);
     }},
};

class PatchThreeWay : public ::testing::TestWithParam<ThreeWay>
{
};

// Makes the patch from the base and its season, then plans it on a copy of the base with the
// user's edits, so the base is the common origin of both sides. None of the cases may end in
// refusals: a conflict is a verdict, not a refusal.
TEST_P(PatchThreeWay, WritesWhatTheFolderHoldsOldCountsWhatItHoldsNewAndNamesTheRest)
{
    const Files base = demo();
    QList<Change> changes = patchOf(base, season(base));
    // An empty std::function tests false, so nullptr in the table means the step is skipped.
    if (GetParam().amend)
        GetParam().amend(changes);
    Files user = base;
    if (GetParam().edit)
        GetParam().edit(user);
    const auto plan = planOf(changes, user);
    EXPECT_TRUE(plan.refusals.isEmpty());
    GetParam().check(plan, applied(user, plan));
    // Lists every verdict with its state, but just when a check has failed, to show what the plan
    // decided.
    if (::testing::Test::HasFailure())
        for (const Verdict& v : plan.verdicts)
            ADD_FAILURE() << int(v.state) << " " << sb::patch::conflictLine(v).toStdString();
}

// GoogleTest takes letters, digits and underscores in these names, so each other character is
// replaced: "the user's" becomes "the_user_s".
INSTANTIATE_TEST_SUITE_P(Cases, PatchThreeWay, ::testing::ValuesIn(kThreeWays), [](const auto& info) {
    QString name = QString::fromLatin1(info.param.name);
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
    return name.toStdString();
});

// Two records share one ID here, so the ID alone cannot decide, and the index in the patch picks
// between them.
TEST(Patch, ADuplicatedIdIsDecidedByIndex)
{
    using sb::sample::kDuplicatePlayerB;
    const Files base = demo(sb::sample::PlayerIds::SharedPair);
    Files now = base;
    const QString id = cell(base, kDuplicatePlayerB, "Player ID");
    editPlayers(now,
                QStringLiteral("Index,Player ID,Attack\n%1,%2,12\n").arg(kDuplicatePlayerB).arg(id).toUtf8());
    QList<Change> changes = patchOf(base, now);
    ASSERT_EQ(changes.size(), 1);
    const Files result = applied(base, planOf(changes, base));
    EXPECT_EQ(cell(result, kDuplicatePlayerB, "Attack"), "12");
    EXPECT_EQ(cell(result, sb::sample::kDuplicatePlayerA, "Attack"),
              cell(base, sb::sample::kDuplicatePlayerA, "Attack"));

    // Index 5 is neither of the two holders. A unique ID would be found in spite of a wrong index,
    // but with two holders a choice would be a guess, so the change conflicts and the reason names
    // both records.
    changes[0].index = 5;
    const auto plan = planOf(changes, base);
    ASSERT_EQ(plan.verdicts.size(), 1);
    EXPECT_EQ(plan.verdicts[0].state, State::Conflict);
    EXPECT_EQ(plan.verdicts[0].reason,
              QStringLiteral("no player with ID %1 at index 5: records %2, %3 hold it")
                  .arg(id)
                  .arg(sb::sample::kDuplicatePlayerA)
                  .arg(kDuplicatePlayerB));
}

// Unlike a conflict, a refused value stops the whole patch: 150 in changes[1] is reported at row
// 3, column New, and the eight other changes are not planned for writing either.
TEST(Patch, ANewValueTheImportsRefuseIsNamedByItsRowAndNothingIsWritten)
{
    const Files base = demo();
    QList<Change> changes = patchOf(base, season(base));
    changes[1].now = "150";
    const auto plan = planOf(changes, base);
    ASSERT_EQ(plan.refusals.size(), 1);
    EXPECT_EQ(plan.refusals[0].row, 3);
    EXPECT_EQ(plan.refusals[0].column, "New");
    EXPECT_TRUE(plan.refusals[0].accepted.contains("0 to 99")) << plan.refusals[0].accepted.toStdString();
    EXPECT_TRUE(plan.players.changes.isEmpty());
    EXPECT_TRUE(plan.teams.changes.isEmpty());
}

TEST(Patch, ReadingRefusesWhatNoChangeCanBe)
{
    // Each row breaks one rule, and the refusal must name the column at fault: an unknown kind or
    // field, a missing ID, a number or order that cannot be read as one, or an empty new value.
    const struct
    {
        QByteArray row;
        QString column;
    } cases[] = {
        {"transfer,1000,,0,,Attack,74,80", "Kind"}, {"player,1000,,0,,Atack,74,80", "Field"},
        {"player,,,0,,Attack,74,80", "Player ID"},  {"team,,,,,Team Name,A,B", "Team ID"},
        {"squad,1000,101,,,Number,7,300", "New"},   {"squad,,101,,,Order,1 2,1 x", "New"},
        {"player,1000,,0,,Attack,74,", "New"},
    };
    for (const auto& c : cases) {
        const QByteArray csv = "Kind,Player ID,Team ID,Index,Name,Field,Old,New\n" + c.row + "\n";
        const auto read = sb::patch::readPatch(sb::sheet::RowSource(csv));
        // A refused row is not a failed read: the result is there, with the refusal in it and no
        // changes.
        ASSERT_TRUE(read);
        ASSERT_EQ(read->checked.refusals.size(), 1) << c.row.constData();
        EXPECT_EQ(read->checked.refusals[0].column, c.column) << c.row.constData();
        EXPECT_TRUE(read->changes.isEmpty());
    }
    // The second row writes "attack" in lower case with another new value. Field names match
    // whatever their case, so it is the same change given twice, and the refusal points to row 2,
    // the first one after the header.
    const auto twice = sb::patch::readPatch(sb::sheet::RowSource(QByteArray(
        "Kind,Player ID,Index,Field,Old,New\nplayer,1000,0,Attack,74,80\nplayer,1000,0,attack,74,81\n")));
    ASSERT_EQ(twice->checked.refusals.size(), 1);
    EXPECT_TRUE(twice->checked.refusals[0].accepted.contains("row 2 already does"));
}

// Player 1000 wears 1 and player 1001 wears 31, and the patch exchanges them. Taken one at a time,
// each number is still worn by the other player, so the plan has to see both changes together.
TEST(Patch, TwoPlayersWhoSwapNumbersInASquadTakeThemBoth)
{
    const Files base = demo();
    Files now = base;
    // No. 99 is a stopover that keeps the two from wearing the same number between steps. It
    // leaves no trace in the patch, which compares just the start and the end: two changes.
    renumber(now, kCagliari, 1000, 99);
    renumber(now, kCagliari, 1001, 1);
    renumber(now, kCagliari, 1000, 31);
    const QList<Change> changes = patchOf(base, now);
    ASSERT_EQ(changes.size(), 2);
    const auto plan = planOf(changes, base);
    EXPECT_FALSE(plan.hasConflicts());
    EXPECT_TRUE(applied(base, plan).players == now.players);

    // Where the user gave No. 31 to a third player, that player keeps it, and the swap stops there.
    Files own = base;
    // 1001 gives up No. 31 first so that 1005 can take it. Then both changes conflict: 1001 wears
    // 60 where the patch expects 31, and the 31 meant for 1000 is worn by 1005. So 1000 keeps No.
    // 1.
    renumber(own, kCagliari, 1001, 60);
    renumber(own, kCagliari, 1005, 31);
    const auto clash = planOf(changes, own);
    const Files result = applied(own, clash);
    EXPECT_EQ(numberIn(result, kCagliari, 1005), 31);
    EXPECT_EQ(numberIn(result, kCagliari, 1000), 1);
    EXPECT_EQ(sb::patch::countVerdicts(clash.verdicts).conflicts, 2);
}

// An empty New value is refused when a patch is read, so makePatch leaves such a change out and
// warns, rather than write a row that could not be applied.
TEST(Patch, AFieldEmptiedInTheNewFilesIsLeftOutWithAWarning)
{
    const Files base = demo();
    Files now = base;
    // Record 0's shirt name all zero bytes, as an emptied box applied writes it.
    now.players.replace(sb::player::layout::nameOffset(0) + 46, 16, QByteArray(16, '\0'));
    const auto made = sb::patch::makePatch(base.folder(), now.folder());
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->changes.isEmpty());
    EXPECT_EQ(made->warnings,
              QStringList({"player 0 \"Kamil Novák\" (ID 1000): its Name on shirt is empty in "
                           "the new files, and a patch cannot empty a field"}));
}

// Files whose bytes outside the fields, tails and roster tables vary: a patch carries the fields
// and leaves every other byte as the folder has it.
TEST(Patch, FilesVariedOutsideTheFieldsTakeThePatchByteForByte)
{
    // Each variant serves as its own base, so the comparison covers its unusual bytes too.
    for (const FolderVariant& variant : folderVariants()) {
        SCOPED_TRACE(variant.name);
        const Files base{variant.players, variant.teams};
        Files now = base;
        // The IDs are read from the variant instead of being written here, as the edit has to name
        // the ID its record holds.
        editPlayers(now, QStringLiteral("Index,Player ID,Attack,Player Name\n0,%1,80,Kamil Nowak\n")
                             .arg(cell(base, 0, "Player ID"))
                             .toUtf8());
        editTeams(now, QStringLiteral("Index,Team ID,Team Name\n0,%1,Cagliari Calcio\n")
                           .arg(sb::team::loadTeamLists(base.teams, kPage)->shortNames[0].teamId)
                           .toUtf8());
        const QList<Change> changes = patchOf(base, now);
        // Attack, Player Name and Team Name: the bytes that vary must not show up as changes.
        EXPECT_EQ(changes.size(), 3);
        const Files once = applied(base, planOf(changes, base));
        EXPECT_TRUE(once.players == now.players);
        EXPECT_TRUE(once.teams == now.teams);
        EXPECT_EQ(sb::patch::countVerdicts(planOf(changes, once).verdicts).already, 3);
    }
}

} // namespace

// The tools that take the player document, without a window: the squad edits, the players and
// squads sheets, and the backup's compare and restore, each written through the document on a
// real working copy with bytes of its own after the tables.
#include "documents/player_backup.h"
#include "documents/player_document.h"
#include "documents/player_list_model.h"
#include "documents/player_sheets.h"
#include "documents/roster_edits.h"
#include "format/player_layout.h"
#include "format/team_table.h"
#include "loaded_players.h"
#include "sheets/csv_table.h"
#include "sheets/row_source.h"
#include "wording/message_text.h"

#include <QUndoStack>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>

// Failures show texts as text.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

using namespace sbtest;
using namespace sb;

namespace {

namespace layout = player::layout;

// The player file loaded, and the history and roster table it has.
struct Loaded : LoadedPlayers
{
    // The steps done (an undone step is kept for redo until the next).
    int steps() const { return document.undoStack()->index(); }
    // The name of the last step, without what it shows of its changes.
    QString lastStep() const { return document.undoStack()->text(steps() - 1).split(QChar(0x2028)).front(); }
    // A roster whose first two slots hold loaded players, the first roster listing the first of
    // them, and a roster with room that does not list him.
    std::pair<const team::RosterRecord*, const team::RosterRecord*> twoRosters() const
    {
        const auto& table = document.rosterTable();
        const QSet<qint32>& loaded = document.loadedIds();
        for (const team::RosterRecord& record : table) {
            const qint32 first = record.rosterSlots[0].playerId;
            if (!loaded.contains(first) || !loaded.contains(record.rosterSlots[1].playerId) ||
                document.rosterPlacesOf(first).front().teamId != record.teamId)
                continue;
            for (const team::RosterRecord& other : table)
                if (other.teamId != record.teamId && team::rosterOf(table, other.teamId) == &other &&
                    !team::firstSlotOf(other, first) && team::firstUnusedSlot(other, loaded))
                    return {&record, &other};
        }
        return {nullptr, nullptr};
    }
};

// Writes through `edit`, then checks that it made one step, changed the working copy and nothing
// after the tables, and that undo puts back every byte.
void expectOneStepUndone(Loaded& t, const std::function<Result<void>()>& edit, const QString& step)
{
    const QByteArray before = t.copy();
    const int steps = t.steps();
    const auto written = edit();
    ASSERT_TRUE(written.ok()) << written.error().toStdString();
    EXPECT_EQ(t.steps(), steps + 1);
    EXPECT_EQ(t.lastStep(), step);
    const QByteArray after = t.copy();
    EXPECT_NE(after, before);
    EXPECT_EQ(after.size(), before.size());
    EXPECT_TRUE(after.endsWith(t.tail));
    t.document.undoStack()->undo();
    EXPECT_EQ(t.copy(), before) << step.toStdString();
}

// A team identifier no roster record has.
constexpr qint32 kNoRoster = 0x7ffffff0;

TEST(RosterEdits, EachEditIsOneStepThatUndoTakesBackAndARefusalWritesNothing)
{
    Loaded t;
    const auto [from, to] = t.twoRosters();
    ASSERT_NE(from, nullptr);
    ASSERT_NE(to, nullptr);
    const qint32 team = from->teamId;
    const qint32 other = to->teamId;
    const qint32 player = from->rosterSlots[0].playerId;
    const QString name = t.document.playerName(player);

    EXPECT_FALSE(squad::canMove(t.document, team, 0, team::RosterDirection::Up));
    EXPECT_TRUE(squad::canMove(t.document, team, 0, team::RosterDirection::Down));
    EXPECT_FALSE(squad::canMove(t.document, kNoRoster, 0, team::RosterDirection::Down));

    expectOneStepUndone(
        t, [&] { return squad::move(t.document, team, 0, team::RosterDirection::Down); },
        QStringLiteral("Down: %1 in team %2").arg(name).arg(team));
    expectOneStepUndone(
        t, [&] { return squad::remove(t.document, team, 0); },
        QStringLiteral("Remove: %1 from team %2").arg(name).arg(team));
    expectOneStepUndone(
        t,
        [&] {
            auto moved = squad::transfer(t.document, player, other, std::nullopt, team::TransferKind::Move);
            // The roster table the document holds follows the write.
            const auto places = t.document.rosterPlacesOf(player);
            EXPECT_TRUE(std::any_of(places.begin(), places.end(),
                                    [&](const team::RosterPlace& p) { return p.teamId == other; }));
            EXPECT_FALSE(std::any_of(places.begin(), places.end(),
                                     [&](const team::RosterPlace& p) { return p.teamId == team; }));
            return moved;
        },
        QStringLiteral("Transfer: %1 from team %2 to team %3").arg(name).arg(team).arg(other));

    const struct
    {
        const char* what;
        std::function<Result<void>()> edit;
        QString message;
    } refused[] = {
        {"a move in a team without a roster record",
         [&] { return squad::move(t.document, kNoRoster, 0, team::RosterDirection::Up); },
         notWrittenText(QStringLiteral("Move UP"),
                        QStringLiteral("team %1 has no roster record in the player file").arg(kNoRoster))},
        {"a removal from a team without a roster record",
         [&] { return squad::remove(t.document, kNoRoster, 0); },
         notWrittenText(QStringLiteral("Remove"),
                        QStringLiteral("team %1 has no roster record in the player file").arg(kNoRoster))},
        {"a move past the top", [&] { return squad::move(t.document, team, 0, team::RosterDirection::Up); },
         notWrittenText(
             QStringLiteral("Move UP"),
             QStringLiteral("%1 is already at the top of the roster of team %2").arg(name).arg(team))},
        {"a transfer into the roster he is in",
         [&] { return squad::transfer(t.document, player, team, 7, team::TransferKind::Add); },
         notWrittenText(QStringLiteral("Transfer"),
                        QStringLiteral("%1 is already in the roster of team %2").arg(name).arg(team))},
    };
    const QByteArray before = t.copy();
    for (const auto& test : refused) {
        const auto answer = test.edit();
        ASSERT_FALSE(answer.ok()) << test.what;
        EXPECT_EQ(answer.error(), test.message) << test.what;
    }
    EXPECT_EQ(t.copy(), before);
    EXPECT_EQ(t.steps(), 0);
}

TEST(PlayerSheets, AnExportImportsBackUnchangedAndAnEditedCellIsOneStep)
{
    Loaded t;
    const auto teams = team::loadTeamLists(sample::teamFile(sample::TeamVariant::Clubs));
    ASSERT_TRUE(teams.ok());

    const auto exported = player_sheets::exportPlayers(t.document, *teams);
    ASSERT_TRUE(exported.ok()) << exported.error().toStdString();
    const auto same = player_sheets::checkPlayerImport(t.document, sheet::RowSource(*exported), {}, &*teams);
    ASSERT_TRUE(same.ok() && same->ok());
    EXPECT_TRUE(same->changes.isEmpty());
    // An import that changes nothing makes no step.
    EXPECT_TRUE(player_sheets::applyPlayerImport(t.document, *same).ok());
    EXPECT_EQ(t.steps(), 0);

    // One player's age one year older.
    auto read = csv::readTable(*exported);
    ASSERT_TRUE(read.ok());
    csv::Table table = std::move(read).value();
    const qsizetype age = table.header.indexOf(QStringLiteral("Age"));
    ASSERT_GE(age, 0);
    QString& cell = table.rows[4][age];
    cell = QString::number(cell.toInt() + 1);
    const QByteArray edited = csv::writeTable(table.header, table.rows);
    const auto older = player_sheets::checkPlayerImport(t.document, sheet::RowSource(edited));
    ASSERT_TRUE(older.ok() && older->ok());
    const qint64 ageAt = layout::nameOffset(4) + layout::kAgeAt;
    expectOneStepUndone(
        t,
        [&] {
            auto written = player_sheets::applyPlayerImport(t.document, *older);
            EXPECT_EQ(quint8(t.copy()[ageAt]), quint8(t.start[ageAt]) + 1);
            EXPECT_EQ(t.document.players()->count(), layout::kPlayerCount);
            return written;
        },
        QStringLiteral("Import players: 1 changed"));
    expectOneStepUndone(
        t,
        [&] { return player_sheets::applyPlayerImport(t.document, *older, QStringLiteral("Paste 1 cell")); },
        QStringLiteral("Paste 1 cell"));

    // The squads sheet of the same file changes nothing either.
    const auto squads = player_sheets::exportSquads(t.document, *teams);
    ASSERT_TRUE(squads.ok()) << squads.error().toStdString();
    const auto sameSquads = player_sheets::checkSquadImport(t.document, sheet::RowSource(*squads), *teams);
    ASSERT_TRUE(sameSquads.ok() && sameSquads->ok());
    EXPECT_TRUE(sameSquads->changes.isEmpty());

    // Without a working copy there is nothing to read: said, not an empty sheet.
    ASSERT_TRUE(QFile::remove(t.document.workingCopyPath()));
    EXPECT_FALSE(player_sheets::exportPlayers(t.document, *teams).ok());
    EXPECT_FALSE(player_sheets::checkPlayerImport(t.document, sheet::RowSource(edited)).ok());
}

TEST(PlayerBackup, CompareListsWhatDiffersAndRestoreIsOneStepOrRefusedWritingNothing)
{
    {
        PlayerDocument unloaded{toolPath()};
        const auto lines = backup::compare(unloaded, {});
        ASSERT_FALSE(lines.ok());
        EXPECT_EQ(lines.error(), QStringLiteral("open the player file with File, Open and press Load first"));
    }
    Loaded t;
    // No backup beside the file yet.
    EXPECT_FALSE(backup::compare(t.document, {}).ok());
    EXPECT_FALSE(backup::restore(t.document).ok());

    QByteArray older = t.start;
    const qint64 ageAt = layout::nameOffset(3) + layout::kAgeAt;
    older[ageAt] = char(quint8(older[ageAt]) + 1);
    t.folder.addPacked(QStringLiteral("unnamed_25.bin.bak"), older);
    const auto lines = backup::compare(t.document, {});
    ASSERT_TRUE(lines.ok()) << lines.error().toStdString();
    ASSERT_EQ(lines->size(), 1);
    EXPECT_TRUE(lines->front().startsWith(QStringLiteral("player 3 "))) << lines->front().toStdString();

    expectOneStepUndone(
        t,
        [&] {
            const auto restored = backup::restore(t.document);
            if (!restored)
                return Result<void>(fail(restored.error()));
            EXPECT_TRUE(*restored);
            EXPECT_EQ(t.copy(), older);
            // Restored already: nothing more to write.
            const auto again = backup::restore(t.document);
            EXPECT_TRUE(again.ok() && !*again);
            EXPECT_EQ(t.steps(), 1);
            return Result<void>();
        },
        QStringLiteral("Restore backup: unnamed_25.bin.bak"));

    // A backup of another length is no backup of this working copy.
    t.folder.addPacked(QStringLiteral("unnamed_25.bin.bak"), older + "more");
    const QByteArray before = t.copy();
    const auto refused = backup::restore(t.document);
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(refused.error().startsWith(QStringLiteral("Restore backup: ")))
        << refused.error().toStdString();
    EXPECT_TRUE(refused.error().endsWith(QStringLiteral("Nothing was written.")))
        << refused.error().toStdString();
    EXPECT_EQ(t.copy(), before);
    EXPECT_EQ(t.steps(), 0);
}

} // namespace

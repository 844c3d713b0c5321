/*
 * Exports, checks and applies the players sheet and the squads sheet of one player document. An
 * export or a check first takes the bytes of the working copy through workingCopyOf() and hands
 * them to the sheet code, so its answer describes the file as it was at that read. A check writes
 * nothing: its outcome carries the changes, and the matching apply function passes these on as one
 * step without reading the file again.
 */
#include "documents/player_sheets.h"

#include "documents/import_step.h"
#include "documents/player_document.h"
#include "sheets/player_sheet.h"
#include "storage/working_copy.h"

namespace sb::player_sheets {

namespace {

Result<QByteArray> workingCopyOf(const PlayerDocument& players)
{
    return WorkingCopy(players.workingCopyPath()).readAll();
}

} // namespace

Result<QByteArray> exportPlayers(const PlayerDocument& players, const team::TeamLists& teams)
{
    const auto file = workingCopyOf(players);
    // *file may be read only after this test; a failed read goes back to the caller as its own
    // error.
    if (!file)
        return file.takeError();
    // The roster index is built from the same bytes as the export, so players and squads come from
    // one state of the file.
    return player::exportPlayers(*file, player::rosterIndex(*file, teams));
}

Result<sheet::ImportOutcome> checkPlayerImport(const PlayerDocument& players, const sheet::RowSource& rows,
                                               const sheet::ImportOptions& options,
                                               const team::TeamLists* teams,
                                               const team::TeamPages* otherPages)
{
    const auto file = workingCopyOf(players);
    if (!file)
        return file.takeError();
    // Both pointers may be null, which is their default, and are passed on untested.
    return player::importPlayers(*file, rows, options, teams, otherPages);
}

Result<void> applyPlayerImport(PlayerDocument& players, const sheet::ImportOutcome& import,
                               const QString& stepName, const QString& detail)
{
    const ImportStep step = importStep(QStringLiteral("players"), import);
    // The two fall back separately: a given stepName with an empty detail keeps the detail that
    // importStep() worded.
    return players.writeChangesStep(stepName.isEmpty() ? step.name : stepName,
                                    detail.isEmpty() ? step.detail : detail, import.changes);
}

Result<QByteArray> exportSquads(const PlayerDocument& players, const team::TeamLists& teams)
{
    const auto file = workingCopyOf(players);
    if (!file)
        return file.takeError();
    return team::exportSquads(*file, teams);
}

Result<sheet::ImportOutcome> checkSquadImport(const PlayerDocument& players, const sheet::RowSource& rows,
                                              const team::TeamLists& teams, const team::TeamPages& otherPages)
{
    const auto file = workingCopyOf(players);
    if (!file)
        return file.takeError();
    return team::importSquads(*file, teams, rows, otherPages);
}

Result<void> applySquadImport(PlayerDocument& players, const sheet::ImportOutcome& import)
{
    const ImportStep step = importStep(QStringLiteral("squads"), import, QStringLiteral("teams"));
    return players.writeChangesStep(step.name, step.detail, import.changes);
}

} // namespace sb::player_sheets

/*
 * Runs a patch in two halves: previewPatch() reads the patch and the working copies and works out
 * a plan without writing, and applyPatch() hands that plan's ready outcomes to the two documents.
 * Player and team changes share one list of verdicts, so the helpers split them by kind to give
 * each document's step its own count and detail. The plan is not worked out again on applying, so
 * a preview belongs to the working copies it was made from.
 */
#include "documents/patch_run.h"

#include "documents/player_sheets.h"

#include "documents/player_document.h"
#include "documents/team_document.h"
#include "sheets/import_listing.h"
#include "sheets/sheet_form.h"
#include "storage/working_copy.h"
#include "wording/step_names.h"

#include <QFileInfo>

namespace sb {

namespace {

// Counts the verdicts that write, for the team file or for everything else: with two player
// verdicts and one team verdict that write and one that does not, false gives 2 and true gives 1.
qsizetype written(const patch::Plan& plan, bool teamFile)
{
    qsizetype count = 0;
    for (const patch::Verdict& verdict : plan.verdicts)
        if (verdict.writes() && (verdict.kind == patch::Kind::Team) == teamFile)
            ++count;
    return count;
}

QString stepName(const QString& fileName, qsizetype changes)
{
    return step::named(QStringLiteral("Apply patch %1").arg(fileName),
                       sheet::counted(changes, QStringLiteral("changes")));
}

// Every change of one file, forced ones told as such.
QString stepDetail(const patch::Plan& plan, const QList<sheet::ChangedRecord>& changed, bool teamFile)
{
    QStringList lines;
    for (const patch::Verdict& verdict : plan.verdicts)
        if (verdict.state == patch::Verdict::State::Forced && (verdict.kind == patch::Kind::Team) == teamFile)
            lines << patch::forcedLine(verdict);
    lines << sheet::changedRecordLines(changed);
    return lines.join(u'\n');
}

} // namespace

QStringList patchLines(const patch::Plan& plan)
{
    QStringList lines;
    for (const patch::Verdict& verdict : plan.verdicts)
        if (verdict.state == patch::Verdict::State::Forced)
            lines << patch::forcedLine(verdict);
    lines << sheet::changedRecordLines(plan.players.changed) << sheet::changedRecordLines(plan.teams.changed);
    for (const patch::Verdict& verdict : plan.verdicts)
        if (verdict.state == patch::Verdict::State::Conflict)
            lines << QStringLiteral("conflict: %1").arg(patch::conflictLine(verdict));
    return lines;
}

Result<PatchPreview> previewPatch(const QString& path, const PlayerDocument& players,
                                  const TeamDocument& teams)
{
    // A name that tells no form is read as CSV.
    auto input = PatchInput::read(path, sheet::formOfName(path).value_or(sheet::SheetForm::Csv));
    if (!input)
        return input.takeError();
    PatchPreview preview;
    preview.fileName = QFileInfo(path).fileName();
    // A patch with refused cells is not planned, so this preview carries just its name and its
    // refusals.
    if (!input->refusals().isEmpty()) {
        preview.refusals = input->refusals();
        preview.moreRefusals = input->moreRefusals();
        return preview;
    }
    const auto playerFile = WorkingCopy(players.workingCopyPath()).readAll();
    if (!playerFile)
        return playerFile.takeError();
    // Stays empty when no team list is loaded; a patch without team rows is then planned with the
    // empty bytes.
    QByteArray teamFile;
    if (!teams.loadedFrom().isEmpty()) {
        auto read = WorkingCopy(teams.workingCopyPath()).readAll();
        if (!read)
            return read.takeError();
        teamFile = std::move(read).value();
    } else if (std::any_of(input->changes().cbegin(), input->changes().cend(),
                           [](const patch::Change& c) { return c.kind == patch::Kind::Team; })) {
        return fail(
            QStringLiteral("the patch renames teams, and the team list is not loaded: load it first"));
    }
    auto plan = patch::planPatch(input->changes(), {*playerFile, teamFile, teams.codePage()});
    if (!plan)
        return plan.takeError();
    preview.plan = std::move(plan).value();
    // The plan's refusals are about New values and still have to be named as the patch file names
    // its cells.
    preview.refusals = input->named(preview.plan.refusals);
    preview.counts = patch::countVerdicts(preview.plan.verdicts);
    return preview;
}

Result<void> applyPatch(const PatchPreview& preview, PlayerDocument& players, TeamDocument& teams)
{
    const patch::Plan& plan = preview.plan;
    // The player step goes first, and its failure returns before the team document is touched. A
    // file without changes gets no step.
    if (!plan.players.changes.isEmpty())
        if (auto done = player_sheets::applyPlayerImport(players, plan.players,
                                                         stepName(preview.fileName, written(plan, false)),
                                                         stepDetail(plan, plan.players.changed, false));
            !done)
            return done;
    if (!plan.teams.changes.isEmpty())
        return teams.applyImport(plan.teams, stepName(preview.fileName, written(plan, true)),
                                 stepDetail(plan, plan.teams.changed, true));
    return {};
}

} // namespace sb

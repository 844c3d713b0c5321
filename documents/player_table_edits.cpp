/*
 * Words the refusals of table edits and carries an edit through to the document. writeTableEdit()
 * takes the result of building an edit, refused or not, and turns each way it can end into an
 * EditAnswer, so a caller needs no error handling of its own.
 */
#include "documents/player_table_edits.h"

#include "sheets/sheet_rows.h"
#include "wording/message_text.h"

namespace sb::player {

EditRefusal refusal(const QString& action, const QString& reason)
{
    return {notWrittenText(action, reason), {}};
}

EditRefusal refusedCells(const TableEdit& edit, qsizetype count, QStringList lines)
{
    return {notWrittenText(edit.step,
                           QStringLiteral("refused for %1").arg(sheet::counted(count, edit.refusedPlural))),
            std::move(lines)};
}

EditAnswer writeTableEdit(PlayerDocument& document, const TableEditResult& edit)
{
    using End = EditAnswer::End;
    if (!edit)
        return {End::Refused, edit.error().message, edit.error().lines};
    // An edit without cells ends here and never reaches the document.
    if (edit->cells.isEmpty())
        return {End::Unchanged, nothingChangedText(edit->step, edit->unchanged), {}};
    CheckedCells checked;
    auto written = writeCells(document, edit->cells, edit->step, &checked);
    // A failed write with refused cells is told cell by cell. If the checks passed, the failure
    // lies elsewhere and just its message is given below.
    if (!written && !checked.ok()) {
        // The count includes refusals that have no entry in the list: 20 listed and 5 more read as
        // 25.
        EditRefusal refused =
            refusedCells(*edit, checked.refusals.size() + checked.moreRefusals, refusalLines(checked));
        return {End::Refused, std::move(refused.message), std::move(refused.lines)};
    }
    if (!written)
        return {End::Refused, written.error(), {}};
    // The cells were accepted, but they held these texts already.
    if (*written == CellsWritten::Unchanged)
        return {End::Unchanged, nothingChangedText(edit->step, edit->unchanged), {}};
    return {End::Written, {}, {}};
}

} // namespace sb::player

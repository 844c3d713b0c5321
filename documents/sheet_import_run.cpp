#include "documents/sheet_import_run.h"

#include "sheets/csv_table.h"
#include "sheets/sheet_kinds.h"
#include "storage/sheet_file.h"

namespace sb {

namespace {

using Stage = SheetImportEnd::Stage;

SheetImportEnd ended(Stage stage, QString error)
{
    return {stage, std::move(error), {}};
}

SheetImportEnd ended(Stage stage, sheet::ImportOutcome import)
{
    return {stage, QString(), std::move(import)};
}

} // namespace

SheetImportEnd runSheetImport(const SheetImport& run)
{
    if (run.target)
        if (auto target = run.target(); !target)
            return ended(Stage::NoTarget, target.error());
    // Read with a bound, so that a huge file, a pipe or a device cannot fill the memory.
    auto bytes = readSheetFile(run.sheetFile);
    if (!bytes)
        return ended(Stage::Unreadable, bytes.error());
    if (const auto other = sheet::unreadFormReason(run.sheetFile, *bytes))
        return ended(Stage::NotASheet, *other);
    // A workbook of ours says which state of the data file it was made from.
    const std::optional<QString> madeFrom =
        run.form == sheet::SheetForm::Workbook ? sheet::workbookFingerprint(*bytes) : std::nullopt;
    const auto input = sheet::SheetInput::read(std::move(bytes).value(), run.form, run.kind);
    if (!input)
        return ended(Stage::NotASheet, input.error());
    // The rows as the sheet gives them, its header kept on the way for the kind's check below.
    QStringList header;
    const sheet::RowSource rows = input->rows();
    const sheet::RowSource watched([&](const sheet::RowSource::Reading& reading) {
        const sheet::RowSource::OnRow onRow = [&](QStringList& row, const csv::RowRead& read) {
            if (read.index == 0)
                header = row;
            reading.onRow(row, read);
        };
        return rows.read({reading.widest, reading.outcome, onRow, reading.skipped});
    });
    const auto checked = [&](const sheet::ImportOptions& options) {
        return input->finish(run.check(watched, input->options(options)));
    };
    auto outcome = checked({});
    // A sheet of another kind is named as such, rather than refused column by column.
    if (run.importOf)
        if (const auto kind = sheet::otherKindOf(header, run.kind))
            return ended(Stage::NotASheet, QStringLiteral("this is a %1 sheet: import it with %2")
                                               .arg(sheet::kindWord(*kind), run.importOf(*kind)));
    // The converted cells are asked about once the rest is accepted; taken, they are checked too.
    if (outcome && outcome->ok() && !outcome->converted.isEmpty()) {
        const auto take = run.takeConverted(outcome->converted);
        if (!take)
            return ended(Stage::Stopped, QString());
        if (*take)
            outcome = checked(sheet::ImportOptions{true});
    }
    if (!outcome)
        return ended(Stage::NotASheet, outcome.error());
    if (!outcome->ok())
        return ended(Stage::Refused, std::move(outcome).value());
    // Nothing to write is nothing changed, whatever the rows named.
    if (outcome->changes.isEmpty())
        return ended(Stage::Unchanged, std::move(outcome).value());
    if (madeFrom && run.present) {
        if (const auto present = run.present(); present && present->fingerprint != *madeFrom) {
            const QString warning = sheet::staleSheetWarning(*present, run.records);
            outcome.value().warnings.prepend(warning);
            if (!run.takeStale(warning))
                return ended(Stage::Stale, std::move(outcome).value());
        }
    }
    if (!run.confirm(*outcome))
        return ended(Stage::NotWritten, std::move(outcome).value());
    if (auto written = run.apply(*outcome); !written)
        return {Stage::Failed, written.error(), std::move(outcome).value()};
    return ended(Stage::Imported, std::move(outcome).value());
}

} // namespace sb

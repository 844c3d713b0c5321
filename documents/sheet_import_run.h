#pragma once

#include "format/result.h"
#include "sheets/sheet_fingerprint.h"
#include "sheets/sheet_form.h"
#include "sheets/sheet_rows.h"

#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>

namespace sb {

// An import of a sheet file, from its bounded read to the write, with no widget in it: the editor
// asks its questions with dialogs and the command line answers them from its options, and each
// only says how it ended.
struct SheetImport
{
    QString sheetFile;
    sheet::SheetForm form = sheet::SheetForm::Csv;
    sheet::SheetKind kind = sheet::SheetKind::Players;
    // Whether there is a data file to import into, read by the time it answers; the error says why not.
    std::function<Result<void>()> target;
    // Every cell of the sheet's rows against the data file.
    std::function<Result<sheet::ImportOutcome>(const sheet::RowSource& rows,
                                               const sheet::ImportOptions& options)>
        check;
    // Take the text cells a spreadsheet seems to have turned into numbers or dates (true), keep the
    // file's text in them (false), or stop (none). Asked once the rest of the sheet is accepted.
    std::function<std::optional<bool>(const QList<sheet::ConvertedCell>& cells)> takeConverted;
    // Whether to write the changes checked: a person's yes, or no in a dry run.
    std::function<bool(const sheet::ImportOutcome& import)> confirm;
    // Writes them, through the data file's one write path.
    std::function<Result<void>(const sheet::ImportOutcome& import)> apply;
    // The data file as it is now, read by the time the check has run; without it (or with none)
    // no sheet is stale.
    std::function<std::optional<sheet::DataFileState>()> present{};
    // Whether to go on with a workbook exported before the data file's last change, whose changed
    // rows would put back what they held then: `warning` says so, and heads the import's warnings.
    std::function<bool(const QString& warning)> takeStale{};
    // What the rows are records of, for that warning: "players", "teams".
    QString records{};
    // How the user starts the import of a sheet of `kind`: "import teams", or a menu's entry.
    std::function<QString(sheet::SheetKind kind)> importOf{};
};

struct SheetImportEnd
{
    enum class Stage
    {
        NoTarget,   // nothing to import into: `error`
        Unreadable, // the sheet file cannot be read: `error`
        NotASheet,  // not a sheet of its kind: `error`
        Refused,    // cells refused: `import`
        Stopped,    // the converted cells' question was answered with a stop
        Unchanged,  // the sheet holds what the file holds: `import`
        Stale,      // exported before the file's last change, and not taken: `import`
        NotWritten, // the changes were not confirmed: `import`
        Failed,     // the write failed: `error`, after the changes in `import`
        Imported,   // `import`'s changes written
    };
    Stage stage = Stage::NoTarget;
    QString error;
    sheet::ImportOutcome import;
};

// Nothing is written unless it ends Imported.
SheetImportEnd runSheetImport(const SheetImport& run);

} // namespace sb

#pragma once

#include "format/result.h"
#include "format/team_table.h"
#include "sheets/csv_table.h"
#include "sheets/sheet_rows.h"
#include "sheets/workbook_columns.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QStringList>

#include <functional>

// The three sheets as workbooks, exported from and imported into a player and a team file, the way
// the CLI and the editor run them.
namespace sbtest {

struct GameFiles
{
    QByteArray players;
    QByteArray teams;
};

// The demo's player file and its club team file.
const GameFiles& demoFiles();

inline const QDateTime kCreated = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);

struct Kind
{
    const char* name;
    sb::sheet::SheetKind kind;
    std::function<sb::Result<QByteArray>(const GameFiles&)> exportFrom;
    std::function<sb::Result<sb::sheet::ImportOutcome>(const GameFiles&, const sb::sheet::RowSource& rows,
                                                       const sb::sheet::ImportOptions&)>
        importInto;
    QByteArray GameFiles::*written; // the file its import writes

    // The sheet as CSV, as the export writes it.
    QByteArray exported(const GameFiles& files = demoFiles()) const { return exportFrom(files).value(); }
    sb::Result<sb::sheet::ImportOutcome> import(const sb::sheet::RowSource& rows,
                                                const sb::sheet::ImportOptions& options = {},
                                                const GameFiles& files = demoFiles()) const
    {
        return importInto(files, rows, options);
    }
    const QByteArray& file(const GameFiles& files = demoFiles()) const { return files.*written; }
};

// Players, teams, squads.
const QList<Kind>& kinds();

// The workbook of a sheet exported as CSV.
QByteArray workbook(const Kind& kind, const QByteArray& csv);
// The import of a workbook.
sb::Result<sb::sheet::ImportOutcome> importWorkbook(const Kind& kind, const QByteArray& bytes,
                                                    sb::sheet::ImportOptions options = {},
                                                    const GameFiles& files = demoFiles());

// The refusals' lines, then the converted cells'.
QStringList lines(const sb::sheet::ImportOutcome& outcome);
// Each changed record and its changed fields, to compare two imports.
QList<std::pair<QString, sb::FieldChanges>> changedRecords(const sb::sheet::ImportOutcome& outcome);

qsizetype columnOf(const sb::csv::Table& table, const char* name);

} // namespace sbtest

#pragma once

#include "sheets/csv_table.h"
#include "sheets/sheet_form.h"
#include "sheets/sheet_rows.h"

// A sheet's rows held as one table, as a test reads an export back: any form, every column.
namespace sbtest {

inline sb::Result<sb::csv::Table> sheetTable(const sb::sheet::SheetInput& input)
{
    sb::csv::Table table;
    sb::sheet::ImportOutcome outcome;
    const sb::sheet::RowSource::OnRow onRow = [&table](QStringList& row, const sb::csv::RowRead& read) {
        if (read.index == 0)
            table.header = row;
        else
            table.rows.append(row);
    };
    if (auto read = input.rows().read({16384, outcome, onRow}); !read)
        return read.takeError();
    return table;
}

} // namespace sbtest

#pragma once

#include "sheets/csv_table.h"
#include "sheets/sheet_rows.h"

#include <gtest/gtest.h>

namespace sbtest {

// Imports a table as CSV with the sheet's import function; an unreadable sheet fails the test.
template <class Import>
sb::sheet::ImportOutcome importTable(Import import, const QByteArray& file, const sb::csv::Table& table)
{
    const auto outcome = import(file, sb::csv::writeTable(table.header, table.rows));
    EXPECT_TRUE(outcome.ok()) << outcome.error().toStdString();
    return outcome.ok() ? *outcome : sb::sheet::ImportOutcome{};
}

// The file as the import's changes leave it.
inline QByteArray applied(QByteArray file, const sb::sheet::ImportOutcome& outcome)
{
    sb::applyChanges(file, outcome.changes);
    return file;
}

} // namespace sbtest

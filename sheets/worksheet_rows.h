#pragma once

#include "format/result.h"
#include "sheets/workbook_reader.h"

#include <QString>

namespace sb::sheet {

// A cell of the worksheet as it is read.
struct WorksheetCell
{
    QString text;
    bool typed = false; // a number, a date, a truth value or an error, not text
    bool formula = false;
    QString refused;    // why the cell cannot be taken, or empty
    bool stops = false; // and why nothing after it can be read
};

// The rows as they are read: the header first, then each row as soon as the next begins.
class WorksheetRows
{
public:
    explicit WorksheetRows(const WorksheetReading& reading) : m_reading(reading) {}

    // The error is for a header wider than the sheet can be.
    Result<void> add(int row, qsizetype column, WorksheetCell cell);
    void refuse(int row, qsizetype column, const QString& text, const QString& reason);
    // Hands on what is left once the worksheet has been read to its end.
    Result<void> finish();

private:
    void start(int row);
    Result<void> addToHeader(qsizetype column, const QString& text);
    void refuse(int row, qsizetype column, const QString& text, const QString& reason, const QString& named);
    void handOn();
    QString header(qsizetype column) const { return m_header.cells.value(column).trimmed(); }

    const WorksheetReading& m_reading;
    bool m_started = false;
    bool m_headerGiven = false;
    bool m_refused = false;
    WorksheetRow m_header;
    WorksheetRow m_row; // the row being read, none while its number is 0
};

} // namespace sb::sheet

/*
 * Gathers a worksheet's cells, which come one at a time, into whole rows for m_reading. The first
 * row with a cell that holds something, or that is refused, becomes the header, and its width sets
 * the length of the later rows. A row waits in m_row until a cell of another row is stored or
 * finish() is called, so the cells of one row must come together and finish() must come last. A
 * refused cell does not end the reading, but a header that is too wide does.
 */
#include "sheets/worksheet_rows.h"

namespace sb::sheet {

Result<void> WorksheetRows::add(int row, qsizetype column, WorksheetCell cell)
{
    if (!m_started) {
        if (cell.text.isEmpty() && !cell.formula && cell.refused.isEmpty())
            return {};
        start(row);
    }
    if (!cell.refused.isEmpty()) {
        refuse(row, column, cell.text, cell.refused);
        return {};
    }
    // Tested before the formula check, so the text of a formula in the header row is taken as a
    // column's name.
    if (row == m_header.number)
        return addToHeader(column, cell.text);
    if (!m_headerGiven) {
        m_headerGiven = true;
        m_reading.onRow(m_header);
    }
    if (cell.formula) {
        refuse(row, column, cell.text, QStringLiteral("holds a formula: paste it as values"));
        return {};
    }
    if (cell.text.isEmpty())
        return {};
    // With a header from A to C the width is 3: column 2 (C) fits, while column 3 (D) is refused
    // with a reason that names C.
    const qsizetype width = m_header.cells.size();
    if (column >= width) {
        refuse(row, column, cell.text,
               QStringLiteral("lies past the header's last column, %1")
                   .arg(width == 0 ? QStringLiteral("none") : columnLetters(width - 1)),
               QString());
        return {};
    }
    if (m_row.number != row) {
        handOn();
        m_row = {row, QStringList(width), {}};
        m_row.typedColumns.reserve(width); // once for the row, not as each typed cell comes
    }
    m_row.cells[column] = std::move(cell.text);
    if (cell.typed)
        m_row.typedColumns.append(column);
    return {};
}

void WorksheetRows::refuse(int row, qsizetype column, const QString& text, const QString& reason)
{
    if (!m_started)
        start(row);
    refuse(row, column, text, reason, header(column));
}

Result<void> WorksheetRows::finish()
{
    // Once something has been refused, an empty header is handed on in place of this error.
    if (m_header.cells.isEmpty() && !m_refused)
        return fail(QStringLiteral("the worksheet is empty; it needs a header row"));
    if (!m_headerGiven)
        m_reading.onRow(m_header);
    handOn();
    return {};
}

void WorksheetRows::start(int row)
{
    m_started = true;
    m_header.number = row;
    m_reading.headerAt(row);
}

Result<void> WorksheetRows::addToHeader(qsizetype column, const QString& text)
{
    if (text.isEmpty())
        return {}; // a formatted cell past the last column is no column
    if (column >= m_reading.widest)
        return fail(QStringLiteral("the worksheet's header has a cell in %1, beyond the %2 columns this "
                                   "sheet can have with columns of the user's own (A to %3)")
                        .arg(cellReference(column, m_header.number))
                        .arg(m_reading.widest)
                        .arg(columnLetters(m_reading.widest - 1)));
    // Cells in A and C alone give three columns, with an empty name for B.
    if (m_header.cells.size() <= column)
        m_header.cells.resize(column + 1);
    m_header.cells[column] = text;
    return {};
}

void WorksheetRows::refuse(int row, qsizetype column, const QString& text, const QString& reason,
                           const QString& named)
{
    m_refused = true;
    m_reading.refuse({row, named, text, reason, cellReference(column, row)});
}

// Resetting m_row sets its number back to 0, so a second call hands nothing on twice.
void WorksheetRows::handOn()
{
    if (m_row.number > 0)
        m_reading.onRow(m_row);
    m_row = {};
}

} // namespace sb::sheet

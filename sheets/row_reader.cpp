/*
 * Reads the cells of one sheet row by column name and puts refusals into the import's outcome. The
 * columns, row and outcome are borrowed by reference and must outlive the reader, while the
 * options are copied. The reads that fill a field go through cell(), which treats a missing column
 * and an empty cell alike, so either leaves the field as it was.
 */
#include "sheets/row_reader.h"

#include <limits>

namespace sb::sheet {

const QString kPlayerIdColumn = QStringLiteral("Player ID");
const QString kTeamIdColumn = QStringLiteral("Team ID");

RowReader::RowReader(const Columns& columns, const QStringList& row, int sheetRow, ImportOutcome& outcome,
                     const ImportOptions& options)
    : m_columns(columns), m_row(row), m_sheetRow(sheetRow), m_outcome(outcome), m_options(options)
{
}

QString RowReader::text(const QString& column) const
{
    return m_columns.cell(m_row, column).value_or(QString());
}

std::optional<QString> RowReader::cell(const QString& column) const
{
    auto given = m_columns.cell(m_row, column);
    if (!given || given->isEmpty())
        return std::nullopt;
    return given;
}

void RowReader::refuse(const QString& column, const QString& accepted)
{
    m_outcome.refuse({m_sheetRow, column, text(column), accepted, QString(), m_who});
}

void RowReader::names(const QString& who)
{
    m_who = who;
    Refusals& refused = m_outcome.refusals;
    // Walks back from the newest refusal and stops at another row's, so this row's refusals must
    // stand together at the end of the list.
    for (auto it = refused.rbegin(); it != refused.rend() && it->row == m_sheetRow; ++it)
        if (it->who.isEmpty())
            it->who = who;
}

std::optional<qint32> RowReader::id(const QString& column) const
{
    // Bounds of the whole 32-bit range keep the cast below lossless.
    const auto value =
        cellWhole(text(column), std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    return value ? std::optional<qint32>(qint32(*value)) : std::nullopt;
}

QString RowReader::text(const QString& column, const QString& shown)
{
    const auto given = cell(column);
    return given ? cellText(*given, shown, m_sheetRow, column, m_options, m_outcome) : shown;
}

void RowReader::text(const QString& column, const QString& shown, QString& target, bool& edited)
{
    if (!cell(column))
        return;
    target = text(column, shown);
    edited = edited || target != shown;
}

} // namespace sb::sheet

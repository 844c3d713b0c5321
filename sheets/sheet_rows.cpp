/*
 * Turns the rows of a sheet into the outcome of an import, and words the cells it refuses or finds
 * converted. importRows has the source hand over one row at a time: the first builds a Columns,
 * which places the captions and refuses doubled, mistyped and missing ones; later rows go to the
 * caller's importRow. Refusals, warnings and changes gather in one ImportOutcome, whose changes
 * are dropped at the end if anything was refused.
 */
#include "sheets/sheet_rows.h"

#include "format/numbers.h"
#include "format/quoted_text.h"
#include "sheets/caption_match.h"
#include "sheets/spreadsheet_conversion.h"
#include "sheets/workbook_columns.h"

#include <algorithm>
#include <cmath>

namespace sb::sheet {

QString quotedCell(const QString& text)
{
    constexpr qsizetype kShown = 60;
    QString shown = withControlPictures(quotedStart(text, kShown));
    // The count is of the whole text in UTF-16 units: a text of 60 stands as it is, one of 61 ends
    // in "(61 characters)".
    if (text.size() > kShown)
        shown += QStringLiteral(" (%1 characters)").arg(text.size());
    return shown;
}

QString cellName(int row, const QString& column, const QString& reference, const QString& who)
{
    // A name from the file stays on one line, as the cells' texts do.
    const QString whose = who.isEmpty() ? QString() : QStringLiteral(", ") + withControlPictures(who);
    // The row number goes in first, then caption and name together in one arg() call, so that a
    // "%1" inside a caption is not taken for a placeholder.
    if (reference.isEmpty())
        return column.isEmpty() ? QStringLiteral("row %1%2").arg(row).arg(whose)
                                : QStringLiteral("row %1, \"%2\"%3").arg(row).arg(column, whose);
    return column.isEmpty() ? QStringLiteral("%1 (row %2%3)").arg(reference).arg(row).arg(whose)
                            : QStringLiteral("%1 (row %2, %3%4)").arg(reference).arg(row).arg(column, whose);
}

QString refusalLine(const Refusal& refusal)
{
    return QStringLiteral("%1: \"%2\" %3")
        .arg(cellName(refusal.row, refusal.column, refusal.reference, refusal.who), quotedCell(refusal.text),
             refusal.accepted);
}

QString convertedLine(const ConvertedCell& cell)
{
    return QStringLiteral("%1: \"%2\" where the file holds \"%3\"")
        .arg(cellName(cell.row, cell.column, cell.reference), cell.after, cell.before);
}

QString cellText(const QString& cell, const QString& shown, int row, const QString& column,
                 const ImportOptions& options, ImportOutcome& outcome)
{
    const QString text = csv::readText(cell);
    const bool typedCell = text != shown && options.typedCell && options.typedCell(row, column);
    // The file's text comes first: "007" there and "7" in the sheet count as converted, and "007"
    // is returned unless acceptConverted is set.
    if (!typedCell && !looksConverted(shown, text))
        return text;
    outcome.converted.append({row, column, shown, text});
    return options.acceptConverted ? text : shown;
}

Result<double> cellNumber(QStringView text)
{
    // Sheets hold plain whole numbers almost everywhere, and those the rule always accepts as
    // they are: read them without the general parser.
    const QStringView trimmed = text.trimmed();
    const qsizetype sign = !trimmed.isEmpty() && (trimmed.front() == u'-' || trimmed.front() == u'+') ? 1 : 0;
    // Nine characters at most keep the int from overflowing: 999999999 fits, ten digits may not. A
    // lone sign fails the size test and goes to the general parser, as does a text that stops the
    // loop early, such as "12.5" at its point.
    if (trimmed.size() > sign && trimmed.size() <= 9) {
        int whole = 0;
        qsizetype i = sign;
        for (; i < trimmed.size() && trimmed[i] >= u'0' && trimmed[i] <= u'9'; ++i)
            whole = whole * 10 + (trimmed[i].unicode() - u'0');
        if (i == trimmed.size())
            return double(trimmed.front() == u'-' ? -whole : whole);
    }
    auto value = sb::typedNumber(text);
    if (!value)
        return fail(QStringLiteral("is not a number; the column takes %1").arg(typedNumberRule()));
    return value;
}

std::optional<qint64> cellWhole(QStringView text, qint64 lowest, qint64 highest)
{
    const auto value = cellNumber(text);
    // The range is checked before the cast, since converting a double too large for qint64 is
    // undefined. 12.5 fails against its floor, 12.
    if (!value || *value != std::floor(*value) || *value < double(lowest) || *value > double(highest))
        return std::nullopt;
    return qint64(*value);
}

std::optional<qint64> cellIndex(QStringView text, qint64 count)
{
    // With a count of 0 the range is 0 to -1, which no number meets.
    return cellWhole(text, 0, count - 1);
}

Columns::Columns(const QStringList& header, const QStringList& required, const QStringList& optional)
    : m_width(header.size()), m_leftOut(header.size(), false)
{
    const QStringList known = required + optional;
    for (qsizetype i = 0; i < header.size(); ++i) {
        const QString name = header[i].trimmed();
        const auto refuse = [&](const QString& accepted) {
            m_refusals.append({1, name, name, accepted, {}, {}, i});
        };
        if (known.contains(name)) {
            // The first of two equal captions keeps its place in the index. Two equal captions of
            // the user's own are not refused; both are left out.
            if (m_index.contains(name))
                refuse(QStringLiteral("stands twice in the header"));
            else
                m_index.insert(name, i);
        } else if (const auto meant = resembledCaption(name, known)) {
            refuse(QStringLiteral("is not a column of this sheet but looks like \"%1\" mistyped; correct the "
                                  "caption, or give a column of your own a caption further from it")
                       .arg(*meant));
        } else {
            m_leftOut[i] = true;
            const QString place = QStringLiteral("column %1").arg(columnLetters(i));
            m_leftOutNames << (name.isEmpty() ? place + QStringLiteral(" (no caption)")
                                              : QStringLiteral("\"%1\" (%2)").arg(quotedCell(name), place));
        }
    }
    // A required caption that stands in the header only mistyped is refused here too, as missing,
    // with no text and no header place.
    for (const QString& name : required)
        if (!m_index.contains(name))
            m_refusals.append({1, name, QString(), QStringLiteral("is missing from the header")});
}

QString Columns::leftOutWarning() const
{
    if (m_leftOutNames.isEmpty())
        return {};
    constexpr qsizetype kNamed = 10;
    return QStringLiteral("%1 no column of this sheet, left out with %2 cells: %3")
        .arg(m_leftOutNames.size() == 1 ? QStringLiteral("1 column is")
                                        : QStringLiteral("%1 columns are").arg(m_leftOutNames.size()),
             m_leftOutNames.size() == 1 ? QStringLiteral("its") : QStringLiteral("their"),
             firstNamed(m_leftOutNames, kNamed));
}

std::optional<QString> Columns::cell(const QStringList& row, const QString& column) const
{
    const auto it = m_index.constFind(column);
    if (it == m_index.constEnd() || *it >= row.size())
        return std::nullopt;
    return row[*it];
}

Result<ImportOutcome> importRows(const RowSource& rows, const QStringList& required,
                                 const QStringList& optional, const RowImport& importRow)
{
    ImportOutcome outcome;
    // Empty until the header arrives. Later rows dereference it, so the source must deliver index
    // 0 first.
    std::optional<Columns> columns;
    QList<bool> leftOut;
    // Each row is checked as it is read: a sheet of millions of rows is never held as cells.
    const RowSource::OnRow onRow = [&](const QStringList& row, const csv::RowRead& read) {
        if (read.index == 0) {
            columns.emplace(row, required, optional);
            leftOut = columns->leftOut();
            for (const Refusal& refusal : columns->refusals())
                outcome.refuse(refusal);
            if (const QString warning = columns->leftOutWarning(); !warning.isEmpty())
                outcome.warnings << warning;
            return;
        }
        // A header refused: its rows cannot be read by column.
        if (!columns->refusals().isEmpty())
            return;
        const int sheetRow = csv::sheetRow(read.index - 1);
        // A spreadsheet writes the rows it has formatted, though empty, as rows of empty cells.
        if (read.blank)
            return;
        // Blank rows have already returned, so one of the wrong width is skipped, not refused.
        if (read.cells != columns->width())
            outcome.refuse({sheetRow, QString(), row.join(u','),
                            QStringLiteral("has %1; the header has %2")
                                .arg(counted(read.cells, QStringLiteral("cells")))
                                .arg(columns->width())});
        else
            importRow(*columns, row, sheetRow, outcome);
    };
    // leftOut goes by pointer because it is still empty here: the header's callback fills it while
    // the read is running.
    auto read = rows.read({required.size() + optional.size() + kOwnColumns, outcome, onRow, &leftOut});
    if (!read)
        return read.takeError();
    // This waits for the last row, as a bad cell in row 9 must also undo the changes gathered from
    // rows 2 to 8. Warnings and converted cells stay in the outcome.
    outcome.dropChangesIfRefused();
    return outcome;
}

} // namespace sb::sheet

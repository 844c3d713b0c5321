#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// A small writer of workbooks from XML parts, for the odd workbooks that no spreadsheet writes.
namespace sbtest {

using Parts = QList<std::pair<QString, QByteArray>>;

// The parts packed into a zip archive, in order.
QByteArray zipOf(const Parts& parts);

// The parts of a workbook of the named worksheets, each with its <sheetData> content, and the
// shared strings' part (none without `strings`).
Parts workbookParts(const QList<std::pair<QString, QByteArray>>& sheets,
                    const std::optional<QStringList>& strings = QStringList());
// Those parts packed.
QByteArray workbookOf(const QList<std::pair<QString, QByteArray>>& sheets,
                      const std::optional<QStringList>& strings = QStringList());

// A row of cells for the odd workbooks: "A2" and its XML inside <c>.
QByteArray row(int number, const QList<std::pair<const char*, QByteArray>>& cells);
// The XML inside <c> of an inline text cell and of a number cell.
QByteArray text(const QString& value);
QByteArray number(double value);

} // namespace sbtest

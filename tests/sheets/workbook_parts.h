#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

// A small writer of workbooks from XML parts, for the odd workbooks that no spreadsheet writes.
namespace sbtest {

using Parts = QList<std::pair<QString, QByteArray>>;

// The parts packed into a zip archive, in order.
QByteArray zipOf(const Parts& parts);

// A workbook of the named worksheets, each with its <sheetData> content, and the shared strings.
QByteArray workbookOf(const QList<std::pair<QString, QByteArray>>& sheets, const QStringList& strings = {});

} // namespace sbtest

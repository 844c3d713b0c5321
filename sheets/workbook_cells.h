#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// How a cell's text and a workbook's cell values meet, the same way on the writing and the reading
// side, so that a sheet read back gives the text it was written from.
namespace sb::sheet {

// The text of a number as the sheets write it: "23", "-4", "1.5"; whole numbers never in exponent
// form.
QString numberText(double value);
// The number a cell of a number column holds, when its text is one as numberText() writes it;
// any other text is written as it stands, as a text cell.
std::optional<double> writtenNumber(QStringView text);
// A text cell's text in a workbook: a typed text cell is never a formula, so the CSV's guard is
// left off, unless taking it off would make the text read differently.
QString workbookText(const QString& cell);

} // namespace sb::sheet

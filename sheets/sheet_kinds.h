#pragma once

#include "sheets/workbook_columns.h"

#include <QString>
#include <QStringList>

#include <optional>

// Which of the three sheets a header is, so that a sheet given to another kind's import is named.
namespace sb::sheet {

// "players", "teams", "squads": as the sheet and its import are named.
QString kindWord(SheetKind kind);

// The kind whose columns the header's captions are, where it is not `expected`: a sheet exported as
// another kind; none for a sheet of `expected` or of no kind (which its import then checks).
std::optional<SheetKind> otherKindOf(const QStringList& header, SheetKind expected);

} // namespace sb::sheet

#pragma once

#include <QtGlobal>

// The bounds that keep a workbook's reading within what a sheet can mean, whatever the file claims,
// as the CSV's file size bounds a CSV sheet.
namespace sb::sheet {

// The worksheet of the largest squads sheet a player file can give (every roster full) is about
// 50 MB of XML; the XML reader walks this much in a few seconds.
inline constexpr qint64 kWorkbookPartCap = 128 * 1024 * 1024;
// Cells of a worksheet, formatted empty ones included, and entries of its shared texts: a cell
// names one entry at most.
inline constexpr qint64 kWorkbookCellCap = 4 * 1024 * 1024;
// The characters of the shared texts together: a full players or squads sheet needs about a
// million, and the table serves every worksheet of the workbook.
inline constexpr qint64 kSharedTextBudget = 16 * 1024 * 1024;

} // namespace sb::sheet

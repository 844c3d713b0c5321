#pragma once

#include "format/result.h"
#include "sheets/zip_archive.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringView>

// A workbook's table of shared texts, which its cells name by their place in it.
namespace sb::sheet {

// What a cell's value gives: its text, or why the cell cannot be taken (a refusal's reason).
struct CellValue
{
    QString text;
    QString refused;
};

// Held as one text and where each entry starts, within a budget of characters, so that a table of
// millions of short texts, or of one huge one, takes no more memory than a sheet's text can need.
// A table that cannot be read on stops there: the cells that name an entry from there on are
// refused, and the others read.
class SharedStrings
{
public:
    // The workbook's table in `part`; an empty one when `part` is empty (the workbook has none).
    static Result<SharedStrings> read(const ZipArchive& zip, const QString& part);

    // The text of a cell whose value (a shared cell's <v>) is `index`.
    CellValue cell(QStringView index) const;

private:
    qsizetype size() const { return m_starts.size(); }

    bool m_present = false;
    QString m_text;
    QList<qint32> m_starts; // where each entry starts in m_text; it ends where the next starts
    QSet<qint32> m_tooLong; // entries longer than any cell, held only by their first words
    QString m_stopped;      // why entry size() and those after it were not read, or empty
};

} // namespace sb::sheet

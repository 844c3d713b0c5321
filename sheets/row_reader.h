#pragma once

#include "sheets/sheet_rows.h"

#include <QString>
#include <QStringList>

#include <optional>

// Reading one row of a sheet: its cells by column, its identifier cells, and the refusals of its
// cells, said the same way for every sheet.
namespace sb::sheet {

// The identifier columns, as every sheet that has them heads them.
extern const QString kPlayerIdColumn;
extern const QString kTeamIdColumn;

class RowReader
{
public:
    RowReader(const Columns& columns, const QStringList& row, int sheetRow, ImportOutcome& outcome,
              const ImportOptions& options = {});

    int sheetRow() const { return m_sheetRow; }
    ImportOutcome& outcome() const { return m_outcome; }

    // The cell as the sheet has it; an empty text when the sheet lacks the column.
    QString text(const QString& column) const;
    // The cell when the sheet has the column and the cell is not empty.
    std::optional<QString> cell(const QString& column) const;
    // The cell's text (not its row) is what the refusal quotes.
    void refuse(const QString& column, const QString& accepted);
    // The player (or team) the row is found to be: its refusals, made and to come, name him.
    void names(const QString& who);
    // A player's or a team's identifier: a whole number the files' identifiers can hold, or none.
    std::optional<qint32> id(const QString& column) const;

    // A text cell for its field: `shown` when the cell is empty, or when a spreadsheet seems to
    // have converted it and the options do not take such cells.
    QString text(const QString& column, const QString& shown);
    // The same into `target`, noting in `edited` when it differs from `shown`.
    void text(const QString& column, const QString& shown, QString& target, bool& edited);
    // A number cell read as a typed box reads it; the target keeps the shown value when the cell is
    // empty or refused.
    template <class T> void number(const QString& column, T shown, double& target, bool& edited)
    {
        const auto given = cell(column);
        if (!given)
            return;
        const auto value = cellNumber(*given);
        if (!value) {
            refuse(column, value.error());
            return;
        }
        target = *value;
        edited = edited || *value != double(shown);
    }

private:
    const Columns& m_columns;
    const QStringList& m_row;
    int m_sheetRow;
    ImportOutcome& m_outcome;
    ImportOptions m_options;
    QString m_who;
};

} // namespace sb::sheet

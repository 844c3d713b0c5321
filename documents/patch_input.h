#pragma once

#include "format/result.h"
#include "sheets/patch_sheet.h"
#include "sheets/sheet_form.h"

#include <QString>

namespace sb {

// A patch sheet read from its file (a bounded read, CSV or workbook by its form) with every cell
// checked; refusals are named as the sheet's form names its cells.
class PatchInput
{
public:
    // The error is for a file that cannot be read or is no sheet.
    static Result<PatchInput> read(const QString& path, sheet::SheetForm form);

    const QList<patch::Change>& changes() const { return m_read.changes; }
    // The patch's own refusals: an unknown kind or field, a missing ID, a value a squad row cannot mean.
    const sheet::Refusals& refusals() const { return m_read.checked.refusals; }
    qsizetype moreRefusals() const { return m_read.checked.moreRefusals; }
    // Refusals of the patch's cells found later (New values the imports refuse), named the same way.
    sheet::Refusals named(const sheet::Refusals& refusals) const;

private:
    explicit PatchInput(sheet::SheetInput input) : m_input(std::move(input)) {}
    sheet::SheetInput m_input;
    patch::PatchRead m_read;
};

} // namespace sb

/*
 * Words an accepted import as an undo step: the count stands alone when `records` is empty, and
 * otherwise goes with that noun.
 */
#include "documents/import_step.h"

#include "sheets/import_listing.h"
#include "wording/step_names.h"

namespace sb {

ImportStep importStep(const QString& sheet, const sheet::ImportOutcome& import, const QString& records)
{
    const QString count = records.isEmpty() ? QString::number(import.changedRecords)
                                            : sheet::counted(import.changedRecords, records);
    return {step::imported(sheet, count), sheet::changedRowsDetail(import.changed)};
}

} // namespace sb

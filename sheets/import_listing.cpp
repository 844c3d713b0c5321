#include "sheets/import_listing.h"

#include "wording/change_text.h"

namespace sb::sheet {

QStringList changedRecordLines(const QList<ChangedRecord>& changed)
{
    QStringList lines;
    lines.reserve(changed.size());
    for (const ChangedRecord& record : changed)
        lines << (record.fields.isEmpty()
                      ? record.record
                      : QStringLiteral("%1: %2").arg(record.record, changeText(record.fields)));
    return lines;
}

ImportListing importListing(const ImportOutcome& outcome)
{
    ImportListing listing;
    for (const Refusal& refusal : outcome.refusals)
        listing.refusals << refusalLine(refusal);
    if (outcome.moreRefusals > 0)
        listing.refusals << outcome.moreRefusalsLine();
    for (const ConvertedCell& cell : outcome.converted)
        listing.converted << convertedLine(cell);
    listing.changes = changedRecordLines(outcome.changed);
    return listing;
}

QString changedRowsDetail(const QList<ChangedRecord>& changed)
{
    constexpr qsizetype kShown = 50;
    return firstLines(changedRecordLines(changed), kShown).join(u'\n');
}

} // namespace sb::sheet

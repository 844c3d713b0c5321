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

QStringList refusalLines(const Refusals& refusals, qsizetype more)
{
    QStringList lines;
    lines.reserve(refusals.size() + 1);
    for (const Refusal& refusal : refusals)
        lines << refusalLine(refusal);
    if (more > 0)
        lines << andMore(more);
    return lines;
}

ImportListing importListing(const ImportOutcome& outcome)
{
    ImportListing listing;
    listing.refusals = refusalLines(outcome.refusals, outcome.moreRefusals);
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

/*
 * Turns field changes into text in layers: a value is worded by its kind, a change joins its
 * field's caption to the old and new value, and a record's changes share one line. The import
 * detail is cut from those same lines, so both read alike.
 */
#include "documents/change_text.h"

#include "documents/field_captions.h"
#include "format/change_wording.h"

namespace sb {

namespace {

QString valueText(const ChangeValue& value)
{
    switch (value.kind) {
    case ChangeValue::Kind::None:
        return QStringLiteral("none");
    case ChangeValue::Kind::Text:
        return quotedName(value.text);
    case ChangeValue::Kind::Position:
        return fieldCaption(value.position);
    case ChangeValue::Kind::Number:
    case ChangeValue::Kind::Word:
        break;
    }
    return value.text;
}

} // namespace

QString changeText(const FieldChanges& changes)
{
    QStringList parts;
    parts.reserve(changes.size());
    for (const FieldChange& change : changes)
        parts << changeWording(fieldCaption(change.field), valueText(change.before), valueText(change.after));
    return parts.join(QStringLiteral(", "));
}

QStringList changedRecordLines(const QList<sheet::ChangedRecord>& changed)
{
    QStringList lines;
    lines.reserve(changed.size());
    // A record without field changes stands by its own text alone, since changeText would leave
    // nothing after the colon.
    for (const sheet::ChangedRecord& record : changed)
        lines << (record.fields.isEmpty()
                      ? record.record
                      : QStringLiteral("%1: %2").arg(record.record, changeText(record.fields)));
    return lines;
}

QString changedRowsDetail(const QList<sheet::ChangedRecord>& changed)
{
    constexpr qsizetype kShown = 50;
    return sheet::firstLines(changedRecordLines(changed), kShown).join(u'\n');
}

} // namespace sb

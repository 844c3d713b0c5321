/*
 * Words a list of field changes as one line, in the order of the list; an empty list gives an
 * empty string.
 */
#include "wording/change_text.h"

#include "wording/change_wording.h"
#include "wording/field_captions.h"

namespace sb {

namespace {

// A position is held as a field key, so its caption is looked up, while numbers and words leave
// the switch and are returned as they stand.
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

} // namespace sb

/*
 * Lists what an edit does to one player record by decoding its bytes before and after and
 * comparing them field by field. The helpers turn a differing value into what a user sees: a
 * number, a word or a position. Entries come out in the fixed order of the checks in
 * playerChanges, whatever order the edits were made in.
 */
#include "format/player_changes.h"

#include "format/ability_block.h"
#include "format/player_record.h"
#include "format/position_codes.h"

namespace sb::player {

namespace {

ChangeValue positionValue(int code)
{
    // A code no entry shows is told as the number it is.
    const auto entry = positionEntryFor(code);
    return entry ? ChangeValue::ofPosition(kPositionCodes[std::size_t(*entry)].registered)
                 : ChangeValue::number(code);
}

ChangeValue footValue(const PlayerFields& fields)
{
    // Without a recognised foot the raw byte is shown, so an odd value is still reported.
    if (!fields.foot)
        return ChangeValue::number(fields.footByte);
    return ChangeValue::word(*fields.foot == Foot::Left ? QStringLiteral("Left") : QStringLiteral("Right"));
}

ChangeValue flagValue(bool on)
{
    return ChangeValue::word(on ? QStringLiteral("on") : QStringLiteral("off"));
}

// The values are compared before they are worded: an import of thousands of records changes a
// field or two of each.
void addNumberChange(FieldChanges& changes, std::string_view field, qint64 before, qint64 after)
{
    if (before != after)
        changes.append({field, ChangeValue::number(before), ChangeValue::number(after)});
}

} // namespace

FieldChanges playerChanges(QByteArrayView before, QByteArrayView after)
{
    const auto was = decodePlayer(before);
    const auto now = decodePlayer(after);
    const auto wasAbilities = decodeAbilities(before);
    const auto nowAbilities = decodeAbilities(after);
    // If either buffer fails to decode, the list is empty, just as for two equal records.
    if (!was || !now || !wasAbilities || !nowAbilities)
        return {};

    using V = ChangeValue;
    FieldChanges out;
    addChange(out, kNameField, V::ofText(was->name), V::ofText(now->name));
    addChange(out, kShirtNameField, V::ofText(was->shirtName), V::ofText(now->shirtName));
    addNumberChange(out, kAgeField, was->age, now->age);
    addNumberChange(out, kHeightField, was->height, now->height);
    addNumberChange(out, kWeightField, was->weight, now->weight);
    // Two codes one entry shows are told as the codes they are.
    if (was->positionCode != now->positionCode) {
        // Naming both by entry would show the same position before and after. Two codes without an
        // entry also compare equal here and come out as numbers.
        const bool sameEntry = positionEntryFor(was->positionCode) == positionEntryFor(now->positionCode);
        out.append({kPositionCodeField,
                    sameEntry ? V::number(was->positionCode) : positionValue(was->positionCode),
                    sameEntry ? V::number(now->positionCode) : positionValue(now->positionCode)});
    }
    // Compared by byte, not by decoded foot, so a change between two unrecognised bytes is listed
    // too.
    if (was->footByte != now->footByte)
        out.append({kFootField, footValue(*was), footValue(*now)});
    addNumberChange(out, kSpacingField, was->spacing, now->spacing);
    // ratings and kAbilityBytes share one index, so each rating is listed under its own key.
    for (std::size_t i = 0; i < kAbilityBytes.size(); ++i)
        addNumberChange(out, kAbilityBytes[i].key, wasAbilities->ratings[i], nowAbilities->ratings[i]);
    // Each flag once, though "1-On-1 Stopper" is stored twice.
    for (std::size_t i = 0; i < kFlagCount; ++i)
        if (wasAbilities->checks.isChecked(Flag(i)) != nowAbilities->checks.isChecked(Flag(i)))
            out.append({flagKey(Flag(i)), flagValue(wasAbilities->checks.isChecked(Flag(i))),
                        flagValue(nowAbilities->checks.isChecked(Flag(i)))});
    addNumberChange(out, kFaceField, faceNumber(was->faceIndex), faceNumber(now->faceIndex));
    addNumberChange(out, kHairField, hairNumber(was->hairIndex), hairNumber(now->hairIndex));
    // addChange compares again by wording, so two links with the same text add no entry.
    if (was->faceLink != now->faceLink)
        addChange(out, kFaceLinkField, V::word(linkText(was->faceLink)), V::word(linkText(now->faceLink)));
    return out;
}

} // namespace sb::player

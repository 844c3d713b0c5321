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
    if (!fields.foot)
        return ChangeValue::number(fields.footByte);
    return ChangeValue::word(*fields.foot == Foot::Left ? QStringLiteral("Left") : QStringLiteral("Right"));
}

ChangeValue flagValue(bool on)
{
    return ChangeValue::word(on ? QStringLiteral("on") : QStringLiteral("off"));
}

} // namespace

FieldChanges playerChanges(QByteArrayView before, QByteArrayView after)
{
    const auto was = decodePlayer(before);
    const auto now = decodePlayer(after);
    const auto wasAbilities = decodeAbilities(before);
    const auto nowAbilities = decodeAbilities(after);
    if (!was || !now || !wasAbilities || !nowAbilities)
        return {};

    using V = ChangeValue;
    FieldChanges out;
    addChange(out, kNameField, V::ofText(was->name), V::ofText(now->name));
    addChange(out, kShirtNameField, V::ofText(was->shirtName), V::ofText(now->shirtName));
    addChange(out, kAgeField, V::number(was->age), V::number(now->age));
    addChange(out, kHeightField, V::number(was->height), V::number(now->height));
    addChange(out, kWeightField, V::number(was->weight), V::number(now->weight));
    // Two codes one entry shows are told as the codes they are.
    if (was->positionCode != now->positionCode) {
        const bool sameEntry = positionEntryFor(was->positionCode) == positionEntryFor(now->positionCode);
        out.append({kPositionCodeField,
                    sameEntry ? V::number(was->positionCode) : positionValue(was->positionCode),
                    sameEntry ? V::number(now->positionCode) : positionValue(now->positionCode)});
    }
    if (was->footByte != now->footByte)
        out.append({kFootField, footValue(*was), footValue(*now)});
    addChange(out, kSpacingField, V::number(was->spacing), V::number(now->spacing));
    for (std::size_t i = 0; i < kAbilityBytes.size(); ++i)
        addChange(out, kAbilityBytes[i].key, V::number(wasAbilities->ratings[i]),
                  V::number(nowAbilities->ratings[i]));
    // Each flag once, though "1-On-1 Stopper" is stored twice.
    for (std::size_t i = 0; i < kFlagCount; ++i)
        addChange(out, flagKey(Flag(i)), flagValue(wasAbilities->checks.isChecked(Flag(i))),
                  flagValue(nowAbilities->checks.isChecked(Flag(i))));
    addChange(out, kFaceField, V::number(faceNumber(was->faceIndex)), V::number(faceNumber(now->faceIndex)));
    addChange(out, kHairField, V::number(hairNumber(was->hairIndex)), V::number(hairNumber(now->hairIndex)));
    addChange(out, kFaceLinkField, V::word(linkText(was->faceLink)), V::word(linkText(now->faceLink)));
    return out;
}

} // namespace sb::player

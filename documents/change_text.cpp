#include "documents/change_text.h"

#include "documents/field_captions.h"
#include "format/ability_block.h"
#include "format/ability_table.h"
#include "format/player_record.h"
#include "sheets/sheet_rows.h"

#include <QStringList>

#include <array>

namespace sb {

namespace {

using namespace sb::player;

QString quoted(const QString& text)
{
    return QStringLiteral("\"%1\"").arg(text);
}

void compare(QStringList& out, std::string_view field, const QString& before, const QString& after)
{
    if (before != after)
        out << QStringLiteral("%1 %2 → %3").arg(fieldCaption(field), before, after);
}

void compare(QStringList& out, std::string_view field, int before, int after)
{
    compare(out, field, QString::number(before), QString::number(after));
}

QString footText(const PlayerFields& fields)
{
    if (!fields.foot)
        return QString::number(fields.footByte);
    return *fields.foot == Foot::Left ? QStringLiteral("Left") : QStringLiteral("Right");
}

} // namespace

QString playerChangeText(QByteArrayView before, QByteArrayView after)
{
    const auto was = decodePlayer(before);
    const auto now = decodePlayer(after);
    const auto wasAbilities = decodeAbilities(before);
    const auto nowAbilities = decodeAbilities(after);
    if (!was || !now || !wasAbilities || !nowAbilities)
        return {};

    QStringList out;
    compare(out, kNameField, quoted(was->name), quoted(now->name));
    compare(out, kShirtNameField, quoted(was->shirtName), quoted(now->shirtName));
    compare(out, kAgeField, was->age, now->age);
    compare(out, kHeightField, was->height, now->height);
    compare(out, kWeightField, was->weight, now->weight);
    compare(out, kPositionCodeField, was->positionCode, now->positionCode);
    if (was->footByte != now->footByte)
        out << QStringLiteral("Foot %1 → %2").arg(footText(*was), footText(*now));
    compare(out, kSpacingField, was->spacing, now->spacing);
    for (std::size_t i = 0; i < kAbilityBytes.size(); ++i)
        compare(out, kAbilityBytes[i].key, wasAbilities->ratings[i], nowAbilities->ratings[i]);

    // Each flag once, though "1-On-1 Stopper" is stored twice.
    std::array<bool, kFlagCount> told{};
    const auto tell = [&](Flag flag) {
        if (told[std::size_t(flag)])
            return;
        told[std::size_t(flag)] = true;
        const bool on = nowAbilities->checks.isChecked(flag);
        if (on != wasAbilities->checks.isChecked(flag))
            out << QStringLiteral("%1 %2").arg(fieldCaption(flag),
                                               on ? QStringLiteral("on") : QStringLiteral("off"));
    };
    for (const AbilityByte& ability : kAbilityBytes)
        tell(ability.flag);
    for (const SpecialBit& bit : kSpecialBits)
        tell(bit.flag);
    tell(Flag::LongThrow);

    compare(out, kFaceField, faceNumber(was->faceIndex), faceNumber(now->faceIndex));
    compare(out, kHairField, hairNumber(was->hairIndex), hairNumber(now->hairIndex));
    if (was->faceLink != now->faceLink)
        out << QStringLiteral("Face link %1 → %2").arg(linkText(was->faceLink), linkText(now->faceLink));
    return out.join(QStringLiteral(", "));
}

QString changedRowsDetail(const QStringList& changed)
{
    constexpr qsizetype kShown = 50;
    return sheet::firstLines(changed, kShown).join(u'\n');
}

} // namespace sb

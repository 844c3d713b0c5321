#include "format/ability_block.h"

#include "format/field_ranges.h"
#include "format/little_endian.h"

namespace sb::player {

using namespace layout;

namespace {

// The block as the record stores it; a value its field refuses is added to `refused`.
struct AbilityBytes
{
    std::array<quint8, kAbilityBytes.size()> ratings{};
    quint8 special = 0;
    quint8 penalty = 0;
    quint8 longThrow = 0;
};

AbilityBytes abilityBytes(QByteArrayView span, const AbilityEdits& edits, FieldErrors& refused)
{
    const auto byteAt = [&](qint64 fromName) { return sb::le::u8(span, inSpan(fromName)); };
    AbilityBytes bytes;
    for (const std::size_t i : kRatingCheckOrder) {
        const AbilityByte& ability = kAbilityBytes[i];
        const bool flag = edits.checks.isChecked(ability.flag);
        if (const auto byte = encodeRating(edits.ratings[i], flag, byteAt(ability.at)))
            bytes.ratings[i] = *byte;
        else
            refused.append({ability.key, sb::acceptedText(ranges::kRating)});
    }

    if (const auto sum = sb::storedValue(ranges::kSpecialSum, edits.specialSum, std::nullopt))
        bytes.special = quint8(*sum);
    else
        refused.append({kSpecialSumField, sb::acceptedText(ranges::kSpecialSum)});

    bytes.longThrow = byteAt(kLongThrowAt);
    const bool throwChecked = edits.checks.isChecked(Flag::LongThrow);
    if (throwChecked && bytes.longThrow <= kHighestPlainRating) {
        bytes.longThrow += kFlagValue;
    } else if (!throwChecked && bytes.longThrow > kHighestPlainRating) {
        // 100..127 carry the flag with nothing beneath it, so taking 128 away would wrap; and from
        // 228..255 it would leave 100..127, which still reads as checked.
        if (bytes.longThrow < kFlagValue || bytes.longThrow - kFlagValue > kHighestPlainRating)
            refused.append({flagKey(Flag::LongThrow),
                            QStringLiteral("cannot be cleared: the long-throw byte holds %1, which keeps "
                                           "its flag whatever is taken away; leave \"")
                                    .arg(bytes.longThrow) +
                                QStringLiteral("%1\" checked"),
                            flagKey(Flag::LongThrow)});
        else
            bytes.longThrow -= kFlagValue;
    }

    // Only the bit is read back, so the mark is added below 99 and taken only from a byte that
    // holds it whole (61..63 with the box unchecked stay as they are).
    bytes.penalty = byteAt(kPenaltyStopperAt);
    const bool penaltyChecked = edits.checks.isChecked(kSpecialBits[kPenaltyStopperBit].flag);
    if (penaltyChecked && bytes.penalty < kHighestPlainRating)
        bytes.penalty += kPenaltyStopperMark;
    else if (!penaltyChecked && bytes.penalty >= kPenaltyStopperMark)
        bytes.penalty -= kPenaltyStopperMark;
    return bytes;
}

} // namespace

std::optional<quint8> encodeRating(double rating, bool flag, std::optional<quint8> stored)
{
    // A stored rating is kept only under the flag it was stored with.
    std::optional<qint64> storedRating;
    if (stored && decodeRating(*stored).flag == flag)
        storedRating = decodeRating(*stored).value;
    const auto whole = sb::storedValue(ranges::kRating, rating, storedRating);
    if (!whole)
        return std::nullopt;
    if (whole == storedRating)
        return stored;
    return quint8(*whole + (flag ? kFlagValue : 0));
}

sb::Result<AbilityValues> decodeAbilities(QByteArrayView span)
{
    if (auto whole = checkSpan(span); !whole)
        return whole.takeError();
    const auto byteAt = [&](qint64 fromName) { return sb::le::u8(span, inSpan(fromName)); };

    AbilityValues values;
    for (std::size_t i = 0; i < kAbilityBytes.size(); ++i) {
        const Rating rating = decodeRating(byteAt(kAbilityBytes[i].at));
        values.ratings[i] = rating.value;
        if (rating.flag)
            values.checks.setChecked(kAbilityBytes[i].flag, true);
    }
    if (decodeRating(byteAt(kLongThrowAt)).flag)
        values.checks.setChecked(Flag::LongThrow, true);
    // Bit 7 only ever adds to "1-On-1 Stopper": either of its two stores checks it.
    const quint8 special = byteAt(kSpecialAt);
    for (const SpecialBit& bit : kSpecialBits)
        if (special & (1u << bit.bit))
            values.checks.setChecked(bit.flag, true);
    return values;
}

int specialSum(const CheckStates& checks)
{
    int sum = 0;
    for (const SpecialBit& bit : kSpecialBits)
        if (checks.isChecked(bit.flag))
            sum += bit.weight;
    return sum;
}

FieldErrors checkAbilities(QByteArrayView span, const AbilityEdits& edits)
{
    if (auto whole = checkSpan(span); !whole)
        return {FieldError{{}, whole.error()}};
    FieldErrors refused;
    abilityBytes(span, edits, refused);
    return refused;
}

Result<void, FieldError> encodeAbilities(QByteArray& span, const AbilityEdits& edits)
{
    if (auto whole = checkSpan(span); !whole)
        return FieldError{{}, whole.error()};
    FieldErrors refused;
    const AbilityBytes bytes = abilityBytes(span, edits, refused);
    if (!refused.isEmpty())
        return refused.front();
    for (std::size_t i = 0; i < kAbilityBytes.size(); ++i)
        sb::le::putU8(span, inSpan(kAbilityBytes[i].at), bytes.ratings[i]);
    sb::le::putU8(span, inSpan(kSpecialAt), bytes.special);
    sb::le::putU8(span, inSpan(kPenaltyStopperAt), bytes.penalty);
    sb::le::putU8(span, inSpan(kLongThrowAt), bytes.longThrow);
    return {};
}

} // namespace sb::player

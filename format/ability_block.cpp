#include "format/ability_block.h"

#include "format/little_endian.h"
#include "format/numbers.h"

namespace sb::player {

using namespace layout;

namespace {

constexpr int kLowestFlaggedRating = kHighestPlainRating + 1 - kFlagValue;
constexpr int kHighestFlaggedRating = 255 - kFlagValue;

} // namespace

std::optional<quint8> encodeRating(double rating, bool flag)
{
    auto whole = flag ? sb::toWhole(rating, kLowestFlaggedRating, kHighestFlaggedRating)
                      : sb::toWhole(rating, 0, kHighestPlainRating);
    if (!whole)
        return std::nullopt;
    return quint8(*whole + (flag ? kFlagValue : 0));
}

sb::Result<AbilityValues> decodeAbilities(QByteArrayView span)
{
    if (auto problem = spanProblem(span))
        return sb::fail(*problem);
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

EncodeOutcome encodeAbilities(QByteArray& span, const AbilityEdits& edits)
{
    if (auto problem = spanProblem(span))
        return FieldError{{}, *problem};
    const auto byteAt = [&](qint64 fromName) { return sb::le::u8(span, inSpan(fromName)); };

    std::array<quint8, kAbilityBytes.size()> bytes{};
    for (const std::size_t i : kRatingCheckOrder) {
        const AbilityByte& ability = kAbilityBytes[i];
        const bool flag = edits.checks.isChecked(ability.flag);
        const auto byte = encodeRating(edits.ratings[i], flag);
        if (byte) {
            bytes[i] = *byte;
            continue;
        }
        if (!flag)
            return FieldError{ability.key,
                              QStringLiteral("accepts ratings from 0 to %1").arg(kHighestPlainRating)};
        return FieldError{ability.key,
                          QStringLiteral("accepts ratings from %1 to %2 while \"")
                                  .arg(kLowestFlaggedRating)
                                  .arg(kHighestFlaggedRating) +
                              QStringLiteral("%1\" is checked"),
                          flagKey(ability.flag)};
    }

    const auto sum = sb::toWhole(edits.specialSum, 0, 255);
    if (!sum)
        return FieldError{kSpecialSumField, QStringLiteral("accepts sums from 0 to 255")};

    quint8 longThrow = byteAt(kLongThrowAt);
    const bool throwChecked = edits.checks.isChecked(Flag::LongThrow);
    if (throwChecked && longThrow <= kHighestPlainRating) {
        longThrow += kFlagValue;
    } else if (!throwChecked && longThrow > kHighestPlainRating) {
        // 100..127 carry the flag with nothing beneath it, so taking 128 away would wrap; and from
        // 228..255 it would leave 100..127, which still reads as checked.
        if (longThrow < kFlagValue || longThrow - kFlagValue > kHighestPlainRating)
            return FieldError{flagKey(Flag::LongThrow),
                              QStringLiteral("cannot be cleared: the long-throw byte holds %1, which keeps "
                                             "its flag whatever is taken away; leave \"")
                                      .arg(longThrow) +
                                  QStringLiteral("%1\" checked"),
                              flagKey(Flag::LongThrow)};
        longThrow -= kFlagValue;
    }

    // Only the bit is read back, so the mark is added below 99 and taken only from a byte that
    // holds it whole (61..63 with the box unchecked stay as they are).
    quint8 penalty = byteAt(kPenaltyStopperAt);
    const bool penaltyChecked = edits.checks.isChecked(kSpecialBits[kPenaltyStopperBit].flag);
    if (penaltyChecked && penalty < kHighestPlainRating)
        penalty += kPenaltyStopperMark;
    else if (!penaltyChecked && penalty >= kPenaltyStopperMark)
        penalty -= kPenaltyStopperMark;

    for (std::size_t i = 0; i < kAbilityBytes.size(); ++i)
        sb::le::putU8(span, inSpan(kAbilityBytes[i].at), bytes[i]);
    sb::le::putU8(span, inSpan(kSpecialAt), quint8(*sum));
    sb::le::putU8(span, inSpan(kPenaltyStopperAt), penalty);
    sb::le::putU8(span, inSpan(kLongThrowAt), longThrow);
    return std::nullopt;
}

} // namespace sb::player

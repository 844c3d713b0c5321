// One player record and its ability block on arbitrary bytes. The first 228 bytes of the input
// are the record's span (a shorter input is a short span, which every function must refuse);
// the rest supplies values a user could type.
//
// Round trips: the decoded values encoded again give back the span, except the name fields'
// bytes after their first zero, which become zeros, and the abilities' two adjusted bytes, which
// follow their rules; a stored name holding a control character is refused. Typed values: an encoder refuses,
// leaving the span as it was, or writes only its own bytes, and decoding gives back the values (rounded half
// to even).

#include "fuzz_buffers.h"
#include "fuzz_check.h"
#include "fuzz_values.h"

#include "format/ability_block.h"
#include "format/numbers.h"
#include "format/player_layout.h"
#include "format/player_record.h"
#include "format/position_codes.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

using namespace sb::player;
using layout::inSpan;

quint8 at(const QByteArray& span, qint64 fromName)
{
    return quint8(span[inSpan(fromName)]);
}

// The value a typed number gives for a field that shows `stored`: the stored one when the number
// rounds to it, else the rounded number when it lies in lowest..highest; none when nothing may be
// written. The ranges are restated here so that the fuzzer checks them on its own.
std::optional<int> expectedValue(double typed, int lowest, int highest, std::optional<int> stored = {})
{
    if (!std::isfinite(typed))
        return std::nullopt;
    const double whole = std::nearbyint(typed); // ties to even in the default rounding mode
    if (stored && whole == *stored)
        return *stored;
    if (whole >= lowest && whole <= highest)
        return int(whole);
    return std::nullopt;
}

// The same for a byte shown as byte + bias, the value typed rounded before the bias is taken off:
// the byte, or -1.
int expectedByte(double typed, int bias, int lowest, int highest, quint8 stored)
{
    const auto value = expectedValue(std::nearbyint(typed) - bias, lowest - bias, highest - bias, stored);
    return value ? *value : -1;
}

// The only bytes of the span an encoder may change, outside which it must leave all alone.
void requireOnlyChanged(const QByteArray& before, const QByteArray& after,
                        std::initializer_list<std::pair<qint64, qint64>> fields)
{
    FUZZ_REQUIRE(before.size() == after.size());
    for (qsizetype i = 0; i < before.size(); ++i) {
        if (before[i] == after[i])
            continue;
        bool inField = false;
        for (const auto& [fromName, width] : fields)
            inField = inField || (i >= inSpan(fromName) && i < inSpan(fromName) + width);
        FUZZ_REQUIRE(inField);
    }
}

// The bytes of a text field after its first zero are zeros once it is written back.
void zeroAfterText(QByteArray& span, qint64 fromName, qint64 width)
{
    char* field = span.data() + inSpan(fromName);
    char* end = field + width;
    std::fill(std::find(field, end, '\0'), end, '\0');
}

// ---- the short span: nothing decodes, nothing is written

void checkShortSpan(const QByteArray& span)
{
    FUZZ_REQUIRE(!checkSpan(span).ok());
    FUZZ_REQUIRE(!decodePlayer(ExactCopy(span)).ok());
    FUZZ_REQUIRE(!decodeAbilities(ExactCopy(span)).ok());
    QByteArray copy = span;
    FUZZ_REQUIRE(!encodePlayer(copy, PlayerEdits{}).ok() && copy == span);
    FUZZ_REQUIRE(!encodeAbilities(copy, AbilityEdits{}).ok() && copy == span);
    FUZZ_REQUIRE(!encodeRelink(copy, u"D81A", 258, 3832).ok() && copy == span);
}

// ---- identity and physical fields

void checkPlayerRoundTrip(const QByteArray& span)
{
    const auto decoded = decodePlayer(ExactCopy(span));
    FUZZ_REQUIRE(decoded.ok());
    const PlayerFields& f = *decoded;
    FUZZ_REQUIRE(f.name.size() <= layout::kNameSize && f.shirtName.size() <= layout::kShirtNameSize);
    FUZZ_REQUIRE(f.foot.has_value() == (f.footByte <= layout::kHighestFootByte));

    const PlayerEdits edits{f.name,        f.shirtName, double(f.positionCode), double(f.spacing),
                            double(f.age), f.foot,      double(f.weight),       double(f.height)};
    QByteArray written = span;
    const auto encoded = encodePlayer(written, edits);
    FUZZ_REQUIRE(endIntact(written));
    // What the record holds goes back as it is, control characters included.
    FUZZ_REQUIRE(encoded.ok());

    QByteArray expected = span;
    zeroAfterText(expected, layout::kNameAt, layout::kNameSize);
    zeroAfterText(expected, layout::kShirtNameAt, layout::kShirtNameSize);
    FUZZ_REQUIRE(written == expected);
}

void checkTypedPlayer(const QByteArray& span, FuzzedDataProvider& in)
{
    PlayerEdits edits;
    edits.name = fuzz_values::text(in, 50);
    edits.shirtName = fuzz_values::text(in, 20);
    edits.positionCode = fuzz_values::number(in);
    edits.spacing = fuzz_values::number(in);
    edits.age = fuzz_values::number(in);
    edits.weight = fuzz_values::number(in);
    edits.height = fuzz_values::number(in);
    switch (in.ConsumeIntegralInRange<int>(0, 2)) {
    case 0:
        edits.foot = Foot::Right;
        break;
    case 1:
        edits.foot = Foot::Left;
        break;
    default:
        break;
    }

    // A position code is taken when an entry shows it or the record holds it.
    const quint8 storedCode = at(span, layout::kPositionAt);
    int position = expectedByte(edits.positionCode, 0, 0, 255, storedCode);
    if (position >= 0 && position != storedCode && !positionEntryFor(position))
        position = -1;
    const int spacing =
        expectedByte(edits.spacing, layout::kSpacingBias, 1, 256, at(span, layout::kSpacingAt));
    const int age = expectedByte(edits.age, layout::kAgeBias, -17, 238, at(span, layout::kAgeAt));
    const int weight = expectedByte(edits.weight, 0, 0, 99, at(span, layout::kWeightAt));
    const int height = expectedByte(edits.height, layout::kHeightBias, 148, 403, at(span, layout::kHeightAt));
    const bool numbersFit = position >= 0 && spacing >= 0 && age >= 0 && weight >= 0 && height >= 0;

    QByteArray written = span;
    const auto encoded = encodePlayer(written, edits);
    FUZZ_REQUIRE(endIntact(written));
    // The encoder refuses exactly what the validator finds, the first of it.
    const sb::FieldErrors refusals = checkPlayer(span, edits);
    FUZZ_REQUIRE(refusals.isEmpty() == encoded.ok());
    if (!encoded) {
        FUZZ_REQUIRE(written == span && !encoded.error().reason.isEmpty());
        FUZZ_REQUIRE(refusals.front().field == encoded.error().field);
        // Printable ASCII that fits the fields can only be refused for a number.
        const bool namesFit =
            fuzz_values::isPlainAscii(edits.name) && edits.name.size() <= layout::kNameSize &&
            fuzz_values::isPlainAscii(edits.shirtName) && edits.shirtName.size() <= layout::kShirtNameSize;
        FUZZ_REQUIRE(!(namesFit && numbersFit));
        return;
    }
    FUZZ_REQUIRE(numbersFit);
    requireOnlyChanged(span, written,
                       {{layout::kNameAt, layout::kNameSize},
                        {layout::kShirtNameAt, layout::kShirtNameSize},
                        {layout::kPositionAt, 1},
                        {layout::kSpacingAt, 1},
                        {layout::kAgeAt, 1},
                        {layout::kWeightAt, 1},
                        {layout::kHeightAt, 1},
                        {layout::kFootAt, 1}});

    const auto back = decodePlayer(ExactCopy(written));
    FUZZ_REQUIRE(back.ok());
    FUZZ_REQUIRE(back->name == edits.name && back->shirtName == edits.shirtName);
    FUZZ_REQUIRE(back->positionCode == position && at(written, layout::kSpacingAt) == spacing &&
                 at(written, layout::kAgeAt) == age && back->weight == weight &&
                 at(written, layout::kHeightAt) == height);
    FUZZ_REQUIRE(back->spacing == spacing + layout::kSpacingBias && back->age == age + layout::kAgeBias &&
                 back->height == height + layout::kHeightBias);
    const quint8 footBefore = at(span, layout::kFootAt);
    const quint8 footAfter = at(written, layout::kFootAt);
    if (edits.foot)
        FUZZ_REQUIRE((footAfter & ~layout::kFootLeftBit) == (footBefore & ~layout::kFootLeftBit) &&
                     bool(footAfter & layout::kFootLeftBit) == (*edits.foot == Foot::Left));
    else
        FUZZ_REQUIRE(footAfter == footBefore);
}

void checkRelink(const QByteArray& span, FuzzedDataProvider& in)
{
    const QString oldText = fuzz_values::text(in, 6);
    const double face = fuzz_values::number(in) + (in.ConsumeBool() ? layout::kFaceNumberBias : 0);
    const double hair = fuzz_values::number(in) + (in.ConsumeBool() ? layout::kHairNumberBias : 0);

    QByteArray written = span;
    const auto encoded = encodeRelink(written, oldText, face, hair);
    FUZZ_REQUIRE(endIntact(written));
    // File numbers from 0 up to what the highest index gives, or the ones the record shows.
    const auto stored = decodePlayer(ExactCopy(span));
    FUZZ_REQUIRE(stored.ok());
    constexpr int kFace = layout::kFaceNumberBias;
    constexpr int kHair = layout::kHairNumberBias;
    const auto faceIndex =
        expectedValue(std::nearbyint(face) - kFace, -kFace, 33025 - kFace, stored->faceIndex);
    const auto hairIndex =
        expectedValue(std::nearbyint(hair) - kHair, -kHair, 36599 - kHair, stored->hairIndex);
    const sb::FieldErrors refusals = sb::player::checkRelink(span, face, hair);
    FUZZ_REQUIRE(refusals.size() == int(!faceIndex) + int(!hairIndex));
    FUZZ_REQUIRE(refusals.isEmpty() == encoded.ok());
    if (!encoded) {
        FUZZ_REQUIRE(written == span && !encoded.error().reason.isEmpty());
        FUZZ_REQUIRE(!faceIndex || !hairIndex);
        return;
    }
    FUZZ_REQUIRE(faceIndex && hairIndex);
    requireOnlyChanged(span, written, {{layout::kFaceLinkAt, 6}});

    const auto back = decodePlayer(ExactCopy(written));
    FUZZ_REQUIRE(back.ok());
    // "D81" and the old text's fourth character, read as one more hexadecimal digit.
    int kept = 0;
    if (oldText.size() >= 4) {
        const char16_t c = oldText[3].unicode();
        if (c >= u'0' && c <= u'9')
            kept = c - u'0';
        else if (c >= u'A' && c <= u'F')
            kept = c - u'A' + 10;
        else if (c >= u'a' && c <= u'f')
            kept = c - u'a' + 10;
    }
    FUZZ_REQUIRE(back->faceLink == 0xD810 + kept);
    FUZZ_REQUIRE(*faceIndex == back->faceIndex && *hairIndex == back->hairIndex);
}

// ---- the ability block

constexpr std::pair<qint64, qint64> kAbilityBytesField{layout::kFirstAbilityAt, layout::kAbilityCount};
constexpr std::pair<qint64, qint64> kFlagBytesField{layout::kSpecialAt, 3};

// The penalty-stopper byte after a write: the mark is added below 99 and taken from 64 on;
// 61 to 63 unchecked keep their byte rather than wrap.
quint8 adjustedPenalty(quint8 b, bool checked)
{
    if (checked && b < 99)
        return quint8(b + 64);
    if (!checked && b >= 64)
        return quint8(b - 64);
    return b;
}

void checkAbilityRoundTrip(const QByteArray& span)
{
    const auto decoded = decodeAbilities(ExactCopy(span));
    FUZZ_REQUIRE(decoded.ok());
    AbilityEdits edits;
    for (std::size_t i = 0; i < edits.ratings.size(); ++i)
        edits.ratings[i] = decoded->ratings[i];
    edits.checks = decoded->checks;
    edits.specialSum = specialSum(decoded->checks);

    QByteArray written = span;
    FUZZ_REQUIRE(encodeAbilities(written, edits).ok() && endIntact(written));

    // "1-On-1 Stopper" is checked from either store and written to both, so two stores that
    // disagree both come out set; every other byte but the penalty stopper's stays.
    QByteArray expected = span;
    const qint64 stopperAt = kAbilityBytes[kOneOnOneStopperAbility].at;
    const bool inSpecial = at(span, layout::kSpecialAt) & 0x80;
    const bool inRating = at(span, stopperAt) > layout::kHighestPlainRating;
    if (inSpecial || inRating) {
        expected[inSpan(layout::kSpecialAt)] = char(at(span, layout::kSpecialAt) | 0x80);
        if (!inRating)
            expected[inSpan(stopperAt)] = char(at(span, stopperAt) + layout::kFlagValue);
    }
    const bool penaltyChecked = at(span, layout::kSpecialAt) & 0x40;
    expected[inSpan(layout::kPenaltyStopperAt)] =
        char(adjustedPenalty(at(span, layout::kPenaltyStopperAt), penaltyChecked));
    FUZZ_REQUIRE(written == expected);
}

void checkTypedAbilities(const QByteArray& span, FuzzedDataProvider& in)
{
    AbilityEdits edits;
    for (double& rating : edits.ratings)
        rating = in.ConsumeBool() ? in.ConsumeIntegralInRange<int>(0, 99) : fuzz_values::number(in);
    for (std::size_t flag = 0; flag < kFlagCount; ++flag)
        edits.checks.setChecked(Flag(flag), in.ConsumeBool());
    edits.specialSum = in.ConsumeBool() ? specialSum(edits.checks) : fuzz_values::number(in);

    // What must be refused: a rating outside 0..99 unless it is the one its byte shows under the
    // same flag, a sum outside a byte, and a long-throw flag cleared from a byte with nothing
    // beneath it.
    bool fits = true;
    std::array<int, layout::kAbilityCount> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const bool flag = edits.checks.isChecked(kAbilityBytes[i].flag);
        const quint8 storedByte = at(span, kAbilityBytes[i].at);
        const bool storedFlag = storedByte > 99;
        const int storedRating = storedFlag ? storedByte - 128 : storedByte;
        const auto rating = expectedValue(edits.ratings[i], 0, 99,
                                          flag == storedFlag ? std::optional(storedRating) : std::nullopt);
        if (!rating)
            bytes[i] = -1;
        else if (flag == storedFlag && *rating == storedRating)
            bytes[i] = storedByte;
        else
            bytes[i] = *rating + (flag ? layout::kFlagValue : 0);
        fits = fits && rating;
    }
    const auto sumValue = expectedValue(edits.specialSum, 0, 255);
    const int sum = sumValue ? *sumValue : -1;
    const quint8 longThrow = at(span, layout::kLongThrowAt);
    const bool throwChecked = edits.checks.isChecked(Flag::LongThrow);
    fits =
        fits && sum >= 0 && !(!throwChecked && longThrow > 99 && (longThrow < 128 || longThrow - 128 > 99));

    QByteArray written = span;
    const auto encoded = encodeAbilities(written, edits);
    FUZZ_REQUIRE(endIntact(written));
    FUZZ_REQUIRE(encoded.ok() == fits);
    const sb::FieldErrors refusals = checkAbilities(span, edits);
    FUZZ_REQUIRE(refusals.isEmpty() == fits);
    if (!encoded) {
        FUZZ_REQUIRE(written == span && !encoded.error().reason.isEmpty());
        FUZZ_REQUIRE(refusals.front().field == encoded.error().field);
        return;
    }
    requireOnlyChanged(span, written, {kAbilityBytesField, kFlagBytesField});

    const auto back = decodeAbilities(ExactCopy(written));
    FUZZ_REQUIRE(back.ok());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        FUZZ_REQUIRE(at(written, kAbilityBytes[i].at) == bytes[i]);
        FUZZ_REQUIRE(back->ratings[i] == std::nearbyint(edits.ratings[i]));
    }
    FUZZ_REQUIRE(at(written, layout::kSpecialAt) == sum);
    const bool penaltyChecked = edits.checks.isChecked(kSpecialBits[kPenaltyStopperBit].flag);
    FUZZ_REQUIRE(at(written, layout::kPenaltyStopperAt) ==
                 adjustedPenalty(at(span, layout::kPenaltyStopperAt), penaltyChecked));
    quint8 throwExpected = longThrow;
    if (throwChecked && longThrow <= 99)
        throwExpected = quint8(longThrow + 128);
    else if (!throwChecked && longThrow > 99)
        throwExpected = quint8(longThrow - 128);
    FUZZ_REQUIRE(at(written, layout::kLongThrowAt) == throwExpected);

    // Every box with a store reads back as written; "1-On-1 Stopper" also from the sum's bit 7,
    // the other special abilities from the sum alone.
    for (const AbilityByte& ability : kAbilityBytes) {
        bool shown = edits.checks.isChecked(ability.flag);
        if (ability.flag == kSpecialBits[7].flag)
            shown = shown || (sum & 0x80);
        FUZZ_REQUIRE(back->checks.isChecked(ability.flag) == shown);
    }
    for (const SpecialBit& bit : kSpecialBits)
        FUZZ_REQUIRE(back->checks.isChecked(bit.flag) ==
                     (bool(sum & (1 << bit.bit)) || (bit.bit == 7 && edits.checks.isChecked(bit.flag))));
    FUZZ_REQUIRE(back->checks.isChecked(Flag::LongThrow) == throwChecked);
    FUZZ_REQUIRE(!back->checks.isChecked(Flag::Penalties));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::size_t spanSize = std::min<std::size_t>(size, layout::kSpanLength);
    const QByteArray span(reinterpret_cast<const char*>(data), qsizetype(spanSize));
    if (spanSize < std::size_t(layout::kSpanLength)) {
        checkShortSpan(span);
        return 0;
    }
    FuzzedDataProvider in(data + spanSize, size - spanSize);
    checkPlayerRoundTrip(span);
    checkAbilityRoundTrip(span);
    checkTypedPlayer(span, in);
    checkRelink(span, in);
    checkTypedAbilities(span, in);
    return 0;
}

/*
 * Converts a player record between the bytes of its span and the values a user sees or types.
 * Decoding reads each field at its distance from N and adds its bias. Encoding first turns the
 * typed values into stored ones in a temporary struct, collecting refusals, and writes to the span
 * when there are none. The check functions run that same conversion and keep just the refusals, so
 * a check and the encoder agree. Conversions also get the value already stored, so that an
 * unchanged field can be taken back as it is.
 */
#include "format/player_record.h"

#include "format/code_page.h"
#include "format/field_ranges.h"
#include "format/little_endian.h"
#include "format/numbers.h"
#include "format/position_codes.h"
#include "format/text_field.h"

#include <algorithm>
#include <array>

namespace sb::player {

using namespace layout;

namespace {

// Ties a one-byte number to its place, bias and range, so that one loop in detailBytes() checks
// all four numbers and one in encodePlayer() writes them.
struct ByteField
{
    std::string_view field;
    // Counted from N, not from the span's start, so it goes through inSpan() before use.
    qint64 at;
    int bias; // shown value = byte + bias
    // Also supplies the wording when the number is refused.
    sb::FieldRange range;
};

constexpr ByteField kSpacingByte{kSpacingField, kSpacingAt, kSpacingBias, ranges::kSpacing};
// The age bias is negative: a byte of 42 shows as 25, and 25 is stored as 42 again.
constexpr ByteField kAgeByte{kAgeField, kAgeAt, kAgeBias, ranges::kAge};
constexpr ByteField kWeightByte{kWeightField, kWeightAt, 0, ranges::kWeight};
// A byte of 32 shows as 180, since 32 + 148 = 180.
constexpr ByteField kHeightByte{kHeightField, kHeightAt, kHeightBias, ranges::kHeight};

// The byte for a typed value; the stored byte when the value is the one it shows.
std::optional<quint8> fieldByte(const ByteField& number, double typed, std::optional<quint8> stored)
{
    const auto byte = sb::storedValue(number.range, typed, stored, number.bias);
    if (!byte)
        return std::nullopt;
    return quint8(*byte);
}

// A code that no entry shows means no position, so only the stored one is taken back.
std::optional<quint8> positionByte(double typed, std::optional<quint8> stored)
{
    // The bounds are those of a byte, so the cast at the end loses nothing.
    const auto code = sb::toWhole(typed, 0, 255);
    // Comparing with an empty optional gives false, so without a stored byte just the codes an
    // entry shows are accepted.
    if (!code || !(positionEntryFor(int(*code)) || *code == stored))
        return std::nullopt;
    return quint8(*code);
}

// The field's bytes, zero bytes to its end included; empty, with the refusal added, when the
// text does not fit.
QByteArray nameBytes(std::string_view field, qint64 width, const QString& text, const QString& stored,
                     FieldErrors& refused)
{
    auto bytes = sb::encodeTextField(text, width, sb::CodePage::CentralEuropean, stored);
    if (bytes)
        return std::move(bytes).value();
    refused.append({field, sb::textFieldReason(bytes.error(), sb::CodePage::CentralEuropean)});
    // A placeholder that is never written: encodePlayer() returns on a refusal before it stores
    // any text.
    return {};
}

// Copies the padded field, so the zero bytes also wipe the rest of a longer old text. The field
// must have its full width, as nameBytes() returns it.
void putText(QByteArray& span, qint64 at, const QByteArray& field)
{
    std::copy(field.cbegin(), field.cend(), span.begin() + inSpan(at));
}

// The order is shared with the array of typed values in detailBytes() and with
// DetailBytes::numbers; all three are walked by the same index.
constexpr const ByteField* kNumberBytes[] = {&kSpacingByte, &kAgeByte, &kWeightByte, &kHeightByte};

// The details as the record stores them; a value its field refuses is added to `refused`.
struct DetailBytes
{
    QByteArray name;
    QByteArray shirtName;
    quint8 position = 0;
    // Entry i belongs to kNumberBytes[i]. The foot has no place here because it is merged into the
    // byte already in the span.
    std::array<quint8, std::size(kNumberBytes)> numbers{};
};

// The names the span holds, for telling a stored name written back from a typed one.
std::pair<QString, QString> storedNames(QByteArrayView span)
{
    // Two empty names for a short span let checkPlayer() judge the edits even then.
    if (!checkSpan(span))
        return {};
    const auto text = [&](qint64 at, qint64 width) {
        return sb::readTextField(span.sliced(inSpan(at), width), sb::CodePage::CentralEuropean);
    };
    return {text(kNameAt, kNameSize), text(kShirtNameAt, kShirtNameSize)};
}

// The byte the span holds at `at`, none for a span shorter than a record.
std::optional<quint8> storedByte(QByteArrayView span, qint64 at)
{
    if (!checkSpan(span))
        return std::nullopt;
    return sb::le::u8(span, inSpan(at));
}

// Goes on after a refusal, so checkPlayer() can report all refused fields at once. A refused field
// keeps its default in the result, which is why the result may be stored only when `refused` is
// empty.
DetailBytes detailBytes(QByteArrayView span, const PlayerEdits& edits, FieldErrors& refused)
{
    DetailBytes bytes;
    const auto [storedName, storedShirtName] = storedNames(span);
    bytes.name = nameBytes(kNameField, kNameSize, edits.name, storedName, refused);
    bytes.shirtName = nameBytes(kShirtNameField, kShirtNameSize, edits.shirtName, storedShirtName, refused);
    if (const auto code = positionByte(edits.positionCode, storedByte(span, kPositionAt)))
        bytes.position = *code;
    else
        refused.append({kPositionCodeField,
                        QStringLiteral("accepts the position codes a position shows: ") + shownCodesText()});
    // Must follow the order of kNumberBytes. The assertion below compares just the lengths, so two
    // swapped values would compile and be checked against each other's ranges.
    const double numbers[] = {edits.spacing, edits.age, edits.weight, edits.height};
    static_assert(std::size(numbers) == std::size(kNumberBytes));
    for (std::size_t i = 0; i < std::size(kNumberBytes); ++i) {
        const ByteField& number = *kNumberBytes[i];
        if (const auto byte = fieldByte(number, numbers[i], storedByte(span, number.at)))
            bytes.numbers[i] = *byte;
        else
            refused.append({number.field, sb::acceptedText(number.range)});
    }
    return bytes;
}

// Both indexes as the record stores them; a refused number leaves its index at 0.
struct FaceIndexes
{
    qint16 face = 0;
    qint16 hair = 0;
};

// A file number back to its index; the stored index when the number is the one it shows.
std::optional<qint16> fileIndex(const sb::FieldRange& range, int bias, double number,
                                std::optional<qint16> stored)
{
    // Face number 300 less the bias 258 gives index 42; face number 0 gives -258, which a signed
    // word holds too.
    const auto index = sb::storedValue(range, number, stored, bias);
    if (!index)
        return std::nullopt;
    return qint16(*index);
}

// Shared by checkRelink() and encodeRelink(). The face is converted first, so its refusal comes
// first when both numbers are refused.
FaceIndexes faceIndexes(QByteArrayView span, double faceNumber, double hairNumber, FieldErrors& refused)
{
    // Without a whole record there is no stored index to compare with, and the numbers are judged
    // by their ranges alone.
    const bool whole = checkSpan(span).ok();
    const auto stored = [&](qint64 at) {
        return whole ? std::optional(sb::le::i16(span, inSpan(at))) : std::nullopt;
    };
    FaceIndexes indexes;
    if (const auto face = fileIndex(ranges::kFaceNumber, kFaceNumberBias, faceNumber, stored(kFaceIndexAt)))
        indexes.face = *face;
    else
        refused.append({kFaceField, sb::acceptedText(ranges::kFaceNumber)});
    if (const auto hair = fileIndex(ranges::kHairNumber, kHairNumberBias, hairNumber, stored(kHairIndexAt)))
        indexes.hair = *hair;
    else
        refused.append({kHairField, sb::acceptedText(ranges::kHairNumber)});
    return indexes;
}

} // namespace

// A longer buffer passes; the fields used here all lie within its first 228 bytes.
Result<void> checkSpan(QByteArrayView span)
{
    if (span.size() >= kSpanLength)
        return {};
    return sb::fail(QStringLiteral("the record holds %1 bytes; a player record has %2")
                        .arg(span.size())
                        .arg(kSpanLength));
}

sb::Result<PlayerFields> decodePlayer(QByteArrayView span)
{
    // The reads below do no length check of their own, so this has to come first.
    if (auto whole = checkSpan(span); !whole)
        return whole.takeError();
    const auto byteAt = [&](qint64 fromName) { return sb::le::u8(span, inSpan(fromName)); };

    PlayerFields fields;
    fields.name = sb::readTextField(span.sliced(inSpan(kNameAt), kNameSize), sb::CodePage::CentralEuropean);
    fields.shirtName =
        sb::readTextField(span.sliced(inSpan(kShirtNameAt), kShirtNameSize), sb::CodePage::CentralEuropean);
    fields.id = sb::le::i32(span, inSpan(kIdentifierAt));
    // The sum is a signed int: a byte of 0 shows as -17.
    fields.age = byteAt(kAgeAt) + kAgeBias;
    fields.height = byteAt(kHeightAt) + kHeightBias;
    fields.weight = byteAt(kWeightAt);
    fields.spacing = byteAt(kSpacingAt) + kSpacingBias;
    fields.positionCode = byteAt(kPositionAt);
    fields.footByte = byteAt(kFootAt);
    // Within 0 to 17 the lowest bit decides: 16 is Right and 17 is Left. From 18 on the foot stays
    // unset, and footByte still tells the value.
    if (fields.footByte <= kHighestFootByte)
        fields.foot = (fields.footByte & kFootLeftBit) ? Foot::Left : Foot::Right;
    fields.faceLink = sb::le::u16(span, inSpan(kFaceLinkAt));
    // Read as signed, unlike the link word: the bytes FF FF give index -1, which shows as face
    // number 257.
    fields.faceIndex = sb::le::i16(span, inSpan(kFaceIndexAt));
    fields.hairIndex = sb::le::i16(span, inSpan(kHairIndexAt));
    return fields;
}

FieldErrors checkPlayer(QByteArrayView span, const PlayerEdits& edits)
{
    FieldErrors refused;
    detailBytes(span, edits, refused);
    return refused;
}

Result<void, FieldError> encodePlayer(QByteArray& span, const PlayerEdits& edits)
{
    // The field name is left empty, since the buffer as a whole is at fault.
    if (auto whole = checkSpan(span); !whole)
        return FieldError{{}, whole.error()};
    // Every value is converted before the first byte changes.
    FieldErrors refused;
    const DetailBytes bytes = detailBytes(span, edits, refused);
    if (!refused.isEmpty())
        return refused.front();

    // Nothing from here on can refuse, so the record is written whole or not at all.
    putText(span, kNameAt, bytes.name);
    putText(span, kShirtNameAt, bytes.shirtName);
    sb::le::putU8(span, inSpan(kPositionAt), bytes.position);
    for (std::size_t i = 0; i < std::size(kNumberBytes); ++i)
        sb::le::putU8(span, inSpan(kNumberBytes[i]->at), bytes.numbers[i]);
    // Changes bit 0 alone: a stored 16 becomes 17 for Left, and a stored 5 becomes 4 for Right.
    if (edits.foot) {
        quint8 foot = sb::le::u8(span, inSpan(kFootAt)) & quint8(~kFootLeftBit);
        if (*edits.foot == Foot::Left)
            foot |= kFootLeftBit;
        sb::le::putU8(span, inSpan(kFootAt), foot);
    }
    return {};
}

// A word has at most four digits: 0xD81B gives "D81B", while 0x0D81 gives "D81", too short to have
// a fourth character for relinkedText().
QString linkText(quint16 linkWord)
{
    return QString::number(linkWord, 16).toUpper();
}

// From "12AB" this makes "D81B"; from "12A" it makes "D810".
QString relinkedText(QStringView oldLinkText)
{
    const QChar kept = oldLinkText.size() >= 4 ? oldLinkText[3] : QChar(u'0');
    return QLatin1String(kRelinkPrefix) + kept;
}

FieldErrors checkRelink(QByteArrayView span, double faceNumber, double hairNumber)
{
    FieldErrors refused;
    faceIndexes(span, faceNumber, hairNumber, refused);
    return refused;
}

// The old link text comes from the caller and is not read from the span, so it has to belong to
// the same record.
Result<void, FieldError> encodeRelink(QByteArray& span, QStringView oldLinkText, double faceNumber,
                                      double hairNumber)
{
    if (auto whole = checkSpan(span); !whole)
        return FieldError{{}, whole.error()};
    FieldErrors refused;
    const FaceIndexes indexes = faceIndexes(span, faceNumber, hairNumber, refused);
    if (!refused.isEmpty())
        return refused.front();
    // The prefix and one more character always fit the word; a character that is no hexadecimal
    // digit adds nothing.
    const auto word = sb::hexToDec(relinkedText(oldLinkText));
    Q_ASSERT(word && *word >= 0 && *word <= 0xFFFF);

    // "D81B" is stored as 0xD81B, which is 55323. The three words lie next to each other, at N +
    // 112, 114 and 116.
    sb::le::putU16(span, inSpan(kFaceLinkAt), quint16(word.value_or(0)));
    sb::le::putI16(span, inSpan(kFaceIndexAt), indexes.face);
    sb::le::putI16(span, inSpan(kHairIndexAt), indexes.hair);
    return {};
}

} // namespace sb::player

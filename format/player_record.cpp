#include "format/player_record.h"

#include "format/code_page.h"
#include "format/little_endian.h"
#include "format/numbers.h"
#include "format/text_field.h"

#include <algorithm>
#include <array>

namespace sb::player {

using namespace layout;

namespace {

// A number shown as byte + bias, back to its byte; none when the byte would leave 0..255.
std::optional<quint8> biasedByte(double shown, int bias)
{
    auto whole = sb::toWhole(shown - bias, 0, 255);
    if (!whole)
        return std::nullopt;
    return quint8(*whole);
}

struct ByteField
{
    std::string_view field;
    qint64 at;
    int bias;
    const char* plural; // "ages", for "accepts ages from -17 to 238"
};

constexpr ByteField kPositionByte{kPositionCodeField, kPositionAt, 0, "position codes"};
constexpr ByteField kSpacingByte{kSpacingField, kSpacingAt, kSpacingBias, "spacings"};
constexpr ByteField kAgeByte{kAgeField, kAgeAt, kAgeBias, "ages"};
constexpr ByteField kWeightByte{kWeightField, kWeightAt, 0, "weights"};
constexpr ByteField kHeightByte{kHeightField, kHeightAt, kHeightBias, "heights"};

FieldError rangeError(std::string_view field, const char* plural, qint64 lowest, qint64 highest)
{
    return {field,
            QStringLiteral("accepts %1 from %2 to %3").arg(QLatin1String(plural)).arg(lowest).arg(highest)};
}

// The field's bytes, zero bytes to its end included; empty, with the refusal added, when the
// text does not fit.
QByteArray nameBytes(std::string_view field, qint64 width, const QString& text, const QString& stored,
                     FieldErrors& refused)
{
    auto bytes = sb::encodeTextField(text, width, sb::CodePage::CentralEuropean, stored);
    if (bytes)
        return std::move(bytes).value();
    const sb::TextFieldError& error = bytes.error();
    switch (error.kind) {
    case sb::TextFieldError::Kind::ZeroCharacter:
        refused.append({field, QStringLiteral("does not accept a zero character")});
        break;
    case sb::TextFieldError::Kind::OutsideCodePage:
        refused.append(
            {field, QStringLiteral("accepts only Central European characters; ") + error.codePageReason});
        break;
    case sb::TextFieldError::Kind::TooLong:
        refused.append(
            {field,
             QStringLiteral("accepts at most %1 characters; the name has %2").arg(width).arg(error.length)});
        break;
    }
    return {};
}

void putText(QByteArray& span, qint64 at, const QByteArray& field)
{
    std::copy(field.cbegin(), field.cend(), span.begin() + inSpan(at));
}

constexpr const ByteField* kNumberBytes[] = {&kPositionByte, &kSpacingByte, &kAgeByte, &kWeightByte,
                                             &kHeightByte};

// The details as the record stores them; a value its field refuses is added to `refused`.
struct DetailBytes
{
    QByteArray name;
    QByteArray shirtName;
    std::array<quint8, std::size(kNumberBytes)> numbers{};
};

// The names the span holds, for telling a stored name written back from a typed one.
std::pair<QString, QString> storedNames(QByteArrayView span)
{
    if (!checkSpan(span))
        return {};
    const auto text = [&](qint64 at, qint64 width) {
        return sb::readTextField(span.sliced(inSpan(at), width), sb::CodePage::CentralEuropean);
    };
    return {text(kNameAt, kNameSize), text(kShirtNameAt, kShirtNameSize)};
}

DetailBytes detailBytes(QByteArrayView span, const PlayerEdits& edits, FieldErrors& refused)
{
    DetailBytes bytes;
    const auto [storedName, storedShirtName] = storedNames(span);
    bytes.name = nameBytes(kNameField, kNameSize, edits.name, storedName, refused);
    bytes.shirtName = nameBytes(kShirtNameField, kShirtNameSize, edits.shirtName, storedShirtName, refused);
    const double numbers[] = {edits.positionCode, edits.spacing, edits.age, edits.weight, edits.height};
    static_assert(std::size(numbers) == std::size(kNumberBytes));
    for (std::size_t i = 0; i < std::size(kNumberBytes); ++i) {
        const ByteField& number = *kNumberBytes[i];
        if (const auto byte = biasedByte(numbers[i], number.bias))
            bytes.numbers[i] = *byte;
        else
            refused.append(rangeError(number.field, number.plural, number.bias, 255 + number.bias));
    }
    return bytes;
}

struct FaceIndexes
{
    qint16 face = 0;
    qint16 hair = 0;
};

FaceIndexes faceIndexes(double faceNumber, double hairNumber, FieldErrors& refused)
{
    FaceIndexes indexes;
    if (const auto face = sb::toInt16(faceNumber - kFaceNumberBias))
        indexes.face = *face;
    else
        refused.append(rangeError(kFaceField, "face numbers", kLowestFaceOrHairIndex + kFaceNumberBias,
                                  kHighestFaceOrHairIndex + kFaceNumberBias));
    if (const auto hair = sb::toInt16(hairNumber - kHairNumberBias))
        indexes.hair = *hair;
    else
        refused.append(rangeError(kHairField, "hair numbers", kLowestFaceOrHairIndex + kHairNumberBias,
                                  kHighestFaceOrHairIndex + kHairNumberBias));
    return indexes;
}

} // namespace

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
    if (auto whole = checkSpan(span); !whole)
        return whole.takeError();
    const auto byteAt = [&](qint64 fromName) { return sb::le::u8(span, inSpan(fromName)); };

    PlayerFields fields;
    fields.name = sb::readTextField(span.sliced(inSpan(kNameAt), kNameSize), sb::CodePage::CentralEuropean);
    fields.shirtName =
        sb::readTextField(span.sliced(inSpan(kShirtNameAt), kShirtNameSize), sb::CodePage::CentralEuropean);
    fields.id = sb::le::i32(span, inSpan(kIdentifierAt));
    fields.age = byteAt(kAgeAt) + kAgeBias;
    fields.height = byteAt(kHeightAt) + kHeightBias;
    fields.weight = byteAt(kWeightAt);
    fields.spacing = byteAt(kSpacingAt) + kSpacingBias;
    fields.positionCode = byteAt(kPositionAt);
    fields.footByte = byteAt(kFootAt);
    if (fields.footByte <= kHighestFootByte)
        fields.foot = (fields.footByte & kFootLeftBit) ? Foot::Left : Foot::Right;
    fields.faceLink = sb::le::u16(span, inSpan(kFaceLinkAt));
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
    if (auto whole = checkSpan(span); !whole)
        return FieldError{{}, whole.error()};
    // Every value is converted before the first byte changes.
    FieldErrors refused;
    const DetailBytes bytes = detailBytes(span, edits, refused);
    if (!refused.isEmpty())
        return refused.front();

    putText(span, kNameAt, bytes.name);
    putText(span, kShirtNameAt, bytes.shirtName);
    for (std::size_t i = 0; i < std::size(kNumberBytes); ++i)
        sb::le::putU8(span, inSpan(kNumberBytes[i]->at), bytes.numbers[i]);
    if (edits.foot) {
        quint8 foot = sb::le::u8(span, inSpan(kFootAt)) & quint8(~kFootLeftBit);
        if (*edits.foot == Foot::Left)
            foot |= kFootLeftBit;
        sb::le::putU8(span, inSpan(kFootAt), foot);
    }
    return {};
}

QString linkText(quint16 linkWord)
{
    return QString::number(linkWord, 16).toUpper();
}

QString relinkedText(QStringView oldLinkText)
{
    const QChar kept = oldLinkText.size() >= 4 ? oldLinkText[3] : QChar(u'0');
    return QLatin1String(kRelinkPrefix) + kept;
}

FieldErrors checkRelink(double faceNumber, double hairNumber)
{
    FieldErrors refused;
    faceIndexes(faceNumber, hairNumber, refused);
    return refused;
}

Result<void, FieldError> encodeRelink(QByteArray& span, QStringView oldLinkText, double faceNumber,
                                      double hairNumber)
{
    if (auto whole = checkSpan(span); !whole)
        return FieldError{{}, whole.error()};
    FieldErrors refused;
    const FaceIndexes indexes = faceIndexes(faceNumber, hairNumber, refused);
    if (!refused.isEmpty())
        return refused.front();
    // The prefix and one more character always fit the word; a character that is no hexadecimal
    // digit adds nothing.
    const auto word = sb::hexToDec(relinkedText(oldLinkText));
    Q_ASSERT(word && *word >= 0 && *word <= 0xFFFF);

    sb::le::putU16(span, inSpan(kFaceLinkAt), quint16(word.value_or(0)));
    sb::le::putI16(span, inSpan(kFaceIndexAt), indexes.face);
    sb::le::putI16(span, inSpan(kHairIndexAt), indexes.hair);
    return {};
}

} // namespace sb::player

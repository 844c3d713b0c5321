#include "format/player_record.h"

#include "format/code_page.h"
#include "format/little_endian.h"
#include "format/numbers.h"
#include "format/text_field.h"

#include <algorithm>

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
    std::string_view box;
    qint64 at;
    int bias;
    const char* plural; // "ages", for "accepts ages from -17 to 238"
};

constexpr ByteField kPositionField{kPositionCodeBox, kPositionAt, 0, "position codes"};
constexpr ByteField kSpacingField{kSpacingBox, kSpacingAt, kSpacingBias, "spacings"};
constexpr ByteField kAgeField{kAgeBox, kAgeAt, kAgeBias, "ages"};
constexpr ByteField kWeightField{kWeightBox, kWeightAt, 0, "weights"};
constexpr ByteField kHeightField{kHeightBox, kHeightAt, kHeightBias, "heights"};

FieldError rangeError(std::string_view box, const char* plural, qint64 lowest, qint64 highest)
{
    return {box,
            QStringLiteral("accepts %1 from %2 to %3").arg(QLatin1String(plural)).arg(lowest).arg(highest)};
}

struct EncodedText
{
    qint64 at;
    QByteArray bytes;
};

std::optional<FieldError> encodeName(std::string_view box, qint64 at, qint64 width, const QString& text,
                                     EncodedText& out)
{
    auto field = sb::encodeTextField(text, width, sb::CodePage::CentralEuropean);
    if (!field) {
        const sb::TextFieldError& error = *field.error;
        switch (error.kind) {
        case sb::TextFieldError::Kind::ZeroCharacter:
            return FieldError{box, QStringLiteral("does not accept a zero character")};
        case sb::TextFieldError::Kind::OutsideCodePage:
            return FieldError{box, QStringLiteral("accepts only Central European characters; ") +
                                       error.codePageReason};
        case sb::TextFieldError::Kind::TooLong:
            return FieldError{box, QStringLiteral("accepts at most %1 characters; the name has %2")
                                       .arg(width)
                                       .arg(error.length)};
        }
    }
    out = {at, std::move(field.bytes)};
    return std::nullopt;
}

// The bytes are the whole field, zero bytes included.
void putText(QByteArray& span, const EncodedText& text)
{
    std::copy(text.bytes.cbegin(), text.bytes.cend(), span.begin() + inSpan(text.at));
}

} // namespace

std::optional<QString> spanProblem(QByteArrayView span)
{
    if (span.size() >= kSpanLength)
        return std::nullopt;
    return QStringLiteral("the record holds %1 bytes; a player record has %2")
        .arg(span.size())
        .arg(kSpanLength);
}

sb::Result<PlayerFields> decodePlayer(QByteArrayView span)
{
    if (auto problem = spanProblem(span))
        return sb::fail(*problem);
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

EncodeOutcome encodePlayer(QByteArray& span, const PlayerEdits& edits)
{
    if (auto problem = spanProblem(span))
        return FieldError{{}, *problem};

    // Every value is converted before the first byte changes, in the order the view writes them.
    EncodedText name;
    EncodedText shirtName;
    if (auto error = encodeName(kNameBox, kNameAt, kNameSize, edits.name, name))
        return error;
    if (auto error = encodeName(kShirtNameBox, kShirtNameAt, kShirtNameSize, edits.shirtName, shirtName))
        return error;

    const std::pair<const ByteField*, double> numbers[] = {
        {&kPositionField, edits.positionCode}, {&kSpacingField, edits.spacing}, {&kAgeField, edits.age},
        {&kWeightField, edits.weight},         {&kHeightField, edits.height},
    };
    quint8 bytes[std::size(numbers)] = {};
    for (std::size_t i = 0; i < std::size(numbers); ++i) {
        const ByteField& field = *numbers[i].first;
        const auto byte = biasedByte(numbers[i].second, field.bias);
        if (!byte)
            return rangeError(field.box, field.plural, field.bias, 255 + field.bias);
        bytes[i] = *byte;
    }

    putText(span, name);
    putText(span, shirtName);
    for (std::size_t i = 0; i < std::size(numbers); ++i)
        sb::le::putU8(span, inSpan(numbers[i].first->at), bytes[i]);
    if (edits.foot) {
        quint8 foot = sb::le::u8(span, inSpan(kFootAt)) & quint8(~kFootLeftBit);
        if (*edits.foot == Foot::Left)
            foot |= kFootLeftBit;
        sb::le::putU8(span, inSpan(kFootAt), foot);
    }
    return std::nullopt;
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

EncodeOutcome encodeRelink(QByteArray& span, QStringView oldLinkText, double faceNumber, double hairNumber)
{
    if (auto problem = spanProblem(span))
        return FieldError{{}, *problem};

    const auto faceIndex = sb::toInt16(faceNumber - kFaceNumberBias);
    if (!faceIndex)
        return rangeError(kFaceBox, "face numbers", kLowestFaceOrHairIndex + kFaceNumberBias,
                          kHighestFaceOrHairIndex + kFaceNumberBias);
    const auto hairIndex = sb::toInt16(hairNumber - kHairNumberBias);
    if (!hairIndex)
        return rangeError(kHairBox, "hair numbers", kLowestFaceOrHairIndex + kHairNumberBias,
                          kHighestFaceOrHairIndex + kHairNumberBias);
    // The prefix and one more character always fit the word; a character that is no hexadecimal
    // digit adds nothing.
    const auto word = sb::hexToDec(relinkedText(oldLinkText));
    Q_ASSERT(word && *word >= 0 && *word <= 0xFFFF);

    sb::le::putU16(span, inSpan(kFaceLinkAt), quint16(word.value_or(0)));
    sb::le::putI16(span, inSpan(kFaceIndexAt), *faceIndex);
    sb::le::putI16(span, inSpan(kHairIndexAt), *hairIndex);
    return std::nullopt;
}

} // namespace sb::player

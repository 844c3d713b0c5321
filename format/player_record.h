#pragma once

#include "format/field_error.h"
#include "format/player_layout.h"
#include "format/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>
#include <string_view>

// One player record's identity, physical and face fields, between the bytes of its span
// (the 228 bytes from N - 50, read in one read) and the values the details view shows.
namespace sb::player {

// The identifiers of a record's fields, as a refused value names them (the ability fields take
// theirs from the ability table).
inline constexpr std::string_view kNameField = "name";
inline constexpr std::string_view kShirtNameField = "shirt_name";
inline constexpr std::string_view kPositionCodeField = "position_code";
inline constexpr std::string_view kSpacingField = "spacing";
inline constexpr std::string_view kAgeField = "age";
inline constexpr std::string_view kWeightField = "weight";
inline constexpr std::string_view kHeightField = "height";
inline constexpr std::string_view kFaceField = "face";
inline constexpr std::string_view kHairField = "hair";

// Why a buffer cannot be a record span: it is shorter than a record.
Result<void> checkSpan(QByteArrayView span);

enum class Foot
{
    Right,
    Left
};

struct PlayerFields
{
    QString name;      // the 46-byte field
    QString shirtName; // the 16-byte field
    qint32 id = 0;
    int age = 0;
    int height = 0;
    int weight = 0;
    int spacing = 0;
    int positionCode = 0;
    std::optional<Foot> foot; // none for a foot byte the view does not decode
    quint8 footByte = 0;
    quint16 faceLink = 0;
    qint16 faceIndex = 0;
    qint16 hairIndex = 0;
};

// Fails when the span is shorter than a record.
sb::Result<PlayerFields> decodePlayer(QByteArrayView span);

// What the user typed into the details view, numbers already read by the leading-number rule.
struct PlayerEdits
{
    QString name;
    QString shirtName;
    double positionCode = 0;
    double spacing = 0;
    double age = 0;
    std::optional<Foot> foot; // none leaves the foot byte as it is
    double weight = 0;
    double height = 0;
};

// Every value of `edits` its field cannot take, in the order they are checked: the names, then the
// position code, spacing, age, weight and height. None when the record can take them all. A number
// is checked against its range in field_ranges.h, a position code against the codes an entry
// shows; a name or a number equal to the one `span` shows is taken back as it is stored.
FieldErrors checkPlayer(QByteArrayView span, const PlayerEdits& edits);

// Writes the names, position code, spacing, age, foot, weight and height into `span` when
// checkPlayer() refuses none; otherwise the first refusal, and `span` is as it was. The
// identifier and the face fields are left alone.
Result<void, FieldError> encodePlayer(QByteArray& span, const PlayerEdits& edits);

// Face and hair: the record keeps indexes, the user sees file numbers.
constexpr int faceNumber(qint16 faceIndex)
{
    return faceIndex + layout::kFaceNumberBias;
}
constexpr int hairNumber(qint16 hairIndex)
{
    return hairIndex + layout::kHairNumberBias;
}
// The link word as upper-case hexadecimal without leading zeros; "0" for zero.
QString linkText(quint16 linkWord);
// Relink's new link text: layout::kRelinkPrefix and the fourth character of the old text, or the
// prefix and "0" when the old text is shorter than four characters.
QString relinkedText(QStringView oldLinkText);

// The face and hair numbers the record in `span` cannot take, face first; none when it takes both.
// A number is a file number (never negative) that fits its index, or the one the record shows.
FieldErrors checkRelink(QByteArrayView span, double faceNumber, double hairNumber);

// Relink: writes the relinked word and both indexes into `span` when checkRelink() refuses
// neither number; otherwise the first refusal, and `span` is as it was.
Result<void, FieldError> encodeRelink(QByteArray& span, QStringView oldLinkText, double faceNumber,
                                      double hairNumber);

} // namespace sb::player

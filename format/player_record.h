#pragma once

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

// The fields of a record that a refused value names (the ability fields take their identifiers
// from the ability table).
inline constexpr std::string_view kNameBox = "name";
inline constexpr std::string_view kShirtNameBox = "shirt_name";
inline constexpr std::string_view kPositionCodeBox = "position_code";
inline constexpr std::string_view kSpacingBox = "spacing";
inline constexpr std::string_view kAgeBox = "age";
inline constexpr std::string_view kWeightBox = "weight";
inline constexpr std::string_view kHeightBox = "height";
inline constexpr std::string_view kFaceBox = "face";
inline constexpr std::string_view kHairBox = "hair";

// A value an encoder refused: the field that holds it and what the field accepts,
// e.g. {"age", "accepts ages from -17 to 238"}; the caller names the field in its own words.
// Nothing was changed.
struct FieldError
{
    std::string_view box;
    QString reason;
    // Another field the reason names, as "%1" (the flag that bounds a rating); the caller puts
    // that field's name there in its own words.
    std::string_view named = {};

    QString reasonNaming(const QString& namedField) const
    {
        return named.empty() ? reason : reason.arg(namedField);
    }
};

// Encoders change the caller's copy of the span only when every value is accepted.
using EncodeOutcome = std::optional<FieldError>;

// Why a buffer cannot be a record span (it is shorter than a record), or none.
std::optional<QString> spanProblem(QByteArrayView span);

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

// Checks every value, then writes the names, position code, spacing, age, foot, weight and
// height into `span`. The identifier and the face fields are left alone.
[[nodiscard]] EncodeOutcome encodePlayer(QByteArray& span, const PlayerEdits& edits);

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

// Relink: checks both numbers, then writes the relinked word and both indexes into `span`.
[[nodiscard]] EncodeOutcome encodeRelink(QByteArray& span, QStringView oldLinkText, double faceNumber,
                                         double hairNumber);

// The bytes that differ between two buffers of one length, so a change is written in one write.
struct ChangedRange
{
    qsizetype offset = 0;
    qsizetype length = 0;
};
std::optional<ChangedRange> changedRange(QByteArrayView before, QByteArrayView after);

} // namespace sb::player

/*
 * Checks how a player's span of bytes is decoded into shown fields, and how edited fields and
 * relinked face and hair numbers are written back. Most tests build a span, decode it, turn the
 * result into edits with editsOf, change some values, encode into the same span and look at the
 * bytes. Encoding is all or nothing: one refused value leaves the whole span as it was, while
 * checkPlayer and checkRelink list the refusals without writing.
 */
#include "format/byte_change.h"
#include "format/player_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "record_span.h"

using namespace sb::player;
using namespace sb::player::layout;
using sbtest::at;
using sbtest::put;

namespace {

PlayerFields decoded(const QByteArray& span)
{
    // EXPECT_TRUE is used because the ASSERT macros need a function that returns void. After a
    // failure the default fields let the calling test run on without reading an empty result.
    auto fields = decodePlayer(span);
    EXPECT_TRUE(fields.ok());
    return fields.ok() ? *fields : PlayerFields{};
}

// What the details view would hand back right after showing the record.
PlayerEdits editsOf(const PlayerFields& f)
{
    // The values are matched to the members of PlayerEdits by position. Several neighbours are
    // doubles, so two swapped entries would still compile and only show up as wrong bytes.
    return {f.name,        f.shirtName, double(f.positionCode), double(f.spacing),
            double(f.age), f.foot,      double(f.weight),       double(f.height)};
}

TEST(PlayerRecord, DecodesEachFieldByItsRule)
{
    QByteArray span = sbtest::filledSpan('\0');
    span.replace(inSpan(kNameAt), 4, "Luka");
    span.replace(inSpan(kShirtNameAt), 5, "LUKA\0", 5);
    // The identifier is a signed little-endian number of four bytes, so FE FF FF FF reads as -2.
    span.replace(inSpan(kIdentifierAt), 4, QByteArray("\xfe\xff\xff\xff", 4));
    // Age, height and spacing are stored with a bias: 40 - 17 shows age 23, 30 + 148 shows height
    // 178, and 0 + 1 shows spacing 1. Weight and position code are shown as stored.
    put(span, kAgeAt, 40);
    put(span, kHeightAt, 30);
    put(span, kWeightAt, 75);
    put(span, kSpacingAt, 0);
    put(span, kPositionAt, 178);
    put(span, kFootAt, 3);
    // Three little-endian words of two bytes: the link 1A D8 is 0xD81A, the face index FF FF is -1
    // and the hair index is 0. The numbers shown add a base to the index, so the face is -1 + 258
    // = 257 and the hair 0 + 3832 = 3832.
    span.replace(inSpan(kFaceLinkAt), 6, QByteArray("\x1a\xd8\xff\xff\x00\x00", 6));

    const PlayerFields f = decoded(span);
    EXPECT_EQ(f.name, "Luka");
    EXPECT_EQ(f.shirtName, "LUKA");
    EXPECT_EQ(f.id, -2);
    EXPECT_EQ(f.age, 23);
    EXPECT_EQ(f.height, 178);
    EXPECT_EQ(f.weight, 75);
    EXPECT_EQ(f.spacing, 1);
    EXPECT_EQ(f.positionCode, 178);
    EXPECT_EQ(f.foot, Foot::Left);
    EXPECT_EQ(f.faceLink, 0xD81A);
    EXPECT_EQ(f.faceIndex, -1);
    EXPECT_EQ(faceNumber(f.faceIndex), 257);
    EXPECT_EQ(hairNumber(f.hairIndex), 3832);
    EXPECT_EQ(linkText(f.faceLink), "D81A");

    // The limit of 99 applies to edits only; decoding shows a larger stored weight as it is.
    put(span, kWeightAt, 99);
    EXPECT_EQ(decoded(span).weight, 99);
    put(span, kWeightAt, 200);
    EXPECT_EQ(decoded(span).weight, 200);
}

TEST(PlayerRecord, FootShowsOnlyForStoredBytesUpTo17)
{
    // Up to 17 the lowest bit picks the foot: 0 and 16 are right, 3 and 17 are left. Byte 20 has
    // that bit clear too, yet shows no foot, and footByte still gives the raw value.
    const std::pair<int, std::optional<Foot>> cases[] = {
        {0, Foot::Right}, {3, Foot::Left},    {16, Foot::Right},
        {17, Foot::Left}, {18, std::nullopt}, {20, std::nullopt},
    };
    for (const auto& [byte, foot] : cases) {
        QByteArray span = sbtest::filledSpan('\0');
        put(span, kFootAt, byte);
        EXPECT_EQ(decoded(span).foot, foot) << "foot byte " << byte;
        EXPECT_EQ(decoded(span).footByte, byte);
    }
}

TEST(PlayerRecord, NamesFillTheirFieldWithZerosAndNothingPastIt)
{
    // The filler 0x55 is neither a letter written here nor zero, so a byte left unpadded or
    // written past a field shows.
    QByteArray span = sbtest::filledSpan('\x55');
    PlayerEdits edits = editsOf(decoded(span));
    edits.name = "Ana";
    edits.shirtName = QString::fromUtf8("Čo");
    ASSERT_TRUE(encodePlayer(span, edits).ok());

    EXPECT_EQ(span.mid(inSpan(kNameAt), kNameSize), QByteArray("Ana") + QByteArray(43, '\0'));
    // In the stored code page Č is the single byte C8, so two characters take two of the 16 bytes
    // and 14 zeros follow. Sizes count encoded bytes, not UTF-8 ones.
    EXPECT_EQ(span.mid(inSpan(kShirtNameAt), kShirtNameSize), QByteArray("\xc8o") + QByteArray(14, '\0'));
    EXPECT_EQ(at(span, 62), 0x55);
    EXPECT_EQ(at(span, 63), 0x55);

    // Names that fill their fields have no zero byte and read back whole.
    edits.name = QString(kNameSize, u'x');
    // With no zero to end the text, decoding has to stop at the size of the field, or the name
    // would run into the bytes after it.
    edits.shirtName = QString(kShirtNameSize, u'y');
    ASSERT_TRUE(encodePlayer(span, edits).ok());
    EXPECT_EQ(decoded(span).name, edits.name);
    EXPECT_EQ(decoded(span).shirtName, edits.shirtName);
    EXPECT_EQ(at(span, 62), 0x55);
}

TEST(PlayerRecord, NumbersAreRoundedHalfToEvenAfterTheFieldsRule)
{
    struct Case
    {
        // A pointer to the member, so that one loop can set whichever box the case names.
        double PlayerEdits::*box;
        double value;
        qint64 field;
        int byte;
    };
    // Rounding comes before the bias. Ages 23.5 and 24.5 both round to 24 and store 24 + 17 = 41;
    // adding 17 first would round 40.5 to 40 and 41.5 to 42. Weight -0.5 rounds to 0 and is
    // therefore accepted.
    const Case cases[] = {
        {&PlayerEdits::age, 24, kAgeAt, 41},
        // A half goes to the even neighbour of the age shown: 24 both times.
        {&PlayerEdits::age, 23.5, kAgeAt, 41},
        {&PlayerEdits::age, 24.5, kAgeAt, 41},
        {&PlayerEdits::spacing, 2.5, kSpacingAt, 1},
        {&PlayerEdits::age, -17, kAgeAt, 0},
        {&PlayerEdits::age, 238, kAgeAt, 255},
        {&PlayerEdits::spacing, 1, kSpacingAt, 0},
        {&PlayerEdits::spacing, 256, kSpacingAt, 255},
        {&PlayerEdits::weight, 80, kWeightAt, 80},
        {&PlayerEdits::weight, 99, kWeightAt, 99},
        {&PlayerEdits::weight, -0.5, kWeightAt, 0},
        {&PlayerEdits::height, 148, kHeightAt, 0},
        {&PlayerEdits::height, 403, kHeightAt, 255},
        {&PlayerEdits::height, 180.5, kHeightAt, 32},
        {&PlayerEdits::positionCode, 4, kPositionAt, 4},
        {&PlayerEdits::positionCode, 97, kPositionAt, 97},
        {&PlayerEdits::positionCode, 193, kPositionAt, 193},
    };
    for (const Case& c : cases) {
        // A span of zeros shows age -17, height 148, spacing 1 and weight 0, the lowest accepted
        // values, so the boxes a case leaves alone are not refused.
        QByteArray span = sbtest::filledSpan('\0');
        PlayerEdits edits = editsOf(decoded(span));
        edits.*c.box = c.value;
        ASSERT_TRUE(encodePlayer(span, edits).ok()) << c.value;
        EXPECT_EQ(at(span, c.field), c.byte) << "value " << c.value;
    }
}

TEST(PlayerRecord, FootWritesBitZeroOnlyAndOnlyWhenAFootIsGiven)
{
    // Only the lowest bit moves: 255 becomes 254 for right and 20 becomes 21 for left. Byte 20
    // shows no foot, and handing back no foot must keep it at 20.
    const std::tuple<int, std::optional<Foot>, int> cases[] = {
        {3, Foot::Right, 2},  {0, Foot::Left, 1},      {20, std::nullopt, 20},
        {20, Foot::Left, 21}, {255, Foot::Right, 254},
    };
    for (const auto& [before, foot, after] : cases) {
        QByteArray span = sbtest::filledSpan('\0');
        put(span, kFootAt, before);
        PlayerEdits edits = editsOf(decoded(span));
        edits.foot = foot;
        ASSERT_TRUE(encodePlayer(span, edits).ok());
        EXPECT_EQ(at(span, kFootAt), after) << "foot byte " << before;
    }
}

TEST(PlayerRecord, RefusedValuesNameTheBoxAndChangeNothing)
{
    struct Case
    {
        void (*edit)(PlayerEdits&);
        std::string_view box;
        const char* reason;
    };
    // The range is checked on the rounded number: age -17.5 becomes -18 and weight 99.5 becomes
    // 100, so both are refused. A zero character is refused because reading stops at the first
    // zero, which would cut "AB" off from "C".
    const Case cases[] = {
        {[](PlayerEdits& e) { e.age = 239.5; }, "age", "accepts ages from -17 to 238"},
        {[](PlayerEdits& e) { e.age = -17.5; }, "age", "accepts ages from -17 to 238"},
        {[](PlayerEdits& e) { e.age = -18; }, "age", "accepts ages from -17 to 238"},
        {[](PlayerEdits& e) { e.spacing = 0; }, "spacing", "accepts spacings from 1 to 256"},
        {[](PlayerEdits& e) { e.spacing = 257; }, "spacing", "accepts spacings from 1 to 256"},
        {[](PlayerEdits& e) { e.weight = 99.5; }, "weight", "accepts weights from 0 to 99"},
        {[](PlayerEdits& e) { e.weight = 256; }, "weight", "accepts weights from 0 to 99"},
        {[](PlayerEdits& e) { e.weight = INFINITY; }, "weight", "accepts weights from 0 to 99"},
        {[](PlayerEdits& e) { e.height = 147; }, "height", "accepts heights from 148 to 403"},
        {[](PlayerEdits& e) { e.height = 404; }, "height", "accepts heights from 148 to 403"},
        {[](PlayerEdits& e) { e.positionCode = -1; }, "position_code",
         "accepts the position codes a position shows: 0, 4, 8, 12, 32, 48, 50, 64"},
        {[](PlayerEdits& e) { e.positionCode = 200; }, "position_code", "a position shows"},
        {[](PlayerEdits& e) { e.name = QString(47, u'a'); }, "name", "accepts at most 46 characters"},
        {[](PlayerEdits& e) { e.shirtName = QStringLiteral("AB") + QChar(u'\0') + QStringLiteral("C"); },
         "shirt_name", "zero character"},
        {[](PlayerEdits& e) { e.shirtName = QString(17, u'a'); }, "shirt_name",
         "accepts at most 16 characters"},
        {[](PlayerEdits& e) { e.name = QString::fromUtf8("Snow☃"); }, "name", "Central European"},
        {[](PlayerEdits& e) { e.shirtName = QString::fromUtf8("Ø"); }, "shirt_name", "Central European"},
    };
    for (const Case& c : cases) {
        // Filler 0x21 shows age 16, height 181, spacing 34 and weight 33, all in range, and its
        // position code 33 is unchanged. So only the case's own edit can be refused.
        QByteArray span = sbtest::filledSpan('\x21');
        const QByteArray before = span;
        PlayerEdits edits = editsOf(decoded(span));
        // Valid changes elsewhere must not be written either.
        edits.name = "Changed";
        edits.age = 30;
        edits.foot = Foot::Left;
        // Runs after the valid changes because it may set the same box, such as the name or the
        // age, and its value has to win.
        c.edit(edits);
        const auto error = encodePlayer(span, edits);
        ASSERT_FALSE(error.ok()) << c.box;
        EXPECT_EQ(error.error().field, c.box);
        EXPECT_TRUE(error.error().reason.contains(QLatin1String(c.reason)))
            << error.error().reason.toStdString();
        EXPECT_EQ(span, before) << c.box;
    }
}

// One pass finds every refused value, in the order the fields are checked; the encoder gives the
// first of them and writes nothing.
TEST(PlayerRecord, TheChecksListEveryRefusedValue)
{
    const auto fieldsOf = [](const sb::FieldErrors& refused) {
        std::vector<std::string_view> fields;
        for (const sb::FieldError& error : refused)
            fields.push_back(error.field);
        return fields;
    };
    QByteArray span = sbtest::filledSpan('\x21');
    const QByteArray before = span;
    EXPECT_TRUE(checkPlayer(span, editsOf(decoded(span))).isEmpty());
    PlayerEdits edits = editsOf(decoded(span));
    // The edits are set in another order than the expected list, which shows that the order comes
    // from the check.
    edits.height = 404;
    edits.shirtName = QString(17, u'a');
    edits.age = -18;
    edits.name = QString::fromUtf8("Snow☃");
    const sb::FieldErrors refused = checkPlayer(span, edits);
    EXPECT_EQ(fieldsOf(refused), (std::vector<std::string_view>{"name", "shirt_name", "age", "height"}));
    const auto encoded = encodePlayer(span, edits);
    ASSERT_FALSE(encoded.ok());
    EXPECT_EQ(encoded.error().field, "name");
    EXPECT_EQ(encoded.error().reason, refused.front().reason);
    EXPECT_EQ(span, before);

    // 33026 - 258 and 36600 - 3832 both give 32768, one more than a signed index of two bytes can
    // hold.
    EXPECT_EQ(fieldsOf(checkRelink(span, 33026, 36600)), (std::vector<std::string_view>{"face", "hair"}));
    EXPECT_EQ(fieldsOf(checkRelink(span, 258, 36600)), (std::vector<std::string_view>{"hair"}));
    EXPECT_TRUE(checkRelink(span, 258, 3832).isEmpty());
}

TEST(PlayerRecord, WritingBackWhatWasShownChangesNoByte)
{
    // A fixed seed gives the same spans on each run, so the round named in a failure can be
    // repeated.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> letter('A', 'Z');
    std::uniform_int_distribution<int> length(0, kNameSize);
    for (int round = 0; round < 200; ++round) {
        // The other bytes stay random, so weights above 99, unlisted position codes and foot bytes
        // above 17 occur and must come back unchanged. The names cannot stay random: the encoder
        // pads with zeros and would wipe whatever followed the first zero.
        QByteArray span = sbtest::randomBytes(kSpanLength, random);
        // Names as the editor writes them: text, then zeros to the end of the field.
        for (const auto& [fieldAt, size] :
             {std::pair{kNameAt, kNameSize}, std::pair{kShirtNameAt, kShirtNameSize}}) {
            // The modulo keeps the length between 0 and the size of the field, so empty names and
            // names that fill the field can both occur.
            const int used = length(random) % (size + 1);
            for (int i = 0; i < size; ++i)
                put(span, fieldAt + i, i < used ? letter(random) : 0);
        }
        const QByteArray before = span;
        ASSERT_TRUE(encodePlayer(span, editsOf(decoded(span))).ok());
        ASSERT_EQ(span, before) << "round " << round;
    }
}

TEST(PlayerRecord, RelinkKeepsTheLowestDigitOfAFourDigitLinkWord)
{
    // The word becomes D81 followed by its own last hex digit: 1234 gives D814. A word with fewer
    // than four digits, such as 123, gets 0 instead.
    const std::pair<quint16, quint16> cases[] = {
        {0xD81A, 0xD81A}, {0x1234, 0xD814}, {0x0123, 0xD810}, {0x0000, 0xD810}, {0xFFFF, 0xD81F},
    };
    for (const auto& [before, after] : cases) {
        QByteArray span = sbtest::filledSpan('\0');
        span.replace(inSpan(kFaceLinkAt), 2, QByteArray(reinterpret_cast<const char*>(&before), 2));
        const PlayerFields f = decoded(span);
        ASSERT_TRUE(
            encodeRelink(span, linkText(f.faceLink), faceNumber(f.faceIndex), hairNumber(f.hairIndex)).ok());
        EXPECT_EQ(decoded(span).faceLink, after) << std::hex << before;
        // A second Relink writes the same word again.
        ASSERT_TRUE(encodeRelink(span, linkText(decoded(span).faceLink), 258, 3832).ok());
        EXPECT_EQ(decoded(span).faceLink, after);
    }
    // The text has no leading zeros, so 0x0123 arrives at the relink as three digits and loses its
    // last one.
    EXPECT_EQ(linkText(0), "0");
    EXPECT_EQ(linkText(0x123), "123");
    EXPECT_EQ(relinkedText(u"123"), "D810");
}

TEST(PlayerRecord, RelinkWritesBothIndexesAndNothingElse)
{
    QByteArray span = sbtest::filledSpan('\x33');
    const QByteArray before = span;
    ASSERT_TRUE(encodeRelink(span, u"D81A", 300, 3874).ok());
    EXPECT_EQ(decoded(span).faceIndex, 42);
    EXPECT_EQ(decoded(span).hairIndex, 42);
    // The link word and the two indexes lie side by side; no byte outside them is written.
    const sb::ByteChanges changed = sb::changedBytes(before, span);
    ASSERT_FALSE(changed.isEmpty());
    // The bytes written are 1A D8 2A 00 2A 00. None of them equals the filler 33, so the
    // difference has to start at the link word and end exactly six bytes later.
    EXPECT_EQ(changed.first().offset, inSpan(kFaceLinkAt));
    EXPECT_EQ(changed.last().offset + changed.last().bytes.size(), inSpan(kFaceLinkAt) + 6);

    // The lowest face number and the highest hair number: 0 - 258 = -258, and 36599 - 3832 = 32767
    // is the largest index that fits.
    ASSERT_TRUE(encodeRelink(span, u"D81A", 0, 36599).ok());
    EXPECT_EQ(decoded(span).faceIndex, -258);
    EXPECT_EQ(decoded(span).hairIndex, 32767);
}

TEST(PlayerRecord, RelinkRefusesNumbersWhoseIndexDoesNotFit)
{
    // Face -0.6 rounds to -1 and so falls below the range. None of the refused numbers equals the
    // one stored in the span, which would have been accepted.
    const std::tuple<double, double, std::string_view, const char*> cases[] = {
        {33026, 3832, "face", "accepts face numbers from 0 to 33025"},
        {-1, 3832, "face", "accepts face numbers from 0 to 33025"},
        {-0.6, 3832, "face", "accepts face numbers from 0 to 33025"},
        {258, 36600, "hair", "accepts hair numbers from 0 to 36599"},
        {258, -1, "hair", "accepts hair numbers from 0 to 36599"},
    };
    for (const auto& [face, hair, box, reason] : cases) {
        QByteArray span = sbtest::filledSpan('\x33');
        const QByteArray before = span;
        const auto error = encodeRelink(span, u"1234", face, hair);
        ASSERT_FALSE(error.ok());
        EXPECT_EQ(error.error().field, box);
        EXPECT_EQ(error.error().reason, QLatin1String(reason));
        EXPECT_EQ(span, before);
    }
}

// A stored value no box could give (a weight above 99, a code no position shows, a negative file
// number) is written back as it is while its box shows it; a changed value must lie in the range.
TEST(PlayerRecord, StoredValuesOutsideTheRangesAreKeptUntilChanged)
{
    QByteArray span = sbtest::filledSpan('\0');
    put(span, kWeightAt, 150);
    put(span, kPositionAt, 200);
    // The index is written low byte first: -300 is FED4, so D4 goes here and FE into the next
    // byte. The shift keeps the sign.
    put(span, kFaceIndexAt, quint8(-300)); // face number -42
    put(span, kFaceIndexAt + 1, quint8(-300 >> 8));
    put(span, kHairIndexAt, quint8(-4000)); // hair number -168
    put(span, kHairIndexAt + 1, quint8(-4000 >> 8));
    const QByteArray before = span;
    const PlayerFields f = decoded(span);
    ASSERT_EQ(f.weight, 150);
    ASSERT_EQ(faceNumber(f.faceIndex), -42);
    ASSERT_EQ(hairNumber(f.hairIndex), -168);

    PlayerEdits edits = editsOf(f);
    edits.age = 30;
    ASSERT_TRUE(encodePlayer(span, edits).ok());
    EXPECT_EQ(at(span, kWeightAt), 150);
    EXPECT_EQ(at(span, kPositionAt), 200);
    ASSERT_TRUE(encodeRelink(span, linkText(f.faceLink), -42, -168).ok());
    EXPECT_EQ(decoded(span).faceIndex, -300);
    EXPECT_EQ(decoded(span).hairIndex, -4000);

    // Starts again from the first bytes, because the edit above wrote the age and the relink
    // rewrote the link word.
    span = before;
    edits = editsOf(f);
    edits.weight = 151;
    edits.positionCode = 201;
    const std::vector<std::string_view> refused{"position_code", "weight"};
    std::vector<std::string_view> fields;
    for (const sb::FieldError& error : checkPlayer(span, edits))
        fields.push_back(error.field);
    EXPECT_EQ(fields, refused);
    // Face -41 is closer to the range than the stored -42 but is a change, so it is refused; hair
    // -168 is still the stored value and passes.
    EXPECT_EQ(checkRelink(span, -41, -168).size(), 1);
    EXPECT_FALSE(encodeRelink(span, linkText(f.faceLink), -42, -167).ok());
    EXPECT_EQ(span, before);

    // A stored value outside the range does not block a valid new one: 80 replaces 150 and code 48
    // replaces 200.
    edits.weight = 80;
    edits.positionCode = 48;
    ASSERT_TRUE(encodePlayer(span, edits).ok());
    EXPECT_EQ(at(span, kWeightAt), 80);
    EXPECT_EQ(at(span, kPositionAt), 48);
}

TEST(PlayerRecord, AShortSpanIsAnErrorNotARead)
{
    // One byte too few, so each call must check the length before it reaches a field. The last
    // line confirms that the refused writes left the zeros alone.
    QByteArray span(kSpanLength - 1, '\0');
    EXPECT_FALSE(decodePlayer(span).ok());
    EXPECT_FALSE(encodePlayer(span, {}).ok());
    EXPECT_FALSE(encodeRelink(span, u"0", 258, 3832).ok());
    EXPECT_EQ(span, QByteArray(kSpanLength - 1, '\0'));
}

} // namespace

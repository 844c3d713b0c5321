/*
 * Pins the exact wording of a list of field changes. The player cases edit a copy of one small
 * record and hand both byte spans to playerChanges; the team cases take their changes from
 * renameChanges or from a RosterEdit's fieldChanges; one case builds its list by hand. Each list
 * then goes through changeText and is compared with the full expected text, so order, separators
 * and quoting are checked together.
 */
#include "format/player_changes.h"
#include "format/player_record.h"
#include "format/roster_edit.h"
#include "format/team_table.h"
#include "wording/change_text.h"

#include <gtest/gtest.h>

#include <functional>

#include "record_span.h"

using namespace sb;
using namespace sb::player;
using namespace sb::player::layout;
using sbtest::put;

namespace {

// A record with a name, an age and the position SMF; the rest zeros.
QByteArray baseSpan()
{
    QByteArray span = sbtest::filledSpan('\0');
    // Four bytes replace four, so the span keeps its length and the later offsets stay valid.
    span.replace(inSpan(kNameAt), 4, "Bale");
    // The stored age is 17 above the shown one: 40 is age 23, and 41 is 24.
    put(span, kAgeAt, 40);
    // 129 and 128 both show as SMF, so the case that moves between them expects the bare codes.
    put(span, kPositionAt, 129);
    // The low seven bits hold the rating and the top bit a flag: 65 is Attack 65 with GK off, 128
    // + 70 is 70 with GK on.
    put(span, kFirstAbilityAt, 65);
    return span;
}

FieldChanges playerEdit(const std::function<void(QByteArray&)>& edit)
{
    const QByteArray before = baseSpan();
    QByteArray after = before;
    edit(after);
    return playerChanges(before, after);
}

QByteArray renamed(QByteArray span, const QByteArray& name)
{
    // The zero padding clears the rest of an earlier name. leftJustified does not shorten, so a
    // name over kNameSize bytes would lengthen the span and shift the fields after it.
    span.replace(inSpan(kNameAt), kNameSize, name.leftJustified(kNameSize, '\0'));
    return span;
}

TEST(ChangeText, WordsEachKindOfChangeOneWay)
{
    using V = ChangeValue;
    team::RosterEdit removal;
    removal.kind = team::RosterEdit::Kind::Remove;
    removal.slot = 4;
    team::RosterEdit transfer;
    transfer.kind = team::RosterEdit::Kind::Transfer;
    transfer.slot = 4;
    transfer.shirtNumber = 1;
    team::RosterEdit number;
    number.kind = team::RosterEdit::Kind::Number;
    number.oldShirtNumber = 9;
    number.shirtNumber = 12;

    const struct
    {
        const char* what;
        FieldChanges changes;
        const char* text;
    } cases[] = {
        {"nothing", {}, ""},
        {"a number", playerEdit([](QByteArray& s) { put(s, kAgeAt, 41); }), "Age 23 → 24"},
        {"a name keeps the blank at its end visible",
         playerEdit([](QByteArray& s) { s = renamed(s, "Bale "); }), "Player Name \"Bale\" → \"Bale \""},
        {"a name shows a control character by its picture",
         playerEdit([](QByteArray& s) { s = renamed(s, "Ba\nle"); }), "Player Name \"Bale\" → \"Ba␊le\""},
        {"a position as its entry", playerEdit([](QByteArray& s) { put(s, kPositionAt, 192); }),
         "Position SMF → CF"},
        {"two codes of one entry as the codes", playerEdit([](QByteArray& s) { put(s, kPositionAt, 128); }),
         "Position 129 → 128"},
        {"a code no entry shows", playerEdit([](QByteArray& s) { put(s, kPositionAt, 1); }),
         "Position SMF → 1"},
        {"the foot", playerEdit([](QByteArray& s) { put(s, kFootAt, 1); }), "Foot Right → Left"},
        {"a rating and the flag in its byte",
         playerEdit([](QByteArray& s) { put(s, kFirstAbilityAt, 128 + 70); }), "Attack 65 → 70, GK off → on"},
        {"a flag stored twice, once", playerEdit([](QByteArray& s) {
             put(s, kSpecialAt, 128);
             put(s, kAbilityBytes[kOneOnOneStopperAbility].at, 128);
         }),
         "1-On-1 Stopper off → on"},
        {"face, hair and link", playerEdit([](QByteArray& s) {
             // Index 0 stands for face 258 and hair 3832, so 2 gives 260 and 1 gives 3833. The
             // link is worded in hexadecimal.
             put(s, kFaceIndexAt, 2);
             put(s, kHairIndexAt, 1);
             put(s, kFaceLinkAt, 0x1A);
         }),
         "Face 258 → 260, Hair 3832 → 3833, Face link 0 → 1A"},
        {"a rename", team::renameChanges("Wales", "WAL", "Wales ", "WAL"),
         "Team Name \"Wales\" → \"Wales \""},
        {"a short name to nothing", team::renameChanges("Wales", "WAL", "Wales", ""),
         "Short Name \"WAL\" → \"\""},
        {"a shirt number", number.fieldChanges(), "Number 9 → 12"},
        {"a removal", removal.fieldChanges(), "Slot 4 → none"},
        {"a transfer in", transfer.fieldChanges(), "Slot none → 4, Number none → 1"},
        {"a typed value", {{kSpacingField, V::number(1), V::number(2)}}, "Spacing 1 → 2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(changeText(c.changes), QString::fromUtf8(c.text)) << c.what;
}

} // namespace

/*
 * Turns a field's name into the caption of its box by searching the captions listed here, then the
 * ability and special-bit tables, then two single check boxes; the first exact match wins.
 */
#include "documents/field_captions.h"

#include "format/ability_block.h"
#include "format/ability_table.h"
#include "format/player_record.h"
#include "format/roster_table.h"
#include "format/table_text.h"
#include "format/team_table.h"

#include <array>
#include <utility>

namespace sb {

namespace {

using namespace sb::player;

// The boxes of the details view and the face frame, captioned as their labels read.
constexpr std::array<std::pair<std::string_view, std::string_view>, 13> kRecordCaptions = {{
    {kNameBox, "Player Name"},
    {kShirtNameBox, "Name on shirt"},
    {kPositionCodeBox, "Position"},
    {kSpacingBox, "Spacing"},
    {kAgeBox, "Age"},
    {kWeightBox, "Weight"},
    {kHeightBox, "Height"},
    {kFaceBox, "Face"},
    {kHairBox, "Hair"},
    {kSpecialSumBox, "Special-ability sum"},
    {team::kShirtNumberField, "Number"},
    {team::kTeamNameField, "Team Name"},
    {team::kShortNameField, "Short Name"},
}};

} // namespace

// Never fails: kHeightBox gives "Height" from the first table, and a name found nowhere falls
// through to the last line.
QString fieldCaption(std::string_view field)
{
    for (const auto& [name, caption] : kRecordCaptions)
        if (name == field)
            return tableText(caption);
    // One entry answers to two names, its box and its flag, each with its own caption.
    for (const AbilityByte& ability : kAbilityBytes) {
        if (ability.box == field)
            return tableText(ability.caption);
        if (ability.flag.name == field)
            return tableText(ability.flag.caption);
    }
    for (const SpecialBit& bit : kSpecialBits)
        if (bit.box.name == field)
            return tableText(bit.box.caption);
    for (const CheckBoxInfo& info : {kLongThrowBox, kPenaltiesBox})
        if (info.name == field)
            return tableText(info.caption);
    // An unlisted field shows its bare name, so a message still says which field it means.
    return tableText(field);
}

} // namespace sb

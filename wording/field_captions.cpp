/*
 * Turns the names that format code uses into the words the user sees. A field key is searched for
 * among the record captions, then the ratings, then the flags by way of flagOfKey, and stands for
 * itself when none has it. The rating and flag tables follow the order of kAbilityBytes and of
 * Flag, which is checked while compiling, and the flag lookup relies on that by indexing its table
 * instead of searching it.
 */
#include "wording/field_captions.h"

#include "format/ability_block.h"
#include "format/ability_table.h"
#include "format/player_changes.h"
#include "format/player_record.h"
#include "format/roster_table.h"
#include "format/table_text.h"
#include "format/team_table.h"

#include <array>
#include <utility>

namespace sb {

namespace {

using namespace sb::player;

using Caption = std::pair<std::string_view, std::string_view>;

// The boxes of the details view and the face frame, captioned as their labels read.
constexpr std::array<Caption, 16> kRecordCaptions = {{
    {kNameField, "Player Name"},
    {kShirtNameField, "Name on shirt"},
    {kPositionCodeField, "Position"},
    {kFootField, "Foot"},
    {kSpacingField, "Spacing"},
    {kAgeField, "Age"},
    {kWeightField, "Weight"},
    {kHeightField, "Height"},
    {kFaceField, "Face"},
    {kHairField, "Hair"},
    {kFaceLinkField, "Face link"},
    {kSpecialSumField, "Special-ability sum"},
    {team::kShirtNumberField, "Number"},
    {team::kRosterSlotField, "Slot"},
    {team::kTeamNameField, "Team Name"},
    {team::kShortNameField, "Short Name"},
}};

// The ratings, as the ability panel's labels read.
constexpr std::array<Caption, layout::kAbilityCount> kRatingCaptions = {{
    {"attack", "Attack"},
    {"defence", "Defence"},
    {"balance", "Balance"},
    {"stamina", "Stamina"},
    {"top_speed", "Speed"},
    {"acceleration", "Acceleration"},
    {"response", "Response"},
    {"agility", "Agility"},
    {"dribble_accuracy", "Dribble Accuracy"},
    {"dribble_speed", "Dribble Speed"},
    {"short_pass_accuracy", "Short Pass Accur"},
    {"short_pass_speed", "Short Pass Speed"},
    {"long_pass_accuracy", "Long Pass Accur"},
    {"long_pass_speed", "Long Pass Speed"},
    {"shot_accuracy", "Shot Accuracy"},
    {"shot_power", "Shot Power"},
    {"shot_technique", "Shot Technique"},
    {"free_kick_accuracy", "Free Kick Accur"},
    {"swerve", "Curving / Swerve"},
    {"heading", "Heading"},
    {"jump", "Jump"},
    {"technique", "Technique"},
    {"aggression", "Aggression"},
    {"team_work", "Team Work"},
    {"mentality", "Mentality"},
    {"goalkeeper_skills", "Goalkeeper Skills"},
}};

// The registered positions and special abilities, as their check boxes and the position combo
// read.
constexpr std::array<std::pair<Flag, std::string_view>, kFlagCount> kFlagCaptions = {{
    {Flag::Goalkeeper, "GK"},
    {Flag::Sweeper, "SWP"},
    {Flag::CentreBack, "CB"},
    {Flag::SideBack, "SB"},
    {Flag::WingBack, "WB"},
    {Flag::DefensiveMidfielder, "DMF"},
    {Flag::CentreMidfielder, "CMF"},
    {Flag::SideMidfielder, "SMF"},
    {Flag::AttackingMidfielder, "AMF"},
    {Flag::WingForward, "WF"},
    {Flag::SecondStriker, "SS"},
    {Flag::CentreForward, "CF"},
    {Flag::Dribbling, "Dribbling"},
    {Flag::TacticalDribble, "Tactical dribble"},
    {Flag::Positioning, "Positioning"},
    {Flag::Reaction, "Reaction"},
    {Flag::Playmaking, "Playmaking"},
    {Flag::Passing, "Passing"},
    {Flag::Scoring, "Scoring"},
    {Flag::OneOnOneScoring, "1-1 Scoring"},
    {Flag::PostPlayer, "Post Player"},
    {Flag::Lines, "Lines"},
    {Flag::MiddleShooting, "Middle Shooting"},
    {Flag::Side, "Side"},
    {Flag::Centre, "Centre"},
    {Flag::Penalties, "Penalties"},
    {Flag::OneTouchPass, "1-Touch Pass"},
    {Flag::Outside, "Outside"},
    {Flag::Marking, "Marking"},
    {Flag::Sliding, "Sliding"},
    {Flag::Covering, "Covering"},
    {Flag::DefenceLineControl, "D-Line Control"},
    {Flag::PenaltyStopper, "Penalty Stopper"},
    {Flag::OneOnOneStopper, "1-On-1 Stopper"},
    {Flag::LongThrow, "Long Throw"},
}};

// Every rating and every flag has its caption.
constexpr bool everyAbilityFieldCaptioned()
{
    // Position counts here, not just presence: row i must carry the key of kAbilityBytes[i]. A row
    // left out of the table leaves an empty key at its end, which matches no named rating.
    for (std::size_t i = 0; i < kAbilityBytes.size(); ++i)
        if (kRatingCaptions[i].first != kAbilityBytes[i].key)
            return false;
    // Row i must hold Flag(i), so Goalkeeper has to be value 0 and Sweeper value 1. A missing row
    // would be filled with Flag(0) and fail here.
    for (std::size_t i = 0; i < kFlagCount; ++i)
        if (kFlagCaptions[i].first != Flag(i))
            return false;
    return true;
}
// A rating or flag added or moved without its caption stops the build. The record captions are
// outside this check: a key missing there reaches the end of fieldCaption.
static_assert(everyAbilityFieldCaptioned());

} // namespace

QString fieldCaption(std::string_view field)
{
    // The first match wins, so a record caption would take precedence over a rating or flag with
    // the same key.
    for (const auto& [name, caption] : kRecordCaptions)
        if (name == field)
            return tableText(caption);
    for (const auto& [name, caption] : kRatingCaptions)
        if (name == field)
            return tableText(caption);
    if (const auto flag = flagOfKey(field))
        return fieldCaption(*flag);
    // An unknown key becomes its own caption, so a message can still name the field.
    return tableText(field);
}

QString fieldCaption(Flag flag)
{
    // The flag's value is the row number: Sweeper is 1 and reads "SWP". The index is not checked,
    // so the flag must be below kFlagCount.
    return tableText(kFlagCaptions[std::size_t(flag)].second);
}

QString teamCodePageCaption(CodePage page)
{
    // Without a default case, compiler warnings can point out a code page added to the enum but
    // not here.
    switch (page) {
    case CodePage::Ansi:
        return QStringLiteral("The system's code page (%1)").arg(ansiCodePage());
    case CodePage::Western:
        return QStringLiteral("Western European (Windows-1252)");
    case CodePage::CentralEuropean:
        return QStringLiteral("Central European (Windows-1250)");
    }
    // Reached only by a value outside the three cases; the caller then gets a null string.
    return {};
}

} // namespace sb

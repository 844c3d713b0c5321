/*
 * Looks up the player sheet's fixed words in two tables, by an ability's place and by a flag's
 * number. The tables' sizes come from the layout's counts: an entry too many does not compile, but
 * one too few leaves an empty word at the end.
 */
#include "sheets/sheet_words.h"

#include "format/table_text.h"

#include <array>
#include <string_view>

namespace sb::player {

namespace {

// In the order of kAbilityBytes.
constexpr std::array<std::string_view, layout::kAbilityCount> kRatingHeaders = {
    "Attack",
    "Defence",
    "Balance",
    "Stamina",
    "Speed",
    "Acceleration",
    "Response",
    "Agility",
    "Dribble Accuracy",
    "Dribble Speed",
    "Short Pass Accur",
    "Short Pass Speed",
    "Long Pass Accur",
    "Long Pass Speed",
    "Shot Accuracy",
    "Shot Power",
    "Shot Technique",
    "Free Kick Accur",
    "Curving / Swerve",
    "Heading",
    "Jump",
    "Technique",
    "Aggression",
    "Team Work",
    "Mentality",
    "Goalkeeper Skills",
};

// By flag.
constexpr std::array<std::string_view, kFlagCount> kFlagWords = {
    "GK",
    "SWP",
    "CB",
    "SB",
    "WB",
    "DMF",
    "CMF",
    "SMF",
    "AMF",
    "WF",
    "SS",
    "CF",
    "Dribbling",
    "Tactical dribble",
    "Positioning",
    "Reaction",
    "Playmaking",
    "Passing",
    "Scoring",
    "1-1 Scoring",
    "Post Player",
    "Lines",
    "Middle Shooting",
    "Side",
    "Centre",
    "Penalties",
    "1-Touch Pass",
    "Outside",
    "Marking",
    "Sliding",
    "Covering",
    "D-Line Control",
    "Penalty Stopper",
    "1-On-1 Stopper",
    "Long Throw",
};

} // namespace

// The index is not checked and must be below kAbilityCount: 0 gives "Attack", 25 "Goalkeeper
// Skills".
QString ratingColumnHeader(std::size_t ability)
{
    return tableText(kRatingHeaders[ability]);
}

QString flagWord(Flag flag)
{
    // The enum's value is the place in the table, 12 being "Dribbling", so the two orders must
    // change together.
    return tableText(kFlagWords[std::size_t(flag)]);
}

} // namespace sb::player

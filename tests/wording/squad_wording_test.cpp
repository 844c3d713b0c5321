#include "wording/squad_wording.h"

#include <gtest/gtest.h>

namespace {

// A name is the user's text: a "%2" in it stays as typed, whatever the line puts after it.
TEST(SquadWording, ATeamNameKeepsAPlaceMarkerOfItsOwn)
{
    const sb::team::RosterNaming naming;
    EXPECT_EQ(sb::team::namedTeam(QStringLiteral("Club 100%2"), 7, naming),
              QStringLiteral("Club 100%2 (team ID 7)"));
    EXPECT_EQ(sb::team::namedTeam(QStringLiteral("%1 United"), 12, naming),
              QStringLiteral("%1 United (team ID 12)"));
}

} // namespace

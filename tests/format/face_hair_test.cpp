#include "format/face_hair.h"

#include <gtest/gtest.h>

namespace {

struct FaceCase
{
    const char* face;
    std::optional<const char*> hair; // none: the hair box is left as it is
};

TEST(FaceHair, TheFaceBoxGivesTheHairOfItsFaceFile)
{
    const FaceCase cases[] = {
        {"258", "3832"},                           // the first face file and its hair
        {"0", "3574"},          {" 300 ", "3874"}, // blanks at the ends are dropped
        {"-10", "3564"},        {"1e3", "4574"},         {"1.5", "3575.5"},
        {"", std::nullopt},     {"12a", std::nullopt},   {"2 5", std::nullopt},
        {"12,5", std::nullopt}, {"1e999", std::nullopt}, // too large to be a number the hair can follow
    };
    for (const FaceCase& c : cases) {
        const auto hair = sb::player::hairTextForFace(QString::fromLatin1(c.face));
        ASSERT_EQ(hair.has_value(), c.hair.has_value()) << c.face;
        if (hair) {
            EXPECT_EQ(*hair, QString::fromLatin1(*c.hair)) << c.face;
        }
    }
}

} // namespace

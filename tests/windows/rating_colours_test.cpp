/*
 * Checks that the rating boxes of the ability panel take their background from the number they
 * hold. Each test builds a panel, finds its boxes by object name, fills them by code, by key
 * presses or by showing decoded abilities, and then reads the colour back from the palette. The
 * expected colours are written out here, so a changed shade fails as well as a moved bound.
 */
#include "windows/ability_panel.h"
#include "windows/rating_colours.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>

using namespace sb::player;

namespace {

const QColor kWhite(255, 255, 255);
const QColor kGreen(0, 192, 0);
const QColor kYellow(255, 255, 0);
const QColor kOrange(255, 128, 0);
const QColor kRed(255, 0, 0);

QColor background(const QLineEdit* box)
{
    // Base is the palette role a line edit fills its text area with.
    return box->palette().color(QPalette::Base);
}

struct Case
{
    const char* text;
    QColor colour;
};
// Green starts at exactly 70, so 69.999 is still white, while the later colours start just above
// 79, 89 and 94: 79.5 is yellow, 89.01 orange and 94.5 red. Text is read as far as it forms a
// number, so " 85x" counts as 85 and "9.5e1" as 95; with no number the box is white.
const Case kBounds[] = {
    {"0", kWhite},   {"69", kWhite},    {"69.5", kWhite}, {"69.999", kWhite}, {"70", kGreen},
    {"79", kGreen},  {"79.5", kYellow}, {"80", kYellow},  {"89", kYellow},    {"89.01", kOrange},
    {"90", kOrange}, {"94", kOrange},   {"94.5", kRed},   {"95", kRed},       {"99", kRed},
    {"300", kRed},   {"-5", kWhite},    {"abc", kWhite},  {"", kWhite},       {" 85x", kYellow},
    {"9.5e1", kRed},
};

TEST(RatingColours, EveryBoundOfTheScaleSetByCode)
{
    sb::AbilityPanel panel;
    auto* box = panel.findChild<QLineEdit*>("stamina");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(background(box), kWhite) << "before any text";
    for (const Case& c : kBounds) {
        box->setText(c.text);
        EXPECT_EQ(background(box), c.colour) << '"' << c.text << '"';
    }
}

TEST(RatingColours, TypingRecoloursAtEveryKey)
{
    sb::AbilityPanel panel;
    panel.show();
    auto* box = panel.findChild<QLineEdit*>("attack");
    const Case steps[] = {{"9", kWhite}, {"95", kRed}, {"95.", kRed}};
    for (const Case& step : steps) {
        // Only the last character of each step is typed, so every step must extend the one before
        // it by one character.
        QTest::keyClick(box, step.text[std::strlen(step.text) - 1]);
        EXPECT_EQ(box->text(), step.text);
        EXPECT_EQ(background(box), step.colour) << step.text;
    }
    // Two deletions turn "95." into "9"; the third, below, empties the box before "70" is typed.
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(background(box), kWhite);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, "70");
    EXPECT_EQ(background(box), kGreen);
}

TEST(RatingColours, EveryRatingBoxFollowsTheScale)
{
    sb::AbilityPanel panel;
    for (const std::string_view name : sb::player::kRatingBoxNames) {
        auto* box = panel.findChild<QLineEdit*>(QString::fromLatin1(name.data(), name.size()));
        ASSERT_NE(box, nullptr) << name;
        // Ending on "x" after three coloured values shows that a box also returns to white.
        for (const Case& c : {Case{"95", kRed}, Case{"70", kGreen}, Case{"85", kYellow}, Case{"x", kWhite}}) {
            box->setText(c.text);
            EXPECT_EQ(background(box), c.colour) << name << " " << c.text;
        }
    }
}

TEST(RatingColours, ShowingAPlayerColoursTheBoxes)
{
    QByteArray span(sb::player::layout::kSpanLength, '\0');
    span[sb::player::layout::inSpan(kAbilityBytes[0].at)] = char(90);
    // The top bit is a flag and not part of the rating: 203 has to colour as 75, green, where 203
    // itself would be red.
    span[sb::player::layout::inSpan(kAbilityBytes[9].at)] = char(128 + 75); // flagged 75
    sb::AbilityPanel panel;
    panel.showAbilities(sb::player::decodeAbilities(span).value());
    EXPECT_EQ(background(panel.findChild<QLineEdit*>("attack")), kOrange);
    EXPECT_EQ(background(panel.findChild<QLineEdit*>("dribblespeed")), kGreen);
    EXPECT_EQ(background(panel.findChild<QLineEdit*>("defence")), kWhite);
}

} // namespace

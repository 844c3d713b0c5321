/*
 * Runs the ability panel against a player file on disk: a record is shown, boxes are edited, Apply
 * is clicked or writeAbilities called, and the file's bytes are compared. A rating and a flag
 * share one byte, the flag adding 128 to the rating, so many cases turn on how the two are split
 * and joined again. A write is all or nothing: one refused box keeps every other edit out of the
 * file too. The refusal comes back as an error from writeAbilities, and through the failed signal
 * when the button is used.
 */
#include "panel_on_disk.h"

#include "windows/number_box_mark.h"

#include <QSignalSpy>

#include <functional>

using namespace sbtest;

namespace {

TEST_F(PanelOnDisk, ShowingThenApplyingLeavesTheFileByteIdentical)
{
    std::mt19937 random(2024);
    for (int round = 0; round < 20; ++round) {
        // The span has to be consistent: where the "Long Pass Speed" flag and the special byte
        // disagree about Check25, Apply brings them into line and the file would differ.
        showRecord(consistentSpan(random));
        const QByteArray before = fileNow();
        button("Command4")->click();
        ASSERT_EQ(fileNow(), before) << "round " << round;
    }
}

TEST_F(PanelOnDisk, ShowsRatingsAndFlagsOfTheRecord)
{
    QByteArray span = sbtest::filledSpan('\0');
    put(span, kAbilityBytes[3].at, 208);  // Stamina 80 with "SB"
    put(span, kAbilityBytes[0].at, 99);   // Attack 99, no "GK"
    put(span, kAbilityBytes[25].at, 227); // Goalkeeper Skills 99 with "Middle Shooting"
    put(span, kAbilityBytes[23].at, 128); // Team Work 0 with "Side"
    // 133 is 128 + 5, so the flag is set and Check35 shows checked.
    put(span, kLongThrowAt, 133);
    // 21 is 1 + 4 + 16, which ticks Check28, Check30 and Check32 and no other weighted box.
    put(span, kSpecialAt, 21);
    showRecord(span);

    EXPECT_EQ(box("stamina")->text(), "80");
    EXPECT_TRUE(check("Check4")->isChecked());
    EXPECT_EQ(box("attack")->text(), "99");
    EXPECT_FALSE(check("Check1")->isChecked());
    EXPECT_EQ(box("gkskill")->text(), "99");
    EXPECT_TRUE(check("Check14")->isChecked());
    EXPECT_EQ(box("teamwork")->text(), "0");
    EXPECT_TRUE(check("Check13")->isChecked());
    EXPECT_TRUE(check("Check35")->isChecked());
    for (const char* name : {"Check28", "Check30", "Check32"})
        EXPECT_TRUE(check(name)->isChecked()) << name;
    for (const char* name : {"Check29", "Check31", "Check33", "Check34", "Check25"})
        EXPECT_FALSE(check(name)->isChecked()) << name;
    EXPECT_EQ(panel.specialSum(), 21);

    // A second player replaces every box: what the first one had checked is gone.
    QByteArray next = sbtest::filledSpan('\x05');
    // A 5 elsewhere is a plain rating without a flag, but in the special byte it would be 4 + 1
    // and tick Check30 and Check28, so that byte is cleared.
    put(next, kSpecialAt, 0);
    showRecord(next);
    for (int number = 1; number <= kCheckBoxCount; ++number)
        EXPECT_FALSE(check("Check" + std::to_string(number))->isChecked()) << number;
    EXPECT_EQ(box("stamina")->text(), "5");
    EXPECT_EQ(panel.specialSum(), 0);
}

TEST_F(PanelOnDisk, TypedRatingsAreReadStrictlyAndRoundedHalfToEven)
{
    struct Case
    {
        QString typed;
        bool flag;
        std::optional<int> byte; // none: refused, the byte stays
    };
    // The byte is the rounded rating, plus 128 with the flag: "75" flagged gives 203. Halves go to
    // the even neighbour, so 12.5 gives 12 and 13.5 gives 14. A leading space and an exponent are
    // accepted; an empty box, a comma, an inner space or trailing letters are not.
    const Case cases[] = {
        {"12.5", false, 12}, {"13.5", false, 14}, {" 40", false, 40}, {"99", false, 99},
        {"99", true, 227},   {"0", true, 128},    {"75", true, 203},  {"1e1", false, 10},
        {"", false, {}},     {"", true, {}},      {"abc", false, {}}, {"12abc", false, {}},
        {"x", true, {}},     {"7 5", false, {}},  {"7,5", false, {}}, {"8O", false, {}},
    };
    showRecord(sbtest::filledSpan('\0'));
    for (const Case& c : cases) {
        SCOPED_TRACE('"' + c.typed.toStdString() + '"');
        // Each case starts from a stored 33 without the flag, so a refused text can be recognised
        // by the byte still being 33.
        type("stamina", QStringLiteral("33"));
        setBox("Check4", false);
        ASSERT_TRUE(panel.writeAbilities().ok());
        type("stamina", c.typed);
        setBox("Check4", c.flag);
        const auto written = panel.writeAbilities();
        ASSERT_EQ(written.ok(), c.byte.has_value());
        EXPECT_EQ(at(record(), kAbilityBytes[3].at), c.byte.value_or(33));
        // The mark on the box must agree with the outcome: set when the text was refused, absent
        // when it was written.
        EXPECT_EQ(sb::isBoxMarked(box("stamina")), !c.byte);
        if (!c.byte) {
            EXPECT_TRUE(written.error().startsWith(QStringLiteral(
                "Apply Abilities: the box \"Stamina\" accepts only a number: digits with an optional sign")))
                << written.error().toStdString();
            EXPECT_TRUE(written.error().contains(QStringLiteral("it holds \"%1\"").arg(c.typed)));
        }
    }
}

TEST_F(PanelOnDisk, ARefusedBoxWritesNothingAndTheMessageNamesIt)
{
    struct Case
    {
        std::size_t ability;
        QString typed;
        bool flagged;
        const char* accepts;
    };
    // The range is checked after rounding: 99.5 goes to the even 100 and -0.6 to -1, both outside
    // 0 to 99. A set flag does not widen the range, although 128 would fit into a byte.
    const Case cases[] = {
        {3, "300", false, "0 to 99"},   // Stamina
        {0, "-1", false, "0 to 99"},    // Attack
        {23, "99.5", false, "0 to 99"}, // Team Work: 100 after rounding
        // The same range whatever the flag.
        {25, "128", true, "accepts ratings from 0 to 99;"}, // Goalkeeper Skills
        {9, "-0.6", true, "accepts ratings from 0 to 99;"}, // Dribble Speed: -1 after rounding
        {3, "100", true, "accepts ratings from 0 to 99;"},
    };
    std::mt19937 random(11);
    for (const Case& c : cases) {
        const std::string_view name = kRatingBoxNames[c.ability];
        showRecord(consistentSpan(random));
        // A box refused late in the order must not let the earlier ones through either.
        if (c.ability != 0)
            type("attack", QStringLiteral("1"));
        type(name, c.typed);
        setBox(checkName(kAbilityBytes[c.ability].flag), c.flagged);
        const QByteArray before = fileNow();
        // The spy has to exist before the click, since it records only signals emitted after its
        // construction.
        QSignalSpy failed(&panel, &sb::AbilityPanel::failed);

        button("Command4")->click();

        EXPECT_EQ(fileNow(), before) << name;
        ASSERT_EQ(failed.count(), 1) << name;
        const QString message = failed.at(0).at(0).toString();
        EXPECT_TRUE(message.contains(
            QStringLiteral("the box \"%1\" accepts").arg(sb::fieldCaption(kAbilityBytes[c.ability].key))))
            << message.toStdString();
        EXPECT_TRUE(sb::isBoxMarked(box(name)));
        EXPECT_TRUE(message.contains(QLatin1String(c.accepts))) << message.toStdString();
        EXPECT_TRUE(message.contains(c.typed)) << message.toStdString();
        // The refused text is still in the box, so a direct call has to fail just as the button
        // did.
        EXPECT_FALSE(panel.writeAbilities().ok());
    }
}

// A byte of 123 means nothing (a set flag with no rating beneath it): it shows as -5 with "GK"
// checked, goes back byte for byte while its box is left alone, and is refused once edited.
TEST_F(PanelOnDisk, AStoredRatingOutsideTheRangeGoesBackUnchangedWhileItsBoxIsLeftAlone)
{
    QByteArray span = sbtest::filledSpan('\0');
    // 123 - 128 = -5, which is where the text shown for this byte comes from.
    put(span, kAbilityBytes[0].at, 123);
    showRecord(span);
    EXPECT_EQ(box("attack")->text(), "-5");
    EXPECT_TRUE(check("Check1")->isChecked());

    // Another box is edited, so this write really changes the record while the odd byte has to
    // pass through untouched.
    type("defence", QStringLiteral("40"));
    ASSERT_TRUE(panel.writeAbilities().ok());
    QByteArray expected = span;
    expected[inSpan(kAbilityBytes[1].at)] = char(40);
    EXPECT_EQ(record(), expected);

    // Any new text makes this an edit, and -4 is then held to the range like any other rating.
    type("attack", QStringLiteral("-4"));
    const auto refused = panel.writeAbilities();
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(refused.error().contains(QStringLiteral("the box \"Attack\" accepts ratings from 0 to 99")))
        << refused.error().toStdString();
    // The text is back to what was shown, but the flag now differs. Text and flag make up one
    // byte, so changing either counts as an edit and the -5 is refused.
    type("attack", QStringLiteral("-5"));
    setBox("Check1", false);
    EXPECT_FALSE(panel.writeAbilities().ok());
    EXPECT_EQ(record(), expected);
}

TEST_F(PanelOnDisk, ClearingLongThrowOverAByteWithNothingBeneathItsFlagIsRefused)
{
    QByteArray span = sbtest::filledSpan('\0');
    // 110 shows as a set flag although it is less than the 128 a flag adds, so there is no value
    // left to store once the flag is taken away.
    put(span, kLongThrowAt, 110);
    showRecord(span);
    ASSERT_TRUE(check("Check35")->isChecked());
    setBox("Check35", false);
    // A valid edit beside the refused one shows that the refusal holds back the whole write.
    type("attack", "50");
    const QByteArray before = fileNow();

    const auto result = panel.writeAbilities();

    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(result.error().contains("the box \"Long Throw\" cannot be cleared: the long-throw byte holds "
                                        "110, which keeps its flag whatever is taken away; leave \"Long "
                                        "Throw\" checked"))
        << result.error().toStdString();
    EXPECT_EQ(fileNow(), before);
}

TEST_F(PanelOnDisk, ARefusedBoxIsBroughtIntoViewAndFocused)
{
    QByteArray span = sbtest::filledSpan('\0');
    put(span, kLongThrowAt, 110);
    // The label is clicked only while the options are open, so this can be called in either state.
    const auto closeSpecialOptions = [this] {
        if (panel.specialOptions()->isVisible())
            QTest::mouseClick(panel.findChild<QLabel*>("Label16"), Qt::LeftButton);
    };
    const struct
    {
        const char* name;
        std::function<void()> edit; // leaves the special options open or closed
        const char* refusedBox;
        bool specialOptionsShown;
    } cases[] = {
        // Cleared, then the special options closed: the box is hidden under them.
        {"a box of the special options",
         [&] {
             setBox("Check35", false);
             closeSpecialOptions();
         },
         "Check35", true},
        // Typed while the special options cover it.
        {"a rating box under the special options",
         [&] {
             type("attack", "150");
             button("Command6")->click();
         },
         "attack", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Showing the record again discards the previous case's edits. The options stay open
        // across records, and the first case ends with them open, so they are closed separately
        // before the edit.
        showRecord(span);
        closeSpecialOptions();
        c.edit();
        const QByteArray before = fileNow();

        button("Command4")->click();

        EXPECT_EQ(fileNow(), before);
        // This tells whether the refused box can be reached: a rating box counts as visible for Qt
        // even while the options are painted over it.
        EXPECT_EQ(panel.specialOptions()->isVisible(), c.specialOptionsShown);
        QWidget* refused = panel.findChild<QWidget*>(QLatin1String(c.refusedBox));
        EXPECT_TRUE(refused->isVisible());
        // focusWidget() names the child that last asked for focus, so the check does not depend on
        // the test window being the active one.
        EXPECT_EQ(panel.focusWidget(), refused);
    }
}

TEST_F(PanelOnDisk, WithNoPlayerShownNothingIsWritten)
{
    QSignalSpy failed(&panel, &sb::AbilityPanel::failed);
    // No record has been shown, so this valid rating has no player to go to.
    type("attack", "50");

    button("Command4")->click();

    EXPECT_EQ(fileNow(), fileBefore());
    ASSERT_EQ(failed.count(), 1);
    EXPECT_TRUE(failed.at(0).at(0).toString().contains("select a player"));
}

TEST_F(PanelOnDisk, ApplyTouchesOnlyTheAbilityBlockOutsideItsGaps)
{
    std::mt19937 random(5);
    showRecord(consistentSpan(random));
    for (std::size_t i = 0; i < kAbilityBytes.size(); ++i) {
        type(kRatingBoxNames[i], i == 0 ? "3" : "0");
        const std::string_view flag = checkName(kAbilityBytes[i].flag);
        // Flags are flipped rather than set, so each call changes its box whatever the random
        // record held.
        setBox(flag, !check(flag)->isChecked());
    }
    setBox("Check35", !check("Check35")->isChecked());
    for (const SpecialBit& bit : kSpecialBits)
        setBox(checkName(bit.flag), !check(checkName(bit.flag))->isChecked());

    ASSERT_TRUE(panel.writeAbilities().ok());

    const QByteArray before = fileBefore();
    const QByteArray after = fileNow();
    ASSERT_EQ(after.size(), before.size());
    const qint64 block = kN + kAbilityBlockAt;
    for (qint64 i = 0; i < after.size(); ++i) {
        // Offsets are counted from the player's name, as the layout counts them, and are negative
        // for bytes ahead of it. Inside the block, 98 and 99 are the gaps that must keep their
        // bytes.
        const qint64 fromName = i - kN;
        const bool mayChange =
            i >= block && i < block + kAbilityBlockSize && fromName != 98 && fromName != 99;
        if (!mayChange) {
            ASSERT_EQ(after[i], before[i]) << "byte N" << (fromName >= 0 ? "+" : "") << fromName;
        }
    }
    // Without this, an Apply that wrote nothing at all would pass the loop above.
    EXPECT_NE(after.mid(block, kAbilityBlockSize), before.mid(block, kAbilityBlockSize));
}

// The byte rules of both stores are the format's; here only that the panel's sum picks up the
// box ticked through the "Long Pass Speed" flag, so bit 7 is written too.
TEST_F(PanelOnDisk, OneOnOneStopperCarriedByTheFlagIsWrittenIntoTheSpecialByteToo)
{
    QByteArray span = sbtest::filledSpan('\0');
    put(span, kAbilityBytes[kOneOnOneStopperAbility].at, 128 + 60);
    // 0x04 leaves bit 7 clear, so only the flag in the rating byte says that Check25 is ticked.
    // The sum becomes 4 + 128 = 132, which is the 0x84 expected in the file.
    put(span, kSpecialAt, 0x04);
    showRecord(span);
    EXPECT_TRUE(check("Check25")->isChecked());
    EXPECT_EQ(panel.specialSum(), 4 + 128);

    ASSERT_TRUE(panel.writeAbilities().ok());
    EXPECT_EQ(at(record(), kAbilityBytes[kOneOnOneStopperAbility].at), 128 + 60);
    EXPECT_EQ(at(record(), kSpecialAt), 0x84);
}

} // namespace

/*
 * Drives AbilityPanel as a user would, by typing, ticking and pressing its buttons, and checks the
 * bytes that end up in a working copy on disk. The fixture writes a file of random bytes, puts a
 * prepared record in the middle and shows it; Apply, the button Command4, or a direct call to
 * writeAbilities() then writes it back. A rating and its flag share one byte, while the special
 * abilities are also added up in a sum, zbirocjene(), that has a byte of its own. A refusal must
 * leave the whole file as it was, so tests compare it before and after. The last test needs no
 * file and checks only the layout.
 */
#include "players/ability_block.h"
#include "players/ability_panel.h"
#include "players/ability_options_frame.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <random>

#include "record_span.h"
#include "temp_folder.h"

using namespace sb::player;
using namespace sb::player::layout;
using sbtest::at;
using sbtest::put;

namespace {

// The shown player is record 1, between two others, so a stray write shows in either neighbour.
constexpr qint64 kN = nameOffset(1);
// The file ends where the name of record 3 would start.
constexpr qint64 kFileSize = nameOffset(3);

QString qs(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// A record whose two stores of "1-On-1 Stopper" agree and whose penalty-stopper byte carries its
// mark exactly when the bit is set, so showing and applying gives the same bytes back.
QByteArray consistentSpan(std::mt19937& random)
{
    // Starts from random bytes and then repairs only the bytes that must agree with each other.
    QByteArray span = sbtest::randomBytes(kSpanLength, random);
    const bool oneOnOne = at(span, kSpecialAt) & 0x80;
    // The rating is brought into 0 to 99 before the flag adds 128: a random 160 becomes 60, or 188
    // with the flag.
    const int longPassSpeed = at(span, kAbilityBytes[kOneOnOneStopperAbility].at) % 100;
    put(span, kAbilityBytes[kOneOnOneStopperAbility].at, longPassSpeed + (oneOnOne ? 128 : 0));
    const bool penaltyStopper = at(span, kSpecialAt) & 0x40;
    // With the bit set the byte becomes 99 to 255, otherwise 0 to 63. The values 64 to 98 are left
    // out, so the byte clearly carries the mark or clearly does not.
    put(span, kPenaltyStopperAt,
        penaltyStopper ? 99 + at(span, kPenaltyStopperAt) % 157 : at(span, kPenaltyStopperAt) % 64);
    return span;
}

// The panel over a real working copy on disk, shown the way the details view shows a player.
class PanelOnDisk : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fixed seed gives the same bytes in each run, so a failure can be repeated.
        std::mt19937 random(7);
        m_file = sbtest::randomBytes(kFileSize, random);
        m_path = m_folder.write(QStringLiteral("unnamed_25.bin.unzlib"), m_file);
        panel.setProgressBar(&puni);
        panel.show();
    }

    // m_file follows the file only here and in SetUp, not when the panel writes. That is why
    // fileBefore() still gives the state before Apply.
    void putRecord(const QByteArray& span)
    {
        m_file.replace(spanStart(kN), kSpanLength, span);
        sbtest::writeFile(m_path, m_file);
    }
    // Read from disk at each call, so it shows what the panel really wrote.
    QByteArray record() const { return fileNow().mid(spanStart(kN), kSpanLength); }
    QByteArray fileBefore() const { return m_file; }
    QByteArray fileNow() const { return sbtest::readFile(m_path); }

    // Steps 1 and 14 of showing a player, from the record on disk.
    void show()
    {
        // The boxes are cleared before the new record is shown, so ticks from the previous player
        // cannot mix with its own.
        panel.setShownPlayer(ShownPlayer{m_path, kN});
        panel.uncheckAll();
        panel.showAbilities(record());
    }
    void showRecord(const QByteArray& span)
    {
        putRecord(span);
        show();
    }

    QLineEdit* box(std::string_view name) const { return panel.findChild<QLineEdit*>(qs(name)); }
    QCheckBox* check(std::string_view name) const { return panel.findChild<QCheckBox*>(qs(name)); }
    QPushButton* button(const char* name) const { return panel.findChild<QPushButton*>(QLatin1String(name)); }
    // Sends real key presses, so the box reacts as it does to a user. An empty text leaves the box
    // empty, as Delete has already removed the selected content.
    void type(std::string_view name, const QString& text)
    {
        QLineEdit* line = box(name);
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Delete);
        QTest::keyClicks(line, text);
    }
    // Ticks or clears a box the way the user does: the special options shown for a box of theirs,
    // closed with their "X" for a box of the panel.
    void setBox(std::string_view name, bool checked)
    {
        // The parent tells which kind of box it is. The frame of special options covers the
        // panel's own boxes, so it has to be open for the one kind and closed for the other.
        // Pressing Command6 with the frame already open must leave it open, or the visibility
        // check below fails.
        QCheckBox* box = check(name);
        if (box->parentWidget() == panel.specialOptions())
            button("Command6")->click();
        else if (panel.specialOptions()->isVisible())
            QTest::mouseClick(panel.findChild<QLabel*>("Label16"), Qt::LeftButton);
        ASSERT_TRUE(box->isVisible()) << name;
        // A click toggles, so a box already in the wanted state is left alone.
        if (box->isChecked() != checked)
            box->click();
    }

    sbtest::TempFolder m_folder;
    QString m_path;
    QByteArray m_file;
    // The panel is given this bar's address, so the bar is declared first and destroyed after it.
    QProgressBar puni;
    AbilityPanel panel;
};

TEST_F(PanelOnDisk, ShowingThenApplyingLeavesTheFileByteIdentical)
{
    std::mt19937 random(2024);
    for (int round = 0; round < 20; ++round) {
        showRecord(consistentSpan(random));
        const QByteArray before = fileNow();
        // Command4 is the Apply button. Nothing was edited, so whatever byte changes was misread
        // or miswritten.
        button("Command4")->click();
        ASSERT_EQ(fileNow(), before) << "round " << round;
        EXPECT_EQ(puni.maximum(), 27);
        EXPECT_EQ(puni.value(), 0);
    }
}

TEST_F(PanelOnDisk, ShowsRatingsAndFlagsOfTheRecord)
{
    // All zero, so a value or tick seen below can come only from the bytes put in here.
    QByteArray span = sbtest::filledSpan('\0');
    put(span, kAbilityBytes[3].at, 208);  // Stamina 80 with "SB"
    put(span, kAbilityBytes[0].at, 99);   // Attack 99, no "GK"
    put(span, kAbilityBytes[25].at, 227); // Goalkeeper Skills 99 with "Middle Shooting"
    put(span, kAbilityBytes[23].at, 128); // Team Work 0 with "Side"
    put(span, kLongThrowAt, 133);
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
    // The special byte 21 is 1 + 4 + 16, the weights of Check28, Check30 and Check32.
    for (const char* name : {"Check28", "Check30", "Check32"})
        EXPECT_TRUE(check(name)->isChecked()) << name;
    for (const char* name : {"Check29", "Check31", "Check33", "Check34", "Check25"})
        EXPECT_FALSE(check(name)->isChecked()) << name;
    EXPECT_EQ(panel.zbirocjene(), 21);
    EXPECT_EQ(puni.maximum(), 27);
    EXPECT_EQ(puni.value(), 0);

    // A second player replaces every box: what the first one had checked is gone.
    QByteArray next = sbtest::filledSpan('\x05');
    // Left at the filling value 5, this byte would tick two boxes, as 5 is 1 + 4.
    put(next, kSpecialAt, 0);
    showRecord(next);
    // The ratings of 5 are too low to carry a flag, so no box may stay ticked from the first
    // player.
    for (int number = 1; number <= kCheckBoxCount; ++number)
        EXPECT_FALSE(check("Check" + std::to_string(number))->isChecked()) << number;
    EXPECT_EQ(box("stamina")->text(), "5");
    EXPECT_EQ(panel.zbirocjene(), 0);
}

TEST_F(PanelOnDisk, TypedRatingsAreReadByTheLeadingNumberAndRoundedHalfToEven)
{
    struct Case
    {
        QString typed;
        bool flag;
        int byte;
    };
    // Halves go to the even neighbour: 12.5 gives 12 and 13.5 gives 14. Reading stops at the first
    // character that does not belong to a number, so "12abc" is 12, and "1e1" is read as 10. A
    // text without a leading number counts as 0. The flag adds 128, so 99 becomes 227 and -28
    // becomes 100.
    const Case cases[] = {
        {"12.5", false, 12}, {"13.5", false, 14},  {" 40", false, 40}, {"", false, 0},
        {"abc", false, 0},   {"12abc", false, 12}, {"99", false, 99},  {"99", true, 227},
        {"", true, 128},     {"-28", true, 100},   {"75", true, 203},  {"1e1", false, 10},
    };
    showRecord(sbtest::filledSpan('\0'));
    for (const Case& c : cases) {
        type("stamina", c.typed);
        setBox("Check4", c.flag);
        ASSERT_TRUE(panel.writeAbilities().ok()) << c.typed.toStdString();
        EXPECT_EQ(at(record(), kAbilityBytes[3].at), c.byte) << '"' << c.typed.toStdString() << '"';
    }
}

TEST_F(PanelOnDisk, ARefusedBoxWritesNothingAndTheMessageNamesIt)
{
    struct Case
    {
        // Index into kAbilityBytes, which supplies the box, its flag and its caption.
        std::size_t ability;
        QString typed;
        bool flagged;
        const char* accepts;
    };
    // The limits follow from the byte. Without the flag 0 to 99 is stored as it is; with it 128 is
    // added, so -28 to 127 fills 100 to 255 and the two ranges do not meet. The check comes after
    // rounding: 99.5 becomes 100 and -28.6 becomes -29, both just outside.
    const Case cases[] = {
        {3, "300", false, "0 to 99"},     // Stamina
        {0, "-1", false, "0 to 99"},      // Attack
        {23, "99.5", false, "0 to 99"},   // Team Work: 100 after rounding
        {25, "128", true, "-28 to 127"},  // Goalkeeper Skills
        {9, "-28.6", true, "-28 to 127"}, // Dribble Speed: -29 after rounding
        {3, "1e3", true, "-28 to 127"},
    };
    std::mt19937 random(11);
    for (const Case& c : cases) {
        const AbilityByte& ability = kAbilityBytes[c.ability];
        showRecord(consistentSpan(random));
        // A box refused late in the order must not let the earlier ones through either.
        if (c.ability != 0)
            type("attack", QStringLiteral("1"));
        type(ability.box, c.typed);
        setBox(ability.flag.name, c.flagged);
        // Taken after the typing and right before Apply, so the comparison covers Apply alone.
        const QByteArray before = fileNow();
        // A new spy for each case, so its count starts at zero.
        QSignalSpy failed(&panel, &AbilityPanel::failed);

        button("Command4")->click();

        EXPECT_EQ(fileNow(), before) << ability.box;
        ASSERT_EQ(failed.count(), 1) << ability.box;
        const QString message = failed.at(0).at(0).toString();
        // The message names the box by its caption and its object name, and further down also by
        // the accepted range and the text as typed.
        EXPECT_TRUE(message.contains(QStringLiteral("\"%1\" (%2)").arg(qs(ability.caption), qs(ability.box))))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QLatin1String(c.accepts))) << message.toStdString();
        EXPECT_TRUE(message.contains(c.typed)) << message.toStdString();
        // Called directly, the same refusal comes back as the result, without the signal's help.
        EXPECT_FALSE(panel.writeAbilities().ok());
    }
}

TEST_F(PanelOnDisk, ClearingLongThrowOverAByteWithNothingBeneathItsFlagIsRefused)
{
    QByteArray span = sbtest::filledSpan('\0');
    // 110 shows as ticked although it is below 128: taking the flag away would leave 110 - 128 =
    // -18, which no byte can hold.
    put(span, kLongThrowAt, 110);
    showRecord(span);
    ASSERT_TRUE(check("Check35")->isChecked());
    setBox("Check35", false);
    // A valid edit beside the refused one. It must not reach the file either, so everything has to
    // be checked before the first byte is written.
    type("attack", "50");
    const QByteArray before = fileNow();

    const auto result = panel.writeAbilities();

    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(result.error().contains("\"Long Throw\" (Check35)")) << result.error().toStdString();
    EXPECT_EQ(fileNow(), before);
}

TEST_F(PanelOnDisk, WithNoPlayerShownNothingIsWritten)
{
    // The fixture opens the panel but shows no player until a test asks for one, so Apply has no
    // record to write to here.
    QSignalSpy failed(&panel, &AbilityPanel::failed);
    type("attack", "50");

    button("Command4")->click();

    EXPECT_EQ(fileNow(), fileBefore());
    ASSERT_EQ(failed.count(), 1);
    EXPECT_TRUE(failed.at(0).at(0).toString().contains("select a player"));
}

TEST_F(PanelOnDisk, ApplyTouchesOnlyTheAbilityBlockOutsideItsGaps)
{
    // The seed matters: a Long Throw byte such as 110 cannot be cleared, and the write below would
    // then be refused.
    std::mt19937 random(5);
    showRecord(consistentSpan(random));
    // Changes every rating and flips every flag. 0 and 3 are accepted with the flag or without it,
    // so none of these boxes can cause a refusal.
    for (const AbilityByte& ability : kAbilityBytes) {
        type(ability.box, ability.box == "attack" ? "3" : "0");
        setBox(ability.flag.name, !check(ability.flag.name)->isChecked());
    }
    setBox(kLongThrowBox.name, !check(kLongThrowBox.name)->isChecked());
    for (const SpecialBit& bit : kSpecialBits)
        setBox(bit.box.name, !check(bit.box.name)->isChecked());

    ASSERT_TRUE(panel.writeAbilities().ok());

    const QByteArray before = fileBefore();
    const QByteArray after = fileNow();
    ASSERT_EQ(after.size(), before.size());
    const qint64 block = kN + kAbilityBlockAt;
    for (qint64 i = 0; i < after.size(); ++i) {
        // Counted from the start of the name, as the layout offsets are. It is negative for bytes
        // that lie before the name of record 1.
        const qint64 fromName = i - kN;
        // Offsets 98 and 99 lie inside the block but belong to no box, so they must keep their
        // values like the bytes outside it.
        const bool mayChange =
            i >= block && i < block + kAbilityBlockSize && fromName != 98 && fromName != 99;
        if (!mayChange) {
            ASSERT_EQ(after[i], before[i]) << "byte N" << (fromName >= 0 ? "+" : "") << fromName;
        }
    }
    // Without this the loop above would also pass for an Apply that wrote nothing.
    EXPECT_NE(after.mid(block, kAbilityBlockSize), before.mid(block, kAbilityBlockSize));
}

TEST_F(PanelOnDisk, OneOnOneStopperCarriedByOneStoreIsWrittenIntoBoth)
{
    struct Case
    {
        int longPassSpeed;
        int special;
        int sumShown;
    };
    // Only the "Long Pass Speed" flag, then only bit 7.
    for (const Case c : {Case{128 + 60, 0x04, 4 + 128}, Case{60, 0x84, 4 + 128}}) {
        // Only one of the two stores carries the ability. The box must be ticked from either, and
        // the sum must count its 128 even where the special byte holds just 4.
        QByteArray span = sbtest::filledSpan('\0');
        put(span, kAbilityBytes[kOneOnOneStopperAbility].at, c.longPassSpeed);
        put(span, kSpecialAt, c.special);
        showRecord(span);
        EXPECT_TRUE(check("Check25")->isChecked());
        EXPECT_EQ(panel.zbirocjene(), c.sumShown);

        ASSERT_TRUE(panel.writeAbilities().ok());
        // Both stores agree after the write: 60 with the flag is 188, and 4 + 128 is 0x84.
        EXPECT_EQ(at(record(), kAbilityBytes[kOneOnOneStopperAbility].at), 128 + 60);
        EXPECT_EQ(at(record(), kSpecialAt), 0x84);
    }
}

TEST_F(PanelOnDisk, PenaltyStopperMarksItsOwnByte)
{
    struct Case
    {
        int before;
        bool checked;
        int after;
    };
    // The mark is worth 64: 40 becomes 104 when ticked and 104 goes back to 40 when cleared. A
    // byte already in the wanted state stays as it is, so applying twice does not add the mark
    // twice.
    const Case cases[] = {{40, true, 104}, {104, true, 104}, {104, false, 40}, {40, false, 40}};
    for (const Case& c : cases) {
        QByteArray span = sbtest::filledSpan('\0');
        put(span, kPenaltyStopperAt, c.before);
        showRecord(span);
        setBox("Check34", c.checked);
        ASSERT_TRUE(panel.writeAbilities().ok());
        EXPECT_EQ(at(record(), kPenaltyStopperAt), c.after) << c.before << (c.checked ? " checked" : "");
        // The ability is also kept as bit 64 of the special byte, and the two must change
        // together.
        EXPECT_EQ(at(record(), kSpecialAt), c.checked ? 64 : 0);
    }
}

TEST_F(PanelOnDisk, TheSumFollowsEveryChangeOfTheWeightedBoxes)
{
    EXPECT_EQ(panel.zbirocjene(), 0);
    // Marking weighs 4 and Covering 16, which gives the 20 expected below and 16 once Marking is
    // cleared.
    setBox("Check30", true); // Marking
    setBox("Check32", true); // Covering
    EXPECT_EQ(panel.zbirocjene(), 20);
    setBox("Check30", false);
    EXPECT_EQ(panel.zbirocjene(), 16);
    // Set by code, a box already in that state changes nothing.
    check("Check32")->setChecked(true);
    EXPECT_EQ(panel.zbirocjene(), 16);
    check("Check25")->setChecked(true);
    // Check25 adds 128 to the 16 already there, and does so when ticked by code as well as by a
    // click.
    EXPECT_EQ(panel.zbirocjene(), 144);

    QByteArray span = sbtest::filledSpan('\0');
    put(span, kSpecialAt, 21);
    showRecord(span);
    // 21 and not 144 + 21: showing a player starts the sum again.
    EXPECT_EQ(panel.zbirocjene(), 21);
    showRecord(sbtest::filledSpan('\0'));
    EXPECT_EQ(panel.zbirocjene(), 0);

    // The sum, not the boxes, is what Apply writes.
    setBox("Check34", true);
    setBox("Check28", true);
    ASSERT_TRUE(panel.writeAbilities().ok());
    // 64 for Check34 and 1 for Check28.
    EXPECT_EQ(at(record(), kSpecialAt), 65);
}

TEST_F(PanelOnDisk, PenaltiesChangesNeitherTheSumNorTheRecord)
{
    std::mt19937 random(3);
    showRecord(consistentSpan(random));
    // The record is random, so the sum is compared with its own earlier value and not with a fixed
    // number.
    const int sum = panel.zbirocjene();
    const QByteArray before = fileNow();
    setBox("Check27", true);
    EXPECT_EQ(panel.zbirocjene(), sum);
    button("Command4")->click();
    // The tick of Check27 has no place in the record, so applying it writes back the same bytes.
    EXPECT_EQ(fileNow(), before);
}

TEST_F(PanelOnDisk, ChoosingAPositionTicksItsRegisteredBoxAndNeverUnticks)
{
    // Entry k of the position combo ticks Check(k + 1), WB and DMF included.
    for (int entry = 0; entry < 12; ++entry) {
        panel.uncheckAll();
        panel.checkRegisteredPosition(entry);
        // Looks at all boxes and not only the expected one, so a second box ticked by mistake is
        // found.
        for (int number = 1; number <= kCheckBoxCount; ++number)
            EXPECT_EQ(check("Check" + std::to_string(number))->isChecked(), number == entry + 1)
                << "entry " << entry << ", Check" << number;
    }
    panel.uncheckAll();
    // Choosing another position adds its tick and keeps the earlier one, and choosing the same one
    // twice does not toggle it.
    panel.checkRegisteredPosition(11); // CF
    panel.checkRegisteredPosition(3);  // SB
    panel.checkRegisteredPosition(3);
    EXPECT_TRUE(check("Check12")->isChecked());
    EXPECT_TRUE(check("Check4")->isChecked());
    // -1 is what a combo box reports with nothing selected, and 12 is one past the last entry.
    // Neither may tick a box or fail.
    panel.checkRegisteredPosition(-1);
    panel.checkRegisteredPosition(12);
    // The position boxes carry no weight, so ticking them leaves the sum at 0.
    EXPECT_EQ(panel.zbirocjene(), 0);
}

TEST_F(PanelOnDisk, SpecialOptionsShowAndHideWithoutChangingABox)
{
    QWidget* frame = panel.findChild<QWidget*>("framespecial");
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(frame->findChildren<QCheckBox*>().size(), 23);
    // It covers the panel's boxes but leaves the strip with the two buttons.
    EXPECT_LE(frame->geometry().bottom(), button("Command6")->geometry().top());
    EXPECT_LE(frame->geometry().bottom(), button("Command4")->geometry().top());
    // These boxes lie beneath the open frame, which is why setBox() closes it before clicking one
    // of them.
    EXPECT_TRUE(frame->geometry().contains(box("attack")->geometry()));
    EXPECT_TRUE(frame->geometry().contains(check("Check12")->geometry()));

    button("Command6")->click();
    EXPECT_TRUE(frame->isVisible());
    check("Check24")->click();
    check("Check33")->click();

    QLabel* close = panel.findChild<QLabel*>("Label16");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), "X");
    EXPECT_TRUE(close->font().bold());
    QWidget* shape = panel.findChild<QWidget*>("Shape1");
    ASSERT_NE(shape, nullptr);
    // The label's corner is translated into the coordinates of the shape's parent, because a
    // geometry is relative to the widget's own parent.
    EXPECT_TRUE(shape->geometry().contains(close->mapTo(shape->parentWidget(), QPoint(0, 0))));
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(frame->isVisible());

    button("Command6")->click();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(check("Check24")->isChecked());
    EXPECT_TRUE(check("Check33")->isChecked());
    // The 32 comes from Check33 alone; Check24 has no share in the sum. Closing and reopening the
    // frame must not count a box again.
    EXPECT_EQ(panel.zbirocjene(), 32);
    // It stays shown across players.
    showRecord(sbtest::filledSpan('\0'));
    EXPECT_TRUE(frame->isVisible());
}

// Geometries are relative to the parent, so the controls passed in must share one parent and the
// rectangle must be in that parent's coordinates. Starting the inner loop at i + 1 compares each
// pair once and no control with itself.
void expectApart(const QList<QWidget*>& controls, const QRect& inside)
{
    for (qsizetype i = 0; i < controls.size(); ++i) {
        EXPECT_TRUE(inside.contains(controls[i]->geometry())) << controls[i]->objectName().toStdString();
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
                << controls[i]->objectName().toStdString() << " and "
                << controls[j]->objectName().toStdString();
    }
}

TEST(AbilityPanelLayout, EveryCaptionIsReadableAndNoControlsOverlap)
{
    AbilityPanel panel;
    // Text widths depend on the font, so it is set explicitly instead of taken from the system's
    // default.
    panel.setFont([] {
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(8.25);
        return font;
    }());
    panel.show();

    EXPECT_EQ(panel.title(), "Abilities");
    // Together with the search by name below, the count shows that there is one line edit per
    // ability and no other.
    EXPECT_EQ(panel.findChildren<QLineEdit*>().size(), qsizetype(kAbilityBytes.size()));
    QList<QWidget*> controls;
    for (const AbilityByte& ability : kAbilityBytes) {
        auto* box = panel.findChild<QLineEdit*>(qs(ability.box));
        ASSERT_NE(box, nullptr) << ability.box;
        QLabel* caption = nullptr;
        // A caption is found through its buddy, the box it labels, so the link between the two is
        // tested as well as the text.
        for (QLabel* label : panel.findChildren<QLabel*>())
            if (label->buddy() == box)
                caption = label;
        ASSERT_NE(caption, nullptr) << ability.box;
        EXPECT_EQ(caption->text(), qs(ability.caption));
        EXPECT_TRUE(caption->alignment() & Qt::AlignRight);
        EXPECT_LT(caption->geometry().right(), box->geometry().left()) << ability.box;
        // The width the text needs must fit into the label, or the caption would be cut off.
        EXPECT_LE(caption->fontMetrics().horizontalAdvance(caption->text()), caption->width()) << ability.box;
        controls << box << caption;
    }
    for (const auto* column : {&kRegisteredLeftColumn, &kRegisteredRightColumn}) {
        for (const CheckBoxInfo& info : *column) {
            auto* box = panel.findChild<QCheckBox*>(qs(info.name));
            ASSERT_NE(box, nullptr) << info.name;
            EXPECT_EQ(box->parentWidget(), &panel);
            // The size hint is the room the box needs for its mark and caption together.
            EXPECT_LE(box->sizeHint().width(), box->width()) << info.name;
            controls << box;
        }
    }
    for (QPushButton* button : panel.findChildren<QPushButton*>()) {
        EXPECT_LE(button->sizeHint().width(), button->width()) << button->text().toStdString();
        controls << button;
    }
    // Opens the special options, so their boxes are measured as the user sees them.
    panel.findChild<QPushButton*>("Command6")->click();
    QList<QWidget*> special;
    for (QCheckBox* box : panel.specialOptions()->findChildren<QCheckBox*>()) {
        EXPECT_LE(box->sizeHint().width(), box->width()) << box->objectName().toStdString();
        special << box;
    }
    special << panel.specialOptions()->findChild<QWidget*>("Shape1");

    // Two separate checks, as the frame lies over the panel's boxes on purpose and would count as
    // an overlap in a single list.
    expectApart(controls, panel.contentsRect());
    expectApart(special, panel.specialOptions()->contentsRect());
}

} // namespace

/*
 * Exercises the ability panel's check boxes: the weighted sum behind the special byte, the
 * registered positions, the frame of special options and the layout of the controls. The fixture
 * tests show the panel a record, change boxes, and compare the panel's sum with the boxes or with
 * the byte in the file. The weights are powers of two, so the sum is itself the byte that Apply
 * stores. The layout test needs no file: it builds a panel of its own and compares the rectangles
 * of its controls.
 */
#include "panel_on_disk.h"
#include "windows/prompts.h"

#include <QSignalSpy>

using namespace sbtest;

namespace {

TEST_F(PanelOnDisk, TheSumFollowsEveryChangeOfTheWeightedBoxes)
{
    EXPECT_EQ(panel.specialSum(), 0);
    setBox("Check30", true); // Marking
    setBox("Check32", true); // Covering
    // Check30 weighs 4 and Check32 weighs 16, so both give 20 and Check32 alone leaves 16.
    EXPECT_EQ(panel.specialSum(), 20);
    setBox("Check30", false);
    EXPECT_EQ(panel.specialSum(), 16);
    // Set by code, a box already in that state changes nothing.
    check("Check32")->setChecked(true);
    EXPECT_EQ(panel.specialSum(), 16);
    // Check25 weighs 128, so the sum goes from 16 to 144; a change made by code counts too.
    check("Check25")->setChecked(true);
    EXPECT_EQ(panel.specialSum(), 144);

    QByteArray span = sbtest::filledSpan('\0');
    put(span, kSpecialAt, 21);
    showRecord(span);
    EXPECT_EQ(panel.specialSum(), 21);
    showRecord(sbtest::filledSpan('\0'));
    EXPECT_EQ(panel.specialSum(), 0);

    // The sum, not the boxes, is what Apply writes.
    setBox("Check34", true);
    // On the cleared record Check34 adds 64 and Check28 adds 1, hence the 65 expected in the file.
    setBox("Check28", true);
    ASSERT_TRUE(panel.writeAbilities().ok());
    EXPECT_EQ(at(record(), kSpecialAt), 65);
}

TEST_F(PanelOnDisk, PenaltiesCannotBeTickedAndChangesNeitherTheSumNorTheRecord)
{
    std::mt19937 random(3);
    showRecord(consistentSpan(random));
    // The record is random, so its sum and the file are noted first and serve as the reference
    // after the attempt.
    const int sum = panel.specialSum();
    const QByteArray before = fileNow();
    QCheckBox* penalties = check("Check27");
    EXPECT_FALSE(penalties->isEnabled());
    EXPECT_TRUE(penalties->toolTip().contains(QStringLiteral("player file has no place for Penalties")));
    setBox("Check27", true);
    EXPECT_FALSE(penalties->isChecked());
    EXPECT_EQ(panel.specialSum(), sum);
    button("Command4")->click();
    EXPECT_EQ(fileNow(), before);
}

TEST_F(PanelOnDisk, ChoosingAPositionTicksItsRegisteredBoxAndNeverUnticks)
{
    // Entry k of the position combo ticks Check(k + 1), WB and DMF included.
    for (int entry = 0; entry < 12; ++entry) {
        // Choosing a position only adds a tick, so without this reset the previous entry's box
        // would still be ticked and fail the comparison.
        panel.uncheckAll();
        panel.checkRegisteredPosition(entry);
        for (int number = 1; number <= kCheckBoxCount; ++number)
            EXPECT_EQ(check("Check" + std::to_string(number))->isChecked(), number == entry + 1)
                << "entry " << entry << ", Check" << number;
    }
    panel.uncheckAll();
    panel.checkRegisteredPosition(11); // CF
    panel.checkRegisteredPosition(3);  // SB
    // A repeated choice must keep the tick rather than toggle it.
    panel.checkRegisteredPosition(3);
    EXPECT_TRUE(check("Check12")->isChecked());
    EXPECT_TRUE(check("Check4")->isChecked());
    // Valid entries run from 0 to 11: -1 is what a QComboBox reports with nothing selected, 12 is
    // one past the end. The sum stays 0 with Check12 and Check4 ticked, as positions carry no
    // weight in it.
    panel.checkRegisteredPosition(-1);
    panel.checkRegisteredPosition(12);
    EXPECT_EQ(panel.specialSum(), 0);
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
    // geometry() is relative to the parent widget, so these comparisons mean something only while
    // the frame and the boxes are children of the same panel.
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
    // The label and the shape may have different parents, so the label's corner is mapped into the
    // coordinates that the shape's geometry uses.
    EXPECT_TRUE(shape->geometry().contains(close->mapTo(shape->parentWidget(), QPoint(0, 0))));
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(frame->isVisible());

    button("Command6")->click();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(check("Check24")->isChecked());
    EXPECT_TRUE(check("Check33")->isChecked());
    // Check33 weighs 32 and Check24 adds nothing to the sum.
    EXPECT_EQ(panel.specialSum(), 32);
    // It stays shown across players.
    showRecord(sbtest::filledSpan('\0'));
    EXPECT_TRUE(frame->isVisible());
}

// Checks each pair once. The controls must share one parent, and `inside` must be in that parent's
// coordinates, or the rectangles cannot be compared.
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
    sb::AbilityPanel panel;
    // Text widths and size hints depend on the font, so it is set before anything is measured.
    panel.setFont(sb::windowFont());
    panel.show();

    EXPECT_EQ(panel.title(), "Abilities");
    EXPECT_EQ(panel.findChildren<QLineEdit*>().size(), qsizetype(kAbilityBytes.size()));
    QList<QWidget*> controls;
    for (std::size_t i = 0; i < kAbilityBytes.size(); ++i) {
        const std::string_view name = kRatingBoxNames[i];
        auto* box = panel.findChild<QLineEdit*>(tableText(name));
        ASSERT_NE(box, nullptr) << name;
        QLabel* caption = nullptr;
        // The caption is found through its buddy link, so a label that merely stands beside the
        // box does not count.
        for (QLabel* label : panel.findChildren<QLabel*>())
            if (label->buddy() == box)
                caption = label;
        ASSERT_NE(caption, nullptr) << name;
        EXPECT_EQ(caption->text(), sb::fieldCaption(kAbilityBytes[i].key));
        EXPECT_TRUE(caption->alignment() & Qt::AlignRight);
        EXPECT_LT(caption->geometry().right(), box->geometry().left()) << name;
        EXPECT_LE(caption->fontMetrics().horizontalAdvance(caption->text()), caption->width()) << name;
        controls << box << caption;
    }
    for (const auto* column : {&kRegisteredLeftColumn, &kRegisteredRightColumn}) {
        for (const CheckBoxPlace& place : *column) {
            auto* box = panel.findChild<QCheckBox*>(tableText(place.name));
            ASSERT_NE(box, nullptr) << place.name;
            EXPECT_EQ(box->parentWidget(), &panel);
            EXPECT_LE(box->sizeHint().width(), box->width()) << place.name;
            controls << box;
        }
    }
    for (QPushButton* button : panel.findChildren<QPushButton*>()) {
        EXPECT_LE(button->sizeHint().width(), button->width()) << button->text().toStdString();
        controls << button;
    }
    // The special options cover the panel's own boxes by design, so their controls go into a
    // second list and are compared only with each other.
    panel.findChild<QPushButton*>("Command6")->click();
    QList<QWidget*> special;
    for (QCheckBox* box : panel.specialOptions()->findChildren<QCheckBox*>()) {
        EXPECT_LE(box->sizeHint().width(), box->width()) << box->objectName().toStdString();
        special << box;
    }
    special << panel.specialOptions()->findChild<QWidget*>("Shape1");

    expectApart(controls, panel.contentsRect());
    expectApart(special, panel.specialOptions()->contentsRect());
}

} // namespace

#include "windows/ability_panel.h"

#include "documents/player_document.h"
#include "documents/shown_record.h"
#include "format/ability_block.h"
#include "format/numbers.h"
#include "format/position_codes.h"
#include "format/table_text.h"
#include "windows/ability_options_frame.h"
#include "windows/check_box_column.h"
#include "windows/covered_focus.h"
#include "windows/number_box_mark.h"
#include "windows/rating_colours.h"
#include "windows/rating_description.h"
#include "windows/shown_value_marks.h"
#include "wording/action_names.h"
#include "wording/field_captions.h"
#include "wording/message_text.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QShortcut>

namespace sb {

using namespace sb::player;

namespace {

// The frame's size in the main window; everything is placed for it.
constexpr int kPanelWidth = 436;
constexpr int kPanelHeight = 362;
// A column takes 96 + 4 + 36 = 136 pixels from its x, so the first ends at 142, 7 short of the
// second, and the last at 428 of the panel's 436.
constexpr int kColumnX[] = {6, 149, 292};
constexpr int kCaptionWidth = 96;
constexpr int kGap = 4;
constexpr int kRatingWidth = 36;
constexpr int kFirstRowY = 22;
constexpr int kRowStep = 28;
constexpr int kRowHeight = 21;
constexpr int kRegisteredX[] = {300, 366};
// The six rating rows of the right column end at 22 + 5 * 28 + 21 = 183, just above this. The six
// registered rows end at 192 + 5 * 21 + 21 = 318, clear of the buttons at 330.
constexpr int kRegisteredY = 192;
constexpr int kRegisteredStep = 21;
constexpr int kRegisteredWidth = 62;
constexpr int kButtonWidth = 104;
constexpr int kButtonHeight = 24;
constexpr int kMargin = 8;
constexpr int kButtonY = kPanelHeight - kMargin - kButtonHeight;
// The special options frame covers the panel down to the strip of the two buttons.
constexpr int kSpecialTop = 14;
constexpr int kSpecialBottom = kButtonY - 6;

} // namespace

AbilityPanel::AbilityPanel(QWidget* parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("Frame1"));
    setTitle(QStringLiteral("Abilities"));
    resize(kPanelWidth, kPanelHeight);

    m_marks = new ShownValueMarks(this);
    addRatingColumn(kLeftAbilityColumn, kColumnX[0]);
    addRatingColumn(kMiddleAbilityColumn, kColumnX[1]);
    addRatingColumn(kRightAbilityColumn, kColumnX[2]);
    addCheckBoxColumn(this, kRegisteredLeftColumn,
                      QRect(kRegisteredX[0], kRegisteredY, kRegisteredWidth, kRowHeight), kRegisteredStep,
                      m_checks);
    addCheckBoxColumn(this, kRegisteredRightColumn,
                      QRect(kRegisteredX[1], kRegisteredY, kRegisteredWidth, kRowHeight), kRegisteredStep,
                      m_checks);

    m_showSpecial = new QPushButton(tr("Special Options"), this);
    m_showSpecial->setObjectName(QStringLiteral("Command6"));
    m_showSpecial->setGeometry(kMargin, kButtonY, kButtonWidth, kButtonHeight);
    m_apply = new QPushButton(tr("Apply Abilities"), this);
    m_apply->setObjectName(QStringLiteral("Command4"));
    m_apply->setGeometry(kPanelWidth - kMargin - kButtonWidth, kButtonY, kButtonWidth, kButtonHeight);

    m_special = new SpecialOptionsFrame(this);
    m_special->setGeometry(kMargin - 2, kSpecialTop, kPanelWidth - 2 * (kMargin - 2),
                           kSpecialBottom - kSpecialTop);
    m_special->hide();
    keepFocusOffCovered(m_special);
    // Esc closes the frame as its "X" does, for those who work without a mouse.
    auto* close = new QShortcut(QKeySequence::Cancel, m_special, [this] {
        m_special->hide();
        m_showSpecial->setFocus(Qt::OtherFocusReason);
    });
    close->setContext(Qt::WidgetWithChildrenShortcut);
    for (std::size_t i = 0; i < kFlagCount; ++i)
        if (QCheckBox* box = m_special->checkBox(Flag(i)))
            m_checks[i] = box;
    // A tick that differs from the file is unapplied as typed text is, whether the user ticked it
    // or choosing a position did.
    QSet<QCheckBox*> watched;
    for (QCheckBox* box : m_checks)
        if (box && !watched.contains(box)) {
            watched.insert(box);
            m_marks->watch(box);
        }

    connect(m_showSpecial, &QPushButton::clicked, this, [this] {
        m_special->show();
        m_special->raise();
    });
    connect(m_apply, &QPushButton::clicked, this, [this] {
        if (auto written = writeAbilities(); !written)
            emit failed(written.error());
    });
}

void AbilityPanel::addRatingColumn(const auto& column, int x)
{
    int y = kFirstRowY;
    for (const std::size_t i : column) {
        auto* box = new QLineEdit(this);
        box->setObjectName(tableText(kRatingBoxNames[i]));
        box->setGeometry(x + kCaptionWidth + kGap, y, kRatingWidth, kRowHeight);
        followRatingColour(box);
        followRatingDescription(box, sb::fieldCaption(kAbilityBytes[i].key));
        followTypedNumber(box);
        auto* caption = new QLabel(sb::fieldCaption(kAbilityBytes[i].key), this);
        caption->setObjectName(QStringLiteral("lbl") + tableText(kRatingBoxNames[i]));
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caption->setGeometry(x, y, kCaptionWidth, kRowHeight);
        caption->setBuddy(box);
        m_ratings[i] = box;
        m_marks->watch(box);
        y += kRowStep;
    }
}

// Going through setChecked lets a weighted box send toggled, which adds its weight to the frame's
// sum.
void AbilityPanel::check(Flag flag)
{
    m_checks[std::size_t(flag)]->setChecked(true);
}

int AbilityPanel::specialSum() const
{
    return m_special->specialSum();
}

void AbilityPanel::uncheckAll()
{
    // The weighted boxes take their weights off the sum as they go.
    for (QCheckBox* box : m_checks)
        box->setChecked(false);
    // Without this the ticks just cleared would count as the user's unapplied changes. The rating
    // texts are not touched here.
    m_marks->remember();
}

void AbilityPanel::showAbilities(const AbilityValues& values)
{
    // The ability bytes in the record's order N + 72 .. N + 94, N + 96, N + 97, N + 95, which is
    // the panel's column order; then the long-throw flag, then the special-ability bits. Checking
    // a box already checked ("1-On-1 Stopper" has two stores) changes nothing.
    const auto showColumn = [&](const auto& column) {
        // An ability byte has a flag beside its rating, so one pass over the column shows both.
        for (const std::size_t i : column) {
            if (values.checks.isChecked(kAbilityBytes[i].flag))
                check(kAbilityBytes[i].flag);
            m_ratings[i]->setText(QString::number(values.ratings[i]));
        }
    };
    showColumn(kLeftAbilityColumn);
    showColumn(kMiddleAbilityColumn);
    showColumn(kRightAbilityColumn);
    if (values.checks.isChecked(Flag::LongThrow))
        check(Flag::LongThrow);
    for (const SpecialBit& bit : kSpecialBits)
        if (values.checks.isChecked(bit.flag))
            check(bit.flag);
    // Comes last, when the texts and ticks are in place, so that showing a player leaves nothing
    // pending.
    m_marks->remember();
}

void AbilityPanel::clearAbilities()
{
    for (QLineEdit* box : m_ratings)
        box->clear();
    uncheckAll();
}

// An entry outside kPositionCodes, such as -1 for no choice, is ignored. Positions ticked earlier
// stay ticked, and the baseline is left alone, so a new tick counts as unapplied.
void AbilityPanel::checkRegisteredPosition(int positionEntry)
{
    if (positionEntry >= 0 && positionEntry < int(kPositionCodes.size()))
        check(kPositionCodes[std::size_t(positionEntry)].registered);
}

sb::Result<void> AbilityPanel::writeAbilities()
{
    if (!m_document)
        return sb::fail(sb::notWrittenText(action::kApplyAbilities, sb::player::kSelectPlayerFirst));

    // With no player shown the document says so before any box is read.
    const auto edits = m_document->shown() ? editsFromBoxes() : AbilityEdits();
    // A typo found while reading the boxes and a refusal by the document end up in the same
    // result, so one handler below words both.
    const sb::EditResult applied = edits ? m_document->applyAbilities(*edits) : edits.takeError();
    if (!applied)
        return applied.error().message([this](const sb::FieldError& refused) {
            // The refused key is looked up among the ratings first and then among the flags. Only
            // a rating sets box; for a flag or an unknown key refuseBox gets null.
            QLineEdit* box = nullptr;
            for (std::size_t i = 0; i < kAbilityBytes.size(); ++i)
                if (kAbilityBytes[i].key == refused.field)
                    box = m_ratings[i];
            const auto flag = flagOfKey(refused.field);
            if (QWidget* named = box    ? static_cast<QWidget*>(box)
                                 : flag ? m_checks[std::size_t(*flag)]
                                        : nullptr)
                bringIntoView(named);
            return refuseBox(action::kApplyAbilities, refused, sb::fieldCaption(refused.field), box);
        });
    // Reached only after success: a refused edit keeps the old baseline and so stays pending.
    m_marks->remember();
    return {};
}

void AbilityPanel::bringIntoView(QWidget* box)
{
    // The special options lie over the panel's boxes: open for a box of theirs, out of the way of
    // a box they cover.
    if (box->parentWidget() == m_special) {
        m_special->show();
        m_special->raise();
    } else if (m_special->isVisible() && m_special->geometry().intersects(box->geometry())) {
        // The two rectangles can be compared because the frame and these boxes are children of the
        // panel and share its coordinates.
        m_special->hide();
    }
    // Focus is given after the frame is opened or hidden, so the box is already in view.
    box->setFocus(Qt::OtherFocusReason);
}

sb::Result<AbilityEdits, sb::FieldError> AbilityPanel::editsFromBoxes() const
{
    // A typo is refused before any range is looked at.
    AbilityEdits edits;
    // The first typo in the order of kAbilityBytes ends the reading; a later one is not reported
    // until that one is put right.
    for (std::size_t i = 0; i < m_ratings.size(); ++i) {
        const auto typed = readNumberBox(m_ratings[i], kAbilityBytes[i].key);
        if (!typed)
            return typed.takeError();
        edits.ratings[i] = *typed;
    }
    for (std::size_t i = 0; i < kFlagCount; ++i)
        edits.checks.setChecked(Flag(i), m_checks[i]->isChecked());
    // The sum is taken as the frame keeps it, not added up again from the ticks copied above.
    edits.specialSum = specialSum();
    return edits;
}

bool AbilityPanel::hasPendingEdit() const
{
    if (!m_document || !m_marks->anyDiffers())
        return false;
    // Differing marks are only a first test. A box that cannot be read counts as pending, and
    // otherwise the document decides by comparing the values.
    const auto edits = editsFromBoxes();
    return !edits || m_document->differsFromShown(*edits);
}

} // namespace sb

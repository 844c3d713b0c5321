/*
 * Moves one player between the document and the window's boxes. Selecting a row goes through
 * showPlayer to the document, whose shownChanged signal runs fill; applyChanges goes the other
 * way, reading the boxes into a PlayerEdits and handing it to the document. Beside the widgets the
 * view keeps the values last shown, and hasPendingEdit compares the two to tell whether typing
 * would be lost. Code that loads or stores a player must therefore renew those remembered values
 * once the boxes are settled.
 */
#include "windows/player_details_view.h"

#include "documents/player_document.h"
#include "documents/player_list_model.h"
#include "documents/refused_message.h"
#include "format/numbers.h"
#include "format/player_record.h"
#include "format/position_codes.h"
#include "windows/ability_panel.h"
#include "windows/face_relink_frame.h"
#include "windows/number_box_mark.h"
#include "windows/shirt_number_box.h"
#include "windows/shown_roster.h"
#include "wording/action_names.h"
#include "wording/field_captions.h"
#include "wording/message_text.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace sb::player {

namespace {

using action::kApplyChanges;

} // namespace

PlayerDetailsView::PlayerDetailsView(PlayerDetailsWidgets widgets, PlayerDocument* document,
                                     const team::ShownRoster* roster, QObject* parent)
    : QObject(parent), m_w(std::move(widgets)), m_document(document), m_roster(roster)
{
    m_w.positionCombo->clear();
    for (const PositionCode& code : kPositionCodes)
        m_w.positionCombo->addItem(fieldCaption(code.registered), code.storedCode);
    m_w.positionCombo->setCurrentIndex(-1);
    // The foot box must already have its two entries, right foot first; setItemData does nothing
    // for an entry that is not there.
    m_w.footCombo->setItemData(0, QVariant::fromValue(int(Foot::Right)));
    m_w.footCombo->setItemData(1, QVariant::fromValue(int(Foot::Left)));
    m_w.footCombo->setCurrentIndex(-1);

    // Only the user's choice stores a code: showing a player sets the entry without `activated`.
    connect(m_w.positionCombo, &QComboBox::activated, this, &PlayerDetailsView::choosePosition);
    connect(m_document, &PlayerDocument::shownChanged, this, &PlayerDetailsView::fill);
    connect(m_document, &PlayerDocument::rosterChanged, this, &PlayerDetailsView::showShirtNumber);
    connect(m_roster, &team::ShownRoster::changed, this, &PlayerDetailsView::showShirtNumber);
    for (QLineEdit* box : {m_w.ageBox, m_w.heightBox, m_w.weightBox, m_w.spacingBox})
        followTypedNumber(box);
    followTypedNumber(m_w.numberBox, EmptyBox::Allowed);
    m_marks = new ShownValueMarks(this);
    for (QLineEdit* box : {m_w.nameBox, m_w.shirtNameBox, m_w.ageBox, m_w.heightBox, m_w.weightBox,
                           m_w.spacingBox, m_w.numberBox})
        m_marks->watch(box);
    m_marks->watch(m_w.positionCombo);
    m_marks->watch(m_w.footCombo);
}

bool PlayerDetailsView::hasPendingEdit() const
{
    // The position is compared by its code, not by the combo's entry, because one entry can stand
    // for several codes.
    const bool touched = m_marks->anyDiffers() || m_positionCode != m_shownPositionCode ||
                         m_w.footCombo->currentIndex() != m_shownFoot;
    // A number typed but not applied counts too; an emptied box writes nothing.
    const QString number = m_w.numberBox->text().trimmed();
    if (!number.isEmpty() && number != m_shownNumber)
        return true;
    if (!touched)
        return false;
    // Different text can still mean the same values, so the document decides. Boxes that cannot be
    // read count as pending too, or a typo would be dropped unasked.
    const auto edits = editsFromBoxes();
    return !edits || m_document->differsFromShown(*edits);
}

void PlayerDetailsView::choosePosition(int entry)
{
    if (entry < 0 || entry >= int(kPositionCodes.size()))
        return;
    m_positionCode = m_w.positionCombo->itemData(entry).toString();
    m_w.abilities->checkRegisteredPosition(entry);
}

sb::Result<void> PlayerDetailsView::showPlayer(int row)
{
    PlayerListModel* players = m_document->players();
    if (row < 0 || row >= players->count())
        return sb::fail(sb::failedText({}, QStringLiteral("there is no player %1 in the list").arg(row)));
    const PlayerListEntry& entry = players->entry(row);

    m_w.abilities->uncheckAll();
    m_w.numberBox->clear();
    m_w.nameBox->setText(entry.name);
    // The list's text may run past the 16-byte field; the box shows what fits it.
    m_w.shirtNameBox->setText(entry.shirtName);
    // A long name is shown from its start, not scrolled to the cursor at its end.
    m_w.nameBox->setCursorPosition(0);
    m_w.shirtNameBox->setCursorPosition(0);

    if (auto shown = m_document->showRow(row); !shown) {
        clearBoxes();
        return shown;
    }
    m_marks->remember();
    return {};
}

void PlayerDetailsView::clear()
{
    m_w.nameBox->clear();
    m_w.shirtNameBox->clear();
    m_w.numberBox->clear();
    m_w.abilities->clearAbilities();
    m_w.faceRelink->clearFaceAndHair();
    // Last, because it ends by remembering the boxes: the names emptied above then count as shown,
    // not as typed over.
    clearBoxes();
}

void PlayerDetailsView::clearBoxes()
{
    for (QLineEdit* box : {m_w.ageBox, m_w.heightBox, m_w.weightBox, m_w.spacingBox})
        box->clear();
    m_w.idLabel->clear();
    m_w.positionCombo->setCurrentIndex(-1);
    m_w.footCombo->setCurrentIndex(-1);
    m_w.transferPlayerLabel->clear();
    // The code and the foot go back to empty together with their shown twins below; resetting one
    // without the other would make hasPendingEdit see a change.
    m_positionCode.clear();
    m_id.clear();
    m_shownPositionCode.clear();
    m_shownFoot = -1;
    m_shownNumber.clear();
    m_marks->remember();
}

void PlayerDetailsView::fill()
{
    const auto& shown = m_document->shown();
    if (!shown)
        return;
    const PlayerFields& fields = shown->fields;
    // A record shown again after undo or redo shows its names as the record holds them.
    if (shown->row) {
        const PlayerListEntry& entry = m_document->players()->entry(*shown->row);
        if (m_w.nameBox->text() != entry.name) {
            m_w.nameBox->setText(entry.name);
            m_w.nameBox->setCursorPosition(0);
        }
        // QLineEdit cuts text to its maximum length, so the entry is cut the same way before
        // comparing. With a limit of 16, a 20-character name would otherwise look different on
        // every fill and be set again.
        if (m_w.shirtNameBox->text() != entry.shirtName.left(m_w.shirtNameBox->maxLength())) {
            m_w.shirtNameBox->setText(entry.shirtName);
            m_w.shirtNameBox->setCursorPosition(0);
        }
        m_w.transferPlayerLabel->setText(entry.name);
    }
    m_w.ageBox->setText(QString::number(fields.age));
    m_w.heightBox->setText(QString::number(fields.height));
    m_w.weightBox->setText(QString::number(fields.weight));
    m_id = QString::number(fields.id);
    m_w.idLabel->setText(m_id);
    m_w.faceRelink->showFaceAndHair(shown->fields);
    m_w.spacingBox->setText(QString::number(fields.spacing));
    // The exact code is kept beside the combo. A player with code 97 shows as WB, and since an
    // entry's own code is taken only when the user chooses it, applying other changes still passes
    // on 97.
    m_positionCode = QString::number(fields.positionCode);
    m_w.footCombo->setCurrentIndex(fields.foot ? m_w.footCombo->findData(int(*fields.foot)) : -1);
    // A code the list shows for a range of codes (WB for 96 to 98) finds its entry by the range.
    m_w.positionCombo->setCurrentIndex(positionEntryFor(fields.positionCode).value_or(-1));
    m_w.abilities->uncheckAll();
    m_w.abilities->showAbilities(shown->abilities);
    showShirtNumber();
    // The shown values are taken once the boxes are filled; taken earlier, what this method sets
    // would look like the user's edits.
    m_shownPositionCode = m_positionCode;
    m_shownFoot = m_w.footCombo->currentIndex();
    m_marks->remember();
}

sb::Result<PlayerEdits, sb::FieldError> PlayerDetailsView::editsFromBoxes() const
{
    PlayerEdits edits;
    edits.name = m_w.nameBox->text();
    edits.shirtName = m_w.shirtNameBox->text();
    edits.positionCode = sb::leadingNumber(m_positionCode);
    if (const QVariant foot = m_w.footCombo->currentData(); foot.isValid())
        edits.foot = Foot(foot.toInt());
    // A typo is refused before any range is looked at.
    const struct
    {
        QLineEdit* box;
        std::string_view field;
        double* value;
    } numberBoxes[] = {
        {m_w.spacingBox, kSpacingField, &edits.spacing},
        {m_w.ageBox, kAgeField, &edits.age},
        {m_w.weightBox, kWeightField, &edits.weight},
        {m_w.heightBox, kHeightField, &edits.height},
    };
    // The first unreadable box ends the read, in the table's order: with typos in both spacing and
    // age, spacing is the one reported. The pointers in the table put each number straight into
    // its member of edits.
    for (const auto& number : numberBoxes) {
        const auto typed = readNumberBox(number.box, number.field);
        if (!typed)
            return typed.takeError();
        *number.value = *typed;
    }
    return edits;
}

void PlayerDetailsView::showShirtNumber()
{
    // His number in the roster shown, at the first slot holding him; empty when he is not in it.
    const std::optional<qint32> playerId = m_document->shownPlayerId();
    const std::optional<qint32> teamId = m_roster->teamId();
    const std::optional<int> number =
        playerId && teamId ? m_document->shirtNumberOf(*playerId, *teamId) : std::nullopt;
    // Without a player, a team or a slot for him the box is left empty. Whatever was typed there
    // is replaced, so a roster change also drops a number not yet applied.
    m_shownNumber = number ? QString::number(*number) : QString();
    m_w.numberBox->setText(m_shownNumber);
    // Only this box is remembered; edits typed in the others must stay pending when a roster
    // changes.
    m_marks->remember(m_w.numberBox);
}

sb::Result<void> PlayerDetailsView::showAgain()
{
    const std::optional<int> row = m_document->shownRow();
    // With no row shown there is nothing to restore, which counts as success.
    return row ? showPlayer(*row) : sb::Result<void>();
}

// The boxes and the shirt number are read before the document is called, so a typo in any of them
// stops the edit before it reaches the record. When the document refuses a field, its error
// becomes text through refusal.
sb::Result<void> PlayerDetailsView::applyChanges()
{
    // With no player shown the document says so before any box is read.
    const auto edits = m_document->shown() ? editsFromBoxes() : PlayerEdits();
    if (!edits)
        return sb::fail(refusal(edits.error()));
    const auto number = team::typedShirtNumber(m_w.numberBox, kApplyChanges);
    if (!number)
        return number.takeError();
    if (const EditResult applied = m_document->applyDetails(*edits, *number, m_roster->teamId()); !applied)
        return applied.error().message([this](const sb::FieldError& refused) { return refusal(refused); });
    if (const auto& shown = m_document->shown(); shown && shown->row)
        m_w.transferPlayerLabel->setText(m_document->players()->entry(*shown->row).name);
    // What the boxes hold is now what the record holds.
    m_marks->remember();
    m_shownPositionCode = m_positionCode;
    m_shownFoot = m_w.footCombo->currentIndex();
    return {};
}

QString PlayerDetailsView::refusal(const sb::FieldError& refused) const
{
    // The position code has no text box to mark, so its message is made from the code kept in
    // m_positionCode.
    if (refused.field == kPositionCodeField)
        return refusedMessage(kApplyChanges, refused, fieldCaption(refused.field), m_positionCode);
    return refuseBox(kApplyChanges, refused, fieldCaption(refused.field), boxFor(refused.field));
}

QLineEdit* PlayerDetailsView::boxFor(std::string_view field) const
{
    const std::pair<std::string_view, QLineEdit*> boxes[] = {
        {kNameField, m_w.nameBox},     {kShirtNameField, m_w.shirtNameBox}, {kAgeField, m_w.ageBox},
        {kHeightField, m_w.heightBox}, {kWeightField, m_w.weightBox},       {kSpacingField, m_w.spacingBox},
    };
    for (const auto& [name, box] : boxes)
        if (name == field)
            return box;
    // A field outside the table has no box here, and refuseBox is then given null.
    return nullptr;
}

} // namespace sb::player

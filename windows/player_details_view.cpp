#include "windows/player_details_view.h"

#include "documents/field_captions.h"
#include "documents/player_document.h"
#include "documents/player_list_model.h"
#include "documents/shown_record.h"
#include "format/numbers.h"
#include "format/player_record.h"
#include "format/position_codes.h"
#include "windows/ability_panel.h"
#include "windows/face_relink_frame.h"
#include "windows/number_box_mark.h"
#include "windows/shirt_number_box.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace sb::player {

namespace {

const QString kApplyChanges = QStringLiteral("Apply Changes");

} // namespace

PlayerDetailsView::PlayerDetailsView(PlayerDetailsWidgets widgets, PlayerDocument* document, QObject* parent)
    : QObject(parent), m_w(std::move(widgets)), m_document(document)
{
    m_w.positionCombo->clear();
    for (const PositionCode& code : kPositionCodes)
        m_w.positionCombo->addItem(fieldCaption(code.registered), code.storedCode);
    m_w.positionCombo->setCurrentIndex(-1);
    m_w.footCombo->setItemData(0, QVariant::fromValue(int(Foot::Right)));
    m_w.footCombo->setItemData(1, QVariant::fromValue(int(Foot::Left)));
    m_w.footCombo->setCurrentIndex(-1);

    // Only the user's choice stores a code: showing a player sets the entry without `activated`.
    connect(m_w.positionCombo, &QComboBox::activated, this, &PlayerDetailsView::choosePosition);
    connect(m_document, &PlayerDocument::shownChanged, this, &PlayerDetailsView::fill);
    connect(m_document, &PlayerDocument::rosterChanged, this, &PlayerDetailsView::showShirtNumber);
    for (QLineEdit* box : {m_w.ageBox, m_w.heightBox, m_w.weightBox, m_w.spacingBox})
        followTypedNumber(box);
    followTypedNumber(m_w.numberBox, EmptyBox::Allowed);
    m_marks = new ShownTextMarks(this);
    for (QLineEdit* box : {m_w.nameBox, m_w.shirtNameBox, m_w.ageBox, m_w.heightBox, m_w.weightBox,
                           m_w.spacingBox, m_w.numberBox})
        m_marks->watch(box);
}

bool PlayerDetailsView::hasPendingEdit() const
{
    const bool touched = m_marks->anyDiffers() || m_positionCode != m_shownPositionCode ||
                         m_w.footCombo->currentIndex() != m_shownFoot;
    // A number typed but not applied counts too; an emptied box writes nothing.
    const QString number = m_w.numberBox->text().trimmed();
    if (!number.isEmpty() && number != m_shownNumber)
        return true;
    if (!touched)
        return false;
    PlayerEdits edits;
    return editsFromBoxes(edits) || m_document->differsFromShown(edits);
}

std::optional<int> PlayerDetailsView::shownRow() const
{
    const auto& shown = m_document->shown();
    return shown ? shown->row : std::nullopt;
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
        return sb::fail(QStringLiteral("There is no player %1 in the list.").arg(row));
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

void PlayerDetailsView::clearBoxes()
{
    for (QLineEdit* box : {m_w.ageBox, m_w.heightBox, m_w.weightBox, m_w.spacingBox})
        box->clear();
    m_w.idLabel->clear();
    m_w.positionCombo->setCurrentIndex(-1);
    m_w.footCombo->setCurrentIndex(-1);
    m_w.transferPlayerLabel->clear();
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
    m_positionCode = QString::number(fields.positionCode);
    m_w.footCombo->setCurrentIndex(fields.foot ? m_w.footCombo->findData(int(*fields.foot)) : -1);
    // A code the list shows for a range of codes (WB for 96 to 98) finds its entry by the range.
    m_w.positionCombo->setCurrentIndex(positionEntryFor(fields.positionCode).value_or(-1));
    m_w.abilities->uncheckAll();
    m_w.abilities->showAbilities(shown->abilities);
    showShirtNumber();
    m_shownPositionCode = m_positionCode;
    m_shownFoot = m_w.footCombo->currentIndex();
    m_marks->remember();
}

EncodeOutcome PlayerDetailsView::editsFromBoxes(PlayerEdits& edits) const
{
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
        {m_w.spacingBox, kSpacingBox, &edits.spacing},
        {m_w.ageBox, kAgeBox, &edits.age},
        {m_w.weightBox, kWeightBox, &edits.weight},
        {m_w.heightBox, kHeightBox, &edits.height},
    };
    EncodeOutcome refused;
    for (const auto& number : numberBoxes)
        if (!refused)
            refused = readNumberBox(number.box, number.field, *number.value);
    return refused;
}

void PlayerDetailsView::showShirtNumber()
{
    // His number in the roster shown, at the first slot holding him; empty when he is not in it.
    const std::optional<qint32> playerId = m_document->shownPlayerId();
    const std::optional<qint32> teamId = m_document->rosterTeam();
    const team::RosterRecord* record = teamId ? m_document->rosterRecordOf(*teamId) : nullptr;
    const std::optional<int> slot = record && playerId ? team::firstSlotOf(*record, *playerId) : std::nullopt;
    m_shownNumber = slot ? QString::number(record->rosterSlots[*slot].shirtNumber) : QString();
    m_w.numberBox->setText(m_shownNumber);
    m_marks->remember(m_w.numberBox);
}

sb::Result<void> PlayerDetailsView::applyChanges()
{
    // With no player shown the document says so before any box is read.
    PlayerEdits edits;
    if (const EncodeOutcome typo = m_document->shown() ? editsFromBoxes(edits) : std::nullopt)
        return sb::fail(refusal(*typo));
    const auto number = team::typedShirtNumber(m_w.numberBox, kApplyChanges);
    if (!number)
        return number.takeError();
    const EditOutcome outcome = m_document->applyDetails(edits, *number);
    if (const auto& refused = outcome.refused())
        return sb::fail(refusal(*refused));
    if (const auto& error = outcome.error())
        return *error;
    if (const auto& shown = m_document->shown(); shown && shown->row)
        m_w.transferPlayerLabel->setText(m_document->players()->entry(*shown->row).name);
    // What the boxes hold is now what the record holds.
    m_marks->remember();
    m_shownPositionCode = m_positionCode;
    m_shownFoot = m_w.footCombo->currentIndex();
    return {};
}

QString PlayerDetailsView::refusal(const FieldError& refused) const
{
    if (refused.box == kPositionCodeBox)
        return refusedMessage(kApplyChanges, refused, fieldCaption(refused.box), m_positionCode);
    return refuseBox(kApplyChanges, refused, fieldCaption(refused.box), boxFor(refused.box));
}

QLineEdit* PlayerDetailsView::boxFor(std::string_view field) const
{
    const std::pair<std::string_view, QLineEdit*> boxes[] = {
        {kNameBox, m_w.nameBox},     {kShirtNameBox, m_w.shirtNameBox}, {kAgeBox, m_w.ageBox},
        {kHeightBox, m_w.heightBox}, {kWeightBox, m_w.weightBox},       {kSpacingBox, m_w.spacingBox},
    };
    for (const auto& [name, box] : boxes)
        if (name == field)
            return box;
    return nullptr;
}

} // namespace sb::player

#include "windows/player_details_view.h"

#include "documents/field_captions.h"
#include "documents/player_document.h"
#include "documents/player_list_model.h"
#include "documents/shown_record.h"
#include "format/numbers.h"
#include "format/player_record.h"
#include "format/position_codes.h"
#include "format/table_text.h"
#include "windows/ability_panel.h"
#include "windows/face_relink_frame.h"
#include "windows/number_box_mark.h"
#include "windows/shirt_number_box.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QUndoStack>

namespace sb::player {

namespace {

const QString kApplyChanges = QStringLiteral("Apply Changes");

} // namespace

PlayerDetailsView::PlayerDetailsView(PlayerDetailsWidgets widgets, PlayerDocument* document, QObject* parent)
    : QObject(parent), m_w(std::move(widgets)), m_document(document)
{
    m_w.position->clear();
    for (const PositionCode& code : kPositionCodes)
        m_w.position->addItem(tableText(code.caption), code.storedCode);
    m_w.position->setCurrentIndex(-1);
    m_w.foot->setItemData(0, QVariant::fromValue(int(Foot::Right)));
    m_w.foot->setItemData(1, QVariant::fromValue(int(Foot::Left)));
    m_w.foot->setCurrentIndex(-1);

    // Only the user's choice stores a code: showing a player sets the entry without `activated`.
    connect(m_w.position, &QComboBox::activated, this, &PlayerDetailsView::choosePosition);
    connect(m_document, &PlayerDocument::shownChanged, this, &PlayerDetailsView::fill);
    connect(m_document, &PlayerDocument::rosterChanged, this, &PlayerDetailsView::showShirtNumber);
    for (QLineEdit* box : {m_w.age, m_w.visina, m_w.weight, m_w.spacing})
        followTypedNumber(box);
    followTypedNumber(m_w.plnumber, EmptyBox::Allowed);
    m_marks = new ShownTextMarks(this);
    for (QLineEdit* box :
         {m_w.nazivigraca, m_w.nazivigraca_dres, m_w.age, m_w.visina, m_w.weight, m_w.spacing, m_w.plnumber})
        m_marks->watch(box);
}

bool PlayerDetailsView::hasPendingEdit() const
{
    const bool touched =
        m_marks->anyDiffers() || m_pozicija != m_shownPozicija || m_w.foot->currentIndex() != m_shownFoot;
    // A number typed but not applied counts too; an emptied box writes nothing.
    const QString number = m_w.plnumber->text().trimmed();
    if (!number.isEmpty() && number != m_shownNumber)
        return true;
    if (!touched)
        return false;
    PlayerEdits edits;
    return editsFromBoxes(edits) || m_document->wouldChange(edits);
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
    m_pozicija = m_w.position->itemData(entry).toString();
    m_w.abilities->checkRegisteredPosition(entry);
}

sb::Result<void> PlayerDetailsView::showPlayer(int row)
{
    PlayerListModel* players = m_document->players();
    if (row < 0 || row >= players->count())
        return sb::fail(QStringLiteral("There is no player %1 in the list.").arg(row));
    const PlayerListEntry& entry = players->entry(row);

    m_w.abilities->uncheckAll();
    m_w.plnumber->clear();
    m_w.nazivigraca->setText(entry.name);
    // The list's text may run past the 16-byte field; the box shows what fits it.
    m_w.nazivigraca_dres->setText(entry.shirtName);
    // A long name is shown from its start, not scrolled to the cursor at its end.
    m_w.nazivigraca->setCursorPosition(0);
    m_w.nazivigraca_dres->setCursorPosition(0);

    if (auto shown = m_document->showRow(row); !shown) {
        clearBoxes();
        return shown;
    }
    m_marks->remember();
    return {};
}

void PlayerDetailsView::clearBoxes()
{
    for (QLineEdit* box : {m_w.age, m_w.visina, m_w.weight, m_w.spacing})
        box->clear();
    m_w.lblID->clear();
    m_w.position->setCurrentIndex(-1);
    m_w.foot->setCurrentIndex(-1);
    m_w.lblprebaciigrac->clear();
    m_pozicija.clear();
    m_id.clear();
    m_shownPozicija.clear();
    m_shownFoot = -1;
    m_shownNumber.clear();
    m_marks->remember();
}

void PlayerDetailsView::fill()
{
    const auto& shown = m_document->shown();
    if (!shown)
        return;
    const auto fields = decodePlayer(shown->span);
    if (!fields)
        return;
    // A record shown again after undo or redo shows its names as the record holds them.
    if (shown->row) {
        const PlayerListEntry& entry = m_document->players()->entry(*shown->row);
        if (m_w.nazivigraca->text() != entry.name) {
            m_w.nazivigraca->setText(entry.name);
            m_w.nazivigraca->setCursorPosition(0);
        }
        if (m_w.nazivigraca_dres->text() != entry.shirtName.left(m_w.nazivigraca_dres->maxLength())) {
            m_w.nazivigraca_dres->setText(entry.shirtName);
            m_w.nazivigraca_dres->setCursorPosition(0);
        }
        m_w.lblprebaciigrac->setText(entry.name);
    }
    m_w.age->setText(QString::number(fields->age));
    m_w.visina->setText(QString::number(fields->height));
    m_w.weight->setText(QString::number(fields->weight));
    m_id = QString::number(fields->id);
    m_w.lblID->setText(m_id);
    m_w.faceRelink->showFaceAndHair(shown->span);
    m_w.spacing->setText(QString::number(fields->spacing));
    m_pozicija = QString::number(fields->positionCode);
    m_w.foot->setCurrentIndex(fields->foot ? m_w.foot->findData(int(*fields->foot)) : -1);
    // A code the list shows for a range of codes (WB for 96 to 98) finds its entry by the range.
    m_w.position->setCurrentIndex(positionEntryFor(fields->positionCode).value_or(-1));
    m_w.abilities->uncheckAll();
    m_w.abilities->showAbilities(shown->span);
    showShirtNumber();
    m_shownPozicija = m_pozicija;
    m_shownFoot = m_w.foot->currentIndex();
    m_marks->remember();
}

EncodeOutcome PlayerDetailsView::editsFromBoxes(PlayerEdits& edits) const
{
    edits.name = m_w.nazivigraca->text();
    edits.shirtName = m_w.nazivigraca_dres->text();
    edits.positionCode = sb::leadingNumber(m_pozicija);
    if (const QVariant foot = m_w.foot->currentData(); foot.isValid())
        edits.foot = Foot(foot.toInt());
    // A typo is refused before any range is looked at.
    const struct
    {
        QLineEdit* box;
        std::string_view field;
        double* value;
    } numberBoxes[] = {
        {m_w.spacing, kSpacingBox, &edits.spacing},
        {m_w.age, kAgeBox, &edits.age},
        {m_w.weight, kWeightBox, &edits.weight},
        {m_w.visina, kHeightBox, &edits.height},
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
    m_w.plnumber->setText(m_shownNumber);
    m_marks->remember(m_w.plnumber);
}

sb::Result<void> PlayerDetailsView::applyChanges()
{
    // With no player shown the document says so before any box is read.
    PlayerEdits edits;
    if (const EncodeOutcome typo = m_document->shown() ? editsFromBoxes(edits) : std::nullopt)
        return sb::fail(refusal(*typo));
    // The number is checked with the other boxes, before anything is written.
    const auto number = team::typedShirtNumber(m_w.plnumber, kApplyChanges);
    if (!number)
        return number.takeError();
    const std::optional<qint32> playerId = m_document->shownPlayerId();
    const std::optional<qint32> teamId = m_document->rosterTeam();
    bool numberChanges = false;
    if (*number) {
        if (!playerId || !teamId)
            return sb::fail(
                QStringLiteral("%1: no team's roster is shown, so the number in the box \"%2\" has "
                               "no place to go. Nothing was written.")
                    .arg(kApplyChanges, fieldCaption(team::kShirtNumberBox)));
        const auto would = m_document->wouldSetShirtNumber(*teamId, *playerId, **number);
        if (!would)
            return sb::fail(QStringLiteral("%1: %2").arg(kApplyChanges, would.error()));
        numberChanges = *would;
    }
    if (!numberChanges || m_document->refuses(edits))
        return applyEdits(edits);
    // Both writes of one press are one step of the history.
    QUndoStack* history = m_document->undoStack();
    const bool both = m_document->wouldChange(edits);
    if (both)
        history->beginMacro(QStringLiteral("%1: %2").arg(kApplyChanges, m_document->playerName(*playerId)));
    auto applied = applyEdits(edits);
    if (applied)
        applied = m_document->setShirtNumber(*teamId, *playerId, **number);
    if (both)
        history->endMacro();
    if (applied)
        m_shownNumber = m_w.plnumber->text().trimmed();
    return applied;
}

sb::Result<void> PlayerDetailsView::applyEdits(const PlayerEdits& edits)
{
    const EditOutcome outcome = m_document->applyChanges(edits);
    if (const auto& refused = outcome.refused())
        return sb::fail(refusal(*refused));
    if (const auto& error = outcome.error())
        return *error;
    if (const auto& shown = m_document->shown(); shown && shown->row)
        m_w.lblprebaciigrac->setText(m_document->players()->entry(*shown->row).name);
    // What the boxes hold is now what the record holds.
    m_marks->remember();
    m_shownPozicija = m_pozicija;
    m_shownFoot = m_w.foot->currentIndex();
    return {};
}

QString PlayerDetailsView::refusal(const FieldError& refused) const
{
    if (refused.box == kPositionCodeBox)
        return refusedMessage(kApplyChanges, refused, fieldCaption(refused.box), m_pozicija);
    return refuseBox(kApplyChanges, refused, fieldCaption(refused.box), boxFor(refused.box));
}

QLineEdit* PlayerDetailsView::boxFor(std::string_view field) const
{
    const std::pair<std::string_view, QLineEdit*> boxes[] = {
        {kNameBox, m_w.nazivigraca}, {kShirtNameBox, m_w.nazivigraca_dres},
        {kAgeBox, m_w.age},          {kHeightBox, m_w.visina},
        {kWeightBox, m_w.weight},    {kSpacingBox, m_w.spacing},
    };
    for (const auto& [name, box] : boxes)
        if (name == field)
            return box;
    return nullptr;
}

} // namespace sb::player

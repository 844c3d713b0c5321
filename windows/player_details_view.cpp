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

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <tuple>

namespace sb::player {

namespace {

const QString kApplyChanges = QStringLiteral("Apply Changes");

// Shown and checked with the other boxes; it is written into the roster, not the record.
constexpr std::string_view kShirtNumberBox = "plnumber";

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
    for (QLineEdit* box : {m_w.age, m_w.visina, m_w.weight, m_w.spacing})
        followTypedNumber(box);
    followTypedNumber(m_w.plnumber, EmptyBox::Allowed);
    m_marks = new ShownTextMarks(this);
    for (QLineEdit* box :
         {m_w.nazivigraca, m_w.nazivigraca_dres, m_w.age, m_w.visina, m_w.weight, m_w.spacing})
        m_marks->watch(box);
}

bool PlayerDetailsView::hasPendingEdit() const
{
    const bool touched =
        m_marks->anyDiffers() || m_pozicija != m_shownPozicija || m_w.foot->currentIndex() != m_shownFoot;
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
    double shirtNumber = 0;
    const std::tuple<QLineEdit*, std::string_view, double*, EmptyBox> numberBoxes[] = {
        {m_w.spacing, kSpacingBox, &edits.spacing, EmptyBox::NeedsValue},
        {m_w.age, kAgeBox, &edits.age, EmptyBox::NeedsValue},
        {m_w.weight, kWeightBox, &edits.weight, EmptyBox::NeedsValue},
        {m_w.visina, kHeightBox, &edits.height, EmptyBox::NeedsValue},
        {m_w.plnumber, kShirtNumberBox, &shirtNumber, EmptyBox::Allowed},
    };
    EncodeOutcome refused;
    for (const auto& [box, name, number, empty] : numberBoxes)
        if (!refused)
            refused = readNumberBox(box, name, *number, empty);
    return refused;
}

sb::Result<void> PlayerDetailsView::applyChanges()
{
    // With no player shown the document says so before any box is read.
    PlayerEdits edits;
    const EncodeOutcome typo = m_document->shown() ? editsFromBoxes(edits) : std::nullopt;
    const EditOutcome outcome = typo ? EditOutcome(*typo) : m_document->applyChanges(edits);
    if (const auto& refused = outcome.refused()) {
        if (refused->box == kPositionCodeBox)
            return sb::fail(refusedMessage(kApplyChanges, *refused, fieldCaption(refused->box), m_pozicija));
        return sb::fail(refuseBox(kApplyChanges, *refused, fieldCaption(refused->box), boxFor(refused->box)));
    }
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

QLineEdit* PlayerDetailsView::boxFor(std::string_view field) const
{
    const std::pair<std::string_view, QLineEdit*> boxes[] = {
        {kNameBox, m_w.nazivigraca},
        {kShirtNameBox, m_w.nazivigraca_dres},
        {kAgeBox, m_w.age},
        {kHeightBox, m_w.visina},
        {kWeightBox, m_w.weight},
        {kSpacingBox, m_w.spacing},
        {kShirtNumberBox, m_w.plnumber},
    };
    for (const auto& [name, box] : boxes)
        if (name == field)
            return box;
    return nullptr;
}

} // namespace sb::player

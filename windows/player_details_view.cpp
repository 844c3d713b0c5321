#include "windows/player_details_view.h"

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

QString applyAction()
{
    return QStringLiteral("Apply Changes");
}

// Shown and checked, but the record has no field for it.
constexpr std::string_view kShirtNumberBox = "plnumber";

// The foot combo lists "Right" then "Left".
constexpr int kRightEntry = 0;
constexpr int kLeftEntry = 1;

} // namespace

PlayerDetailsView::PlayerDetailsView(PlayerDetailsWidgets widgets, PlayerListModel* players, QObject* parent)
    : QObject(parent), m_w(std::move(widgets)), m_players(players)
{
    m_w.position->clear();
    for (const PositionCode& code : kPositionCodes)
        m_w.position->addItem(tableText(code.caption));
    m_w.position->setCurrentIndex(-1);
    m_w.foot->setCurrentIndex(-1);

    // Only the user's choice stores a code: showing a player sets the entry without `activated`.
    connect(m_w.position, &QComboBox::activated, this, &PlayerDetailsView::choosePosition);
    // A new or emptied list has no shown row any more.
    connect(m_players, &QAbstractItemModel::modelReset, this, &PlayerDetailsView::forgetPlayer);
    for (QLineEdit* box : {m_w.age, m_w.visina, m_w.weight, m_w.spacing})
        followTypedNumber(box);
    followTypedNumber(m_w.plnumber, EmptyBox::Allowed);
}

void PlayerDetailsView::choosePosition(int entry)
{
    if (entry < 0 || entry >= int(kPositionCodes.size()))
        return;
    m_pozicija = QString::number(kPositionCodes[std::size_t(entry)].storedCode);
    m_w.abilities->checkRegisteredPosition(entry);
}

void PlayerDetailsView::forgetPlayer()
{
    m_row.reset();
    m_player.reset();
    m_w.abilities->setShownPlayer(std::nullopt);
    m_w.faceRelink->setShownPlayer(std::nullopt);
}

sb::Result<void> PlayerDetailsView::showPlayer(int row, const QString& workingCopyPath)
{
    if (row < 0 || row >= m_players->count())
        return sb::fail(QStringLiteral("There is no player %1 in the list.").arg(row));
    const PlayerListEntry& entry = m_players->entry(row);

    m_w.abilities->uncheckAll();
    m_w.plnumber->clear();
    m_w.nazivigraca->setText(entry.name);
    // The list's text may run past the 16-byte field; the box shows what fits it.
    m_w.nazivigraca_dres->setText(entry.shirtName);
    // A long name is shown from its start, not scrolled to the cursor at its end.
    m_w.nazivigraca->setCursorPosition(0);
    m_w.nazivigraca_dres->setCursorPosition(0);

    const ShownPlayer player{workingCopyPath, entry.nameOffset};
    auto span = readShownRecord(player, QStringLiteral("Showing %1").arg(entry.name));
    auto fields = span ? decodePlayer(*span) : sb::Result<PlayerFields>(span.takeError());
    if (!fields) {
        forgetPlayer();
        for (QLineEdit* box : {m_w.age, m_w.visina, m_w.weight, m_w.spacing})
            box->clear();
        m_w.lblID->clear();
        m_w.position->setCurrentIndex(-1);
        m_w.foot->setCurrentIndex(-1);
        m_w.lblprebaciigrac->clear();
        m_pozicija.clear();
        m_id.clear();
        return fields.takeError();
    }

    m_row = row;
    m_player = player;
    m_w.age->setText(QString::number(fields->age));
    m_w.visina->setText(QString::number(fields->height));
    m_w.weight->setText(QString::number(fields->weight));
    m_id = QString::number(fields->id);
    m_w.lblID->setText(m_id);
    m_w.faceRelink->setShownPlayer(player);
    m_w.faceRelink->showFaceAndHair(*span);
    m_w.spacing->setText(QString::number(fields->spacing));
    m_pozicija = QString::number(fields->positionCode);
    if (fields->foot)
        m_w.foot->setCurrentIndex(*fields->foot == Foot::Left ? kLeftEntry : kRightEntry);
    else
        m_w.foot->setCurrentIndex(-1);
    m_w.position->setCurrentIndex(positionEntryFor(fields->positionCode).value_or(-1));
    m_w.abilities->setShownPlayer(player);
    m_w.abilities->showAbilities(*span);
    m_w.lblprebaciigrac->setText(entry.name);
    return {};
}

sb::Result<void> PlayerDetailsView::applyChanges()
{
    auto before = readShownRecord(m_player, applyAction());
    if (!before)
        return before.takeError();

    PlayerEdits edits;
    edits.name = m_w.nazivigraca->text();
    edits.shirtName = m_w.nazivigraca_dres->text();
    edits.positionCode = sb::leadingNumber(m_pozicija);
    switch (m_w.foot->currentIndex()) {
    case kRightEntry:
        edits.foot = Foot::Right;
        break;
    case kLeftEntry:
        edits.foot = Foot::Left;
        break;
    default:
        break;
    }
    // A typo is refused before any range is looked at; the number box has no field to check.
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

    QByteArray after = *before;
    if (!refused)
        refused = encodePlayer(after, edits);
    if (refused) {
        const QString box = tableText(refused->box);
        if (box == tableText(kPositionCodeBox))
            return sb::fail(refusedMessage(applyAction(), *refused, captionOf(box), m_pozicija));
        return sb::fail(refuseBox(applyAction(), *refused, captionOf(box), boxNamed(box)));
    }
    if (auto written = writeChangedBytes(*m_player, *before, after, applyAction()); !written)
        return written;
    m_players->rename(*m_row, edits.name, edits.shirtName);
    m_w.lblprebaciigrac->setText(edits.name);
    return {};
}

QString PlayerDetailsView::captionOf(const QString& box) const
{
    // The label's text without its colon: "Height:" names the box "Height".
    const QLabel* label = m_w.captions.value(box);
    QString caption = label ? label->text() : box;
    if (caption.endsWith(u':'))
        caption.chop(1);
    return caption;
}

QLineEdit* PlayerDetailsView::boxNamed(const QString& box) const
{
    for (QLineEdit* edit :
         {m_w.nazivigraca, m_w.nazivigraca_dres, m_w.age, m_w.visina, m_w.weight, m_w.spacing, m_w.plnumber})
        if (edit->objectName() == box)
            return edit;
    return nullptr;
}

} // namespace sb::player

#include "windows/roster_view.h"

#include "documents/player_document.h"
#include "documents/player_list_model.h"
#include "documents/roster_edits.h"
#include "windows/scroll_together.h"
#include "windows/shown_roster.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

namespace sb::team {

RosterView::RosterView(RosterWidgets widgets, PlayerDocument* document, ShownRoster* shown, QObject* parent)
    : QObject(parent), m_w(widgets), m_document(document), m_shown(shown)
{
    for (QListWidget* list : {m_w.names, m_w.numbers}) {
        list->setEnabled(true);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        connect(list, &QListWidget::currentRowChanged, this, &RosterView::rowChosen);
    }
    // A number stands beside its player however far the names are scrolled.
    scrollTogether(m_w.names, m_w.numbers);
    connect(m_document, &PlayerDocument::rosterChanged, this, &RosterView::fill);
    connect(m_shown, &ShownRoster::changed, this, &RosterView::fill);
    // A name changed by Apply Changes, an import, undo or redo shows in the roster at once.
    connect(m_document->players(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& first, const QModelIndex& last) {
                const auto listed = [&](const RosterEntry& entry) {
                    return int(entry.playerIndex) >= first.row() && int(entry.playerIndex) <= last.row();
                };
                if (std::any_of(m_entries.cbegin(), m_entries.cend(), listed))
                    fill();
            });
    connect(m_document, &PlayerDocument::shownChanged, this, &RosterView::followShownPlayer);
    connect(m_w.moveUp, &QPushButton::clicked, this, [this] {
        if (auto moved = moveSelected(RosterDirection::Up); !moved)
            emit failed(moved.error());
    });
    connect(m_w.moveDown, &QPushButton::clicked, this, [this] {
        if (auto moved = moveSelected(RosterDirection::Down); !moved)
            emit failed(moved.error());
    });
    connect(m_w.remove, &QPushButton::clicked, this, [this] {
        if (auto removed = removeSelected(); !removed)
            emit failed(removed.error());
    });
    updateButtons();
}

void RosterView::fill()
{
    const std::optional<qint32> teamId = m_shown->teamId();
    m_entries = teamId ? m_document->rosterOf(*teamId) : QList<RosterEntry>();
    {
        const QSignalBlocker quietNames(m_w.names);
        const QSignalBlocker quietNumbers(m_w.numbers);
        // Lines are rewritten in place: an edit changes a few of them, and a new item costs a layout.
        const player::PlayerListModel* players = m_document->players();
        const auto setLines = [](QListWidget* list, const QStringList& texts) {
            while (list->count() > texts.size())
                delete list->takeItem(list->count() - 1);
            for (int i = 0; i < texts.size(); ++i) {
                if (i < list->count()) {
                    if (list->item(i)->text() != texts[i])
                        list->item(i)->setText(texts[i]);
                } else {
                    list->addItem(texts[i]);
                }
            }
        };
        QStringList names;
        QStringList numbers;
        const RosterRecord* record = teamId ? m_document->rosterRecordOf(*teamId) : nullptr;
        for (const RosterEntry& entry : m_entries) {
            names << (entry.playerIndex == kNoSuchPlayer
                          ? noSuchPlayerText(record->rosterSlots[std::size_t(entry.slot)].playerId)
                          : players->entry(int(entry.playerIndex)).name);
            numbers << QString::number(entry.shirtNumber);
        }
        setLines(m_w.names, names);
        setLines(m_w.numbers, numbers);
        // The list is narrow: a long name, or the words for a place of no such player, is cut
        // there and shown whole when pointed at.
        for (int i = 0; i < names.size(); ++i)
            if (QListWidgetItem* item = m_w.names->item(i); item->toolTip() != names[i])
                item->setToolTip(names[i]);
    }
    m_w.caption->setText(tr("Team: %1").arg(m_shown->teamName()));
    followShownPlayer();
}

void RosterView::followShownPlayer()
{
    // The entry highlighted is always one of the shown player's, or none: after a Remove, or a
    // change of player that was refused, the roster and the boxes speak of the same player.
    const std::optional<qint32> shownId = m_document->shownPlayerId();
    const player::PlayerListModel* players = m_document->players();
    const auto isShown = [&](int entry) {
        const qsizetype index = m_entries[entry].playerIndex;
        return shownId && index != kNoSuchPlayer && players->entry(int(index)).id == *shownId;
    };
    int row = selectedEntry().value_or(-1);
    if (row < 0 || !isShown(row)) {
        row = -1;
        for (int entry = 0; entry < m_entries.size() && row < 0; ++entry)
            if (isShown(entry))
                row = entry;
    }
    for (QListWidget* list : {m_w.names, m_w.numbers}) {
        const QSignalBlocker quiet(list);
        list->setCurrentRow(row);
    }
    updateButtons();
}

std::optional<int> RosterView::selectedEntry() const
{
    const int row = m_w.names->currentRow();
    if (row < 0 || row >= m_entries.size())
        return std::nullopt;
    return row;
}

void RosterView::rowChosen(int row)
{
    // Both lists stand on the same entry, whichever the user clicked.
    for (QListWidget* list : {m_w.names, m_w.numbers}) {
        const QSignalBlocker quiet(list);
        list->setCurrentRow(row);
    }
    updateButtons();
    if (row >= 0 && row < m_entries.size() && m_entries[row].playerIndex != kNoSuchPlayer)
        emit playerChosen(int(m_entries[row].playerIndex));
    // Kept only when that player is now shown (the change of player may have been refused).
    followShownPlayer();
}

void RosterView::updateButtons()
{
    const std::optional<int> entry = selectedEntry();
    const std::optional<qint32> teamId = m_shown->teamId();
    // A place holding no player of the list is shown, but only its neighbours move it.
    const bool any = entry && teamId && m_entries[*entry].playerIndex != kNoSuchPlayer;
    const int slot = any ? m_entries[*entry].slot : -1;
    m_w.remove->setEnabled(any);
    m_w.moveUp->setEnabled(any && squad::canMove(*m_document, *teamId, slot, RosterDirection::Up));
    m_w.moveDown->setEnabled(any && squad::canMove(*m_document, *teamId, slot, RosterDirection::Down));
}

sb::Result<void> RosterView::moveSelected(RosterDirection direction)
{
    const std::optional<int> entry = selectedEntry();
    const std::optional<qint32> teamId = m_shown->teamId();
    if (!entry || !teamId)
        return sb::fail(QStringLiteral("Select a player of the roster first."));
    // He changes places with the nearest player above or below, past any place between them
    // that holds no player of the list.
    const int step = direction == RosterDirection::Up ? -1 : 1;
    std::optional<int> otherSlot;
    for (int e = *entry + step; e >= 0 && e < m_entries.size() && !otherSlot; e += step)
        if (m_entries[e].playerIndex != kNoSuchPlayer)
            otherSlot = m_entries[e].slot;
    if (auto moved = squad::move(*m_document, *teamId, m_entries[*entry].slot, direction); !moved)
        return moved;
    int target = -1;
    for (int e = 0; e < m_entries.size() && otherSlot; ++e)
        if (m_entries[e].slot == *otherSlot)
            target = e;
    // The moved entry stays selected at its new place; he is the player shown already.
    for (QListWidget* list : {m_w.names, m_w.numbers}) {
        const QSignalBlocker quiet(list);
        list->setCurrentRow(target);
    }
    updateButtons();
    return {};
}

sb::Result<void> RosterView::removeSelected()
{
    const std::optional<int> entry = selectedEntry();
    const std::optional<qint32> teamId = m_shown->teamId();
    if (!entry || !teamId)
        return sb::fail(QStringLiteral("Select a player of the roster first."));
    return squad::remove(*m_document, *teamId, m_entries[*entry].slot);
}

} // namespace sb::team

/*
 * Connects the player list and its search box to the rest of the window. A search or a right-click
 * does not show a player itself: it changes the list's selection, as a click does, and the
 * selection's signal runs showSelected, which asks whether typed text may be left and then loads
 * the player. m_shownIndex holds the row last loaded, so that a refused change can be put back.
 */
#include "windows/player_list_view.h"

#include "documents/player_document.h"
#include "documents/player_list_model.h"
#include "documents/player_search.h"
#include "windows/player_details_view.h"
#include "windows/prompts.h"
#include "windows/transfer_frame.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QProgressBar>
#include <QSignalBlocker>

namespace sb::player {

PlayerListView::PlayerListView(PlayerListWidgets widgets, PlayerDocument* document,
                               PlayerDetailsView* details, team::TransferFrame* transfer,
                               const Prompts& prompts, std::function<bool()> mayLeave, QWidget* window)
    : QObject(window), m_w(widgets), m_document(document), m_details(details), m_transfer(transfer),
      m_prompts(prompts), m_mayLeave(std::move(mayLeave)), m_window(window)
{
    // One model behind the list: 6,450 rows of equal height need no per-row layout.
    m_w.list->setModel(m_document->players());
    m_w.list->setUniformItemSizes(true);
    m_w.list->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(m_w.searchButton, &QAbstractButton::clicked, this, &PlayerListView::search);
    connect(m_w.searchBox, &QLineEdit::returnPressed, this, &PlayerListView::search);
    // setModel gives the view a new selection model, so this connection must come after it; a
    // later setModel would leave it on the old one.
    connect(m_w.list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PlayerListView::showSelected);
    m_w.list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_w.list, &QWidget::customContextMenuRequested, this, &PlayerListView::showMenu);
}

void PlayerListView::search()
{
    PlayerListModel* players = m_document->players();
    const int count = players->count();
    if (count == 0)
        return;
    const QModelIndexList shown = m_w.list->selectionModel()->selectedRows();
    const QString text = m_w.searchBox->text();
    const auto outcome = searchNames(
        count, [players](int row) { return players->name(row); }, text,
        shown.isEmpty() ? std::nullopt : std::optional<int>(shown.first().row()));
    if (outcome.match) {
        const QModelIndex found = players->index(*outcome.match);
        // This runs showSelected at once, so the change of player is made or refused before the
        // bar is set below.
        m_w.list->selectionModel()->setCurrentIndex(found, QItemSelectionModel::ClearAndSelect);
        m_w.list->scrollTo(found);
    }
    // Set after showing the player, whose ability panel resets the bar.
    m_w.progress->setRange(0, count);
    m_w.progress->setValue(outcome.examined);
    if (!outcome.match)
        m_prompts.inform(m_window, nothingFoundMessage(QStringLiteral("player"), text));
}

void PlayerListView::showSelected()
{
    const QModelIndexList rows = m_w.list->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    const QModelIndex wanted = rows.first();
    // The question is asked only when a loaded player is left for another; the first selection,
    // and one after a failed load, go straight on.
    if (m_shownIndex.isValid() && wanted != m_shownIndex && !m_mayLeave()) {
        // The typing stays: the player whose boxes hold it stays selected.
        QItemSelectionModel* selection = m_w.list->selectionModel();
        // Blocked, or putting the old row back would call showSelected again. The list misses the
        // signal as well, hence the repaint by hand.
        const QSignalBlocker quiet(selection);
        selection->setCurrentIndex(m_shownIndex, QItemSelectionModel::ClearAndSelect);
        m_w.list->viewport()->update();
        return;
    }
    m_shownIndex = wanted;
    if (auto shown = m_details->showPlayer(wanted.row()); !shown) {
        m_shownIndex = QPersistentModelIndex();
        emit failed(shown.error());
    }
}

void PlayerListView::selectRow(int row)
{
    const QModelIndex index = m_document->players()->index(row);
    // A row already selected gives no signal, so its player is not loaded again and typing in the
    // boxes stays.
    m_w.list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    m_w.list->scrollTo(index);
}

void PlayerListView::showMenu(const QPoint& at)
{
    const QModelIndex index = m_w.list->indexAt(at);
    if (!index.isValid())
        return;
    // This may be refused: right-clicking row 12 while row 5 keeps its typing leaves 5 shown, and
    // a menu opened then would transfer the wrong player.
    selectRow(index.row());
    // The player under the pointer is the one transferred; a refused change of player stops here.
    if (m_document->shown() && m_document->shown()->row != index.row())
        return;
    // popup returns at once, so the menu must outlive this call: it is made on the heap and
    // deletes itself when closed.
    auto* menu = new QMenu(m_w.list);
    menu->setObjectName(QStringLiteral("playerMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(tr("&Transfer to…"), m_transfer, &team::TransferFrame::chooseTeam);
    menu->popup(m_w.list->viewport()->mapToGlobal(at));
}

} // namespace sb::player

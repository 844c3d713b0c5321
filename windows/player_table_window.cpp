/*
 * Shows the players in a table fed by a PlayerTableModel through a PlayerTableProxy, which filters
 * by text and conditions and sorts. The view and its selection speak in proxy rows, the document
 * and the callbacks in list rows, so indexes are mapped between them. Changes and pastes are built
 * as an edit from the selection, written by writeTableEdit and reported by showAnswer. The table's
 * current row and the player shown in the main window follow one another, with m_following
 * stopping the echo. Widths and sort keys are restored before the first fit and saved when the
 * window hides.
 */
#include "windows/player_table_window.h"

#include "documents/player_document.h"
#include "documents/player_list_model.h"
#include "documents/player_table_filter.h"
#include "documents/player_table_model.h"
#include "documents/player_table_paste.h"
#include "documents/player_table_selection.h"
#include "windows/accessible_names.h"
#include "windows/change_selected_dialog.h"
#include "windows/column_fit.h"
#include "windows/column_menu.h"
#include "windows/compare_action.h"
#include "windows/condition_chips.h"
#include "windows/edit_menu.h"
#include "windows/player_table_layout.h"
#include "windows/shown_language.h"
#include "windows/table_condition_dialog.h"
#include "windows/table_focus_exit.h"
#include "windows/walking_table_view.h"
#include "windows/window_beside.h"
#include "wording/message_text.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QUndoStack>
#include <QVBoxLayout>

#include <functional>

namespace sb::player {

namespace {

// The status line and the change button both take their counts from here, so the two write numbers
// alike.
QString playersText(qsizetype count)
{
    return shown_language::numbers().toString(count);
}

} // namespace

// Members are initialised in the order the header declares them: m_table must stay before m_proxy,
// and both, with m_change, before m_chips, which is given all three.
PlayerTableWindow::PlayerTableWindow(PlayerDocument* document, const TeamDocument* teams, Prompts prompts,
                                     std::function<void(int)> showInMain, std::function<void()> transfer,
                                     QWidget* parent)
    : QWidget(parent, Qt::Window), m_document(document), m_teams(teams), m_prompts(std::move(prompts)),
      m_showInMain(std::move(showInMain)), m_transfer(std::move(transfer)),
      m_table(new PlayerTableModel(document, teams, this)), m_proxy(new PlayerTableProxy(m_table, this)),
      m_filter(new QLineEdit(this)), m_ignoreAccents(new QCheckBox(tr("Ignore accents"), this)),
      m_change(new QPushButton(this)),
      m_chips(new ConditionChips(m_proxy, m_table->captions(), m_change, this)),
      m_view(new WalkingTableView(this)), m_status(new QLabel(this)), m_note(new QLabel(this))
{
    setObjectName(QStringLiteral("playerTable"));
    // [*] marks the player file unsaved, as in the main window's title.
    setWindowTitle(tr("Player table[*]"));
    m_filter->setObjectName(QStringLiteral("tableFilter"));
    m_filter->setPlaceholderText(tr("Name or shirt name"));
    m_filter->setClearButtonEnabled(true);
    m_ignoreAccents->setObjectName(QStringLiteral("ignoreAccents"));
    m_change->setObjectName(QStringLiteral("changeSelected"));
    m_view->setObjectName(QStringLiteral("playerTableView"));
    m_status->setObjectName(QStringLiteral("tableStatus"));
    m_note->setObjectName(QStringLiteral("tableNote"));
    nameControls(this, kPlayerTableNames);

    auto* top = new QHBoxLayout;
    top->addWidget(m_filter, 1);
    top->addWidget(m_ignoreAccents);
    top->addWidget(m_change);
    auto* layout = new QVBoxLayout(this);
    // The main window's Undo and Redo, here too: both act on the player file's history.
    auto* menus = new QMenuBar(this);
    addEditMenu(this, menus, document->undoStack(), nullptr);
    // The menu sorts by the same two calls as a click on a caption, so keys and arrow agree
    // whichever way is used.
    addColumnMenu(menus, m_view, [this](int column, bool addKey) {
        m_proxy->clickColumn(column, addKey);
        showSortIndicator();
    });
    leaveWithControlTab(m_view);
    layout->setMenuBar(menus);
    layout->addLayout(top);
    layout->addWidget(m_chips);
    layout->addWidget(m_view, 1);
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(3 * fontMetrics().averageCharWidth());
    bottom->addWidget(m_status);
    bottom->addWidget(m_note, 1);
    layout->addLayout(bottom);

    // setModel gives the view a new selection model, so it has to come before the connections to
    // selectionModel() below.
    m_view->setModel(m_proxy);
    m_view->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 6);
    m_view->verticalHeader()->hide();
    QHeaderView* header = m_view->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    // Section -1 is no column: no arrow shows until there is a sort key.
    header->setSortIndicator(-1, Qt::AscendingOrder);
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    header->setSectionResizeMode(QHeaderView::Interactive);
    // A click on a caption sorts and selects nothing: selecting every row invited a change of all.
    // (The view's own connections are by name: only a disconnection of every slot reaches them.)
    disconnect(header, &QHeaderView::sectionPressed, m_view, nullptr);
    // Without this, dragging the pressed pointer across the captions could still select columns.
    disconnect(header, &QHeaderView::sectionEntered, m_view, nullptr);

    // setText takes the text and the accent choice together, so a change of either sends the
    // other's present state along.
    connect(m_filter, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_proxy->setText(text, m_ignoreAccents->isChecked()); });
    connect(m_ignoreAccents, &QCheckBox::toggled, this,
            [this](bool ignore) { m_proxy->setText(m_filter->text(), ignore); });
    connect(m_change, &QPushButton::clicked, this, &PlayerTableWindow::openChangeDialog);
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PlayerTableWindow::showChangeButton);
    // The signal also comes when fitColumns sets widths; m_fitting tells those from the user's
    // drags, which alone are kept.
    connect(header, &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        if (!m_fitting)
            m_keptWidths.insert(column, width);
    });
    connect(document, &PlayerDocument::modifiedChanged, this, &QWidget::setWindowModified);
    // A plain click passes false for the added key; with Shift held the column is passed as a
    // further key.
    connect(header, &QHeaderView::sectionClicked, this, [this](int column) {
        m_proxy->clickColumn(column, QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier));
        showSortIndicator();
    });
    connect(header, &QWidget::customContextMenuRequested, this, &PlayerTableWindow::showHeaderMenu);
    connect(m_view, &QWidget::customContextMenuRequested, this, &PlayerTableWindow::showRowMenu);
    connect(m_proxy, &PlayerTableProxy::filterChanged, this, &PlayerTableWindow::showStatus);
    connect(m_proxy, &QAbstractItemModel::rowsInserted, this, &PlayerTableWindow::showStatus);
    connect(m_proxy, &QAbstractItemModel::rowsRemoved, this, &PlayerTableWindow::showStatus);
    // A reset may bring other contents, so the columns are fitted again; widths set by hand
    // survive through m_keptWidths.
    connect(m_proxy, &QAbstractItemModel::modelReset, this, [this] {
        showStatus();
        fitColumns();
    });
    connect(m_proxy, &QAbstractItemModel::layoutChanged, this, &PlayerTableWindow::showStatus);
    connect(m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &PlayerTableWindow::pickedInTable);
    connect(m_table, &PlayerTableModel::editRefused, this,
            [this](const QString& why) { m_prompts.warn(this, why); });
    connect(m_table, &PlayerTableModel::nothingChanged, m_note, &QLabel::setText);
    connect(m_table, &PlayerTableModel::teamNameChanged, this,
            [this](const QString& from, const QString& to) {
                // The conditions are renamed first, since the chips are then drawn from what the
                // proxy holds.
                m_proxy->renameSquadConditions(from, to);
                m_chips->showConditions();
            });
    // A note of a change that changed nothing is about the last thing done.
    connect(document->undoStack(), &QUndoStack::indexChanged, m_note, &QLabel::clear);
    connect(document, &PlayerDocument::shownChanged, this, &PlayerTableWindow::followMainWindow);

    // Actions, not key presses: the view would take Ctrl+C for its current cell alone.
    auto* copy = new QAction(tr("Copy"), this);
    copy->setObjectName(QStringLiteral("tableCopy"));
    copy->setShortcut(QKeySequence::Copy);
    // The actions belong to the view, so the shortcuts work while the focus is in it; in the
    // filter box Ctrl+C and Ctrl+V keep acting on the typed text.
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QAction::triggered, this, [this] { QApplication::clipboard()->setText(copySelection()); });
    auto* pasteAction = new QAction(tr("Paste"), this);
    pasteAction->setObjectName(QStringLiteral("tablePaste"));
    pasteAction->setShortcut(QKeySequence::Paste);
    pasteAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(pasteAction, &QAction::triggered, this,
            [this] { tell(paste(QApplication::clipboard()->text())); });
    m_view->addActions({copy, pasteAction});
    addCompareAction(this);

    // The order matters: restoreLayout fills m_keptWidths, which fitColumns then respects. The
    // calls after them set the first state by hand, because the connected signals report later
    // changes only.
    restoreLayout();
    fitColumns();
    showStatus();
    m_chips->showConditions();
    showChangeButton();
    setWindowModified(document->isModified());
    followMainWindow();
    placeBeside(this, parent ? parent->window() : nullptr);
}

// Once this destructor has run, a hide by QWidget's own destructor no longer reaches this class's
// hideEvent, so a window still visible is saved here. A hidden one was saved when it hid.
PlayerTableWindow::~PlayerTableWindow()
{
    if (isVisible())
        rememberLayout();
}

void PlayerTableWindow::hideEvent(QHideEvent* event)
{
    rememberLayout();
    QWidget::hideEvent(event);
}

// Turns the stored captions back into column numbers. A caption the table no longer has gives -1
// from indexOf and is skipped, so its width or sort key is dropped and the others still apply.
void PlayerTableWindow::restoreLayout()
{
    const TableLayout kept = rememberedTableLayout();
    // With nothing stored the size is invalid, and the window opens at 1100 by 640.
    resize(kept.size.isValid() ? kept.size : QSize(1100, 640));
    const QStringList& captions = m_table->captions();
    for (auto at = kept.widths.cbegin(); at != kept.widths.cend(); ++at)
        if (const qsizetype column = captions.indexOf(at.key()); column >= 0)
            m_keptWidths.insert(int(column), at.value());
    // The keys keep their stored order, the first being the one the header's arrow shows.
    QList<SortKey> keys;
    for (const auto& [caption, order] : kept.sort)
        if (const qsizetype column = captions.indexOf(caption); column >= 0)
            keys.append({int(column), order});
    if (!keys.isEmpty()) {
        m_proxy->setSortKeys(keys);
        showSortIndicator();
    }
}

// Saves m_keptWidths and not the widths on screen: a column that was merely fitted stays free to
// be fitted anew next time.
void PlayerTableWindow::rememberLayout() const
{
    TableLayout layout;
    layout.size = size();
    const QStringList& captions = m_table->captions();
    for (auto at = m_keptWidths.cbegin(); at != m_keptWidths.cend(); ++at)
        layout.widths.insert(captions.value(at.key()), at.value());
    for (const SortKey& key : m_proxy->sortKeys())
        layout.sort.append({captions.value(key.column), key.order});
    rememberTableLayout(layout);
}

// Runs on selection changes and once at construction, as the button's text carries the count: with
// 3 players selected it reads "Change 3 selected…", with none it names no number and is disabled.
void PlayerTableWindow::showChangeButton()
{
    const qsizetype players = selectedRowCount(m_view->selectionModel()->selection());
    m_change->setText(players == 0 ? tr("Change selected…")
                                   : tr("Change %1 selected…").arg(playersText(players)));
    m_change->setEnabled(players > 0);
}

QList<int> PlayerTableWindow::selectedPlayers() const
{
    // The member hides the free function of the same name, so the namespace has to be written out.
    return player::selectedPlayers(m_view->selectionModel()->selection(), *m_proxy);
}

// Takes list rows, as selectedPlayers returns them, and replaces the present selection; when no
// row is found in the proxy, the selection ends up empty.
void PlayerTableWindow::selectPlayers(const QList<int>& rows)
{
    const QItemSelection selection = rowsOfPlayers(rows, *m_proxy);
    QItemSelectionModel* model = m_view->selectionModel();
    // NoUpdate moves the current cell without selecting it, leaving the selection to the call
    // below. If the current row changes, pickedInTable runs and asks the main window for that
    // player.
    if (!selection.isEmpty())
        model->setCurrentIndex(selection.front().topLeft(), QItemSelectionModel::NoUpdate);
    model->select(selection, QItemSelectionModel::ClearAndSelect);
}

void PlayerTableWindow::fitColumns()
{
    // The flag must cover the whole fit: a width set outside it would be stored as one the user
    // chose.
    m_fitting = true;
    fitTableColumns(m_view, m_keptWidths);
    m_fitting = false;
}

void PlayerTableWindow::addCondition(const TableCondition& condition)
{
    m_proxy->addCondition(condition);
    m_chips->showConditions();
}

// The first number is the proxy's rows after filtering, the second the table's own: 12 matches
// among 500 read "12 of 500 players".
void PlayerTableWindow::showStatus()
{
    m_status->setText(
        tr("%1 of %2 players").arg(playersText(m_proxy->rowCount()), playersText(m_table->rowCount())));
}

void PlayerTableWindow::showSortIndicator()
{
    // The header has a single arrow, so with several sort keys it shows the first.
    const QList<SortKey>& keys = m_proxy->sortKeys();
    m_view->horizontalHeader()->setSortIndicator(keys.isEmpty() ? -1 : keys.front().column,
                                                 keys.isEmpty() ? Qt::AscendingOrder : keys.front().order);
}

// Takes the table's current row to the main window. It does nothing during a move made by
// followMainWindow, without a current cell, or when that player is shown already.
void PlayerTableWindow::pickedInTable()
{
    if (m_following)
        return;
    const QModelIndex current = m_view->selectionModel()->currentIndex();
    if (!current.isValid())
        return;
    // The proxy's row depends on filter and sort, so it is mapped to the list row the main window
    // counts in.
    const int row = m_proxy->mapToSource(current).row();
    const auto& shown = m_document->shown();
    if (shown && shown->row == row)
        return;
    // The call can bring shownChanged back before it returns; the flag keeps followMainWindow from
    // then replacing the user's selection of cells by a whole row.
    m_following = true;
    m_showInMain(row);
    m_following = false;
}

// The opposite way of pickedInTable: makes the player shown in the main window the current row
// here, selected whole and scrolled into view.
void PlayerTableWindow::followMainWindow()
{
    if (m_following)
        return;
    const auto& shown = m_document->shown();
    if (!shown || !shown->row)
        return;
    // A player the filter hides has no proxy index; the selection then stays as it was.
    const QModelIndex at = m_proxy->mapFromSource(m_table->index(*shown->row, 0));
    if (!at.isValid())
        return;
    QItemSelectionModel* selection = m_view->selectionModel();
    // If the player is already selected or current, nothing moves; otherwise a selection of many
    // rows would shrink to this one.
    if (selection->isRowSelected(at.row()) || selection->currentIndex().row() == at.row())
        return;
    m_following = true;
    selection->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_view->scrollTo(at);
    m_following = false;
}

void PlayerTableWindow::showHeaderMenu(const QPoint& at)
{
    // Past the last caption logicalIndexAt gives -1, and no menu opens.
    const int column = m_view->horizontalHeader()->logicalIndexAt(at);
    if (column < 0)
        return;
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("columnMenu"));
    // popup returns at once, so the menu lives on the heap and deletes itself when closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(tr("&Add condition on %1…").arg(m_table->captions()[column]), this, [this, column] {
        auto* dialog = new TableConditionDialog(column, *m_table, this);
        connect(dialog, &TableConditionDialog::chosen, this, &PlayerTableWindow::addCondition);
        dialog->open();
    });
    if (!m_proxy->conditions().isEmpty())
        menu->addAction(tr("&Remove all conditions"), this, [this] {
            // Each removal moves the rest down one, so index 0 is taken until none is left: three
            // conditions need three passes.
            while (!m_proxy->conditions().isEmpty())
                m_proxy->removeCondition(0);
            m_chips->showConditions();
        });
    menu->popup(m_view->horizontalHeader()->mapToGlobal(at));
}

void PlayerTableWindow::showRowMenu(const QPoint& at)
{
    const QModelIndex index = m_view->indexAt(at);
    if (!index.isValid())
        return;
    const int row = m_proxy->mapToSource(index).row();
    // A right click inside the selection keeps it, so several players stay selected for the menu;
    // one outside it selects the clicked cell instead.
    if (!m_view->selectionModel()->isSelected(index))
        m_view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    // m_transfer takes no row and acts on the player shown in the main window, so the clicked one
    // must be shown there first.
    m_showInMain(row);
    // A refused change of player (typing kept in the main window) transfers nobody.
    if (!m_document->shown() || m_document->shown()->row != row)
        return;
    auto* menu = new QMenu(m_view);
    menu->setObjectName(QStringLiteral("playerMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(tr("&Transfer to…"), this, [this] { m_transfer(); });
    menu->addAction(findChild<QAction*>(QStringLiteral("tableCompare")));
    menu->popup(m_view->viewport()->mapToGlobal(at));
}

// Can be called without the button, which is disabled when nobody is selected, so the empty
// selection is checked here as well.
void PlayerTableWindow::openChangeDialog()
{
    const QList<int> players = selectedPlayers();
    if (players.isEmpty()) {
        m_prompts.warn(this, noPlayersToChange().message);
        return;
    }
    // The dialog starts on the column of the current cell, or on column 0 without one.
    const QModelIndex current = m_view->currentIndex();
    // A refused change keeps the dialog open with the user's choice, for him to correct it.
    auto* dialog = new ChangeSelectedDialog(
        m_table->captions(), current.isValid() ? current.column() : 0, int(players.size()),
        [this](QWidget* over, int column, ChangeKind kind, const QString& value) {
            // The selection is read again when the choice is applied; the count passed above is no
            // list of players.
            return changeSelected(column, kind, value, over).ok();
        },
        this);
    dialog->open();
}

Result<void> PlayerTableWindow::changeSelected(int column, ChangeKind kind, const QString& value,
                                               QWidget* over)
{
    // changeEdit works out the edit, writeTableEdit applies it or refuses, and showAnswer tells
    // the user. A message appears over the dialog when one is given, else over this window.
    return showAnswer(
        writeTableEdit(*m_document, changeEdit(*m_table, selectedPlayers(), column, kind, value)),
        over ? over : this);
}

QString PlayerTableWindow::copySelection() const
{
    return copiedText(*m_table, shownSelection());
}

Result<void> PlayerTableWindow::paste(const QString& text)
{
    return showAnswer(writeTableEdit(*m_document, pasteEdit(*m_table, shownSelection(), text)), this);
}

// Copy and paste both take their block from here, so they agree on which cells are selected.
TableSelection PlayerTableWindow::shownSelection() const
{
    return tableSelection(m_view->selectionModel()->selection(), *m_proxy);
}

Result<void> PlayerTableWindow::showAnswer(const EditAnswer& answer, QWidget* over)
{
    switch (answer.end) {
    case EditAnswer::End::Written:
        return {};
    // An edit that changes nothing counts as success, so the change dialog gets true for it; the
    // note says why nothing moved.
    case EditAnswer::End::Unchanged:
        m_note->setText(answer.text);
        return {};
    case EditAnswer::End::Refused:
        break;
    }
    // A refusal with details is shown as a scrolling list, one without as a plain warning.
    if (answer.lines.isEmpty())
        m_prompts.warn(over, answer.text);
    else
        m_prompts.showList(over, answer.text, answer.lines);
    // The error is empty on purpose: the refusal has been shown above, and tell stays silent on an
    // empty text, so the user sees it once.
    return fail(QString());
}

void PlayerTableWindow::tell(const Result<void>& result)
{
    if (!result && !result.error().isEmpty())
        m_prompts.warn(this, result.error());
}

} // namespace sb::player

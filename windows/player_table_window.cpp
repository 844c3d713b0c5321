#include "windows/player_table_window.h"

#include "documents/player_document.h"
#include "documents/player_list_model.h"
#include "documents/player_table_filter.h"
#include "documents/player_table_model.h"
#include "documents/player_table_paste.h"
#include "sheets/csv_table.h"
#include "windows/change_selected_dialog.h"
#include "windows/edit_menu.h"
#include "windows/player_table_layout.h"
#include "windows/table_condition_dialog.h"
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
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

namespace sb::player {

namespace {

// The selected block: its rows in the order shown and its columns left to right.
struct Block
{
    QList<int> rows; // proxy rows
    QList<int> columns;
};

// From the selection's ranges, not its cells: a selection of every row holds a quarter of a
// million cells.
Block selectedBlock(const QTableView* view)
{
    std::set<int> rows;
    std::set<int> columns;
    for (const QItemSelectionRange& range : view->selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.insert(row);
        for (int column = range.left(); column <= range.right(); ++column)
            columns.insert(column);
    }
    return {QList<int>(rows.begin(), rows.end()), QList<int>(columns.begin(), columns.end())};
}

QString playersText(qsizetype count)
{
    return QLocale(QLocale::English).toString(count);
}

// The rows the selection's ranges cover, each once.
qsizetype selectedRowCount(const QItemSelection& selection)
{
    std::vector<std::pair<int, int>> spans;
    for (const QItemSelectionRange& range : selection)
        spans.emplace_back(range.top(), range.bottom());
    std::sort(spans.begin(), spans.end());
    qsizetype rows = 0;
    int counted = -1;
    for (const auto& [top, bottom] : spans) {
        if (bottom > counted)
            rows += bottom - std::max(top - 1, counted);
        counted = std::max(counted, bottom);
    }
    return rows;
}

} // namespace

PlayerTableWindow::PlayerTableWindow(PlayerDocument* document, const TeamDocument* teams, Prompts prompts,
                                     std::function<void(int)> showInMain, std::function<void()> transfer,
                                     QWidget* parent)
    : QWidget(parent, Qt::Window), m_document(document), m_teams(teams), m_prompts(std::move(prompts)),
      m_showInMain(std::move(showInMain)), m_transfer(std::move(transfer)),
      m_table(new PlayerTableModel(document, teams, this)), m_proxy(new PlayerTableProxy(m_table, this)),
      m_filter(new QLineEdit(this)), m_ignoreAccents(new QCheckBox(QStringLiteral("Ignore accents"), this)),
      m_change(new QPushButton(this)), m_chips(new QWidget(this)), m_chipRow(new QHBoxLayout(m_chips)),
      m_view(new WalkingTableView(this)), m_status(new QLabel(this)), m_note(new QLabel(this))
{
    setObjectName(QStringLiteral("playerTable"));
    // [*] marks the player file unsaved, as in the main window's title.
    setWindowTitle(tr("Player table[*]"));
    m_filter->setObjectName(QStringLiteral("tableFilter"));
    m_filter->setPlaceholderText(QStringLiteral("Name or shirt name"));
    m_filter->setClearButtonEnabled(true);
    m_ignoreAccents->setObjectName(QStringLiteral("ignoreAccents"));
    m_change->setObjectName(QStringLiteral("changeSelected"));
    m_chips->setObjectName(QStringLiteral("conditionChips"));
    m_chipRow->setContentsMargins(0, 0, 0, 0);
    m_view->setObjectName(QStringLiteral("playerTableView"));
    m_status->setObjectName(QStringLiteral("tableStatus"));
    m_note->setObjectName(QStringLiteral("tableNote"));

    auto* top = new QHBoxLayout;
    top->addWidget(m_filter, 1);
    top->addWidget(m_ignoreAccents);
    top->addWidget(m_change);
    auto* layout = new QVBoxLayout(this);
    // The main window's Undo and Redo, here too: both act on the player file's history.
    auto* menus = new QMenuBar(this);
    addEditMenu(this, menus, document->undoStack(), nullptr);
    layout->setMenuBar(menus);
    layout->addLayout(top);
    layout->addWidget(m_chips);
    layout->addWidget(m_view, 1);
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(3 * fontMetrics().averageCharWidth());
    bottom->addWidget(m_status);
    bottom->addWidget(m_note, 1);
    layout->addLayout(bottom);

    m_view->setModel(m_proxy);
    m_view->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 6);
    m_view->verticalHeader()->hide();
    QHeaderView* header = m_view->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    header->setSortIndicator(-1, Qt::AscendingOrder);
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    header->setSectionResizeMode(QHeaderView::Interactive);
    // A click on a caption sorts and selects nothing: selecting every row invited a change of all.
    // (The view's own connections are by name: only a disconnection of every slot reaches them.)
    disconnect(header, &QHeaderView::sectionPressed, m_view, nullptr);
    disconnect(header, &QHeaderView::sectionEntered, m_view, nullptr);

    connect(m_filter, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_proxy->setText(text, m_ignoreAccents->isChecked()); });
    connect(m_ignoreAccents, &QCheckBox::toggled, this,
            [this](bool ignore) { m_proxy->setText(m_filter->text(), ignore); });
    connect(m_change, &QPushButton::clicked, this, &PlayerTableWindow::openChangeDialog);
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PlayerTableWindow::showChangeButton);
    connect(header, &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        if (!m_fitting)
            m_keptWidths.insert(column, width);
    });
    connect(document, &PlayerDocument::modifiedChanged, this, &QWidget::setWindowModified);
    connect(header, &QHeaderView::sectionClicked, this, [this](int column) {
        m_proxy->clickColumn(column, QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier));
        showSortIndicator();
    });
    connect(header, &QWidget::customContextMenuRequested, this, &PlayerTableWindow::showHeaderMenu);
    connect(m_view, &QWidget::customContextMenuRequested, this, &PlayerTableWindow::showRowMenu);
    connect(m_proxy, &PlayerTableProxy::filterChanged, this, &PlayerTableWindow::showStatus);
    connect(m_proxy, &QAbstractItemModel::rowsInserted, this, &PlayerTableWindow::showStatus);
    connect(m_proxy, &QAbstractItemModel::rowsRemoved, this, &PlayerTableWindow::showStatus);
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
                m_proxy->renameSquadConditions(from, to);
                showChips();
            });
    // A note of a change that changed nothing is about the last thing done.
    connect(document->undoStack(), &QUndoStack::indexChanged, m_note, &QLabel::clear);
    connect(document, &PlayerDocument::shownChanged, this, &PlayerTableWindow::followMainWindow);

    // Actions, not key presses: the view would take Ctrl+C for its current cell alone.
    auto* copy = new QAction(QStringLiteral("Copy"), this);
    copy->setObjectName(QStringLiteral("tableCopy"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QAction::triggered, this, [this] { QApplication::clipboard()->setText(copySelection()); });
    auto* pasteAction = new QAction(QStringLiteral("Paste"), this);
    pasteAction->setObjectName(QStringLiteral("tablePaste"));
    pasteAction->setShortcut(QKeySequence::Paste);
    pasteAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(pasteAction, &QAction::triggered, this,
            [this] { tell(paste(QApplication::clipboard()->text())); });
    m_view->addActions({copy, pasteAction});

    restoreLayout();
    fitColumns();
    showStatus();
    showChips();
    showChangeButton();
    setWindowModified(document->isModified());
    followMainWindow();
    placeBeside(this, parent ? parent->window() : nullptr);
}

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

void PlayerTableWindow::restoreLayout()
{
    const TableLayout kept = rememberedTableLayout();
    resize(kept.size.isValid() ? kept.size : QSize(1100, 640));
    const QStringList& captions = m_table->captions();
    for (auto at = kept.widths.cbegin(); at != kept.widths.cend(); ++at)
        if (const qsizetype column = captions.indexOf(at.key()); column >= 0)
            m_keptWidths.insert(int(column), at.value());
    QList<SortKey> keys;
    for (const auto& [caption, order] : kept.sort)
        if (const qsizetype column = captions.indexOf(caption); column >= 0)
            keys.append({int(column), order});
    if (!keys.isEmpty()) {
        m_proxy->setSortKeys(keys);
        showSortIndicator();
    }
}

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

void PlayerTableWindow::showChangeButton()
{
    const qsizetype players = selectedRowCount(m_view->selectionModel()->selection());
    m_change->setText(players == 0 ? tr("Change selected…")
                                   : tr("Change %1 selected…").arg(playersText(players)));
    m_change->setEnabled(players > 0);
}

QList<int> PlayerTableWindow::selectedPlayers() const
{
    QList<int> players;
    for (const int row : selectedBlock(m_view).rows)
        players.append(m_proxy->mapToSource(m_proxy->index(row, 0)).row());
    return players;
}

void PlayerTableWindow::selectPlayers(const QList<int>& rows)
{
    QItemSelection selection;
    for (const int row : rows) {
        const QModelIndex at = m_proxy->mapFromSource(m_table->index(row, 0));
        if (at.isValid())
            selection.select(at, at.siblingAtColumn(m_proxy->columnCount() - 1));
    }
    QItemSelectionModel* model = m_view->selectionModel();
    if (!selection.isEmpty())
        model->setCurrentIndex(selection.front().topLeft(), QItemSelectionModel::NoUpdate);
    model->select(selection, QItemSelectionModel::ClearAndSelect);
}

void PlayerTableWindow::fitColumns()
{
    // Widths from the captions and the first rows, not from all 6,450. The delegate lays a text out
    // in full to size it, which for every sampled cell made opening slow: the font finds each
    // column's widest few texts, and only those are sized by the view as it sizes any cell.
    constexpr int kSampledRows = 200;
    constexpr int kWidestSized = 3;
    const QFontMetricsF metrics(m_view->font());
    const int gridLine = m_view->showGrid() ? 1 : 0;
    QHeaderView* header = m_view->horizontalHeader();
    const int rows = std::min(m_proxy->rowCount(), kSampledRows);
    std::vector<std::pair<qreal, int>> advances(static_cast<std::size_t>(rows));
    m_fitting = true;
    for (int column = 0; column < m_proxy->columnCount(); ++column) {
        if (const auto kept = m_keptWidths.constFind(column); kept != m_keptWidths.cend()) {
            header->resizeSection(column, *kept);
            continue;
        }
        for (int row = 0; row < rows; ++row)
            advances[std::size_t(row)] = {
                metrics.horizontalAdvance(m_proxy->index(row, column).data().toString()), row};
        const auto widest = advances.begin() + std::min<std::ptrdiff_t>(kWidestSized, rows);
        std::partial_sort(advances.begin(), widest, advances.end(), std::greater<>());
        int width = header->sectionSizeHint(column);
        for (auto at = advances.begin(); at != widest; ++at)
            width = std::max(width,
                             m_view->sizeHintForIndex(m_proxy->index(at->second, column)).width() + gridLine);
        header->resizeSection(column, width);
    }
    m_fitting = false;
}

void PlayerTableWindow::addCondition(const TableCondition& condition)
{
    m_proxy->addCondition(condition);
    showChips();
}

void PlayerTableWindow::showStatus()
{
    m_status->setText(QStringLiteral("%1 of %2 players")
                          .arg(playersText(m_proxy->rowCount()), playersText(m_table->rowCount())));
}

void PlayerTableWindow::showChips()
{
    while (QLayoutItem* item = m_chipRow->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QList<TableCondition>& conditions = m_proxy->conditions();
    for (qsizetype k = 0; k < conditions.size(); ++k) {
        auto* chip = new QToolButton(m_chips);
        chip->setObjectName(QStringLiteral("conditionChip"));
        chip->setText(conditions[k].caption(m_table->captions()) + QStringLiteral("  ✕"));
        chip->setToolTip(QStringLiteral("Remove this condition"));
        chip->setAutoRaise(false);
        connect(chip, &QToolButton::clicked, this, [this, k] {
            m_proxy->removeCondition(k);
            showChips();
        });
        m_chipRow->addWidget(chip);
    }
    m_chipRow->addStretch(1);
    m_chips->setVisible(!conditions.isEmpty());
}

void PlayerTableWindow::showSortIndicator()
{
    const QList<SortKey>& keys = m_proxy->sortKeys();
    m_view->horizontalHeader()->setSortIndicator(keys.isEmpty() ? -1 : keys.front().column,
                                                 keys.isEmpty() ? Qt::AscendingOrder : keys.front().order);
}

void PlayerTableWindow::pickedInTable()
{
    if (m_following)
        return;
    const QModelIndex current = m_view->selectionModel()->currentIndex();
    if (!current.isValid())
        return;
    const int row = m_proxy->mapToSource(current).row();
    const auto& shown = m_document->shown();
    if (shown && shown->row == row)
        return;
    m_following = true;
    m_showInMain(row);
    m_following = false;
}

void PlayerTableWindow::followMainWindow()
{
    if (m_following)
        return;
    const auto& shown = m_document->shown();
    if (!shown || !shown->row)
        return;
    const QModelIndex at = m_proxy->mapFromSource(m_table->index(*shown->row, 0));
    if (!at.isValid())
        return;
    QItemSelectionModel* selection = m_view->selectionModel();
    if (selection->isRowSelected(at.row()) || selection->currentIndex().row() == at.row())
        return;
    m_following = true;
    selection->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_view->scrollTo(at);
    m_following = false;
}

void PlayerTableWindow::showHeaderMenu(const QPoint& at)
{
    const int column = m_view->horizontalHeader()->logicalIndexAt(at);
    if (column < 0)
        return;
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("columnMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(
        QStringLiteral("Add condition on %1…").arg(m_table->captions()[column]), this, [this, column] {
            auto* dialog = new TableConditionDialog(column, *m_table, this);
            connect(dialog, &TableConditionDialog::chosen, this, &PlayerTableWindow::addCondition);
            dialog->open();
        });
    if (!m_proxy->conditions().isEmpty())
        menu->addAction(QStringLiteral("Remove all conditions"), this, [this] {
            while (!m_proxy->conditions().isEmpty())
                m_proxy->removeCondition(0);
            showChips();
        });
    menu->popup(m_view->horizontalHeader()->mapToGlobal(at));
}

void PlayerTableWindow::showRowMenu(const QPoint& at)
{
    const QModelIndex index = m_view->indexAt(at);
    if (!index.isValid())
        return;
    const int row = m_proxy->mapToSource(index).row();
    if (!m_view->selectionModel()->isSelected(index))
        m_view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    m_showInMain(row);
    // A refused change of player (typing kept in the main window) transfers nobody.
    if (!m_document->shown() || m_document->shown()->row != row)
        return;
    auto* menu = new QMenu(m_view);
    menu->setObjectName(QStringLiteral("playerMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(QStringLiteral("Transfer to…"), this, [this] { m_transfer(); });
    menu->popup(m_view->viewport()->mapToGlobal(at));
}

void PlayerTableWindow::openChangeDialog()
{
    const QList<int> players = selectedPlayers();
    if (players.isEmpty()) {
        m_prompts.warn(this, notWrittenText(QStringLiteral("Change selected"),
                                            QStringLiteral("select the players to change first")));
        return;
    }
    const QModelIndex current = m_view->currentIndex();
    // A refused change keeps the dialog open with the user's choice, for him to correct it.
    auto* dialog = new ChangeSelectedDialog(
        m_table->captions(), current.isValid() ? current.column() : 0, int(players.size()),
        [this](QWidget* over, int column, ChangeKind kind, const QString& value) {
            return changeSelected(column, kind, value, over).ok();
        },
        this);
    dialog->open();
}

Result<void> PlayerTableWindow::changeSelected(int column, ChangeKind kind, const QString& value,
                                               QWidget* over)
{
    return showAnswer(
        writeTableEdit(*m_document, changeEdit(*m_table, selectedPlayers(), column, kind, value)),
        over ? over : this);
}

QString PlayerTableWindow::copySelection() const
{
    const Block block = selectedBlock(m_view);
    if (block.rows.isEmpty())
        return {};
    QList<QStringList> lines;
    QStringList captions;
    for (const int column : block.columns)
        captions.append(m_table->captions()[column]);
    lines.append(captions);
    for (const int row : block.rows) {
        QStringList cells;
        for (const int column : block.columns)
            cells.append(m_proxy->index(row, column).data().toString());
        lines.append(cells);
    }
    return csv::clipboardText(lines);
}

Result<void> PlayerTableWindow::paste(const QString& text)
{
    return showAnswer(writeTableEdit(*m_document, pasteEdit(*m_table, tableSelection(), text)), this);
}

TableSelection PlayerTableWindow::tableSelection() const
{
    const Block block = selectedBlock(m_view);
    // The ranges of a selection model never overlap: their cells add up to the block's when it is
    // selected whole.
    qsizetype selectedCells = 0;
    for (const QItemSelectionRange& range : m_view->selectionModel()->selection())
        selectedCells += qsizetype(range.height()) * range.width();
    TableSelection selection{
        {}, block.rows, block.columns, selectedCells == block.rows.size() * block.columns.size()};
    selection.shownPlayers.reserve(m_proxy->rowCount());
    for (int row = 0; row < m_proxy->rowCount(); ++row)
        selection.shownPlayers.append(m_proxy->mapToSource(m_proxy->index(row, 0)).row());
    return selection;
}

Result<void> PlayerTableWindow::showAnswer(const EditAnswer& answer, QWidget* over)
{
    switch (answer.end) {
    case EditAnswer::End::Written:
        return {};
    case EditAnswer::End::Unchanged:
        m_note->setText(answer.text);
        return {};
    case EditAnswer::End::Refused:
        break;
    }
    if (answer.lines.isEmpty())
        m_prompts.warn(over, answer.text);
    else
        m_prompts.showList(over, answer.text, answer.lines);
    return fail(QString());
}

void PlayerTableWindow::tell(const Result<void>& result)
{
    if (!result && !result.error().isEmpty())
        m_prompts.warn(this, result.error());
}

} // namespace sb::player

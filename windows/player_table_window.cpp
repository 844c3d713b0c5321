#include "windows/player_table_window.h"

#include "documents/message_text.h"
#include "documents/player_cell_edit.h"
#include "documents/player_document.h"
#include "documents/player_list_model.h"
#include "documents/player_table_filter.h"
#include "documents/player_table_model.h"
#include "sheets/sheet_rows.h"
#include "windows/change_selected_dialog.h"
#include "windows/edit_menu.h"
#include "windows/player_table_layout.h"
#include "windows/table_condition_dialog.h"
#include "windows/walking_table_view.h"
#include "windows/window_beside.h"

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
        m_prompts.warn(
            this,
            QStringLiteral("Change selected: select the players to change first. Nothing was written."));
        return;
    }
    const QModelIndex current = m_view->currentIndex();
    auto* dialog = new ChangeSelectedDialog(m_table->captions(), current.isValid() ? current.column() : 0,
                                            int(players.size()), this);
    connect(dialog, &ChangeSelectedDialog::chosen, this,
            [this](int column, ChangeKind kind, const QString& value) {
                tell(changeSelected(column, kind, value));
            });
    dialog->open();
}

Result<void> PlayerTableWindow::changeSelected(int column, ChangeKind kind, const QString& value)
{
    const QList<int> players = selectedPlayers();
    const QString caption = m_table->captions().value(column);
    const QString action =
        QStringLiteral("Change %1").arg(sheet::counted(players.size(), QStringLiteral("players")));
    if (players.isEmpty() || PlayerTableModel::isReadOnly(column))
        return fail(
            QStringLiteral("%1: %2 is not a column to change. Nothing was written.").arg(action, caption));
    QList<CellEdit> cells;
    QString change;
    if (kind == ChangeKind::Add) {
        const auto amount = sheet::cellNumber(value);
        if (!PlayerTableModel::isNumberColumn(column) || !amount)
            return fail(QStringLiteral("%1: \"Add\" takes a number (negative to take away) for a column of "
                                       "numbers; \"%2\" for %3 is not one. Nothing was written.")
                            .arg(action, value, caption));
        change = QStringLiteral("%1 %2%3").arg(caption, *amount < 0 ? QString() : QStringLiteral("+"),
                                               QString::number(*amount));
        for (const int row : players)
            cells.append({row, column, QString::number(m_table->number(row, column) + *amount)});
    } else {
        change = QStringLiteral("%1 to %2").arg(caption, value);
        for (const int row : players)
            cells.append({row, column, value});
    }
    QStringList refused;
    const QString step = QStringLiteral("%1: %2").arg(action, change);
    auto written = writeCells(*m_document, cells, step, &refused);
    if (!written && !refused.isEmpty()) {
        m_prompts.showList(
            this,
            QStringLiteral("%1: %2 was refused for %3. Nothing was written.")
                .arg(action, change, sheet::counted(refused.size(), QStringLiteral("players"))),
            refused);
        return fail(QString());
    }
    if (!written)
        return written.takeError();
    if (*written == CellsWritten::Unchanged) {
        const bool one = players.size() == 1;
        const QString reason = kind == ChangeKind::Add
                                   ? (one ? QStringLiteral("it leaves the value as it is")
                                          : QStringLiteral("it leaves every value as it is"))
                                   : (one ? QStringLiteral("the player has this value already")
                                          : QStringLiteral("every one of them has this value already"));
        m_note->setText(nothingChangedText(step, reason));
    }
    return {};
}

QString PlayerTableWindow::copySelection() const
{
    const Block block = selectedBlock(m_view);
    if (block.rows.isEmpty())
        return {};
    QStringList lines;
    QStringList captions;
    for (const int column : block.columns)
        captions.append(m_table->captions()[column]);
    lines.append(captions.join(u'\t'));
    for (const int row : block.rows) {
        QStringList cells;
        for (const int column : block.columns)
            cells.append(m_proxy->index(row, column).data().toString());
        lines.append(cells.join(u'\t'));
    }
    return lines.join(u'\n') + u'\n';
}

Result<void> PlayerTableWindow::paste(const QString& text)
{
    QList<QStringList> cells;
    for (QString line : text.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        cells.append(line.split(u'\t'));
    }
    while (!cells.isEmpty() && cells.back().join(QString()).isEmpty())
        cells.removeLast();
    Block block = selectedBlock(m_view);
    if (cells.isEmpty() || block.rows.isEmpty())
        return fail(QStringLiteral("Paste: select the cells to paste into first. Nothing was written."));
    // A block copied from this table starts with its captions: they name the columns, not values.
    QStringList captions;
    for (const int column : block.columns)
        captions.append(m_table->captions()[column]);
    const qsizetype width = cells.front().size();
    if (cells.size() > 1 && cells.front().size() == width) {
        QStringList first = cells.front();
        bool allCaptions = std::all_of(first.begin(), first.end(),
                                       [this](const QString& c) { return m_table->captions().contains(c); });
        if (allCaptions)
            cells.removeFirst();
    }
    for (const QStringList& line : cells)
        if (line.size() != width)
            return fail(QStringLiteral("Paste: the copied cells are not a block (rows of %1 and %2 cells). "
                                       "Nothing was written.")
                            .arg(width)
                            .arg(line.size()));
    // One selected cell takes the block from there on, as spreadsheets do.
    if (block.rows.size() == 1 && block.columns.size() == 1) {
        const int row0 = block.rows.front();
        const int column0 = block.columns.front();
        block = {};
        for (int r = 0; r < cells.size() && row0 + r < m_proxy->rowCount(); ++r)
            block.rows.append(row0 + r);
        for (int c = 0; c < width && column0 + c < m_proxy->columnCount(); ++c)
            block.columns.append(column0 + c);
    }
    if (block.rows.size() != cells.size() || block.columns.size() != width)
        return fail(
            QStringLiteral("Paste: the copied block is %1 × %2 cells and the selection %3 × %4; select a "
                           "block of the same shape. Nothing was written.")
                .arg(cells.size())
                .arg(width)
                .arg(block.rows.size())
                .arg(block.columns.size()));
    QList<CellEdit> edits;
    QStringList refused;
    for (qsizetype r = 0; r < cells.size(); ++r)
        for (qsizetype c = 0; c < width; ++c) {
            const int row = m_proxy->mapToSource(m_proxy->index(block.rows[r], 0)).row();
            const int column = block.columns[c];
            if (cells[r][c] == m_table->cellText(row, column))
                continue;
            if (PlayerTableModel::isReadOnly(column))
                refused.append(QStringLiteral("%1, %2: \"%3\" is shown only and cannot be changed")
                                   .arg(m_document->players()->entry(row).name, m_table->captions()[column],
                                        cells[r][c]));
            else
                edits.append({row, column, cells[r][c]});
        }
    const QString action =
        QStringLiteral("Paste %1").arg(sheet::counted(cells.size() * width, QStringLiteral("cells")));
    auto written = refused.isEmpty() && !edits.isEmpty() ? writeCells(*m_document, edits, action, &refused)
                                                         : Result<CellsWritten>(CellsWritten::Unchanged);
    if (!refused.isEmpty()) {
        m_prompts.showList(this, QStringLiteral("%1 was refused. Nothing was written.").arg(action), refused);
        return fail(QString());
    }
    if (!written)
        return written.takeError();
    if (*written == CellsWritten::Unchanged)
        m_note->setText(nothingChangedText(action, QStringLiteral("the cells hold these values already")));
    return {};
}

void PlayerTableWindow::tell(const Result<void>& result)
{
    if (!result && !result.error().isEmpty())
        m_prompts.warn(this, result.error());
}

} // namespace sb::player

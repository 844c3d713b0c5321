/*
 * Shows several rows of the player table side by side, as shapes in a chart and as columns of
 * coloured numbers, and keeps both in step with the model. refresh() reads the rows named in
 * m_rows, comparedColumns makes m_columns of them, and the chart, the title and fillTable() all
 * draw from m_columns. The constructor calls refresh() directly and then measures the filled table
 * for the window's size. Later changes of the model reach refresh() through a timer.
 */
#include "windows/compare_window.h"

#include "documents/player_table_model.h"
#include "format/ability_groups.h"
#include "windows/ability_chart.h"
#include "windows/rating_colours.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTableWidget>
#include <QTimer>

namespace sb::player {

namespace {

constexpr QSize kChartSize(380, 380);

} // namespace

// The window is deleted when it closes, so a caller must not hold on to it past that. It keeps a
// bare pointer to `table`, which has to outlive it.
CompareWindow::CompareWindow(const PlayerTableModel* table, QList<int> rows, QWidget* parent)
    : QWidget(parent, Qt::Window), m_table(table), m_rows(std::move(rows)), m_chart(new AbilityChart(this)),
      m_values(new QTableWidget(this))
{
    setObjectName(QStringLiteral("comparePlayers"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_chart->setObjectName(QStringLiteral("compareChart"));
    m_chart->setLegendShown(true);
    m_chart->setMinimumSize(kChartSize);
    m_values->setObjectName(QStringLiteral("compareTable"));
    m_values->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_values->setSelectionMode(QAbstractItemView::NoSelection);
    m_values->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_values->verticalHeader()->setDefaultSectionSize(m_values->fontMetrics().height() + 4);
    // Only read, so it goes as a message box does.
    connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this, &QWidget::close);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_chart, 1);
    layout->addWidget(m_values, 0);

    // Several rows of a step come as one change each; they are read once, after the last.
    auto* later = new QTimer(this);
    // With an interval of 0 the timer fires once control is back in the event loop, and start() on
    // a waiting timer only restarts it: ten dataChanged signals in one go give one refresh().
    later->setSingleShot(true);
    later->setInterval(0);
    connect(later, &QTimer::timeout, this, &CompareWindow::refresh);
    const auto refreshLater = [later] { later->start(); };
    connect(table, &QAbstractItemModel::dataChanged, this, refreshLater);
    connect(table, &QAbstractItemModel::modelReset, this, refreshLater);
    connect(table, &QAbstractItemModel::rowsRemoved, this, refreshLater);
    // Called directly and not through the timer, because the sizes below are taken from the filled
    // table.
    refresh();
    // Every row in sight where the screen has room for them.
    const int tableHeight = m_values->verticalHeader()->length() +
                            m_values->horizontalHeader()->sizeHint().height() + 2 * m_values->frameWidth();
    const QMargins margins = layout->contentsMargins();
    // Nine tenths of the usable screen height is the most the window takes: 972 of 1080. A table
    // needing 1218 with its margins is cut to that and scrolls, while a short one still leaves the
    // chart its 380.
    const int room = screen() ? screen()->availableGeometry().height() * 9 / 10 : tableHeight;
    resize(kChartSize.width() + layout->spacing() + m_values->minimumWidth() + margins.left() +
               margins.right(),
           std::min(std::max(kChartSize.height(), tableHeight) + margins.top() + margins.bottom(), room));
}

void CompareWindow::refresh()
{
    QList<ComparedPlayer> players;
    for (const int row : std::as_const(m_rows)) {
        // Checked before m_table->row() is called, as a reset or a removal can leave fewer rows
        // than when the window was opened.
        if (row < 0 || row >= m_table->rowCount()) {
            // Load read another file, or a shorter one: these players are gone.
            close();
            return;
        }
        const PlayerTableModel::Row& read = m_table->row(row);
        players.append({read.record.fields.name, ratingsOf(read.record.abilities.ratings)});
    }
    m_columns = comparedColumns(players);
    QStringList names;
    QList<RadarShape> shapes;
    // The index c stands for the same column in the shapes, the colours, the title and the table.
    for (qsizetype c = 0; c < m_columns.size(); ++c) {
        shapes.append({m_columns[c].name, m_columns[c].ratings, comparedColour(int(c))});
        names.append(m_columns[c].name);
    }
    m_chart->setShapes(shapes);
    setWindowTitle(tr("Compare players: %1").arg(names.join(QStringLiteral(", "))));
    fillTable();
}

void CompareWindow::fillTable()
{
    const QList<ComparedRow> rows = comparedRows();
    m_values->setRowCount(int(rows.size()));
    m_values->setColumnCount(int(m_columns.size()));
    QStringList headings;
    for (const ComparedPlayer& column : std::as_const(m_columns))
        headings.append(column.name);
    m_values->setHorizontalHeaderLabels(headings);
    QFont bold = m_values->font();
    bold.setBold(true);
    for (qsizetype r = 0; r < rows.size(); ++r) {
        // A group's row stands flush left in bold, and the ratings are set in by four blanks.
        auto* caption = new QTableWidgetItem(rows[r].group ? rowCaption(rows[r])
                                                           : QStringLiteral("    ") + rowCaption(rows[r]));
        if (rows[r].group)
            caption->setFont(bold);
        m_values->setVerticalHeaderItem(int(r), caption);
        const QList<qsizetype> best = bestColumns(rows[r], m_columns);
        for (qsizetype c = 0; c < m_columns.size(); ++c) {
            const int value = wholeRating(rowValue(rows[r], m_columns[c].ratings));
            auto* cell = new QTableWidgetItem(QString::number(value));
            cell->setTextAlignment(Qt::AlignCenter);
            // The box's colours: its background by the rating, black text as the boxes have.
            cell->setBackground(ratingColour(double(value)));
            cell->setForeground(QColor(Qt::black));
            if (best.contains(c))
                cell->setFont(bold);
            // The table owns its items and deletes the one it replaces, so a refresh needs no
            // clearing first.
            m_values->setItem(int(r), int(c), cell);
        }
    }
    m_values->resizeColumnsToContents();
    // Nothing is picked in a table that is only read.
    m_values->setCurrentIndex(QModelIndex());
    // Every column in sight: the table is as wide as its columns, the chart takes the rest.
    int width = m_values->verticalHeader()->sizeHint().width() + 2 * m_values->frameWidth() +
                m_values->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < m_values->columnCount(); ++c)
        width += m_values->columnWidth(c);
    // The constructor takes this minimum as the table's share of the window's width. The scroll
    // bar is counted even while it is hidden, so that it covers no column when it appears: 120 for
    // the captions, 2 for the frame, 17 for the bar and three columns of 60 make 319.
    m_values->setMinimumWidth(width);
}

} // namespace sb::player

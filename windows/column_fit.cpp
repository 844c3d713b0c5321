#include "windows/column_fit.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>
#include <functional>
#include <vector>

namespace sb::player {

void fitTableColumns(QTableView* view, const QHash<int, int>& kept)
{
    // Widths from the captions and the first rows, not from all 6,450. The delegate lays a text out
    // in full to size it, which for every sampled cell made opening slow: the font finds each
    // column's widest few texts, and only those are sized by the view as it sizes any cell.
    constexpr int kSampledRows = 200;
    constexpr int kWidestSized = 3;
    const QFontMetricsF metrics(view->font());
    const int gridLine = view->showGrid() ? 1 : 0;
    QHeaderView* header = view->horizontalHeader();
    const QAbstractItemModel* model = view->model();
    const int rows = std::min(model->rowCount(), kSampledRows);
    std::vector<std::pair<qreal, int>> advances(static_cast<std::size_t>(rows));
    for (int column = 0; column < model->columnCount(); ++column) {
        if (const auto given = kept.constFind(column); given != kept.cend()) {
            header->resizeSection(column, *given);
            continue;
        }
        for (int row = 0; row < rows; ++row)
            advances[std::size_t(row)] = {
                metrics.horizontalAdvance(model->index(row, column).data().toString()), row};
        const auto widest = advances.begin() + std::min<std::ptrdiff_t>(kWidestSized, rows);
        std::partial_sort(advances.begin(), widest, advances.end(), std::greater<>());
        int width = header->sectionSizeHint(column);
        for (auto at = advances.begin(); at != widest; ++at)
            width =
                std::max(width, view->sizeHintForIndex(model->index(at->second, column)).width() + gridLine);
        header->resizeSection(column, width);
    }
}

} // namespace sb::player

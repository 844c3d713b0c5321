#pragma once

#include <QHash>
#include <QList>
#include <QSize>
#include <QString>

#include <utility>

namespace sb::player {

// What the player table keeps from one opening to the next, in the user's settings: its size, the
// widths given to columns by hand and its sort keys. Columns go by caption, so that a column added
// or moved by a later version takes none of another's.
struct TableLayout
{
    QSize size;
    QHash<QString, int> widths;
    QList<std::pair<QString, Qt::SortOrder>> sort;
};

TableLayout rememberedTableLayout();
void rememberTableLayout(const TableLayout& layout);

} // namespace sb::player

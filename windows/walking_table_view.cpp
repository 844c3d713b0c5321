#include "windows/walking_table_view.h"

#include <utility>

namespace sb {

bool WalkingTableView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    const bool editing = QTableView::edit(index, trigger, event);
    if (editing && state() == EditingState)
        m_edited = index;
    return editing;
}

void WalkingTableView::commitData(QWidget* editor)
{
    // Only where the cursor is still on the edited cell: Down or a click while editing has moved it on.
    const QModelIndex current = currentIndex();
    if (current.isValid() && current == m_edited) {
        m_editedRow = current.row();
        m_above = current.siblingAtRow(current.row() - 1);
        m_below = current.siblingAtRow(current.row() + 1);
    } else {
        m_editedRow = -1;
    }
    QTableView::commitData(editor);
}

void WalkingTableView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTableView::closeEditor(editor, hint);
    const int editedRow = std::exchange(m_editedRow, -1);
    if (editedRow < 0 || hint == QAbstractItemDelegate::EditNextItem ||
        hint == QAbstractItemDelegate::EditPreviousItem)
        return;
    const QModelIndex current = currentIndex();
    // A row the edit took out of the filter has had the cursor put above its place already.
    if (!m_edited.isValid()) {
        if (current.isValid())
            selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
        return;
    }
    if (current != m_edited || current.row() == editedRow)
        return;
    const QModelIndex place = m_above.isValid() ? QModelIndex(m_above) : QModelIndex(m_below);
    if (place.isValid())
        selectionModel()->setCurrentIndex(place, QItemSelectionModel::ClearAndSelect);
}

} // namespace sb

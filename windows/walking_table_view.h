#pragma once

#include <QPersistentModelIndex>
#include <QTableView>

namespace sb {

// A table view for working down a sorted column. A cell edit that moves its row elsewhere leaves
// the cursor at the place the row left, on the row above it (the first row when it was first), as
// when an edit takes a row out of a filter: Down then goes on to the row that came after the
// edited one. Tab and Backtab still follow the edited row to its next cell.
class WalkingTableView : public QTableView
{
    Q_OBJECT

public:
    using QTableView::QTableView;

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    // The cell whose editor is open, and while its value is written, where the cursor goes when
    // the edit moves the row.
    QPersistentModelIndex m_edited;
    QPersistentModelIndex m_above;
    QPersistentModelIndex m_below;
    int m_editedRow = -1;
};

} // namespace sb

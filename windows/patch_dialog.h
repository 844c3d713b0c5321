#pragma once

#include <QDialog>

class QPushButton;
class QTableWidget;

namespace sb {

struct PatchPreview;

// File, Apply patch…: the dry run of a patch, a row for each of its changes (written, forced,
// already there, or a conflict marked with the folder's value beside the patch's old and new),
// and the answer: "Apply 214 changes", or with conflicts "Apply 212, skip 2 conflicts", or Cancel.
class ApplyPatchDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ApplyPatchDialog(const PatchPreview& preview, QWidget* parent = nullptr);

    QTableWidget* changes() const { return m_changes; }
    QPushButton* applyButton() const { return m_apply; }

private:
    QTableWidget* m_changes;
    QPushButton* m_apply;
};

} // namespace sb

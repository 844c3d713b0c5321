/*
 * Shows a patch preview as a summary line and a table with one row per verdict, and asks whether
 * to apply it. The constructor builds everything from the preview, and the dialog changes no
 * document itself. Its only answer is the accepted or rejected result of exec(), on which
 * applyPatchSheet decides whether to go on.
 */
#include "windows/patch_dialog.h"

#include "documents/patch_run.h"
#include "sheets/csv_table.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace sb {

namespace {

using State = patch::Verdict::State;

// The switch has no default, so a compiler can warn when a new state is added. Conflict leaves it
// for the final return, which also gives the function a value on every path.
QString stateText(State state)
{
    switch (state) {
    case State::Written:
        return ApplyPatchDialog::tr("write");
    case State::Forced:
        return ApplyPatchDialog::tr("write (forced)");
    case State::AlreadyThere:
        return ApplyPatchDialog::tr("already there");
    case State::Conflict:
        break;
    }
    return ApplyPatchDialog::tr("CONFLICT");
}

// The total is the number of verdicts, while the other figures come from the counts. Five verdicts
// with 3 written, 1 already there and 1 in conflict read as "5 changes: 3 to write, 1 already
// there, 1 in conflict."
QString summary(const PatchPreview& preview)
{
    const patch::VerdictCounts& counts = preview.counts;
    QString text = ApplyPatchDialog::tr("%1 holds %2: %3 to write, %4 already there, %5 in conflict.")
                       .arg(preview.fileName)
                       .arg(preview.plan.verdicts.size() == 1
                                ? ApplyPatchDialog::tr("1 change")
                                : ApplyPatchDialog::tr("%1 changes").arg(preview.plan.verdicts.size()))
                       .arg(counts.written)
                       .arg(counts.already)
                       .arg(counts.conflicts);
    if (counts.conflicts > 0)
        text += u' ' +
                ApplyPatchDialog::tr("A conflict is a value the files hold that is neither the patch's old "
                                     "value nor its new one: it stays as it is.");
    return text;
}

// The order of the cells must match the header labels set in the constructor, and their number its
// seven columns.
void fillRow(QTableWidget* table, int row, const patch::Verdict& verdict)
{
    const QStringList cells{stateText(verdict.state),
                            verdict.who,
                            verdict.field,
                            csv::readText(verdict.held),
                            csv::readText(verdict.old),
                            csv::readText(verdict.now),
                            verdict.reason};
    for (int column = 0; column < cells.size(); ++column) {
        auto* item = new QTableWidgetItem(cells[column]);
        // The tooltip carries the full text, because the constructor limits column widths and a
        // long value may be cut off in its cell.
        item->setToolTip(cells[column]);
        if (verdict.state == State::Conflict) {
            QFont font = item->font();
            font.setBold(true);
            item->setFont(font);
            item->setForeground(QColor(0xa0, 0x10, 0x10));
            item->setBackground(QColor(0xff, 0xe4, 0xe0));
        }
        // From here the table owns the item, so nothing in this code deletes it.
        table->setItem(row, column, item);
    }
}

} // namespace

// The widgets are children of the dialog and go with it.
ApplyPatchDialog::ApplyPatchDialog(const PatchPreview& preview, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ApplyPatchDialog"));
    setWindowTitle(tr("Apply patch %1").arg(preview.fileName));
    auto* layout = new QVBoxLayout(this);
    auto* said = new QLabel(summary(preview), this);
    said->setObjectName(QStringLiteral("patchSummary"));
    said->setWordWrap(true);
    layout->addWidget(said);

    // All rows are created up front, since setItem needs an existing row to put its item in.
    m_changes = new QTableWidget(int(preview.plan.verdicts.size()), 7, this);
    m_changes->setObjectName(QStringLiteral("patchChanges"));
    m_changes->setHorizontalHeaderLabels({tr("Change"), tr("Player or team"), tr("Field"),
                                          tr("In the files now"), tr("Patch: old"), tr("Patch: new"),
                                          tr("Why")});
    m_changes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_changes->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_changes->verticalHeader()->setVisible(false);
    m_changes->horizontalHeader()->setStretchLastSection(true);
    for (int row = 0; row < preview.plan.verdicts.size(); ++row)
        fillRow(m_changes, row, preview.plan.verdicts[row]);
    // Measured only after the rows are filled, as the widths come from the contents. The loop
    // below then caps them at 260 pixels: 400 becomes 260, while 120 stays. The last column is
    // left out because it stretches over the remaining space.
    m_changes->resizeColumnsToContents();
    for (int column = 0; column < m_changes->columnCount() - 1; ++column)
        m_changes->setColumnWidth(column, std::min(m_changes->columnWidth(column), 260));
    layout->addWidget(m_changes);

    auto* buttons = new QDialogButtonBox(this);
    const qsizetype written = preview.counts.written;
    const qsizetype conflicts = preview.counts.conflicts;
    // The label states what accepting will do: 4 written and no conflicts give "Apply 4 changes",
    // while 4 written and 2 conflicts give "Apply 4, skip 2 conflicts".
    const QString apply =
        conflicts == 0 ? (written == 1 ? tr("Apply 1 change") : tr("Apply %1 changes").arg(written))
                       : (conflicts == 1 ? tr("Apply %1, skip 1 conflict").arg(written)
                                         : tr("Apply %1, skip %2 conflicts").arg(written).arg(conflicts));
    m_apply = buttons->addButton(apply, QDialogButtonBox::AcceptRole);
    m_apply->setObjectName(QStringLiteral("applyPatch"));
    // With nothing to write, as in a patch of conflicts only, the dialog can be read but not
    // accepted through this button.
    m_apply->setEnabled(written > 0);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("cancelPatch"));
    // Set explicitly, as QDialogButtonBox otherwise makes its first accept button the default when
    // shown, and a stray Enter would then apply the patch.
    cancel->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(900, 460);
}

} // namespace sb

/*
 * Asks for a column, a value and whether to set or add it, and reports the answer through the
 * chosen signal without changing a player itself. The combo box leaves out read-only columns, so
 * its rows do not match the table's columns; the column number travels as item data instead.
 */
#include "windows/change_selected_dialog.h"

#include "documents/player_table_model.h"
#include "sheets/sheet_rows.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>

namespace sb::player {

ChangeSelectedDialog::ChangeSelectedDialog(const QStringList& captions, int column, int players,
                                           QWidget* parent)
    : QDialog(parent), m_column(new QComboBox(this)),
      m_setTo(new QRadioButton(QStringLiteral("Set to"), this)),
      m_add(new QRadioButton(QStringLiteral("Add"), this)), m_value(new QLineEdit(this))
{
    setObjectName(QStringLiteral("changeSelectedDialog"));
    // Closing deletes the dialog, so it has to be created with new and its pointer dropped
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Change %1").arg(sheet::counted(players, QStringLiteral("players"))));
    m_column->setObjectName(QStringLiteral("changeColumn"));
    m_setTo->setObjectName(QStringLiteral("changeSetTo"));
    m_add->setObjectName(QStringLiteral("changeAdd"));
    m_value->setObjectName(QStringLiteral("changeValue"));
    for (int c = 0; c < captions.size(); ++c)
        if (!PlayerTableModel::isReadOnly(c))
            m_column->addItem(captions[c], c);
    // A read-only column is not in the list: findData gives -1, and the first row is chosen.
    m_column->setCurrentIndex(std::max(0, m_column->findData(column)));
    m_setTo->setChecked(true);
    const auto numbersOnly = [this] {
        const bool numbers = PlayerTableModel::isNumberColumn(m_column->currentData().toInt());
        m_add->setEnabled(numbers);
        // Disabling a radio button does not uncheck it, so accept would otherwise still report
        // Add.
        if (!numbers)
            m_setTo->setChecked(true);
    };
    connect(m_column, &QComboBox::currentIndexChanged, this, numbersOnly);
    // The starting row was chosen before the connection, so its check is run by hand.
    numbersOnly();
    auto* kind = new QHBoxLayout;
    kind->addWidget(m_setTo);
    kind->addWidget(m_add);
    kind->addWidget(m_value, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Column"), m_column);
    form->addRow(kind);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void ChangeSelectedDialog::accept()
{
    // Sent before the dialog closes, with the value as typed and unchecked.
    emit chosen(m_column->currentData().toInt(), m_add->isChecked() ? ChangeKind::Add : ChangeKind::SetTo,
                m_value->text());
    QDialog::accept();
}

} // namespace sb::player

/*
 * Lets the user choose a column, a kind of change and a value, and hands the three to the Apply
 * function. A new column runs columnChosen, which enables the kinds that column takes, offers its
 * words and ends in showHint; a new kind runs showHint. The widgets themselves hold the choice,
 * and column() and kind() read it back from item data and button ids. accept closes the dialog
 * only when Apply reports the change as made.
 */
#include "windows/change_selected_dialog.h"

#include "documents/player_table_model.h"
#include "sheets/player_columns.h"
#include "sheets/sheet_rows.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace sb::player {

namespace {

using namespace columns;

// The words a column's cells are made of, offered in the value box.
QStringList wordsOf(int column)
{
    switch (column) {
    case RegisteredCell:
        return registeredList().words;
    case SpecialCell:
        return specialList().words;
    case PositionCell:
        return positionWords();
    case FootCell:
        return {kRight, kLeft};
    default:
        return {};
    }
}

} // namespace

ChangeSelectedDialog::ChangeSelectedDialog(const QStringList& captions, int column, int players, Apply apply,
                                           QWidget* parent)
    : QDialog(parent), m_apply(std::move(apply)), m_column(new QComboBox(this)),
      m_kinds(new QButtonGroup(this)), m_value(new QComboBox(this)), m_hint(new QLabel(this))
{
    setObjectName(QStringLiteral("changeSelectedDialog"));
    // The dialog deletes itself once closed, so it must be created with new and its pointer not
    // used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Change %1").arg(sheet::counted(players, QStringLiteral("players"))));
    m_column->setObjectName(QStringLiteral("changeColumn"));
    m_value->setObjectName(QStringLiteral("changeValue"));
    m_value->setEditable(true);
    // Text typed by the user is a value for the change and must not join the list of words on
    // Enter.
    m_value->setInsertPolicy(QComboBox::NoInsert);
    m_hint->setObjectName(QStringLiteral("changeHint"));
    m_hint->setWordWrap(true);
    // Two lines stay reserved even while the hint is empty, so the rows below do not jump.
    m_hint->setMinimumHeight(2 * fontMetrics().lineSpacing());
    // The column number travels as item data because skipped read-only columns shift the list: if
    // column 0 were read-only, column 1 would be item 0.
    for (int c = 0; c < captions.size(); ++c)
        if (!PlayerTableModel::isReadOnly(c))
            m_column->addItem(captions[c], c);
    // findData gives -1 for a column that is not offered, such as a read-only one; max turns that
    // into the first item.
    m_column->setCurrentIndex(std::max(0, m_column->findData(column)));

    auto* kinds = new QHBoxLayout;
    const std::pair<ChangeKind, QString> choices[] = {
        {ChangeKind::SetTo, tr("Set to")},
        {ChangeKind::Add, tr("Add")},
        {ChangeKind::AddWithinRange, tr("Add, kept within the range")},
        {ChangeKind::Remove, tr("Remove")},
    };
    // Matched to choices by position, so both arrays must keep the same order and length.
    const char* names[] = {"changeSetTo", "changeAdd", "changeAddWithinRange", "changeRemove"};
    for (std::size_t k = 0; k < std::size(choices); ++k) {
        auto* button = new QRadioButton(choices[k].second, this);
        button->setObjectName(QString::fromLatin1(names[k]));
        // The kind's own number is the button's id, which lets kind() cast checkedId() straight
        // back.
        m_kinds->addButton(button, int(choices[k].first));
        kinds->addWidget(button);
    }
    kinds->addStretch(1);
    // Tab goes as the rows read: the column, the kinds beside each other, then the value.
    QWidget::setTabOrder(m_kinds->buttons().constLast(), m_value);
    // A kind has to be checked before columnChosen first runs, since that uses checkedButton() at
    // once.
    m_kinds->button(int(ChangeKind::SetTo))->setChecked(true);
    connect(m_column, &QComboBox::currentIndexChanged, this, &ChangeSelectedDialog::columnChosen);
    // A switch of kind toggles two buttons and so signals twice; showHint works from the current
    // state, so the repeat changes nothing.
    connect(m_kinds, &QButtonGroup::idToggled, this, &ChangeSelectedDialog::showHint);
    columnChosen();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* form = new QFormLayout(this);
    form->addRow(tr("Column"), m_column);
    form->addRow(kinds);
    form->addRow(tr("Value"), m_value);
    form->addRow(m_hint);
    form->addRow(buttons);
    // accept is virtual, so OK reaches the override below and with it m_apply.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Room for the longest hint, so that the dialog does not grow as the choice changes.
    setMinimumWidth(sizeHint().width() + 8 * fontMetrics().averageCharWidth());
}

int ChangeSelectedDialog::column() const
{
    return m_column->currentData().toInt();
}

ChangeKind ChangeSelectedDialog::kind() const
{
    return ChangeKind(m_kinds->checkedId());
}

void ChangeSelectedDialog::columnChosen()
{
    const int chosen = column();
    for (QAbstractButton* button : m_kinds->buttons())
        button->setEnabled(takesChange(chosen, ChangeKind(m_kinds->id(button))));
    // A kind the new column does not take cannot stay chosen, so the choice falls back to Set to.
    if (!m_kinds->checkedButton()->isEnabled())
        m_kinds->button(int(ChangeKind::SetTo))->setChecked(true);
    // The words of the column to choose from; the text typed so far is kept.
    const QString typed = m_value->currentText();
    // Clearing empties the edit line and adding items to an empty box puts the first word in it,
    // so the typed text is set again last.
    m_value->clear();
    m_value->addItems(wordsOf(chosen));
    m_value->setEditText(typed);
    // Called directly because a change of column need not toggle a kind, and the hint depends on
    // both.
    showHint();
}

void ChangeSelectedDialog::showHint()
{
    const int chosen = column();
    const QString items = m_column->currentText().toLower();
    const QString item = chosen == RegisteredCell ? tr("registered position") : tr("special ability");
    const std::optional<FieldRange> range = columnRange(chosen);
    // Without a range these are placeholder bounds; the cases below use them only after testing
    // range.
    const FieldRange bounds = range.value_or(FieldRange{});
    // Stays empty where no case has something to say, such as Set to on a column that is not a
    // set, and so clears the previous hint.
    QString hint;
    switch (kind()) {
    case ChangeKind::SetTo:
        if (isSetColumn(chosen))
            hint = tr("Set to replaces each player's whole set of %1 with the ones given, separated by %2.")
                       .arg(items, chosen == RegisteredCell ? tr("blanks") : tr("\";\""));
        break;
    case ChangeKind::Add:
        if (isSetColumn(chosen))
            hint = tr("Add gives each player this %1 and keeps the others he has.").arg(item);
        else if (range)
            hint = tr("Add refuses the whole change when it takes a player outside %1 to %2.")
                       .arg(bounds.lowest)
                       .arg(bounds.highest);
        break;
    case ChangeKind::AddWithinRange:
        if (range)
            hint = tr("Add, kept within the range, stops a player at %1 or %2.")
                       .arg(bounds.lowest)
                       .arg(bounds.highest);
        break;
    case ChangeKind::Remove:
        hint = tr("Remove takes this %1 from each player and keeps the others he has.").arg(item);
        break;
    }
    m_hint->setText(hint);
}

void ChangeSelectedDialog::accept()
{
    // The dialog passes itself as the parent for a refusal's message; on false it stays open with
    // its fields untouched.
    if (m_apply(this, column(), kind(), m_value->currentText()))
        QDialog::accept();
}

} // namespace sb::player

/*
 * Builds a condition for one column, fixed at construction, from a test box and a value box. The
 * constructor decides by the column's kind whether the value is typed or picked, condition() turns
 * the boxes into a condition or a refusal, and accept() closes the dialog only when there is a
 * condition. The table is read only during construction, so later changes to it do not reach the
 * words offered.
 */
#include "windows/table_condition_dialog.h"

#include "documents/player_table_model.h"
#include "sheets/player_columns.h"
#include "sheets/sheet_rows.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QSet>

namespace sb::player {

namespace {

// The words a column's cells hold, for a condition that picks one.
QStringList wordsOf(int column, const PlayerTableModel& table)
{
    // These columns offer their whole fixed list, in its own order, whether or not a row holds
    // each word.
    if (column == columns::PositionCell || column == columns::RegisteredCell)
        return columns::positionWords();
    if (column == columns::SpecialCell)
        return columns::specialList().words;
    QStringList words;
    QSet<QString> seen;
    for (int r = 0; r < table.rowCount(); ++r) {
        // A teams cell adds each of its teams as a word of its own: a player in two teams gives
        // two choices, not one joined text.
        const QStringList cellWords = column == table.teamsColumn() ? table.row(r).squads.teams
                                                                    : QStringList{table.cellText(r, column)};
        for (const QString& word : cellWords)
            if (!word.isEmpty() && !seen.contains(word)) {
                seen.insert(word);
                words.append(word);
            }
    }
    std::sort(words.begin(), words.end(),
              [&table](const QString& a, const QString& b) { return table.collator().compare(a, b) < 0; });
    return words;
}

} // namespace

TableConditionDialog::TableConditionDialog(int column, const PlayerTableModel& table, QWidget* parent)
    : QDialog(parent), m_column(column), m_caption(table.captions().value(column)),
      m_test(new QComboBox(this)), m_value(new QComboBox(this))
{
    setObjectName(QStringLiteral("conditionDialog"));
    // The dialog deletes itself once closed, so it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Condition on %1").arg(m_caption));
    m_test->setObjectName(QStringLiteral("conditionTest"));
    m_value->setObjectName(QStringLiteral("conditionValue"));
    for (const TableCondition::Test test : testsFor(column))
        m_test->addItem(testWord(test), int(test));
    const bool numbers = PlayerTableModel::isNumberColumn(column);
    const bool names = PlayerTableModel::isNameColumn(column);
    m_value->setEditable(numbers || names);
    if (!numbers && !names)
        m_value->addItems(wordsOf(column, table));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* form = new QFormLayout(this);
    form->addRow(m_caption, m_test);
    form->addRow(QStringLiteral("Value"), m_value);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

Result<TableCondition> TableConditionDialog::condition() const
{
    TableCondition condition;
    condition.column = m_column;
    // The constructor stored each test's number as item data, so the test does not depend on its
    // displayed word.
    condition.test = TableCondition::Test(m_test->currentData().toInt());
    // Trimmed first, so a value of blanks alone is refused as empty below.
    const QString text = m_value->currentText().trimmed();
    if (PlayerTableModel::isNumberColumn(m_column)) {
        const auto number = sheet::cellNumber(text);
        if (!number)
            return fail(QStringLiteral("Value: \"%1\" is not a number; a condition on %2 takes a number.")
                            .arg(text, m_caption));
        condition.number = *number;
    } else if (text.isEmpty()) {
        return fail(QStringLiteral("Value: a condition on %1 needs a value.").arg(m_caption));
    }
    condition.text = text;
    return condition;
}

void TableConditionDialog::accept()
{
    const auto chosenCondition = condition();
    if (!chosenCondition) {
        QMessageBox::warning(this, windowTitle(), chosenCondition.error());
        return;
    }
    // Emitted before the base class closes the dialog, so direct receivers run while it still
    // exists.
    emit chosen(*chosenCondition);
    QDialog::accept();
}

} // namespace sb::player

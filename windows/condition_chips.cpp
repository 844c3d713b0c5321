/*
 * Shows the table's conditions as a row of buttons, each of which removes its own condition. The
 * proxy holds the conditions and this widget keeps no copy, so code that changes them elsewhere
 * has to call showConditions() afterwards.
 */
#include "windows/condition_chips.h"

#include "documents/player_table_filter.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace sb::player {

ConditionChips::ConditionChips(PlayerTableProxy* rows, QStringList captions, QWidget* tabAfter,
                               QWidget* parent)
    : QWidget(parent), m_rows(rows), m_captions(std::move(captions)), m_tabAfter(tabAfter),
      m_row(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("conditionChips"));
    m_row->setContentsMargins(0, 0, 0, 0);
}

void ConditionChips::showConditions()
{
    while (QLayoutItem* item = m_row->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QList<TableCondition>& conditions = m_rows->conditions();
    // Tab reaches them where they stand, between the buttons above and the table.
    QWidget* before = m_tabAfter;
    for (qsizetype k = 0; k < conditions.size(); ++k) {
        auto* chip = new QToolButton(this);
        // Each chip is chained behind the one before it: tabAfter, chip 0, chip 1 and so on.
        QWidget::setTabOrder(before, chip);
        before = chip;
        chip->setObjectName(QStringLiteral("conditionChip"));
        chip->setText(conditions[k].caption(m_captions) + QStringLiteral("  ✕"));
        chip->setToolTip(tr("Remove this condition"));
        chip->setAutoRaise(false);
        // k is a position in the proxy's list. Removing 0 of three turns 1 and 2 into 0 and 1, so
        // the chips are numbered anew.
        connect(chip, &QToolButton::clicked, this, [this, k] {
            m_rows->removeCondition(k);
            showConditions();
        });
        m_row->addWidget(chip);
    }
    // The stretch takes the spare width and keeps the chips together at the start of the row.
    m_row->addStretch(1);
    setVisible(!conditions.isEmpty());
}

} // namespace sb::player

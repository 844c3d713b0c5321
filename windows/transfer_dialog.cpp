/*
 * Asks which team a player goes to, and whether he leaves his present one or plays for both. The
 * constructor fills the combo box with the teams that can take him, each carrying its identifier
 * as item data. Transfer stays disabled until a team is picked. teamId() and kind() keep no copy
 * of the answer but read the widgets, so the caller must ask while the dialog still exists.
 */
#include "windows/transfer_dialog.h"

#include "documents/team_document.h"
#include "wording/action_names.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace sb::team {

TransferDialog::TransferDialog(const TeamDocument& teams, const QString& player, const QString& leaves,
                               const QList<qint32>& playsFor, QWidget* parent)
    : QDialog(parent), m_teams(new QComboBox(this)),
      m_move(new QRadioButton(leaves.isEmpty() ? tr("Move") : tr("Move: leave %1").arg(leaves), this)),
      m_add(new QRadioButton(tr("Add: also play for this team"), this))
{
    setObjectName(QStringLiteral("transferDialog"));
    setWindowTitle(tr("Transfer %1").arg(player));
    m_teams->setObjectName(QStringLiteral("transferTeam"));
    m_move->setObjectName(QStringLiteral("transferMove"));
    m_add->setObjectName(QStringLiteral("transferAdd"));
    // A team that the short-name table pairs with no identifier has no roster to go into, and one
    // that holds him already would refuse him.
    for (int i = 0; i < teams.teamCount(); ++i)
        if (const auto id = teams.teamIdAt(i); id && !playsFor.contains(qint32(*id)))
            m_teams->addItem(teams.teamName(i), QVariant::fromValue(qint32(*id)));
    // No team to start with: the user picks one, so a slip of the Enter key transfers no one.
    m_teams->setPlaceholderText(tr("Choose a team"));
    // Adding to an empty combo box makes the first item current, so the index is cleared after the
    // filling; Qt shows the placeholder only at -1.
    m_teams->setCurrentIndex(-1);
    // Both radio buttons have the dialog as parent, so Qt keeps them exclusive and kind() can
    // decide by one of them.
    m_move->setChecked(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* transfer = buttons->button(QDialogButtonBox::Ok);
    transfer->setText(tr("Transfer"));
    transfer->setEnabled(false);
    connect(m_teams, &QComboBox::currentIndexChanged, transfer,
            [transfer](int index) { transfer->setEnabled(index >= 0); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(tr("Player:"), new QLabel(player, this));
    form->addRow(tr("To team:"), m_teams);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_move);
    layout->addWidget(m_add);
    auto* number = new QLabel(tr("He wears the number in the \"Number:\" box, or when that is empty "
                                 "the lowest of 1 to 99 that no one wears in that team."),
                              this);
    number->setWordWrap(true);
    layout->addWidget(number);
    layout->addWidget(buttons);
}

std::optional<qint32> TransferDialog::teamId() const
{
    // The identifier comes from the item data, as skipped teams shift the rows: with team 1 left
    // out, team 2 sits in row 1. At index -1 the data is an invalid QVariant, which becomes no
    // value.
    const QVariant id = m_teams->currentData();
    if (!id.isValid())
        return std::nullopt;
    return id.value<qint32>();
}

TransferKind TransferDialog::kind() const
{
    return m_add->isChecked() ? TransferKind::Add : TransferKind::Move;
}

} // namespace sb::team

#pragma once

#include "windows/player_table_window.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace sb::player {

// "Change selected…": a column of the player table, "Set to" a value or "Add" a number.
class ChangeSelectedDialog : public QDialog
{
    Q_OBJECT

public:
    ChangeSelectedDialog(const QStringList& captions, int column, int players, QWidget* parent);
    void accept() override;

signals:
    void chosen(int column, ChangeKind kind, const QString& value);

private:
    QComboBox* m_column;
    QRadioButton* m_setTo;
    QRadioButton* m_add;
    QLineEdit* m_value;
};

} // namespace sb::player

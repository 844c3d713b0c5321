#pragma once

#include "documents/player_table_change.h"

#include <QDialog>

#include <functional>

class QButtonGroup;
class QComboBox;
class QLabel;

namespace sb::player {

// "Change selected…": a column of the player table, and "Set to" a value, "Add" a number (refused
// out of range, or kept within it), or "Add" or "Remove" one of a set's words. It stays open with
// the user's choice while the change is refused.
class ChangeSelectedDialog : public QDialog
{
    Q_OBJECT

public:
    // Makes the change chosen, any refusal shown over `dialog`: whether it was made.
    using Apply = std::function<bool(QWidget* dialog, int column, ChangeKind kind, const QString& value)>;

    ChangeSelectedDialog(const QStringList& captions, int column, int players, Apply apply, QWidget* parent);
    void accept() override;

private:
    void columnChosen();
    void showHint();
    int column() const;
    ChangeKind kind() const;

    Apply m_apply;
    QComboBox* m_column;
    QButtonGroup* m_kinds;
    QComboBox* m_value;
    QLabel* m_hint;
};

} // namespace sb::player

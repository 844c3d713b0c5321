#pragma once

#include "documents/player_table_change.h"
#include "format/result.h"
#include "windows/prompts.h"

#include <QHash>
#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace sb {

class PlayerDocument;
class TeamDocument;

namespace player {

class ConditionChips;
class PlayerTableModel;
class PlayerTableProxy;
struct TableCondition;

// Players, Player table…: every player as a row of the players sheet's columns, found by the
// text box and the column conditions, sorted by one or more columns, and changed in place, many
// at once or by a paste, each as one step of the player file's history, which its Edit menu undoes
// as the main window's does. It opens beside the main window and keeps its size, the widths given
// by hand and its sort from one opening to the next.
class PlayerTableWindow : public QWidget
{
    Q_OBJECT

public:
    // `showInMain` picks a list row in the main window; `transfer` opens Transfer to… for the
    // player shown there.
    PlayerTableWindow(PlayerDocument* document, const TeamDocument* teams, Prompts prompts,
                      std::function<void(int row)> showInMain, std::function<void()> transfer,
                      QWidget* parent = nullptr);
    ~PlayerTableWindow() override;

    QTableView* view() const { return m_view; }
    PlayerTableProxy* rows() const { return m_proxy; }
    PlayerTableModel* table() const { return m_table; }
    // The list rows of the selected players, in the order shown.
    QList<int> selectedPlayers() const;
    void selectPlayers(const QList<int>& rows);

    void addCondition(const TableCondition& condition);
    // Changes the selected players' column, every one checked first; refusals are listed, over
    // `over` when given.
    Result<void> changeSelected(int column, ChangeKind kind, const QString& value, QWidget* over = nullptr);
    // The selected cells as tab-separated text, the captions first.
    QString copySelection() const;
    // Tab-separated text over the selected block of the same shape (or from a single selected
    // cell on), every cell checked first.
    Result<void> paste(const QString& text);

    void openChangeDialog();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void restoreLayout();
    void rememberLayout() const;
    void showChangeButton();
    void fitColumns();
    void showStatus();
    void followMainWindow();
    void pickedInTable();
    void showHeaderMenu(const QPoint& at);
    void showRowMenu(const QPoint& at);
    void showSortIndicator();
    void tell(const Result<void>& result);
    TableSelection shownSelection() const;
    // Shows a refusal or the note of an edit that changed nothing; fails when it was refused.
    Result<void> showAnswer(const EditAnswer& answer, QWidget* over);

    PlayerDocument* m_document;
    const TeamDocument* m_teams;
    Prompts m_prompts;
    std::function<void(int)> m_showInMain;
    std::function<void()> m_transfer;
    PlayerTableModel* m_table;
    PlayerTableProxy* m_proxy;
    QLineEdit* m_filter;
    QCheckBox* m_ignoreAccents;
    QPushButton* m_change;
    ConditionChips* m_chips;
    QTableView* m_view;
    QLabel* m_status;
    // What the last change said of itself when it changed nothing.
    QLabel* m_note;
    bool m_following = false;
    // Widths the user gave columns by hand, which a new fit after Load keeps.
    QHash<int, int> m_keptWidths;
    bool m_fitting = false;
};

} // namespace player
} // namespace sb

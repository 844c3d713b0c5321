#pragma once

#include <QObject>
#include <QPersistentModelIndex>

#include <functional>

class QAbstractButton;
class QLineEdit;
class QListView;
class QPoint;
class QProgressBar;
class QWidget;

namespace sb {
class PlayerDocument;
struct Prompts;
namespace team {
class TransferFrame;
}
} // namespace sb

namespace sb::player {

class PlayerDetailsView;

// The widgets of the player list: the list itself, the search box with its button, and the bar
// that shows how far a search went.
struct PlayerListWidgets
{
    QListView* list = nullptr;
    QLineEdit* searchBox = nullptr;
    QAbstractButton* searchButton = nullptr;
    QProgressBar* progress = nullptr;
};

// The main window's player list: selecting a row shows that player in the details (once text
// typed for the player shown is settled), the search finds the next name holding the text, and
// the context menu transfers the player under the pointer.
class PlayerListView : public QObject
{
    Q_OBJECT

public:
    // `mayLeave` is asked before another player is shown; false keeps the one shown.
    PlayerListView(PlayerListWidgets widgets, PlayerDocument* document, PlayerDetailsView* details,
                   team::TransferFrame* transfer, const Prompts& prompts, std::function<bool()> mayLeave,
                   QWidget* window);

    // Selects row `row` and scrolls to it; the player is shown as for a click.
    void selectRow(int row);

signals:
    void failed(const QString& message);

private:
    void search();
    void showSelected();
    void showMenu(const QPoint& at);

    PlayerListWidgets m_w;
    PlayerDocument* m_document;
    PlayerDetailsView* m_details;
    team::TransferFrame* m_transfer;
    const Prompts& m_prompts;
    std::function<bool()> m_mayLeave;
    QWidget* m_window;
    // The row shown, to go back to when the user keeps his typing.
    QPersistentModelIndex m_shownIndex;
};

} // namespace sb::player

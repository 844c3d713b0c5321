/*
 * Builds the main window: creates the player and team documents, hands them to the views placed on
 * the form's controls, adds the menus and connects the signals. The constructor's order matters,
 * since later parts take pointers made by earlier ones and slots run in the order they were
 * connected. The team window and the player table are made on first use and held by guarded
 * pointers. Failures reported by the views and documents end in showError(), which warns through
 * the prompts.
 */
#include "windows/main_window.h"

#include "documents/player_document.h"
#include "documents/save_run.h"
#include "documents/team_document.h"
#include "documents/tool_bridge.h"
#include "storage/file_installer.h"
#include "ui_form1.h"
#include "windows/ability_panel.h"
#include "windows/accessible_names.h"
#include "windows/edit_menu.h"
#include "windows/face_relink_frame.h"
#include "windows/file_menu.h"
#include "windows/full_caption_tips.h"
#include "windows/game_folders.h"
#include "windows/help_menu.h"
#include "windows/language_menu.h"
#include "windows/player_card_actions.h"
#include "windows/player_details_view.h"
#include "windows/player_list_view.h"
#include "windows/player_table_window.h"
#include "windows/recent_folders_menu.h"
#include "windows/roster_view.h"
#include "windows/running_saves.h"
#include "windows/save_button.h"
#include "windows/shown_player_chart.h"
#include "windows/shown_roster.h"
#include "windows/team_combo.h"
#include "windows/team_window.h"
#include "windows/transfer_frame.h"
#include "windows/window_setup.h"

#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QUndoGroup>
#include <QUndoStack>

namespace sb {

namespace {

constexpr QSize kClientSize(1027, 628);

} // namespace

// An empty `toolPath` selects the tool bridge's default. Members are initialised in the order the
// class declares them, so m_toolPath and m_installer must stay declared before the two documents
// that are built from them.
MainWindow::MainWindow(Prompts prompts, QString toolPath, QWidget* parent)
    : QMainWindow(parent), m_ui(std::make_unique<Ui::Form1>()), m_prompts(std::move(prompts)),
      m_toolPath(toolPath.isEmpty() ? ToolBridge::defaultToolPath() : std::move(toolPath)),
      m_installer(std::make_shared<FileInstaller>()),
      m_players(new PlayerDocument(m_toolPath, this, m_installer)),
      m_teams(new TeamDocument(m_toolPath, this, m_installer)), m_shownRoster(new team::ShownRoster(this)),
      m_saveRun(new SaveRun(this)), m_undoGroup(new QUndoGroup(this))
{
    setFont(windowFont());
    m_ui->setupUi(this);
    nameControls(this, kMainWindowNames);
    // Comes after setupUi(), so that a title set in the form does not replace this one, and needs
    // m_players, which it asks for the open file.
    showTitle();
    // setWindowFlags() replaces the whole set. Minimize and maximize are not in it, and the
    // fixed-size hint goes with the one client size used below.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    fitForm(this, kClientSize);
    // The start-up frame lies under the other controls, its hint in the empty place of the
    // Abilities frame, so that it hides none of them.
    m_ui->Frame3->lower();

    // The form creates these two panels knowing only their parent, so the document has to be given
    // to them here.
    m_ui->Frame1->setDocument(m_players);
    m_ui->frameface->setDocument(m_players);

    player::PlayerDetailsWidgets details;
    details.nameBox = m_ui->nazivigraca;
    details.shirtNameBox = m_ui->nazivigraca_dres;
    details.idLabel = m_ui->lblID;
    details.ageBox = m_ui->age;
    details.heightBox = m_ui->visina;
    details.weightBox = m_ui->weight;
    details.positionCombo = m_ui->position;
    details.footCombo = m_ui->foot;
    details.spacingBox = m_ui->spacing;
    details.numberBox = m_ui->plnumber;
    details.transferPlayerLabel = m_ui->lblprebaciigrac;
    details.abilities = m_ui->Frame1;
    details.faceRelink = m_ui->frameface;
    m_details = new player::PlayerDetailsView(std::move(details), m_players, m_shownRoster, this);
    // Must run before the list is made: it sets m_transfer, which the list takes, and m_roster,
    // which is connected below. Neither has a value until then.
    setUpRoster();
    m_list = new player::PlayerListView(
        {m_ui->List1, m_ui->trazi_tim, m_ui->Command9, m_ui->puni}, m_players, m_details, m_transfer,
        m_prompts, [this] { return settlePendingEdits(QStringLiteral("showing another player")); }, this);
    connect(m_list, &player::PlayerListView::failed, this, &MainWindow::showError);
    connect(m_roster, &team::RosterView::playerChosen, m_list, &player::PlayerListView::selectRow);

    // One history per file: the main window's Undo acts on the player file, the team window's on
    // the team file.
    m_undoGroup->addStack(m_players->undoStack());
    m_undoGroup->addStack(m_teams->undoStack());
    m_undoGroup->setActiveStack(m_players->undoStack());
    addEditMenu(this, m_players->undoStack(), m_ui->mnuTeams->menuAction());
    auto* playersMenu = new QMenu(tr("&Players"), menuBar());
    playersMenu->setObjectName(QStringLiteral("mnuPlayers"));
    menuBar()->insertMenu(m_ui->mnuTeams->menuAction(), playersMenu);
    QAction* table = playersMenu->addAction(tr("Player &table…"), this, &MainWindow::showPlayerTable);
    table->setObjectName(QStringLiteral("mnuPlayerTable"));
    table->setShortcut(QKeySequence(QStringLiteral("Ctrl+T")));
    player::addPlayerCardActions(playersMenu, this, m_players, m_prompts,
                                 player::addShownPlayerChart(m_ui->centralwidget, m_players));
    // Without a team window there is no typed text in it to settle, so the page may change at
    // once. The lambda looks at m_teamWindow when it is called; at this point the pointer is still
    // null.
    addFileMenu(m_ui->mnuFile, this, m_prompts, *m_players, *m_teams, m_ui->Command1, [this](CodePage page) {
        return !m_teamWindow || m_teamWindow->settleBeforePageSwitch(page);
    });
    // Right under Open, which it serves.
    const QList<QAction*> fileEntries = m_ui->mnuFile->actions();
    // `fileEntries` is read after addFileMenu(), so the entry following Open is the one in the
    // finished menu. value() gives null instead of failing when Open is the last entry.
    m_recentFolders =
        new RecentFoldersMenu(m_ui->mnuFile, fileEntries.value(fileEntries.indexOf(m_ui->mnuOpen) + 1), this,
                              m_prompts, [this](const QString& file) { fileOpen(file); });
    connect(m_ui->slova, &QPushButton::clicked, this, &MainWindow::fillLetterLists);
    connect(m_ui->mnuOpen, &QAction::triggered, this, [this] { fileOpen(); });
    connect(m_ui->mnuTeamEdit, &QAction::triggered, this, &MainWindow::showTeamEditor);
    addHelpMenu(this, m_prompts);
    addLanguageMenu(this, m_prompts);
    tipShortenedCaptions(this, kMainWindowFullCaptions);
    connect(m_ui->Command2, &QPushButton::clicked, this, &MainWindow::load);
    connect(m_ui->promjena_imena, &QPushButton::clicked, this, [this] {
        if (auto applied = m_details->applyChanges(); !applied)
            showError(applied.error());
    });
    connect(m_ui->Frame1, &AbilityPanel::failed, this, &MainWindow::showError);
    connect(m_ui->frameface, &FaceRelinkFrame::failed, this, &MainWindow::showError);
    // Both are passed as functions, because the text typed and the files modified are known only
    // when SAVE is pressed.
    wireSaveButton(
        m_ui->Command1, m_saveRun, [this] { return settleBothWindowsEdits(QStringLiteral("saving")); },
        [this] { return unsavedForSave(); }, this, m_prompts);
    // Made after SAVE's wiring: a close waiting for the save comes after its outcome is told.
    m_saves = new RunningSaves(m_saveRun, {m_players, m_teams}, this);
    connect(m_players, &PlayerDocument::modifiedChanged, this, &MainWindow::showModified);

    // Connected before the slot that reports a failure, so the Load button is brought up to date
    // before the warning appears.
    connect(m_players, &PlayerDocument::unpackFinished, this, &MainWindow::updateLoadButton);
    // A failed unpack is told at once, not only at the next Load.
    connect(m_players, &PlayerDocument::unpackFinished, this, [this](bool ok, const QString& why) {
        if (!ok)
            showError(why);
    });
    connect(m_players, &PlayerDocument::failed, this, &MainWindow::showError);
    // Runs whether the unpack succeeded or failed, but acts only if Load came first and is
    // waiting. When the unpack ends before Load, nothing is handed over from here.
    connect(m_teams, &TeamDocument::unpackFinished, this, [this] {
        if (m_handOverWaiting)
            handOverTeams();
    });
    connect(m_teams, &TeamDocument::failed, this, &MainWindow::showError);

    // Start-up: the hidden button fills the letter lists.
    m_ui->slova->click();
}

// Defined here because the header only declares Ui::Form1, and the unique_ptr needs the complete
// type to delete it.
MainWindow::~MainWindow() = default;

// Called through the click that ends the constructor, so `slova` must be connected before that. It
// appends without clearing, so a second call would list each letter twice. The lower-case letter
// lies 32 above the capital: 'A' is 65 and 'a' is 97.
void MainWindow::fillLetterLists()
{
    for (char16_t c = u'A'; c <= u'Z'; ++c) {
        m_ui->List6->addItem(QString(QChar(c)));
        m_ui->List7->addItem(QString(QChar(c + (u'a' - u'A'))));
    }
}

// The pointer turns null by itself if the window is ever deleted, and the next call then makes a
// new one. The team file is asked for only when the window is made, not each time it is shown.
TeamWindow* MainWindow::teamWindow()
{
    if (!m_teamWindow) {
        // Closing it only hides it: the team document stays loaded, shared with the team combo,
        // the roster and the Transfer frame.
        m_teamWindow = new TeamWindow(m_teams, m_prompts, this);
        // A team window opened for the first time asks for the team file, beside the player file.
        m_teamWindow->askForTeamFile(game_folders::dialogStart(m_players->dataFile()));
    }
    return m_teamWindow;
}

player::PlayerTableWindow* MainWindow::showPlayerTable()
{
    // The table gets functions rather than this window's views: a row picked there goes through
    // showTableRow(), and the choice of a team goes to the Transfer frame.
    if (!m_playerTable)
        m_playerTable = new player::PlayerTableWindow(
            m_players, m_teams, m_prompts, [this](int row) { showTableRow(row); },
            [this] { m_transfer->chooseTeam(); }, this);
    // show() changes nothing for a table already open behind another window; raise() and
    // activateWindow() bring it forward and give it the keyboard.
    m_playerTable->show();
    m_playerTable->raise();
    m_playerTable->activateWindow();
    return m_playerTable;
}

void MainWindow::showTableRow(int row)
{
    m_list->selectRow(row);
    // Cancelled at the question about typed text: the table goes back to the player shown here,
    // once the click that moved it has been handled.
    const std::optional<int> shown = m_players->shownRow();
    // With row 4 shown and row 7 picked but refused, the table is set back to 4. When no row is
    // shown there is nothing to go back to, and the table keeps its selection.
    if (shown && *shown != row)
        QTimer::singleShot(0, m_playerTable, [table = m_playerTable, kept = *shown] {
            // `table` is a copy of the guarded pointer, so it reads null if the table was deleted
            // before the timer fired.
            if (table)
                table->selectPlayers({kept});
        });
}

void MainWindow::showTeamEditor()
{
    TeamWindow* window = teamWindow();
    window->show();
    window->raise();
    window->activateWindow();
}

// The roster view and the team combo are given the same m_shownRoster that the details view
// already has, so it must exist before them. The number box is likewise shared, between the
// details view and the Transfer frame.
void MainWindow::setUpRoster()
{
    team::RosterWidgets roster;
    roster.names = m_ui->List2;
    roster.numbers = m_ui->List4;
    roster.caption = m_ui->Label13;
    roster.remove = m_ui->removefromteam;
    roster.moveUp = m_ui->moveup;
    roster.moveDown = m_ui->movedown;
    m_roster = new team::RosterView(roster, m_players, m_shownRoster, this);
    m_teamCombo = new team::TeamCombo(m_ui->timovi_lista, m_teams, m_shownRoster, this);
    m_transfer = new team::TransferFrame(m_ui->playerTeams, m_ui->transferTo, m_ui->plnumber, m_players,
                                         m_teams, this);
    m_players->nameTeamsFrom(m_teams);
    connect(m_roster, &team::RosterView::failed, this, &MainWindow::showError);
    connect(m_transfer, &team::TransferFrame::failed, this, &MainWindow::showError);
}

void MainWindow::showError(const QString& message)
{
    m_prompts.warn(this, message);
}

void MainWindow::showTitle(const QString& ending)
{
    QString title = QStringLiteral("squadbench %1").arg(QStringLiteral(SB_VERSION));
    if (m_players->hasDataFile())
        title += QStringLiteral(" — %1").arg(game_folders::folderName(m_players->dataFile()));
    // Qt shows its mark for unsaved changes in place of "[*]" while the window is flagged as
    // modified. Each title has to keep the placeholder, or showModified() would have no visible
    // effect; `ending` follows the mark.
    setWindowTitle(title + QStringLiteral("[*]") + ending);
}

void MainWindow::showModified()
{
    // Only the player file counts here: unsaved changes in the team file leave this title
    // unmarked, though SAVE and closing take them into account.
    setWindowModified(m_players->isModified());
}

} // namespace sb

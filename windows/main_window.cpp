#include "windows/main_window.h"

#include "documents/file_installer.h"
#include "documents/player_document.h"
#include "documents/player_list_model.h"
#include "documents/player_search.h"
#include "documents/save_run.h"
#include "documents/team_document.h"
#include "documents/tool_bridge.h"
#include "format/player_layout.h"
#include "ui_form1.h"
#include "windows/ability_panel.h"
#include "windows/edit_menu.h"
#include "windows/face_relink_frame.h"
#include "windows/finished_progress.h"
#include "windows/open_file.h"
#include "windows/pending_edit_question.h"
#include "windows/player_details_view.h"
#include "windows/roster_view.h"
#include "windows/save_button.h"
#include "windows/sheet_actions.h"
#include "windows/team_code_page_menu.h"
#include "windows/team_window.h"
#include "windows/transfer_frame.h"
#include "windows/unsaved_question.h"
#include "windows/window_setup.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QSignalBlocker>
#include <QUndoGroup>
#include <QUndoStack>

namespace sb {

namespace {

constexpr QSize kClientSize(1027, 628);

} // namespace

MainWindow::MainWindow(Prompts prompts, QString toolPath, QWidget* parent)
    : QMainWindow(parent), m_ui(std::make_unique<Ui::Form1>()), m_prompts(std::move(prompts)),
      m_toolPath(toolPath.isEmpty() ? ToolBridge::defaultToolPath() : std::move(toolPath)),
      m_installer(std::make_shared<FileInstaller>()),
      m_players(new PlayerDocument(m_toolPath, this, m_installer)),
      m_teams(new TeamDocument(m_toolPath, this, m_installer)), m_saveRun(new SaveRun(this)),
      m_undoGroup(new QUndoGroup(this))
{
    setFont(windowFont());
    m_ui->setupUi(this);
    setWindowTitle(QStringLiteral("squadbench %1[*]").arg(QStringLiteral(SB_VERSION)));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    fixClientSize(this, kClientSize);
    // The start-up frame lies under the other controls, its hint in the empty place of the
    // Abilities frame, so that it hides none of them.
    m_ui->Frame3->lower();

    // One model behind the list: 6,450 rows of equal height need no per-row layout.
    m_ui->List1->setModel(m_players->players());
    m_ui->List1->setUniformItemSizes(true);
    m_ui->List1->setSelectionMode(QAbstractItemView::SingleSelection);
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
    m_details = new player::PlayerDetailsView(std::move(details), m_players, this);
    setUpRoster();

    // One history per file: the main window's Undo acts on the player file, the team window's on
    // the team file.
    m_undoGroup->addStack(m_players->undoStack());
    m_undoGroup->addStack(m_teams->undoStack());
    m_undoGroup->setActiveStack(m_players->undoStack());
    addEditMenu(this, m_players->undoStack(), m_ui->mnuTeamEdit);
    auto* save = new QAction(QStringLiteral("Save"), this);
    save->setObjectName(QStringLiteral("mnuSave"));
    save->setShortcut(QKeySequence::Save);
    connect(save, &QAction::triggered, m_ui->Command1, &QPushButton::click);
    auto* quit = new QAction(QStringLiteral("Quit"), this);
    quit->setObjectName(QStringLiteral("mnuQuit"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(quit, &QAction::triggered, this, &QWidget::close);
    m_ui->mnuFile->addAction(save);
    m_ui->mnuFile->addSeparator();
    addSheetActions();
    restoreTeamCodePage(*m_teams);
    addTeamCodePageMenu(m_ui->mnuFile, *m_teams, this);
    m_ui->mnuFile->addSeparator();
    m_ui->mnuFile->addAction(quit);
    connect(m_ui->slova, &QPushButton::clicked, this, &MainWindow::fillLetterLists);
    connect(m_ui->mnuOpen, &QAction::triggered, this, &MainWindow::fileOpen);
    connect(m_ui->mnuTeamEdit, &QAction::triggered, this, &MainWindow::showTeamEditor);
    connect(m_ui->Command2, &QPushButton::clicked, this, &MainWindow::load);
    connect(m_ui->Command9, &QPushButton::clicked, this, &MainWindow::search);
    connect(m_ui->trazi_tim, &QLineEdit::returnPressed, this, &MainWindow::search);
    connect(m_ui->List1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MainWindow::showSelectedPlayer);
    connect(m_ui->promjena_imena, &QPushButton::clicked, this, [this] {
        if (auto applied = m_details->applyChanges(); !applied)
            showError(applied.error());
    });
    connect(m_ui->timovi_lista, &QComboBox::currentIndexChanged, this, &MainWindow::showRoster);
    connect(m_ui->Frame1, &AbilityPanel::failed, this, &MainWindow::showError);
    connect(m_ui->frameface, &FaceRelinkFrame::failed, this, &MainWindow::showError);
    wireSaveButton(
        m_ui->Command1, m_saveRun, [this] { return unsavedForSave(); }, this, m_prompts);
    connect(m_saveRun, &SaveRun::finished, this, [this] {
        if (m_closeWhenSaved) {
            m_closeWhenSaved = false;
            close();
        }
    });
    connect(m_players, &PlayerDocument::modifiedChanged, this, &MainWindow::showModified);

    connect(m_players, &PlayerDocument::unpackFinished, this, &MainWindow::updateLoadButton);
    // A failed unpack is told at once, not only at the next Load.
    connect(m_players, &PlayerDocument::unpackFinished, this, [this](bool ok, const QString& why) {
        if (!ok)
            showError(why);
    });
    connect(m_players, &PlayerDocument::failed, this, &MainWindow::showError);
    connect(m_teams, &TeamDocument::unpackFinished, this, [this] {
        if (m_handOverWaiting)
            handOverTeams();
    });
    connect(m_teams, &TeamDocument::teamRenamed, this, &MainWindow::showRenamedTeam);
    connect(m_teams, &TeamDocument::failed, this, &MainWindow::showError);
    for (FileDocument* document :
         {static_cast<FileDocument*>(m_players), static_cast<FileDocument*>(m_teams)})
        connect(&document->bridge(), &ToolBridge::saveFinished, this, [this] {
            if (m_closeWhenSaved && !anySaveRunning()) {
                m_closeWhenSaved = false;
                close();
            }
        });

    // Start-up: the hidden button fills the letter lists.
    m_ui->slova->click();
}

MainWindow::~MainWindow() = default;

void MainWindow::addSheetActions()
{
    const std::pair<const char*, std::pair<QString, std::function<void()>>> actions[] = {
        {"mnuExportPlayers",
         {QStringLiteral("Export players…"),
          [this] { exportPlayerSheet(this, m_prompts, *m_players, *m_teams); }}},
        {"mnuImportPlayers",
         {QStringLiteral("Import players…"),
          [this] { importPlayerSheet(this, m_prompts, *m_players, *m_teams); }}},
        {"mnuExportSquads",
         {QStringLiteral("Export squads…"),
          [this] { exportSquadSheet(this, m_prompts, *m_players, *m_teams); }}},
        {"mnuImportSquads",
         {QStringLiteral("Import squads…"),
          [this] { importSquadSheet(this, m_prompts, *m_players, *m_teams); }}},
        {"mnuExportTeams",
         {QStringLiteral("Export teams…"), [this] { exportTeamSheet(this, m_prompts, *m_teams); }}},
        {"mnuImportTeams",
         {QStringLiteral("Import teams…"), [this] { importTeamSheet(this, m_prompts, *m_teams); }}},
    };
    for (const auto& [name, entry] : actions) {
        QAction* action = m_ui->mnuFile->addAction(entry.first);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, entry.second);
    }
}

void MainWindow::fillLetterLists()
{
    for (char16_t c = u'A'; c <= u'Z'; ++c) {
        m_ui->List6->addItem(QString(QChar(c)));
        m_ui->List7->addItem(QString(QChar(c + (u'a' - u'A'))));
    }
}

TeamWindow* MainWindow::teamWindow()
{
    if (!m_teamWindow) {
        // Closing it only hides it: the team document stays loaded, shared with the team combo,
        // the roster and the Transfer frame.
        m_teamWindow = new TeamWindow(m_teams, m_prompts, this);
        // Loading the team window runs its load handler, which asks for the team file.
        m_teamWindow->askForTeamFile();
    }
    return m_teamWindow;
}

QList<FileDocument*> MainWindow::unsavedForSave() const
{
    // SAVE packs the player file, and the team file too when it holds unsaved changes.
    QList<FileDocument*> documents{m_players};
    if (m_teams->isModified())
        documents << m_teams;
    return documents;
}

bool MainWindow::anySaveRunning() const
{
    return m_saveRun->isRunning() || m_players->bridge().isSaving() || m_teams->bridge().isSaving();
}

bool MainWindow::refuseWhileSaving(const QString& what)
{
    if (!anySaveRunning())
        return false;
    showError(QStringLiteral("A save is under way; %1 when it has finished.").arg(what));
    return true;
}

void MainWindow::fileOpen()
{
    // A new unpack would go over the working copy the save is packing, or over unsaved changes.
    if (refuseWhileSaving(QStringLiteral("open a file")))
        return;
    if (settleUnsaved(this, m_prompts, m_saveRun, {m_players}, QStringLiteral("opening another file"),
                      [this] { openPlayerFile(); }) == Settled::Now)
        openPlayerFile();
}

void MainWindow::openPlayerFile()
{
    // Step 1 holds even when the dialog is then cancelled.
    m_players->players()->clear();
    m_ui->timovi_lista->clear();
    m_ui->List2->clear();

    const QString chosen = m_prompts.chooseFile(this, QStringLiteral("Select unnamed_25.bin:"),
                                                {QStringLiteral("unnamed_25.bin")});
    activateWindow();
    if (chosen.isEmpty())
        return;
    openChosenFile(this, m_prompts, *m_players, chosen,
                   [this](const QString& file) { return m_players->open(file); });
    updateLoadButton();
    // The team window is loaded with the player file; it asks for its own file when it has none,
    // or when the unpack of the one it has failed.
    const bool hadTeamWindow = bool(m_teamWindow);
    TeamWindow* teams = teamWindow();
    if (hadTeamWindow &&
        (!m_teams->hasDataFile() || m_teams->bridge().unpackState() == ToolBridge::RunState::Failed))
        teams->askForTeamFile();
    raise();
    activateWindow();
    m_ui->Frame3->hide();
}

void MainWindow::showTeamEditor()
{
    TeamWindow* window = teamWindow();
    window->show();
    window->raise();
    window->activateWindow();
}

void MainWindow::updateLoadButton()
{
    m_ui->Command2->setEnabled(m_players->hasDataFile() && !m_players->isUnpacking());
}

void MainWindow::load()
{
    // Both files are checked before anything changes: a refused Load keeps the lists, the roster
    // and the history. A team file still unpacking is waited for below.
    auto ready = m_players->readyToLoad();
    if (ready && !m_teams->isUnpacking())
        ready = m_teams->readyToLoad();
    if (!ready) {
        showError(ready.error());
        return;
    }
    m_ui->timovi_lista->clear();
    m_comboFrom.clear();
    m_ui->puni->setRange(0, int(player::layout::kPlayerCount));
    showProgress(0);
    if (auto loaded = m_players->load(); !loaded) {
        showError(loaded.error());
        return;
    }
    showProgress(m_players->players()->count());
    emptyWhenFinished(m_ui->puni);
    m_ui->Frame1->show();
    handOverTeams();
}

void MainWindow::showProgress(int players)
{
    // QProgressBar::setValue paints at once, and with it everything else waiting to be painted
    // (the player list before its layout); with updates off the bar is painted with the rest.
    m_ui->puni->setUpdatesEnabled(false);
    m_ui->puni->setValue(players);
    m_ui->puni->setUpdatesEnabled(true);
}

void MainWindow::handOverTeams()
{
    // The team list comes from the team file's working copy, which its unpack may still be writing.
    m_handOverWaiting = m_teams->isUnpacking();
    if (m_handOverWaiting)
        return;
    if (auto loaded = m_teams->load(); !loaded) {
        showError(loaded.error());
        return;
    }
    showTeamList();
}

void MainWindow::showTeamList()
{
    QStringList names;
    for (int i = 0; i < m_teams->teamCount(); ++i)
        names << m_teams->teamName(i);
    {
        // Filled quietly, so that selecting the first team is the one change that shows a roster.
        const QSignalBlocker quiet(m_ui->timovi_lista);
        m_ui->timovi_lista->clear();
        m_ui->timovi_lista->addItems(names);
        m_ui->timovi_lista->setCurrentIndex(-1);
    }
    m_comboFrom = m_teams->loadedFrom();
    m_ui->timovi_lista->setEnabled(!names.isEmpty());
    m_ui->timovi_lista->setCurrentIndex(0);
}

void MainWindow::showRenamedTeam(int row)
{
    if (m_comboFrom.isEmpty() || m_comboFrom != m_teams->loadedFrom() || row >= m_ui->timovi_lista->count())
        return;
    m_ui->timovi_lista->setItemText(row, m_teams->teamName(row));
    if (row == m_ui->timovi_lista->currentIndex())
        showRoster(row);
}

void MainWindow::search()
{
    player::PlayerListModel* players = m_players->players();
    const int count = players->count();
    if (count == 0)
        return;
    const QModelIndexList shown = m_ui->List1->selectionModel()->selectedRows();
    const QString text = m_ui->trazi_tim->text();
    const auto outcome = player::searchNames(
        count, [players](int row) { return QStringView(players->entry(row).name); }, text,
        shown.isEmpty() ? std::nullopt : std::optional<int>(shown.first().row()));
    if (outcome.match) {
        const QModelIndex found = players->index(*outcome.match);
        m_ui->List1->selectionModel()->setCurrentIndex(found, QItemSelectionModel::ClearAndSelect);
        m_ui->List1->scrollTo(found);
    }
    // Set after showing the player, whose ability panel resets the bar.
    m_ui->puni->setRange(0, count);
    m_ui->puni->setValue(outcome.examined);
    if (!outcome.match)
        m_prompts.inform(this, player::nothingFoundMessage(QStringLiteral("player"), text));
}

bool MainWindow::settlePendingEdits(const QString& before)
{
    QList<PendingEdit> pending;
    if (m_details->hasPendingEdit())
        pending.append({QStringLiteral("Apply Changes"), [this] { return m_details->applyChanges(); }});
    if (m_ui->Frame1->hasPendingEdit())
        pending.append(
            {QStringLiteral("Apply Abilities"), [this] { return m_ui->Frame1->writeAbilities(); }});
    if (m_ui->frameface->hasPendingEdit())
        pending.append({QStringLiteral("Relink"), [this] { return m_ui->frameface->relink(); }});
    const auto& shown = m_players->shown();
    const QString name = shown && shown->row ? m_players->players()->entry(*shown->row).name : QString();
    return sb::settlePendingEdits(this, m_prompts, name, pending, before,
                                  [this](const QString& message) { showError(message); });
}

void MainWindow::showSelectedPlayer()
{
    const QModelIndexList rows = m_ui->List1->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    const QModelIndex wanted = rows.first();
    if (m_shownIndex.isValid() && wanted != m_shownIndex &&
        !settlePendingEdits(QStringLiteral("showing another player"))) {
        // The typing stays: the player whose boxes hold it stays selected.
        QItemSelectionModel* selection = m_ui->List1->selectionModel();
        const QSignalBlocker quiet(selection);
        selection->setCurrentIndex(m_shownIndex, QItemSelectionModel::ClearAndSelect);
        m_ui->List1->viewport()->update();
        return;
    }
    m_shownIndex = wanted;
    if (auto shown = m_details->showPlayer(wanted.row()); !shown) {
        m_shownIndex = QPersistentModelIndex();
        showError(shown.error());
    }
}

void MainWindow::setUpRoster()
{
    team::RosterWidgets roster;
    roster.names = m_ui->List2;
    roster.numbers = m_ui->List4;
    roster.caption = m_ui->Label13;
    roster.remove = m_ui->removefromteam;
    roster.moveUp = m_ui->moveup;
    roster.moveDown = m_ui->movedown;
    m_roster = new team::RosterView(roster, m_players, this);
    m_transfer = new team::TransferFrame(m_ui->playerTeams, m_ui->transferTo, m_ui->plnumber, m_players,
                                         m_teams, this);
    // Rosters name their teams as the team list in use does.
    m_players->setTeamNames([this](qint32 teamId) {
        for (int i = 0; i < m_teams->teamCount(); ++i)
            if (m_teams->teamIdAt(i) == teamId)
                return m_teams->teamName(i);
        return QString();
    });
    connect(m_roster, &team::RosterView::playerChosen, this, &MainWindow::selectListedPlayer);
    connect(m_roster, &team::RosterView::failed, this, &MainWindow::showError);
    connect(m_transfer, &team::TransferFrame::failed, this, &MainWindow::showError);
    m_ui->List1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_ui->List1, &QWidget::customContextMenuRequested, this, &MainWindow::showPlayerMenu);
}

void MainWindow::selectListedPlayer(int row)
{
    const QModelIndex index = m_players->players()->index(row);
    m_ui->List1->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    m_ui->List1->scrollTo(index);
}

void MainWindow::showPlayerMenu(const QPoint& at)
{
    const QModelIndex index = m_ui->List1->indexAt(at);
    if (!index.isValid())
        return;
    selectListedPlayer(index.row());
    // The player under the pointer is the one transferred; a refused change of player stops here.
    if (m_players->shown() && m_players->shown()->row != index.row())
        return;
    auto* menu = new QMenu(m_ui->List1);
    menu->setObjectName(QStringLiteral("playerMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(QStringLiteral("Transfer to…"), m_transfer, &team::TransferFrame::chooseTeam);
    menu->popup(m_ui->List1->viewport()->mapToGlobal(at));
}

void MainWindow::showRoster(int teamIndex)
{
    if (teamIndex < 0 || m_comboFrom.isEmpty()) {
        m_roster->clear();
        return;
    }
    std::optional<qint32> teamId;
    if (const auto id = m_teams->teamIdAt(teamIndex))
        teamId = *id;
    m_roster->showTeam(m_ui->timovi_lista->itemText(teamIndex), teamId);
}

void MainWindow::showError(const QString& message)
{
    m_prompts.warn(this, message);
}

void MainWindow::showModified()
{
    setWindowModified(m_players->isModified());
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!m_closing) {
        // A save under way is never dropped: the window closes when it has ended.
        if (anySaveRunning()) {
            event->ignore();
            m_closeWhenSaved = true;
            setWindowTitle(QStringLiteral("squadbench %1[*] (closing when SAVE has finished)")
                               .arg(QStringLiteral(SB_VERSION)));
            return;
        }
        // Typed text is settled first: applied, it is part of what the next question saves.
        if (!settlePendingEdits(QStringLiteral("closing")) ||
            (m_teamWindow && !m_teamWindow->settlePendingEdit(QStringLiteral("closing")))) {
            event->ignore();
            return;
        }
        const Settled settled = settleUnsaved(this, m_prompts, m_saveRun, {m_players, m_teams},
                                              QStringLiteral("closing"), [this] {
                                                  m_closing = true;
                                                  close();
                                              });
        if (settled != Settled::Now) {
            event->ignore();
            return;
        }
    }
    // The team window, shown or hidden, goes with the main window.
    if (m_teamWindow)
        m_teamWindow->hide();
    event->accept();
    QApplication::quit();
}

} // namespace sb

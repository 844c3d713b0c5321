#include "windows/main_window.h"

#include "documents/player_list_model.h"
#include "documents/player_search.h"
#include "documents/tool_bridge.h"
#include "format/numbers.h"
#include "format/player_record.h"
#include "format/table_text.h"
#include "format/working_copy.h"
#include "ui_form1.h"
#include "windows/player_details_view.h"
#include "windows/roster_view.h"
#include "windows/save_button.h"
#include "windows/team_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>

namespace sb {

namespace {
constexpr int kClientWidth = 1027;
constexpr int kClientHeight = 628;
} // namespace

MainWindow::MainWindow(sb::Prompts prompts, QString toolPath, QWidget* parent)
    : QMainWindow(parent), m_ui(std::make_unique<Ui::Form1>()), m_prompts(std::move(prompts)),
      m_toolPath(toolPath.isEmpty() ? sb::ToolBridge::defaultToolPath() : std::move(toolPath)),
      m_bridge(new sb::ToolBridge(m_toolPath, this)), m_players(new sb::player::PlayerListModel(this))
{
    setFont(sb::windowFont());
    m_ui->setupUi(this);
    setWindowTitle(QStringLiteral("squadbench %1").arg(QStringLiteral(SB_VERSION)));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    centralWidget()->setFixedSize(kClientWidth, kClientHeight);
    setFixedSize(sizeHint());
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                    QGuiApplication::primaryScreen()->availableGeometry()));
    m_ui->Frame3->raise();
    connect(m_bridge, &sb::ToolBridge::unpackFinished, this, [this](bool ok, const QString& why) {
        if (!ok)
            showError(why);
    });

    // One model behind the list: 6,450 rows of equal height need no per-row layout.
    m_ui->List1->setModel(m_players);
    m_ui->List1->setUniformItemSizes(true);
    m_ui->List1->setSelectionMode(QAbstractItemView::SingleSelection);
    m_ui->Frame1->setProgressBar(m_ui->puni);

    namespace player = sb::player;
    player::PlayerDetailsWidgets details;
    details.nazivigraca = m_ui->nazivigraca;
    details.nazivigraca_dres = m_ui->nazivigraca_dres;
    details.lblID = m_ui->lblID;
    details.age = m_ui->age;
    details.visina = m_ui->visina;
    details.weight = m_ui->weight;
    details.position = m_ui->position;
    details.foot = m_ui->foot;
    details.spacing = m_ui->spacing;
    details.plnumber = m_ui->plnumber;
    details.lblprebaciigrac = m_ui->lblprebaciigrac;
    details.abilities = m_ui->Frame1;
    details.faceRelink = m_ui->frameface;
    details.captions = {
        {player::tableText(player::kNameBox), m_ui->Label1},
        {player::tableText(player::kShirtNameBox), m_ui->Label2},
        {player::tableText(player::kWeightBox), m_ui->Label10},
        {player::tableText(player::kHeightBox), m_ui->Label5},
        {player::tableText(player::kAgeBox), m_ui->Label6},
        {player::tableText(player::kPositionCodeBox), m_ui->Label7},
        {player::tableText(player::kSpacingBox), m_ui->Label15},
        {QStringLiteral("plnumber"), m_ui->Label11},
    };
    m_details = new player::PlayerDetailsView(std::move(details), m_players, this);
    m_roster = new sb::team::RosterView(m_ui->List2, m_ui->List4, m_ui->Label13, m_players, this);

    m_ui->Command1->setShortcut(QKeySequence::Save);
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
    sb::wireSaveButton(m_ui->Command1, m_bridge, this, m_prompts);

    // Start-up: the hidden button fills the letter lists.
    m_ui->slova->click();
}

MainWindow::~MainWindow() = default;

std::optional<qint32> MainWindow::HextoDec(const QString& text)
{
    return sb::hexToDec(text);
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
        m_teamWindow = new TeamWindow(m_prompts, m_toolPath, this);
        m_teamWindow->askForTeamFile();
    }
    return m_teamWindow;
}

void MainWindow::fileOpen()
{
    // Step 1 holds even when the dialog is then cancelled.
    m_players->clear();
    m_ui->timovi_lista->clear();
    m_ui->List2->clear();

    const QString chosen = m_prompts.chooseFile(this, QStringLiteral("Select unnamed_25.bin:"),
                                                QStringLiteral("unnamed_25.bin"));
    activateWindow();
    if (chosen.isEmpty())
        return;
    if (auto started = m_bridge->unpack(chosen); !started)
        showError(started.error());
    m_ui->Command2->setEnabled(true);
    // A loaded team window keeps its file, unless none was chosen or its unpack failed: then
    // it is asked for again, or the team list could never be loaded without closing the window.
    const bool hadTeamWindow = bool(m_teamWindow);
    TeamWindow* teams = teamWindow();
    if (hadTeamWindow &&
        (!teams->bridge().hasDataFile() || teams->bridge().unpackState() == sb::ToolBridge::RunState::Failed))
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

void MainWindow::load()
{
    // Waiting runs the event loop; a second click meanwhile must not start a second Load.
    m_ui->Command2->setEnabled(false);
    const auto unpacked = m_bridge->waitForUnpack();
    m_ui->Command2->setEnabled(true);
    if (!unpacked) {
        showError(unpacked.error());
        return;
    }

    // Emptied first, so that a failure below leaves every list empty.
    m_players->clear();
    m_ui->timovi_lista->clear();
    if (auto loaded = loadPlayers(); !loaded) {
        showError(loaded.error());
        return;
    }
    m_ui->Frame1->show();
    handOverTeams();
}

sb::Result<void> MainWindow::loadPlayers()
{
    if (!m_bridge->hasDataFile())
        return sb::fail(
            QStringLiteral("Load: no player file has been chosen; choose unnamed_25.bin with File, Open."));
    const qint64 count = sb::player::layout::kPlayerCount;
    m_ui->puni->setRange(0, int(count));
    m_ui->puni->setValue(0);

    const QString path = m_bridge->workingCopyPath();
    const auto file = sb::WorkingCopy(path).readAll();
    if (!file)
        return sb::fail(QStringLiteral("Load: %1").arg(file.error()));
    auto table = sb::player::readPlayerTable(*file);
    if (!table)
        return sb::fail(QStringLiteral("Load: %1: %2").arg(path, table.error()));
    m_players->setEntries(std::move(table).value());
    m_ui->puni->setValue(m_players->count());
    return {};
}

void MainWindow::handOverTeams()
{
    QPointer<TeamWindow> teams = teamWindow();
    const auto loaded = teams->loadTeamList();
    if (!loaded) {
        showError(loaded.error());
    } else if (teams) {
        QStringList names;
        for (int i = 0; i < teams->teamCount(); ++i)
            names << teams->teamName(i);
        {
            // Filled quietly, so that selecting the first team is the one change that shows a roster.
            const QSignalBlocker quiet(m_ui->timovi_lista);
            m_ui->timovi_lista->addItems(names);
            m_ui->timovi_lista->setCurrentIndex(-1);
        }
        m_ui->timovi_lista->setCurrentIndex(0);
    }
    if (teams)
        teams->hide();
}

void MainWindow::search()
{
    const int count = m_players->count();
    if (count == 0)
        return;
    const QModelIndexList shown = m_ui->List1->selectionModel()->selectedRows();
    const QString text = m_ui->trazi_tim->text();
    const auto outcome = sb::player::searchNames(
        count, [this](int row) { return QStringView(m_players->entry(row).name); }, text,
        shown.isEmpty() ? std::nullopt : std::optional<int>(shown.first().row()));
    if (outcome.match) {
        const QModelIndex found = m_players->index(*outcome.match);
        m_ui->List1->selectionModel()->setCurrentIndex(found, QItemSelectionModel::ClearAndSelect);
        m_ui->List1->scrollTo(found);
    }
    // Set after showing the player, whose ability panel resets the bar.
    m_ui->puni->setRange(0, count);
    m_ui->puni->setValue(outcome.examined);
    if (!outcome.match)
        m_prompts.inform(this, sb::player::nothingFoundMessage(QStringLiteral("player"), text));
}

void MainWindow::showSelectedPlayer()
{
    const QModelIndexList rows = m_ui->List1->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    if (auto shown = m_details->showPlayer(rows.first().row(), m_bridge->workingCopyPath()); !shown)
        showError(shown.error());
}

void MainWindow::showRoster(int teamIndex)
{
    if (teamIndex < 0 || !m_teamWindow) {
        m_roster->clear();
        return;
    }
    std::optional<qint32> teamId;
    if (const auto id = m_teamWindow->teamIdAt(teamIndex))
        teamId = *id;
    if (auto shown =
            m_roster->showTeam(m_ui->timovi_lista->itemText(teamIndex), teamId, m_bridge->workingCopyPath());
        !shown)
        showError(shown.error());
}

void MainWindow::showError(const QString& message)
{
    m_prompts.warn(this, message);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The team window, shown or hidden, goes with the main window.
    event->accept();
    QApplication::quit();
}

} // namespace sb

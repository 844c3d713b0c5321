/*
 * Shows the main window and passes its buttons and menu entries on to the tool bridge and the team
 * window. Opening a file starts an unpack, loading waits for that unpack and then has the team
 * window load its list, and a save is started here and its outcome reported later by a signal. The
 * team window is created on first need and then shared by these steps.
 */
#include "editor/main_window.h"

#include "common/numbers.h"
#include "common/tool_bridge.h"
#include "teams/team_window.h"
#include "ui_form1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

namespace {
constexpr int kClientWidth = 1027;
constexpr int kClientHeight = 628;
} // namespace

// Members are initialised in the order the header declares them, so m_toolPath must stay ahead of
// m_bridge, which is built from it.
MainWindow::MainWindow(sb::Prompts prompts, QString toolPath, QWidget* parent)
    : QMainWindow(parent), m_ui(std::make_unique<Ui::Form1>()), m_prompts(std::move(prompts)),
      m_toolPath(toolPath.isEmpty() ? sb::ToolBridge::defaultToolPath() : std::move(toolPath)),
      m_bridge(new sb::ToolBridge(m_toolPath, this))
{
    setFont(sb::windowFont());
    m_ui->setupUi(this);
    setWindowTitle(QStringLiteral("squadbench %1").arg(QStringLiteral(SB_VERSION)));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    centralWidget()->setFixedSize(kClientWidth, kClientHeight);
    // The hint covers the fixed central widget and what the main window lays out around it, so the
    // client area keeps its 1027 by 628.
    setFixedSize(sizeHint());
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                    QGuiApplication::primaryScreen()->availableGeometry()));
    m_ui->Frame3->raise();

    m_ui->Command1->setShortcut(QKeySequence::Save);
    connect(m_ui->slova, &QPushButton::clicked, this, &MainWindow::fillLetterLists);
    connect(m_ui->mnuOpen, &QAction::triggered, this, &MainWindow::fileOpen);
    connect(m_ui->mnuTeamEdit, &QAction::triggered, this, &MainWindow::showTeamEditor);
    connect(m_ui->Command2, &QPushButton::clicked, this, &MainWindow::load);
    connect(m_ui->Command1, &QPushButton::clicked, this, &MainWindow::save);
    connect(m_bridge, &sb::ToolBridge::savingChanged, m_ui->Command1, &QWidget::setDisabled);
    connect(m_bridge, &sb::ToolBridge::saveFinished, this, [this](bool ok, const QString& message) {
        if (ok)
            m_prompts.inform(this, message);
        else
            showError(message);
    });

    // Start-up: the hidden button fills the letter lists.
    m_ui->slova->click();
}

// Defined here, where Ui::Form1 is complete: the header only forward-declares it, and unique_ptr
// needs the full type to delete it.
MainWindow::~MainWindow() = default;

std::optional<qint32> MainWindow::HextoDec(const QString& text) { return sb::hexToDec(text); }

void MainWindow::fillLetterLists()
{
    for (char16_t c = u'A'; c <= u'Z'; ++c) {
        m_ui->List6->addItem(QString(QChar(c)));
        m_ui->List7->addItem(QString(QChar(c + (u'a' - u'A'))));
    }
}

TeamWindow* MainWindow::teamWindow()
{
    // The QPointer turns null if the window is deleted; the next call then creates a new one and
    // asks for the team file again.
    if (!m_teamWindow) {
        m_teamWindow = new TeamWindow(m_prompts, m_toolPath, this);
        m_teamWindow->askForTeamFile();
    }
    return m_teamWindow;
}

void MainWindow::fileOpen()
{
    // Step 1 holds even when the dialog is then cancelled.
    m_ui->timovi_lista->clear();
    m_ui->List2->clear();

    const QString chosen =
        m_prompts.chooseFile(this, QStringLiteral("Select unnamed_25.bin:"), QStringLiteral("unnamed_25.bin"));
    activateWindow();
    if (chosen.isEmpty())
        return;
    if (auto started = m_bridge->unpack(chosen); !started)
        showError(started.error());
    m_ui->Command2->setEnabled(true);
    // Called for its side effect: the first open creates the team window, which asks for its file.
    // The main window is brought back to the front afterwards.
    teamWindow();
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
    if (auto unpacked = m_bridge->waitForUnpack(); !unpacked) {
        showError(unpacked.error());
        return;
    }
    m_ui->Frame1->show();
    // A list that fails to load is reported, but Frame1 stays shown and the team window is still
    // hidden.
    if (auto teams = teamWindow()->loadTeamList(); !teams)
        showError(teams.error());
    if (m_teamWindow)
        m_teamWindow->hide();
}

void MainWindow::save()
{
    // Only a save that cannot start is reported here; the outcome of a started one arrives through
    // saveFinished.
    if (auto started = m_bridge->save(); !started)
        showError(started.error());
}

void MainWindow::showError(const QString& message) { m_prompts.warn(this, message); }

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The team window, shown or hidden, goes with the main window.
    event->accept();
    QApplication::quit();
}

/*
 * Lets the user choose a packed team file, has the tool bridge unpack it, and offers Command2 to
 * load and Command1 to save. The choice only starts the unpacking, so loading first waits for its
 * end and then announces the result with teamListLoaded(). Errors found at once come back as
 * results, those of a running save through saveFinished, and both are shown with m_prompts.
 */
#include "teams/team_window.h"

#include "ui_form2.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

TeamWindow::TeamWindow(sb::Prompts prompts, const QString& toolPath, QWidget* parent)
    : QMainWindow(parent, Qt::Window), m_ui(std::make_unique<Ui::Form2>()), m_prompts(std::move(prompts)),
      m_bridge(new sb::ToolBridge(toolPath, this))
{
    setFont(sb::windowFont());
    m_ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    // The menu bar's height comes off the 486, so that menu and content together stay 662 by 486:
    // under a menu bar 22 high the content gets 464.
    centralWidget()->setFixedSize(662, 486 - menuBar()->sizeHint().height());
    setFixedSize(sizeHint());
    // Must follow setFixedSize(), since the window is centred by its size().
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                    QGuiApplication::primaryScreen()->availableGeometry()));

    connect(m_ui->mnuOpen, &QAction::triggered, this, &TeamWindow::openOtherFile);
    connect(m_ui->Command2, &QPushButton::clicked, this, [this] {
        if (auto loaded = loadTeamList(); !loaded)
            showError(loaded.error());
    });
    connect(m_ui->Command1, &QPushButton::clicked, this, &TeamWindow::save);
    // The signal's flag goes straight into setDisabled(), so true turns the button off and false
    // turns it on again.
    connect(m_bridge, &sb::ToolBridge::savingChanged, m_ui->Command1, &QWidget::setDisabled);
    connect(m_bridge, &sb::ToolBridge::saveFinished, this, [this](bool ok, const QString& message) {
        if (ok)
            m_prompts.inform(this, message);
        else
            showError(message);
    });
}

TeamWindow::~TeamWindow() = default;

void TeamWindow::askForTeamFile() { chooseAndUnpack(QStringLiteral("unnamed_32.bin")); }

void TeamWindow::openOtherFile()
{
    chooseAndUnpack(QStringLiteral("unnamed_11.bin"));
    activateWindow();
}

void TeamWindow::chooseAndUnpack(const QString& fileName)
{
    const QString chosen = m_prompts.chooseFile(this, QStringLiteral("Select %1:").arg(fileName), fileName);
    if (!chosen.isEmpty()) {
        if (auto started = m_bridge->unpack(chosen); !started)
            showError(started.error());
    }
    // Load is usable whether or not a file was chosen; without one it says so.
    m_ui->Command2->setEnabled(true);
}

sb::Result<void> TeamWindow::loadTeamList()
{
    if (!m_bridge->hasDataFile())
        return sb::fail(QStringLiteral("No team file has been chosen: choose unnamed_32.bin with File, Open."));
    // A failed unpack returns here, before the signal, so listeners hear only of files that did
    // unpack.
    if (auto unpacked = m_bridge->waitForUnpack(); !unpacked)
        return unpacked;
    emit teamListLoaded();
    return {};
}

int TeamWindow::teamCount() const { return 0; }

QString TeamWindow::teamName(int) const { return {}; }

std::optional<qint16> TeamWindow::teamIdAt(int) const { return std::nullopt; }

void TeamWindow::save()
{
    if (auto started = m_bridge->save(); !started)
        showError(started.error());
}

void TeamWindow::showError(const QString& message) { m_prompts.warn(this, message); }

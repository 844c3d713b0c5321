#pragma once

#include "common/prompts.h"
#include "common/result.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

namespace Ui {
class Form1;
}
namespace sb {
class ToolBridge;
}
class TeamWindow;

// The main window: File, Open, Load, the player list and details, the ability panel,
// face and hair, the roster view, and SAVE of the player file.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(sb::Prompts prompts = sb::Prompts::interactive(),
                        QString toolPath = QString(), QWidget* parent = nullptr);
    ~MainWindow() override;

    // Hexadecimal text to a number, as the face relink uses it; no value when it does not fit 32 bits.
    static std::optional<qint32> HextoDec(const QString& text);

    // The team window, loaded first when it is not (which asks for the team file).
    TeamWindow* teamWindow();
    sb::ToolBridge& bridge() { return *m_bridge; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void fillLetterLists();
    void fileOpen();
    void showTeamEditor();
    void load();
    void save();
    void showError(const QString& message);

    std::unique_ptr<Ui::Form1> m_ui;
    sb::Prompts m_prompts;
    QString m_toolPath;
    sb::ToolBridge* m_bridge;
    QPointer<TeamWindow> m_teamWindow;
};

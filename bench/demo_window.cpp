#include "demo_window.h"

#include "teams/team_window.h"
#include "tools/sample-data/sample_data.h"

#include <QAction>
#include <QDir>

#include <cstdio>

namespace sbbench {

DemoFolder::DemoFolder()
{
    const auto written = sb::sample::writeGameFolder(dir.path(), true);
    ready = dir.isValid() && written.ok();
    if (!written)
        std::fprintf(stderr, "cannot write the demo folder: %s\n", qPrintable(written.error()));
}

DemoFolder& demo()
{
    static DemoFolder folder;
    return folder;
}

std::unique_ptr<MainWindow> openedWindow(QString* problem)
{
    sb::Prompts prompts;
    prompts.chooseFile = [](QWidget*, const QString&, const QString& fileName) { return demo().file(fileName); };
    prompts.inform = [](QWidget*, const QString&) {};
    prompts.warn = [problem](QWidget*, const QString& text) { *problem = text; };
    auto window = std::make_unique<MainWindow>(prompts);
    window->show();
    window->findChild<QAction*>(QStringLiteral("mnuOpen"))->trigger();
    if (!window->bridge().waitForUnpack() || !window->teamWindow()->bridge().waitForUnpack())
        *problem = QStringLiteral("the demo files could not be unpacked");
    return window;
}

} // namespace sbbench

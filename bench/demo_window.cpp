#include "demo_window.h"

#include "documents/tool_bridge.h"
#include "tools/sample-data/sample_data.h"
#include "windows/team_window.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QSettings>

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

OpenedDemo openDemo()
{
    OpenedDemo opened;
    sb::Prompts prompts;
    prompts.chooseFile = [](QWidget*, const QString&, const QStringList& fileNames, const QString&) {
        return demo().file(fileNames.value(0));
    };
    prompts.inform = [](QWidget*, const QString&) {};
    // Work an earlier figure left in a working copy is not this run's: unpack afresh.
    prompts.choose = [](QWidget*, const QString&, const QStringList& choices) {
        return int(choices.contains(QStringLiteral("Discard")) ? choices.indexOf(QStringLiteral("Discard"))
                                                               : choices.size() - 1);
    };
    prompts.warn = [problem = opened.problem](QWidget*, const QString& text) { *problem = text; };
    opened.window = std::make_unique<sb::MainWindow>(prompts);
    opened.window->show();
    opened.window->findChild<QAction*>(QStringLiteral("mnuOpen"))->trigger();
    // The windows go on from the unpacks' finished signals; the benchmark waits for both here.
    const auto unpacking = [&] {
        return opened.window->playerDocument().isUnpacking() || opened.window->teamDocument().isUnpacking();
    };
    QDeadlineTimer deadline(30000);
    while (unpacking() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (unpacking() || !opened.window->playerDocument().bridge().hasUnpacked() ||
        !opened.window->teamDocument().bridge().hasUnpacked())
        *opened.problem = QStringLiteral("the demo files could not be unpacked");
    return opened;
}

int runUnderApplication(int argc, char** argv, const std::function<void(const FigureReporter&)>& report,
                        const std::function<void()>& teardown)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The windows as on a first start: a kept sort would be measured as part of opening the table.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    QApplication app(argc, argv);
    runBenchmarks(argc, argv, report);
    if (teardown)
        teardown();
    return 0;
}

} // namespace sbbench

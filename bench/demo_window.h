#pragma once

#include "documents/player_document.h"
#include "documents/player_list_model.h"
#include "documents/team_document.h"
#include "documents/tool_bridge.h"
#include "figure_reporter.h"
#include "windows/main_window.h"

#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace sbbench {

// A demo game folder written once for the whole run, with its working copies beside the files.
struct DemoFolder
{
    QTemporaryDir dir;
    bool ready = false;

    DemoFolder();
    QString file(const QString& name) const { return dir.filePath(name); }
    QString playerCopy() const { return file(QStringLiteral("unnamed_25.bin.unzlib")); }
};

DemoFolder& demo();

// The main window after File, Open of the demo folder with both unpacks finished. The window's
// last error message is kept in `problem` (empty while all is well).
struct OpenedDemo
{
    std::shared_ptr<QString> problem = std::make_shared<QString>();
    std::unique_ptr<sb::MainWindow> window;
};
OpenedDemo openDemo();

// The main() of a benchmark program that needs windows: the benchmarks run under a QApplication
// (offscreen unless the environment says otherwise), then `report` prints the figures and
// `teardown` drops what must go before the application does.
int runUnderApplication(int argc, char** argv, const std::function<void(const FigureReporter&)>& report,
                        const std::function<void()>& teardown = {});

} // namespace sbbench

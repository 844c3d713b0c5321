#pragma once

#include "documents/player_document.h"
#include "documents/player_list_model.h"
#include "documents/team_document.h"
#include "documents/tool_bridge.h"
#include "windows/main_window.h"

#include <QString>
#include <QTemporaryDir>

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

} // namespace sbbench

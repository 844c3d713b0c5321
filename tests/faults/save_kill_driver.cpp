// The editor's save, stopped by SIGKILL at a chosen point: opens a player file through the
// bridge, writes one edit into the working copy, presses SAVE and kills itself
//   pack     while the tool packs (once its temporary file is there),
//   backup   once the backup is written,
//   written  once the new version is whole in its temporary file, before the rename,
//   replace  once the packed file is in place.
// Usage: save_kill_driver TOOL DATAFILE STEP. Exit 0 when the save ran to its end instead.

#include "documents/tool_bridge.h"
#include "storage/file_installer.h"
#include "storage/working_copy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <csignal>
#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// Ends the process at once, as kill -9 or the task manager would: nothing is flushed or cleaned up.
void killNow()
{
#ifdef Q_OS_WIN
    // With the status of a console program stopped by Ctrl+C, which QProcess takes for a crash.
    ::TerminateProcess(::GetCurrentProcess(), 0xC000013A);
#else
    std::raise(SIGKILL);
#endif
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // Through Qt, which on Windows reads the wide command line: any letters of a path hold.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4) {
        std::fprintf(stderr, "usage: save_kill_driver TOOL DATAFILE pack|backup|written|replace|end\n");
        return 2;
    }
    const QString& tool = arguments[1];
    const QString& dataFile = arguments[2];
    const QString& step = arguments[3];

    auto installer = std::make_shared<sb::FileInstaller>();
    installer->setStepObserver([step](sb::FileInstaller::Step reached) {
        if ((step == u"backup" && reached == sb::FileInstaller::Step::BackupWritten) ||
            (step == u"written" && reached == sb::FileInstaller::Step::NewVersionWritten) ||
            (step == u"replace" && reached == sb::FileInstaller::Step::Replaced))
            killNow();
    });
    sb::ToolBridge bridge(tool, installer);
    bridge.setFileKind(sb::FileKind::Player);

    QTimer packWatch;
    packWatch.setInterval(0);
    QObject::connect(&packWatch, &QTimer::timeout, [&] {
        const QString packing = QFileInfo(bridge.packedPath()).fileName() + QStringLiteral(".tmp*");
        if (!QDir(QFileInfo(dataFile).absolutePath()).entryList({packing}, QDir::Files).isEmpty())
            killNow();
    });

    QObject::connect(&bridge, &sb::ToolBridge::unpackFinished, [&](bool ok, const QString& message) {
        if (!ok) {
            std::fprintf(stderr, "%s\n", qPrintable(message));
            QCoreApplication::exit(3);
            return;
        }
        if (auto written = sb::WorkingCopy(bridge.workingCopyPath()).write(1000, "EDITED"); !written) {
            std::fprintf(stderr, "%s\n", qPrintable(written.error()));
            QCoreApplication::exit(3);
            return;
        }
        bridge.save();
        if (step == u"pack")
            packWatch.start();
    });
    QObject::connect(&bridge, &sb::ToolBridge::saveFinished, [](bool ok, const QString& message) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        QCoreApplication::exit(ok ? 0 : 4);
    });
    (void)bridge.unpack(dataFile);
    return app.exec();
}

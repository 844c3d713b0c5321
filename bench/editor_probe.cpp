// Memory and idle figures of the editor, each from a process of its own:
//   editor_probe empty          peak resident size of an empty Qt window
//   editor_probe loaded         peak resident size after a Load of the full demo file, a player shown
//   editor_probe idle SECONDS   wake-ups (context switches) while a player is shown and nothing happens
//   editor_probe file_bytes     the size of the demo player file, which Load reads
#include "demo_window.h"
#include "tools/sample-data/sample_data.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>

namespace {

void runFor(int milliseconds)
{
    QTimer::singleShot(milliseconds, qApp, &QCoreApplication::quit);
    QApplication::exec();
}

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

long contextSwitches()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_nvcsw + usage.ru_nivcsw;
}

bool showLoadedPlayer(sbbench::OpenedDemo& opened)
{
    opened = sbbench::openDemo();
    opened.window->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    auto* list = opened.window->findChild<QAbstractItemView*>(QStringLiteral("List1"));
    if (!opened.problem->isEmpty() || !list || list->model()->rowCount() < 2) {
        std::fprintf(stderr, "cannot load the demo: %s\n", qPrintable(*opened.problem));
        return false;
    }
    list->setCurrentIndex(list->model()->index(1, 0));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const char* mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "file_bytes") == 0) {
        std::printf("%lld\n", static_cast<long long>(sb::sample::playerFile().size()));
        return 0;
    }
    if (std::strcmp(mode, "empty") == 0) {
        QWidget window;
        window.resize(1027, 650);
        window.show();
        runFor(500);
        std::printf("peak_kb %ld\n", peakKilobytes());
        return 0;
    }
    sbbench::OpenedDemo opened;
    if (!showLoadedPlayer(opened))
        return 1;
    if (std::strcmp(mode, "loaded") == 0) {
        runFor(500);
        std::printf("peak_kb %ld\n", peakKilobytes());
        return 0;
    }
    if (std::strcmp(mode, "idle") == 0 && argc > 2) {
        const int seconds = std::atoi(argv[2]);
        runFor(1000); // let the start settle first
        const long before = contextSwitches();
        runFor(seconds * 1000);
        const long switches = contextSwitches() - before;
        std::printf("idle_switches %ld over %d s (%.1f per second)\n", switches, seconds,
                    double(switches) / seconds);
        return 0;
    }
    std::fprintf(stderr, "usage: editor_probe empty | loaded | idle SECONDS | file_bytes\n");
    return 2;
}

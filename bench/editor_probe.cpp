// Memory and idle figures of the editor, each from a process of its own:
//   editor_probe empty          peak resident size of an empty Qt window
//   editor_probe loaded         peak resident size after a Load of the full demo file, a player shown
//   editor_probe idle SECONDS   wake-ups (context switches) while a player is shown and nothing happens
//   editor_probe file_bytes     the size of the demo player file, which Load reads
//   editor_probe load_adds      resident size just before Load (free pages given back first) and
//                               after it, a player shown, and the anonymous part of each (the
//                               process's own data)
#include "demo_window.h"
#include "documents/freed_pages.h"
#include "tools/sample-data/sample_data.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QPushButton>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

// A loop of its own, not the application's: quitting that would run the editor's leaving work
// (its working copies are removed then) before the figure is taken.
void runFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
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

long residentKilobytes()
{
    // The second figure of statm: pages resident now (not the peak, which the demo's start sets).
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return pages.size() > 1 ? pages[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

// The part of it that is the process's own data (RssAnon), without the pages of the programs and
// libraries, which the first run of code that Load calls makes resident too.
long anonymousKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("RssAnon:"))
            return line.mid(8).trimmed().split(' ').value(0).toLong();
    return 0;
}

bool showLoadedPlayer(sbbench::OpenedDemo& opened, long* residentBeforeLoad = nullptr,
                      long* anonymousBeforeLoad = nullptr)
{
    opened = sbbench::openDemo();
    if (residentBeforeLoad) {
        runFor(500);
        // The demo's start frees pages of its own (the folder written in this process); Load gives
        // free pages back, and those would count as its saving.
        sb::returnFreedPages();
        *residentBeforeLoad = residentKilobytes();
        *anonymousBeforeLoad = anonymousKilobytes();
    }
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
    long residentBeforeLoad = 0;
    long anonymousBeforeLoad = 0;
    const bool loadAdds = std::strcmp(mode, "load_adds") == 0;
    if (!showLoadedPlayer(opened, loadAdds ? &residentBeforeLoad : nullptr,
                          loadAdds ? &anonymousBeforeLoad : nullptr))
        return 1;
    if (loadAdds) {
        runFor(500);
        std::printf("before_kb %ld after_kb %ld anonymous_before_kb %ld anonymous_after_kb %ld\n",
                    residentBeforeLoad, residentKilobytes(), anonymousBeforeLoad, anonymousKilobytes());
        return 0;
    }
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
    std::fprintf(stderr, "usage: editor_probe empty | loaded | load_adds | idle SECONDS | file_bytes\n");
    return 2;
}

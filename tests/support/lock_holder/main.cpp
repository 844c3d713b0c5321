// Another editor holding a data file open, for the lock tests: takes the lock on the file named by
// its one argument, says whether it got it ("lock taken: y" or "lock taken: n") and waits to be
// killed, as by kill -9, so that its lock file stays behind.
#include "storage/data_file_lock.h"

#include <QCoreApplication>
#include <QStringList>

#include <chrono>
#include <cstdio>
#include <thread>

int main(int argc, char** argv)
{
    // For the arguments as the system has them (on Windows the wide command line).
    const QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: sb_lock_holder DATA_FILE\n");
        return 2;
    }
    sb::DataFileLock lock(arguments[1]);
    std::printf("lock taken: %c\n", lock.acquire().ok() ? 'y' : 'n');
    std::fflush(stdout);
    for (;;)
        std::this_thread::sleep_for(std::chrono::hours(1));
}

// scoreprep: has the compressor tool unpack the game's scoreboard.bin in the current folder,
// without a window of its own, and ends when the tool has. A failure is reported and ends it with
// a non-zero exit code.

#include "error_report.h"
#include "unpack_start.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QString failure;
    {
        // Widgets are loaded only to report a failure, so a normal run never touches the display.
        QCoreApplication app(argc, argv);
        scoreprep::unpackScoreboard([&failure](const QString& outcome) {
            failure = outcome;
            QCoreApplication::quit();
        });
        QCoreApplication::exec();
    }
    if (failure.isEmpty())
        return 0;
    scoreprep::reportFailure(argc, argv, failure);
    return 1;
}

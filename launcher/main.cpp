// scoreprep: has the compressor tool unpack the game's scoreboard.bin in the current folder and
// ends at once, without a window. Only a failed start is reported.

#include "error_report.h"
#include "unpack_start.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QString failure;
    {
        // Widgets are loaded only to report a failure, so a normal run never touches the display.
        QCoreApplication app(argc, argv);
        failure = scoreprep::startUnpack();
    }
    if (failure.isEmpty())
        return 0;
    scoreprep::reportFailure(argc, argv, failure);
    return 1;
}

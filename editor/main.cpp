#include "editor/main_window.h"

#include <QApplication>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
#ifdef Q_OS_LINUX
    // Without a display Qt would abort; say what is missing instead.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fprintf(stderr, "squadbench needs a display: no DISPLAY or WAYLAND_DISPLAY is set. "
                             "Start it from a desktop session, or under Xvfb (xvfb-run squadbench).\n");
        return 2;
    }
#endif
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("squadbench"));
    MainWindow window;
    window.show();
    return QApplication::exec();
}

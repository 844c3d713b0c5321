#include "editor/app_icon.h"
#include "windows/display_scaling.h"
#include "windows/main_window.h"
#include "windows/shown_language.h"

#include <QApplication>
#include <QGuiApplication>

#include <cstdio>

namespace {

const char* const kNoDisplay = "squadbench needs a display: %s. Start it from a desktop session, or under "
                               "Xvfb (xvfb-run squadbench).\n";

} // namespace

int main(int argc, char* argv[])
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Without a display Qt would abort; say what is missing instead.
    const bool platformChosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (!platformChosen) {
        if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
            std::fprintf(stderr, kNoDisplay, "no DISPLAY or WAYLAND_DISPLAY is set");
            return 2;
        }
        // A display that is set but cannot be reached ends up offscreen, noticed below.
        qputenv("QT_QPA_PLATFORM",
                qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? "xcb;offscreen" : "wayland;xcb;offscreen");
    }
#endif
    sb::chooseDisplayScaling();
    QApplication app(argc, argv);
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (!platformChosen && QGuiApplication::platformName() == QLatin1String("offscreen")) {
        std::fprintf(stderr, kNoDisplay, "the display that is set cannot be reached");
        return 2;
    }
#endif
    QApplication::setApplicationName(QStringLiteral("squadbench"));
    sb::shown_language::install(app, sb::shown_language::chosen());
    QApplication::setWindowIcon(sb::applicationIcon());
    // Lets a Wayland desktop match the windows to the installed squadbench.desktop and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("squadbench"));
    sb::MainWindow window;
    window.show();
    return QApplication::exec();
}

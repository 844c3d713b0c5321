#include "error_report.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

namespace scoreprep {

namespace {

bool isHeadless(const QString& platform)
{
    // The first platform of a list such as "offscreen;xcb", without its options ("offscreen:x=y").
    const QString first = platform.section(u';', 0, 0).section(u':', 0, 0).trimmed().toLower();
    return first == u"offscreen" || first == u"minimal" || first == u"minimalegl";
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// A display that is set but cannot be reached would make Qt abort; falling back to the offscreen
// platform lets the program end with the message on standard error instead.
void allowHeadlessFallback()
{
    QString platforms = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (platforms.trimmed().isEmpty())
        platforms = qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? QStringLiteral("xcb")
                                                                   : QStringLiteral("wayland;xcb");
    qputenv("QT_QPA_PLATFORM", (platforms + QStringLiteral(";offscreen")).toLocal8Bit());
}
#endif

} // namespace

bool displayAvailable()
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return true;
#else
    if (isHeadless(qEnvironmentVariable("QT_QPA_PLATFORM")))
        return false;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#endif
}

void reportFailure(int& argc, char** argv, const QString& message)
{
    std::fprintf(stderr, "scoreprep: %s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
    if (!displayAvailable())
        return;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    allowHeadlessFallback();
#endif
    QApplication app(argc, argv);
    // An invisible box would wait for a click that can never come.
    if (isHeadless(QGuiApplication::platformName()))
        return;
    QMessageBox::critical(nullptr, QStringLiteral("scoreprep"), message);
}

} // namespace scoreprep

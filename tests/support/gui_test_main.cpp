#include "windows/display_scaling.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QSettings>
#include <QTemporaryDir>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#ifdef Q_OS_WIN
namespace {

// The system's list of fonts names files outside its fonts folder too: under Wine, every font it
// takes from the host's (Liberation Sans, Arial's stand-in, among them); on Windows, fonts
// installed for one user. The windows plugin finds them through the system, the offscreen one only
// through this list.
void addFontsListedOutsideTheFontsFolder()
{
    const QDir fontsFolder(QDir(qEnvironmentVariable("WINDIR")).filePath(QStringLiteral("Fonts")));
    const QSettings fonts(
        QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts"),
        QSettings::NativeFormat);
    for (const QString& name : fonts.childKeys()) {
        const QString file = QDir::fromNativeSeparators(fonts.value(name).toString());
        const QFileInfo info(file);
        const QString suffix = info.suffix().toLower();
        if (info.isAbsolute() &&
            info.absolutePath().compare(fontsFolder.absolutePath(), Qt::CaseInsensitive) != 0 &&
            (suffix == u"ttf" || suffix == u"otf" || suffix == u"ttc"))
            QFontDatabase::addApplicationFont(file);
    }
}

} // namespace
#endif

int main(int argc, char** argv)
{
    // Widgets need a QApplication; tests run offscreen unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef Q_OS_WIN
    // The offscreen plugin finds no fonts of its own on Windows: it is given the system's, and the
    // font the windows plugin would use, the system's message font, so that captions measure true.
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR"))
        qputenv("QT_QPA_FONTDIR",
                QDir(qEnvironmentVariable("WINDIR")).filePath(QStringLiteral("Fonts")).toUtf8());
#endif
    // Settings the windows remember go to a folder of the run's own, never the user's.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    sb::chooseDisplayScaling();
    QApplication app(argc, argv);
#ifdef Q_OS_WIN
    addFontsListedOutsideTheFontsFolder();
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0)) {
        const HDC screen = GetDC(nullptr);
        const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
        QFont font(QString::fromWCharArray(metrics.lfMessageFont.lfFaceName));
        font.setPointSizeF(qAbs(metrics.lfMessageFont.lfHeight) * 72.0 / dpi);
        QApplication::setFont(font);
    }
#endif
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}

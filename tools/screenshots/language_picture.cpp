/*
 * Installs a translation, drives a fresh main window through open and load to the second row of
 * its list, and saves what the window paints. Without the translation it returns before a window
 * is built.
 */
#include "language_picture.h"

#include "demo_editor.h"

#include "windows/main_window.h"
#include "windows/shown_language.h"

#include <QAbstractItemView>
#include <QApplication>

#include <cstdio>

bool saveMainWindowInLanguage(const QDir& out, const QString& code)
{
    if (!sb::shown_language::install(*qApp, code)) {
        std::fprintf(stderr, "no translation for %s\n", qPrintable(code));
        return false;
    }
    bool quiet = true;
    sb::MainWindow window(demoPrompts(quiet));
    window.show();
    waitFor(300);
    openAndLoad(window);
    if (auto* list = window.findChild<QAbstractItemView*>(QStringLiteral("List1"));
        list && list->model() && list->model()->rowCount() > 1)
        list->setCurrentIndex(list->model()->index(1, 0));
    waitFor(300);
    const QString path = out.filePath(QStringLiteral("main-window-%1.png").arg(code));
    const bool ok = window.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
    // A warning along the way fails the call even when the picture was written.
    return ok && quiet;
}

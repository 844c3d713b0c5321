/*
 * Plays the user for the editor: its prompts are answered from the working directory, and its
 * waits keep the event loop running, so that timers, unpacks and painting go on between the steps.
 */
#include "demo_editor.h"

#include "documents/team_document.h"
#include "windows/main_window.h"

#include <QAction>
#include <QDir>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

// `quiet` is captured by reference, so it must outlive the returned prompts and every window given
// them.
sb::Prompts demoPrompts(bool& quiet)
{
    const QDir game = QDir::current();
    sb::Prompts prompts;
    prompts.chooseFile = [game](QWidget*, const QString&, const QStringList& fileNames, const QString&) {
        return game.filePath(fileNames.value(0));
    };
    prompts.inform = [](QWidget*, const QString&) {};
    prompts.warn = [&quiet](QWidget*, const QString& text) {
        quiet = false;
        std::fprintf(stderr, "%s\n", qPrintable(text));
    };
    prompts.ask = sb::Prompts::interactive().ask;
    prompts.choose = demoChoice;
    return prompts;
}

int demoChoice(QWidget*, const QString&, const QStringList& choices)
{
    // What an earlier run left (working copies, a lock) gives way to the demo files as they are.
    for (const QString& wanted : {QStringLiteral("Discard"), QStringLiteral("Take the lock over")})
        if (const qsizetype at = choices.indexOf(wanted); at >= 0)
            return int(at);
    // An empty list gives -1, which is no valid index.
    return int(choices.size()) - 1;
}

void openAndLoad(sb::MainWindow& window)
{
    window.findChild<QAction*>(QStringLiteral("mnuOpen"))->trigger();
    auto* load = window.findChild<QPushButton*>(QStringLiteral("Command2"));
    // At most 200 rounds of 50 ms, about ten seconds; a button still disabled then ignores the
    // click.
    for (int i = 0; (!load->isEnabled() || window.teamDocument().isUnpacking()) && i < 200; ++i)
        waitFor(50);
    load->click();
}

void waitFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// The message boxes users see: a title that fits, and shown whole however short the text.
#include "windows/prompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The box is modal, so inform and warn return only once it is closed. The checks therefore read
// the box from a timer callback and compare the copied values after the call.
TEST(Prompts, AMessageBoxIsTitledAndWideEnoughForItsTitle)
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("squadbench 0.0"));
    window.show();
    const sb::Prompts prompts = sb::Prompts::interactive();
    for (const bool problem : {false, true}) {
        QString title;
        int width = 0;
        int titleWidth = 0;
        // Queued before the box opens, this runs inside the box's own event loop. It writes to
        // locals by reference, so it has to run before the call below returns.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            width = box->width();
            titleWidth = box->fontMetrics().horizontalAdvance(title);
            // Closing the box ends its event loop; without this the call that opened it would keep
            // waiting.
            box->accept();
        });
        if (problem)
            prompts.warn(&window, QStringLiteral("No."));
        else
            prompts.inform(&window, QStringLiteral("DONE!"));
        EXPECT_EQ(title, sb::messageTitle(problem));
        // The title is measured in the box's own font: one 80 pixels wide needs a box of at least
        // 181.
        EXPECT_GT(width, titleWidth + 100) << title.toStdString();
    }
    // The loop compares the box with messageTitle itself, so the literal here pins the words,
    // without the version number of the window's title.
    EXPECT_EQ(sb::messageTitle(false), QStringLiteral("squadbench"));
}

TEST(Prompts, TheListOfRefusedCellsShowsEveryLineWhole)
{
    QWidget window;
    window.show();
    const QString refusal =
        QStringLiteral("row 12, \"Special abilities\": \"Marking;Flying\" has \"Flying\"; "
                       "accepts special abilities separated by \";\" (Dribbling; Tactical "
                       "Dribble; Positioning; Reaction; Playmaking; Passing), or none");
    // The 3000 x's hold no space, so they stay inside the view only if wrapping may split a word.
    const QStringList lines{refusal, QStringLiteral("row 13, \"Age\": \"abc\" is not a number"),
                            QString(3000, u'x')};
    // Starts at -1 because 0 is the passing value: a callback that never measured cannot pass.
    int horizontalRange = -1;
    int viewportWidth = 0;
    int refusalWidth = 0;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        auto* box = dialog->findChild<QPlainTextEdit*>(QStringLiteral("listLines"));
        ASSERT_NE(box, nullptr);
        // Lets pending layout and resizing finish before the sizes are read.
        QApplication::processEvents();
        horizontalRange = box->horizontalScrollBar()->maximum();
        viewportWidth = box->viewport()->width();
        // The refusal's own width, but at most 80% of the available screen width: 1024 of 1280
        // pixels.
        refusalWidth = std::min(box->fontMetrics().horizontalAdvance(refusal),
                                dialog->screen()->availableGeometry().width() * 8 / 10);
        dialog->close();
    });
    sb::Prompts::interactive().showList(&window, QStringLiteral("3 cells were refused."), lines);
    // Nothing runs out on the right: a line the screen has room for fits on one row, a longer one
    // wraps.
    EXPECT_EQ(horizontalRange, 0);
    EXPECT_GE(viewportWidth, refusalWidth);
}

// A question with words of its own: its buttons carry those words in order, a click answers with
// its index, and closing the box (Escape) gives the last one, which does nothing.
TEST(Prompts, AQuestionWithItsOwnWordsAnswersTheIndexChosen)
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("squadbench 0.0"));
    window.show();
    const sb::Prompts prompts = sb::Prompts::interactive();
    const QStringList words{QStringLiteral("Recover"), QStringLiteral("Discard"), QStringLiteral("Cancel")};
    // 0 and 1 press the button with that word; -1 rejects the box and expects 2, the index of
    // "Cancel".
    for (const int pressed : {0, 1, -1}) {
        QStringList shown;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            for (QAbstractButton* button : box->buttons())
                shown << button->text();
            if (pressed < 0) {
                box->reject();
                // Leaves before words[pressed] could be read with index -1.
                return;
            }
            for (QAbstractButton* button : box->buttons())
                if (button->text() == words[pressed])
                    button->click();
        });
        const int chosen = prompts.choose(&window, QStringLiteral("Recover them?"), words);
        EXPECT_EQ(chosen, pressed < 0 ? 2 : pressed);
        // Both lists are sorted, so the comparison covers which words are shown, not how the box
        // arranges its buttons.
        shown.sort();
        QStringList expected = words;
        expected.sort();
        EXPECT_EQ(shown, expected);
    }
}

} // namespace

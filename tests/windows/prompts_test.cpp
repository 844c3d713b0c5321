// The message boxes users see: a title that fits, and shown whole however short the text.
#include "windows/list_dialog_size.h"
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

// Every line is shown whole: one that reads well on a row stands on one, a longer one wraps, and a
// long listing keeps a width the eye can follow and scrolls within most of the screen.
TEST(Prompts, AListShowsEveryLineWholeAtAReadableWidthAndScrolls)
{
    QWidget window;
    window.show();
    const QString refusal = QStringLiteral("row 13, \"Age\", Ivan Nagy: \"abc\" is not a number");
    const QString warning =
        QStringLiteral("this sheet was exported before the file's last change (2027-01-04 "
                       "18:20): rows it lists as they were then put those players back; ")
            .repeated(3);
    QStringList lines{refusal, warning, QString(3000, u'x')};
    for (int k = 0; k < 400; ++k)
        lines << QStringLiteral("Ivan Zieliński: SV Žilina (No. %1) → Atlético Cagliari (No. 2)").arg(k);
    // Checked in the dialog itself, while it is open.
    bool checked = false;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        auto* box = dialog->findChild<QPlainTextEdit*>(QStringLiteral("listLines"));
        ASSERT_NE(box, nullptr);
        QApplication::processEvents();
        EXPECT_EQ(box->horizontalScrollBar()->maximum(), 0);
        EXPECT_GE(box->viewport()->width(), box->fontMetrics().horizontalAdvance(refusal));
        EXPECT_LE(dialog->width(), std::max(640, sb::readableListWidth(box->fontMetrics())));
        EXPECT_LE(dialog->height(), dialog->screen()->availableGeometry().height() * 7 / 10 + 1);
        EXPECT_GT(box->verticalScrollBar()->maximum(), 0);
        checked = true;
        dialog->close();
    });
    sb::Prompts::interactive().showList(&window, QStringLiteral("3 cells were refused."), lines);
    EXPECT_TRUE(checked);

    // On a wide screen too, the box stays as wide as a row that reads well, and never wider than
    // its screen.
    const QFontMetrics metrics(QApplication::font());
    struct Case
    {
        const char* what;
        QRect screen;
        QStringList lines;
        int widest;
    };
    const Case cases[] = {
        {"long lines on a wide screen", QRect(0, 0, 2560, 1440), lines, sb::readableListWidth(metrics)},
        {"long lines on a narrow screen", QRect(0, 0, 700, 500), lines, 640},
        {"short lines", QRect(0, 0, 2560, 1440), {refusal}, 640},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QSize size = sb::listDialogSize(metrics, c.lines, c.screen);
        EXPECT_EQ(size.width(), c.widest);
        EXPECT_LE(size.height(), std::max(240, c.screen.height() * 7 / 10));
    }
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

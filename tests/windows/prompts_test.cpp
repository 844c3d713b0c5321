// The message boxes users see: a title that fits, and shown whole however short the text.
#include "windows/prompts.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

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
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            width = box->width();
            titleWidth = box->fontMetrics().horizontalAdvance(title);
            box->accept();
        });
        if (problem)
            prompts.warn(&window, QStringLiteral("No."));
        else
            prompts.inform(&window, QStringLiteral("DONE!"));
        EXPECT_EQ(title, sb::messageTitle(problem));
        EXPECT_GT(width, titleWidth + 100) << title.toStdString();
    }
    EXPECT_EQ(sb::messageTitle(false), QStringLiteral("squadbench"));
}

} // namespace

// Every caption of both windows fits its control in the font the windows show, at 100%, 125%, 150%
// and 200% scaling: measured with QFontMetrics under the platform (on Windows, the system's fonts).
#include "opened_editor.h"
#include "windows/team_window.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <gtest/gtest.h>

#include <cmath>

using namespace sbtest;

namespace {

// At 125% the font is drawn at one and a quarter times the size (at 150% one and a half, and so on),
// and hinting widens some texts more than others; in the window's own units the text then needs this much
// room.
qreal textWidth(const QFont& font, const QString& text, qreal scale)
{
    QFont scaled = font;
    scaled.setPointSizeF(font.pointSizeF() * scale);
    return std::ceil(QFontMetricsF(scaled).horizontalAdvance(text)) / scale;
}

QString shownText(QString text)
{
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
}

struct Caption
{
    QWidget* widget;
    QString text;
    qreal room;   // width the text may take
    qreal chrome; // what the control needs beside the text
};

QList<Caption> captionsOf(QWidget* window)
{
    QList<Caption> captions;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || label->wordWrap() || label->textFormat() == Qt::RichText)
            continue;
        const int indent = label->indent() > 0 ? label->indent() : 0;
        captions.append(
            {label, label->text(), qreal(label->contentsRect().width() - 2 * label->margin() - indent), 0});
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        const QString text = shownText(button->text());
        if (text.isEmpty())
            continue;
        // The style's room for the frame and padding (a push button's size hint is at least 80
        // pixels wide, text or not) or for the check indicator.
        qreal chrome = button->sizeHint().width() - QFontMetricsF(button->font()).horizontalAdvance(text);
        if (auto* push = qobject_cast<QPushButton*>(button)) {
            QStyle* style = push->style();
            chrome = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, push) +
                     2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, push);
            if (push->autoDefault())
                chrome += 2 * style->pixelMetric(QStyle::PM_ButtonDefaultIndicator, nullptr, push);
        }
        captions.append({button, text, qreal(button->width()), chrome});
    }
    for (QGroupBox* box : window->findChildren<QGroupBox*>()) {
        if (!box->title().isEmpty())
            captions.append({box, shownText(box->title()), qreal(box->width()),
                             2.0 * box->fontMetrics().averageCharWidth()});
    }
    return captions;
}

QStringList cutCaptions(QWidget* window)
{
    QStringList cut;
    for (const Caption& c : captionsOf(window))
        for (qreal scale : {1.0, 1.25, 1.5, 2.0}) {
            const qreal needed = textWidth(c.widget->font(), c.text, scale) + c.chrome;
            if (needed > c.room + 0.5)
                cut << QStringLiteral("%1 \"%2\" at %3%: needs %4 px, has %5")
                           .arg(c.widget->objectName(), c.text)
                           .arg(qRound(scale * 100))
                           .arg(qRound(needed))
                           .arg(qRound(c.room));
        }
    return cut;
}

TEST(CaptionFit, NoCaptionOfEitherWindowIsCut)
{
    OpenedEditor editor;
    editor.load();
    // Every frame that a click shows, so its captions are laid out too.
    if (auto* options = editor.window->findChild<QAbstractButton*>(QStringLiteral("Command6")))
        options->click();
    sb::TeamWindow* teams = editor.window->teamWindow();
    ASSERT_NE(teams, nullptr);
    teams->show();

    const QFontInfo shown(editor.window->font());
    const QStringList cut = cutCaptions(editor.window.get()) + cutCaptions(teams);
    EXPECT_TRUE(cut.isEmpty()) << "in " << shown.family().toStdString() << " " << shown.pointSizeF()
                               << " pt:\n"
                               << cut.join(u'\n').toStdString();
}

} // namespace

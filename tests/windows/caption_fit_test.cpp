// Every caption of both windows fits its control in the font the windows show, at 100%, 125%, 150%
// and 200% scaling: measured with QFontMetrics under the platform (on Windows, the system's fonts).
// A label's room ends where the box it names begins. CTest runs these in German too, and the
// dialogs' case in a lengthened language of the tests' own (language_from_environment.cpp).
#include "documents/player_table_model.h"
#include "opened_editor.h"
#include "windows/about_box.h"
#include "windows/change_selected_dialog.h"
#include "windows/player_table_window.h"
#include "windows/table_condition_dialog.h"
#include "windows/team_window.h"
#include "windows/transfer_dialog.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace sbtest;

namespace {

// At 125% the font is drawn at one and a quarter times the size (at 150% one and a half, and so on),
// and hinting widens some texts more than others; in the window's own units the text then needs this much
// room.
// Under a box only the ink is hidden, not the blank after the last letter.
qreal textWidth(const QFont& font, const QString& text, qreal scale, bool ink = false)
{
    QFont scaled = font;
    scaled.setPointSizeF(font.pointSizeF() * scale);
    const QFontMetricsF metrics(scaled);
    return std::ceil(ink ? metrics.tightBoundingRect(text).right() : metrics.horizontalAdvance(text)) / scale;
}

QString shownText(QString text)
{
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
}

struct Caption
{
    QWidget* widget;
    QString text;
    qreal room;       // width the text may take
    qreal chrome;     // what the control needs beside the text
    bool ink = false; // the room ends at a box over the label
};

QList<Caption> captionsOf(QWidget* window)
{
    QList<Caption> captions;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || label->wordWrap() || label->textFormat() == Qt::RichText)
            continue;
        const int indent = label->indent() > 0 ? label->indent() : 0;
        qreal room = label->contentsRect().width() - 2 * label->margin() - indent;
        // A box placed over the label's right part, as the main window's are, hides what lies under
        // its content; its frame line may cross the ink's last column.
        const QWidget* box = label->buddy();
        const bool underBox = box && box->parentWidget() == label->parentWidget() && box->x() > label->x() &&
                              box->x() < label->geometry().right() && box->y() < label->geometry().bottom() &&
                              box->geometry().bottom() > label->y();
        if (underBox) {
            const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
            room = qMin(room, qreal(box->x() + frame - label->x() - label->contentsRect().left() - indent));
        }
        captions.append({label, label->text(), room, 0, underBox});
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
            const qreal needed = textWidth(c.widget->font(), c.text, scale, c.ink) + c.chrome;
            if (needed > c.room + 0.5)
                cut << QStringLiteral("%1 \"%2\" at %3%: needs %4 px, has %5")
                           .arg(c.widget->objectName(), c.text)
                           .arg(qRound(scale * 100))
                           .arg(qRound(needed))
                           .arg(qRound(c.room));
        }
    return cut;
}

// A control laid out narrower than it asks to be, in a dialog whose layout gives each its room.
QStringList squeezedCaptions(QWidget* window)
{
    QStringList cut;
    for (const Caption& c : captionsOf(window))
        if (c.widget->isVisible() && c.widget->width() < c.widget->minimumSizeHint().width())
            cut << QStringLiteral("%1 \"%2\": needs %3 px, has %4")
                       .arg(c.widget->objectName(), c.text)
                       .arg(c.widget->minimumSizeHint().width())
                       .arg(c.widget->width());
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

// The dialogs and the player table lay their controls out, so they make room for a longer text.
TEST(CaptionFit, NoCaptionOfTheDialogsIsCut)
{
    OpenedEditor editor;
    editor.load();
    sb::player::PlayerTableWindow* table = editor.window->showPlayerTable();
    ASSERT_NE(table, nullptr);
    const QStringList& captions = table->table()->captions();
    std::vector<std::unique_ptr<QWidget>> dialogs;
    dialogs.push_back(std::make_unique<sb::AboutBox>());
    dialogs.push_back(std::make_unique<sb::player::ChangeSelectedDialog>(
        captions, 1, 3, [](QWidget*, int, sb::player::ChangeKind, const QString&) { return true; }, nullptr));
    dialogs.push_back(std::make_unique<sb::player::TableConditionDialog>(1, *table->table(), nullptr));
    dialogs.push_back(std::make_unique<sb::team::TransferDialog>(
        editor.window->teamDocument(), QStringLiteral("Luka Jovanović"), QStringLiteral("FC Demo"),
        QList<qint32>{}, nullptr));
    QStringList cut = squeezedCaptions(table);
    for (const auto& dialog : dialogs) {
        dialog->show();
        cut += squeezedCaptions(dialog.get());
    }
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
}

} // namespace

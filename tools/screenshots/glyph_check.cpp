// sb-glyph-check: draws "I", "l" and an empty cell in the fonts of the main window's captions, as
// the platform's own font engine draws them, and fails when a letter comes out blank or far
// lighter than the other (Wine's renderer once left Liberation Sans's I blank). scripts/test-windows
// runs it under Wine; it runs anywhere with a display.
#include "windows/display_scaling.h"
#include "windows/main_window.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include <cstdio>

namespace {

// The image of TEXT drawn black on white in a cell twice the font's height.
QImage drawnCell(const QFont& font, const QString& text)
{
    const int side = 2 * QFontMetrics(font).height();
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
}

// How many pixels are darker than mid-grey.
int inkOf(const QImage& image)
{
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return ink;
}

bool checkFont(const char* where, const QFont& font)
{
    const QImage empty = drawnCell(font, QString());
    const QImage capitalI = drawnCell(font, QStringLiteral("I"));
    const QImage smallL = drawnCell(font, QStringLiteral("l"));
    const int inkI = inkOf(capitalI);
    const int inkL = inkOf(smallL);
    // In a sans-serif face both are one stem, the l a little taller: neither may be far lighter.
    const bool drawn = capitalI != empty && smallL != empty && inkI > 0 && inkL > 0;
    const bool alike = 2 * inkI >= inkL && 2 * inkL >= inkI;
    std::printf("%s: %s %.2f pt%s: I %d dark pixels, l %d%s\n", where, qPrintable(QFontInfo(font).family()),
                font.pointSizeF(), font.bold() ? " bold" : "", inkI, inkL,
                !drawn   ? " (a blank letter)"
                : !alike ? " (one far lighter than the other)"
                         : "");
    return drawn && alike;
}

} // namespace

int main(int argc, char* argv[])
{
    sb::chooseDisplayScaling();
    QApplication app(argc, argv);
    const sb::MainWindow window;
    bool ok = true;
    for (const char* name : {"Label9", "lblID", "plnumber", "lblOpenHint"}) {
        const QWidget* widget = window.findChild<QWidget*>(QLatin1String(name));
        if (!widget) {
            std::printf("%s: no such caption in the main window\n", name);
            ok = false;
            continue;
        }
        ok = checkFont(name, widget->font()) && ok;
    }
    return ok ? 0 : 1;
}

#pragma once

#include <QGuiApplication>

namespace sb {

// How a display scale that is not a whole number is drawn; called before the application is made
// (by the editor, the screenshots and the window tests alike).
inline void chooseDisplayScaling()
{
    // Scale factors are passed through unrounded: the form is drawn at the display's own scale
    // (125% as 1.25, 150% as 1.5). Rounding would draw it at 100% on a 125% display, too small to
    // read, and at 200% on a 150% one, a third larger than the screen has room for.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

} // namespace sb

#pragma once

#include <QDir>

// The main window as it opens on the screen (placed and sized for it), loaded, with a team's
// roster scrolled to its end: a picture of the window itself and of the whole screen taken from
// inside, then "ready" on standard output and a few seconds' wait, so that a picture of the
// display can be taken from outside. Returns whether all went as planned.
bool showPlacedWindow(const QDir& out, const QString& name);

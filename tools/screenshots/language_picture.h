#pragma once

#include <QDir>
#include <QString>

// The main window with a player shown, in the language `code` names, as main-window-CODE.png in
// `out`; run in a demo game folder.
bool saveMainWindowInLanguage(const QDir& out, const QString& code);

#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace sb::shown_language {

// The languages the windows are shown in besides English, as codes ("de", "pt_BR"): those whose
// translation is built into the program.
QStringList shipped();

// A language's name in its own words ("Deutsch", "Português (Brasil)"); "English" for "en".
QString ownName(const QString& code);

// The language chosen in the Language menu, kept for the next start; empty: the system's.
QString kept();
void keep(const QString& code);

// The language to show: the kept choice, else the first of the system's UI languages that is
// shipped, else English ("en").
QString chosen();

// Installs squadbench's translation and Qt's own for `code` into `app`; nothing for English.
// Returns false when squadbench's translation of `code` is missing.
bool install(QCoreApplication& app, const QString& code);

// How the windows write a count in the language installed ("6,450" in English, "6.450" in German).
QLocale numbers();

} // namespace sb::shown_language

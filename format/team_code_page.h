#pragma once

#include "format/code_page.h"

#include <QList>
#include <QString>

#include <optional>

// Which code page the team file's texts are in: the user's choice, as the editor and the
// command-line program offer it.
namespace sb {

struct TeamCodePageChoice
{
    CodePage page;
    QString key; // in settings and on the command line: "western", "central-european"
};

// The choices, the default first: on Windows the system's ANSI page, then Western and Central
// European; elsewhere Western (which the ANSI page is there) and Central European.
const QList<TeamCodePageChoice>& teamCodePageChoices();
CodePage defaultTeamCodePage();
std::optional<CodePage> teamCodePageFromKey(const QString& key);
QString teamCodePageKey(CodePage page);
// How to choose a page, in the editor and on the command line, for a message that the page
// would explain.
QString chooseCodePageHint(CodePage page);
// For a text the page `used` cannot hold: which other page of the choices holds all of it, and how
// to choose that one; empty when none does.
QString pageHoldingTextHint(QStringView text, CodePage used);
// A warning of sheet cells (`counted`, with its verb: "3 rows name") that name the teams as the page `other`
// reads the team file, not as `used` does: the sheet seems exported in `other`, and how to choose it.
QString exportedInOtherPageWarning(const QString& counted, CodePage other, CodePage used);

} // namespace sb

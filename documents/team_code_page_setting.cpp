#include "documents/team_code_page_setting.h"

#include "format/team_code_page.h"

#include <QSettings>

namespace sb {

namespace {

const QString kSettingKey = QStringLiteral("teamCodePage");

// An INI file in the user's settings folder, on every system alike, named apart from the
// programs' own names so that the editor and the command-line program share it.
QSettings userSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("squadbench"),
                     QStringLiteral("squadbench"));
}

} // namespace

std::optional<CodePage> keptTeamCodePage()
{
    return teamCodePageFromKey(userSettings().value(kSettingKey).toString());
}

void keepTeamCodePage(CodePage page)
{
    userSettings().setValue(kSettingKey, teamCodePageKey(page));
}

} // namespace sb

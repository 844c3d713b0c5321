#include "cli/team_page_default.h"

#include "documents/team_code_page_setting.h"
#include "format/team_code_page.h"

namespace sb::cli {

CodePage defaultTeamPage(QTextStream& err)
{
    const auto kept = keptTeamCodePage();
    if (!kept)
        return defaultTeamCodePage();
    // Standard error, so that a sheet on standard output stays the sheet alone.
    err << "squadbench-cli: team names read in the " << codePageName(*kept)
        << ", the page the editor keeps for this team file (--team-code-page chooses another)" << Qt::endl;
    return *kept;
}

} // namespace sb::cli

/*
 * Keeps one ordered list of the code pages on offer and answers from it: the default, the
 * conversion between page and key, and the hints that tell the user which page to choose.
 */
#include "format/team_code_page.h"

namespace sb {

const QList<TeamCodePageChoice>& teamCodePageChoices()
{
    // Built on the first call and then shared by reference; the order also decides which page
    // pageHoldingTextHint() tries first.
    static const QList<TeamCodePageChoice> choices{
#ifdef Q_OS_WIN
        {CodePage::Ansi, QStringLiteral("system")},
#endif
        {CodePage::Western, QStringLiteral("western")},
        {CodePage::CentralEuropean, QStringLiteral("central-european")},
    };
    return choices;
}

CodePage defaultTeamCodePage()
{
    return teamCodePageChoices().constFirst().page;
}

std::optional<CodePage> teamCodePageFromKey(const QString& key)
{
    // The match is exact and case-sensitive: "Western" finds nothing.
    for (const TeamCodePageChoice& choice : teamCodePageChoices())
        if (choice.key == key)
            return choice.page;
    return std::nullopt;
}

QString teamCodePageKey(CodePage page)
{
    for (const TeamCodePageChoice& choice : teamCodePageChoices())
        if (choice.page == page)
            return choice.key;
    // Reached for a page not on offer, such as CodePage::Ansi outside Windows.
    return {};
}

QString chooseCodePageHint(CodePage page)
{
    const QString key = teamCodePageKey(page);
    return QStringLiteral("to read the team file in the %1, choose it with File, Team file code page in the "
                          "editor, or with --team-code-page %2 on the command line")
        .arg(codePageName(page), key);
}

QString exportedInOtherPageWarning(const QString& counted, CodePage other, CodePage used)
{
    // One arg() call fills all four places, so a percent sign in `counted` is not taken for a
    // placeholder.
    return QStringLiteral("%1 the teams as the %2 reads the team file, not as the %3 "
                          "does: the sheet seems exported in the %2: %4")
        .arg(counted, codePageName(other), codePageName(used), chooseCodePageHint(other));
}

QString pageHoldingTextHint(QStringView text, CodePage used)
{
    // Names are compared, not enum values, so a choice named like `used` is skipped too.
    for (const TeamCodePageChoice& choice : teamCodePageChoices())
        if (codePageName(choice.page) != codePageName(used) && encodeText(text, choice.page))
            return QStringLiteral("the %1 has it: choose that page with File, Team file code page "
                                  "(--team-code-page %2 on the command line)")
                .arg(codePageName(choice.page), choice.key);
    return {};
}

} // namespace sb

#include "windows/team_code_page_menu.h"

#include "documents/code_page_switch_note.h"
#include "documents/team_code_page_setting.h"
#include "documents/team_document.h"
#include "format/team_code_page.h"
#include "windows/prompts.h"
#include "wording/field_captions.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

namespace sb {

namespace {

// The switch the menu asks for; false when `mayChange` keeps the page as it was.
bool switchPage(TeamDocument& teams, CodePage page, QWidget* owner, const Prompts& prompts,
                const std::function<bool(CodePage)>& mayChange)
{
    // Compared before a pending rename is written, so that only the page's effect is told.
    const auto readNow = teams.listsIn(teams.codePage());
    const auto readThen = teams.listsIn(page);
    if (page != teams.codePage() && !mayChange(page))
        return false;
    teams.setCodePage(page);
    keepTeamCodePage(page);
    const QString note =
        readNow && readThen ? namesReadDifferentlyNote(*readNow, *readThen, page) : QString();
    if (!note.isEmpty())
        prompts.inform(owner, note);
    return true;
}

} // namespace

void restoreTeamCodePage(TeamDocument& teams)
{
    teams.setCodePage(keptTeamCodePage().value_or(defaultTeamCodePage()));
}

void addTeamCodePageMenu(QMenu* menu, TeamDocument& teams, QWidget* owner, const Prompts& prompts,
                         std::function<bool(CodePage)> mayChange)
{
    QMenu* pages = menu->addMenu(QCoreApplication::translate("FileMenu", "Team file code pa&ge"));
    pages->setObjectName(QStringLiteral("mnuTeamCodePage"));
    auto* group = new QActionGroup(pages);
    group->setExclusive(true);
    // The menu ticks the page the document has.
    const auto showPage = [group](CodePage page) {
        const QString key = teamCodePageKey(page);
        for (QAction* action : group->actions())
            action->setChecked(action->data().toString() == key);
    };
    for (const TeamCodePageChoice& choice : teamCodePageChoices()) {
        QAction* action = pages->addAction(u'&' + teamCodePageCaption(choice.page));
        action->setObjectName(QStringLiteral("mnuCodePage_%1").arg(choice.key));
        action->setCheckable(true);
        action->setChecked(choice.page == teams.codePage());
        action->setData(choice.key);
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, owner,
                         [&teams, owner, prompts, mayChange, showPage, page = choice.page] {
                             if (!switchPage(teams, page, owner, prompts, mayChange))
                                 showPage(teams.codePage());
                         });
    }
    // Chosen in the other window, or restored: every menu shows the document's page.
    QObject::connect(&teams, &TeamDocument::codePageChanged, pages, showPage);
}

} // namespace sb

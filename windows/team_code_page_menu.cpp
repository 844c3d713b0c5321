/*
 * Offers the code pages of the team document in a submenu and keeps the choice in a settings file.
 * Picking an entry sets the document and stores the key; restoring goes the other way, from the
 * stored key to the document. The ticks follow the document's change signal, so menus built on the
 * same document agree.
 */
#include "windows/team_code_page_menu.h"

#include "documents/field_captions.h"
#include "documents/team_document.h"
#include "format/team_code_page.h"

#include <QActionGroup>
#include <QMenu>
#include <QSettings>

namespace sb {

namespace {

const QString kSettingKey = QStringLiteral("teamCodePage");

// An INI file in the user's settings folder, on every system alike.
QString remembered()
{
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("squadbench"),
                             QStringLiteral("squadbench"));
    return settings.value(kSettingKey).toString();
}

void remember(const QString& key)
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("squadbench"),
                       QStringLiteral("squadbench"));
    settings.setValue(kSettingKey, key);
}

} // namespace

void restoreTeamCodePage(TeamDocument& teams)
{
    // A key that matches no page falls back to the default one.
    const auto page = teamCodePageFromKey(remembered());
    teams.setCodePage(page.value_or(defaultTeamCodePage()));
}

void addTeamCodePageMenu(QMenu* menu, TeamDocument& teams, QWidget* owner, std::function<bool()> mayChange)
{
    QMenu* pages = menu->addMenu(QStringLiteral("Team file code page"));
    pages->setObjectName(QStringLiteral("mnuTeamCodePage"));
    auto* group = new QActionGroup(pages);
    group->setExclusive(true);
    // The menu ticks the page the document has.
    const auto showPage = [group](CodePage page) {
        // setChecked() does not send triggered, so moving the tick here never sets the page again.
        const QString key = teamCodePageKey(page);
        for (QAction* action : group->actions())
            action->setChecked(action->data().toString() == key);
    };
    for (const TeamCodePageChoice& choice : teamCodePageChoices()) {
        QAction* action = pages->addAction(teamCodePageCaption(choice.page));
        action->setObjectName(QStringLiteral("mnuCodePage_%1").arg(choice.key));
        action->setCheckable(true);
        action->setChecked(choice.page == teams.codePage());
        action->setData(choice.key);
        group->addAction(action);
        // `teams` is captured by reference and has to outlive these connections, which end with
        // `owner`. The page and key are copied, as `choice` lasts only for one turn of the loop.
        QObject::connect(action, &QAction::triggered, owner,
                         [&teams, mayChange, showPage, page = choice.page, key = choice.key] {
                             // The click has already moved the tick by now, so a refused change
                             // puts it back. Picking the present page again asks nothing.
                             if (page != teams.codePage() && !mayChange()) {
                                 showPage(teams.codePage());
                                 return;
                             }
                             teams.setCodePage(page);
                             // Reached only by a choice that was let through, so a refused page is
                             // not remembered.
                             remember(key);
                         });
    }
    // Chosen in the other window, or restored: every menu shows the document's page.
    QObject::connect(&teams, &TeamDocument::codePageChanged, pages, showPage);
}

} // namespace sb

/*
 * Builds a menu of checkable language entries, of which one at a time is ticked, and puts it
 * before the last menu of the bar. Choosing an entry stores its code through shown_language and
 * retranslates nothing on screen.
 */
#include "windows/language_menu.h"

#include "windows/prompts.h"
#include "windows/shown_language.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace sb {

namespace {

// The context of this file's texts in the translations.
struct LanguageMenu
{
    Q_DECLARE_TR_FUNCTIONS(LanguageMenu)
};

// Each entry's letter is the first of its name not taken by an entry above it.
QString withMnemonic(const QString& name, QString& taken)
{
    // After "English" has taken e, "Español" becomes "E&spañol": its own E is refused and s is
    // free. Letters are compared in lower case, and a name with no free letter is returned without
    // a mnemonic.
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar letter = name.at(i).toLower();
        if (letter.isLetter() && !taken.contains(letter)) {
            taken.append(letter);
            return name.left(i) + u'&' + name.mid(i);
        }
    }
    return name;
}

} // namespace

void addLanguageMenu(QMainWindow* window, const Prompts& prompts)
{
    QMenu* menu = new QMenu(LanguageMenu::tr("&Language"), window->menuBar());
    menu->setObjectName(QStringLiteral("mnuLanguage"));
    const QList<QAction*> menus = window->menuBar()->actions();
    // Before Help, which stays the last menu.
    window->menuBar()->insertMenu(menus.isEmpty() ? nullptr : menus.last(), menu);
    // A QActionGroup is exclusive by default, which makes ticking one entry untick the others.
    auto* group = new QActionGroup(menu);
    const QString shown = shown_language::chosen();
    QString taken;
    for (const QString& code : QStringList{QStringLiteral("en")} + shown_language::shipped()) {
        QAction* entry = menu->addAction(withMnemonic(shown_language::ownName(code), taken));
        entry->setObjectName(QStringLiteral("mnuLanguage_") + code);
        entry->setCheckable(true);
        entry->setChecked(code == shown);
        group->addAction(entry);
        // `shown` is the language read when the menu was built. Going back to it after another
        // choice therefore stores it again, but without the message, as the next start changes
        // nothing.
        QObject::connect(entry, &QAction::triggered, window, [window, prompts, code, shown] {
            shown_language::keep(code);
            if (code != shown)
                prompts.inform(window, LanguageMenu::tr("squadbench is shown in %1 from its next start.")
                                           .arg(shown_language::ownName(code)));
        });
    }
}

} // namespace sb

// The windows in another language: every shipped translation is complete, German shows the menus,
// buttons and Qt's own buttons in German with the full caption of a shortened one in its tool
// tip, and the Language menu lists the languages in their own names and keeps the choice. English
// stays as it was.
#include "documents/player_table_model.h"
#include "opened_editor.h"
#include "windows/player_table_window.h"
#include "windows/shown_language.h"
#include "windows/team_window.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace sbtest;

namespace {

// What a translation must keep of its source: the placeholders, and a letter to press where the
// source has one.
struct Kept
{
    QStringList placeholders;
    bool mnemonic;
};

Kept keptOf(const QString& text)
{
    Kept kept{{}, false};
    static const QRegularExpression placeholder(QStringLiteral("%(L?n|\\d+)"));
    for (const QRegularExpressionMatch& m : placeholder.globalMatch(text))
        kept.placeholders << m.captured();
    kept.placeholders.sort();
    kept.mnemonic =
        QString(text).remove(QStringLiteral("&&")).contains(QRegularExpression(QStringLiteral("&\\w")));
    return kept;
}

// "squadbench_de.ts: sb::MainWindow "&Players": unfinished" for each entry that would show English
// or lose what its source has.
QStringList faultsOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {path + QStringLiteral(": cannot be read")};
    QStringList faults;
    QXmlStreamReader xml(&file);
    QString context, source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"source") {
            source = xml.readElementText();
        } else if (name == u"translation") {
            const QString where =
                QStringLiteral("%1: %2 \"%3\": ").arg(QFileInfo(path).fileName(), context, source);
            const QString type = xml.attributes().value(QStringLiteral("type")).toString();
            if (!type.isEmpty())
                faults << where + type;
            // The text, or for a count's forms each form in turn.
            QStringList forms;
            QString text;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == u"numerusform")
                    forms << xml.readElementText();
                else if (xml.isEndElement() && xml.name() == u"translation")
                    break;
            }
            if (forms.isEmpty())
                forms << text;
            for (const QString& form : forms) {
                const Kept want = keptOf(source);
                const Kept got = keptOf(form);
                if (form.trimmed().isEmpty())
                    faults << where + QStringLiteral("empty");
                else if (got.placeholders != want.placeholders &&
                         !(want.placeholders.contains(QStringLiteral("%n")) && !got.placeholders.isEmpty()))
                    faults << where + QStringLiteral("placeholders %1").arg(got.placeholders.join(u' '));
                else if (got.mnemonic != want.mnemonic)
                    faults << where + QStringLiteral("letter to press");
            }
        }
    }
    if (xml.hasError())
        faults << path + QStringLiteral(": ") + xml.errorString();
    return faults;
}

TEST(Translation, EveryShippedLanguageIsTranslatedInFull)
{
    const QDir folder(QStringLiteral(SB_TRANSLATIONS_DIR));
    const QStringList files = folder.entryList({QStringLiteral("squadbench_*.ts")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty()) << folder.path().toStdString();
    QStringList codes;
    QStringList faults;
    for (const QString& file : files) {
        codes << file.mid(int(qstrlen("squadbench_"))).chopped(3);
        faults += faultsOf(folder.filePath(file));
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    // Each one is built into the program, and only those.
    EXPECT_EQ(sb::shown_language::shipped(), codes);
    EXPECT_TRUE(codes.contains(QStringLiteral("de")));
}

// A language installed as the editor installs it at start, for as long as this lives.
class InstalledLanguage
{
public:
    explicit InstalledLanguage(const QString& code)
    {
        m_installed = sb::shown_language::install(*qApp, code);
    }
    ~InstalledLanguage()
    {
        for (QTranslator* translator : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        sb::shown_language::install(*qApp, QStringLiteral("en"));
    }
    InstalledLanguage(const InstalledLanguage&) = delete;
    InstalledLanguage& operator=(const InstalledLanguage&) = delete;
    bool installed() const { return m_installed; }

private:
    bool m_installed = false;
};

QStringList menuTitles(QMainWindow* window)
{
    QStringList titles;
    for (QAction* entry : window->menuBar()->actions())
        titles << entry->text();
    return titles;
}

TEST(Translation, TheWindowsShowTheirMenusButtonsAndQtsOwnButtonsInGerman)
{
    const InstalledLanguage german(QStringLiteral("de"));
    ASSERT_TRUE(german.installed());
    OpenedEditor e;
    e.load();
    EXPECT_EQ(menuTitles(e.window.get()),
              (QStringList{"&Datei", "&Bearbeiten", "&Spieler", "&Teams", "S&prache", "&Hilfe"}));
    EXPECT_EQ(menuTitles(e.window->teamWindow()), (QStringList{"&Datei", "&Bearbeiten", "&Hilfe"}));
    EXPECT_EQ(e.child<QPushButton>("Command2")->text(), QStringLiteral("Laden"));
    EXPECT_EQ(e.child<QPushButton>("Command1")->text(), QStringLiteral("SICHERN"));
    EXPECT_EQ(e.child<QLabel>("Label1")->text(), QStringLiteral("Spielername:"));
    EXPECT_EQ(e.child<QGroupBox>("Frame1")->title(), QStringLiteral("Fähigkeiten"));
    EXPECT_EQ(e.child<QPushButton>("Command4")->text(), QStringLiteral("Werte anwenden"));
    EXPECT_EQ(e.window->teamWindow()->findChild<QPushButton*>(QStringLiteral("Command1"))->toolTip(),
              QStringLiteral("SPEICHERN"));
    // Shortened where the window has no more room, the full words in the tool tip.
    auto* apply = e.child<QPushButton>("promjena_imena");
    EXPECT_EQ(apply->text(), QStringLiteral("Anwenden"));
    EXPECT_EQ(apply->toolTip(), QStringLiteral("Änderungen anwenden"));
    EXPECT_EQ(e.child<QLabel>("Label11")->toolTip(), QStringLiteral("Rückennummer:"));

    // A count as German writes it.
    sb::player::PlayerTableWindow* table = e.window->showPlayerTable();
    const int players = table->table()->rowCount();
    ASSERT_GT(players, 999);
    const QString count = QLocale(QLocale::German).toString(players);
    EXPECT_EQ(table->findChild<QLabel*>(QStringLiteral("tableStatus"))->text(),
              QStringLiteral("%1 von %1 Spielern").arg(count));

    // Qt's own buttons from Qt's own translation.
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().remove(u'&'), QStringLiteral("Abbrechen"));
}

TEST(Translation, EachShippedLanguageTranslatesTheMainWindowAndQtsOwnButtons)
{
    for (const QString& code : sb::shown_language::shipped()) {
        SCOPED_TRACE(code.toStdString());
        const InstalledLanguage language(code);
        ASSERT_TRUE(language.installed());
        OpenedEditor e;
        EXPECT_NE(e.window->findChild<QMenu*>(QStringLiteral("mnuLanguage"))->title(),
                  QStringLiteral("&Language"));
        EXPECT_NE(e.child<QPushButton>("Command2")->text(), QStringLiteral("Load"));
        EXPECT_NE(e.child<QLabel>("Label9")->text(), QStringLiteral("Player ID:"));
        QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        EXPECT_NE(buttons.button(QDialogButtonBox::Cancel)->text().remove(u'&'), QStringLiteral("Cancel"));
    }
}

// Run by CTest under a German system (LANG), whose language is the one shown unless another is kept.
TEST(Translation, TheSystemsLanguageIsShownUnlessAnotherIsKept)
{
    const QString expected = qEnvironmentVariable("SB_EXPECT_SYSTEM_LANGUAGE");
    if (expected.isEmpty())
        GTEST_SKIP() << "run with SB_EXPECT_SYSTEM_LANGUAGE and LANG set";
    sb::shown_language::keep({});
    EXPECT_EQ(sb::shown_language::chosen(), expected);
    sb::shown_language::keep(QStringLiteral("en"));
    EXPECT_EQ(sb::shown_language::chosen(), QStringLiteral("en"));
    // A kept language that is no longer shipped gives way to the system's.
    sb::shown_language::keep(QStringLiteral("xx"));
    EXPECT_EQ(sb::shown_language::chosen(), expected);
    sb::shown_language::keep({});
}

TEST(Translation, EnglishShowsTheSourceTextsWithoutExtraTips)
{
    OpenedEditor e;
    EXPECT_EQ(e.child<QPushButton>("promjena_imena")->text(), QStringLiteral("Apply Changes"));
    for (const char* name : {"promjena_imena", "Label10", "Label11", "moveup", "Command6"})
        EXPECT_TRUE(e.child<QWidget>(name)->toolTip().isEmpty()) << name;
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().remove(u'&'), QStringLiteral("Cancel"));
}

TEST(Translation, TheLanguageMenuNamesEachLanguageInItsOwnWordsAndKeepsTheChoice)
{
    sb::shown_language::keep(QStringLiteral("en"));
    OpenedEditor e;
    auto* menu = e.window->findChild<QMenu*>(QStringLiteral("mnuLanguage"));
    ASSERT_NE(menu, nullptr);
    QStringList entries;
    for (QAction* entry : menu->actions())
        entries << entry->text();
    ASSERT_GE(entries.size(), 2);
    EXPECT_EQ(entries.first(), QStringLiteral("&English"));
    EXPECT_TRUE(entries.contains(QStringLiteral("&Deutsch"))) << entries.join(u' ').toStdString();
    EXPECT_TRUE(menu->actions().first()->isChecked());

    e.window->findChild<QAction*>(QStringLiteral("mnuLanguage_de"))->trigger();
    EXPECT_EQ(sb::shown_language::kept(), QStringLiteral("de"));
    EXPECT_EQ(sb::shown_language::chosen(), QStringLiteral("de"));
    ASSERT_EQ(e.recorder.log->informed.size(), 1);
    EXPECT_TRUE(e.recorder.log->informed.first().contains(QStringLiteral("Deutsch")));
    EXPECT_TRUE(e.recorder.log->informed.first().contains(QStringLiteral("next start")));

    // English again: nothing to say, as it is what the windows show.
    e.window->findChild<QAction*>(QStringLiteral("mnuLanguage_en"))->trigger();
    EXPECT_EQ(sb::shown_language::chosen(), QStringLiteral("en"));
    EXPECT_EQ(e.recorder.log->informed.size(), 1);
    sb::shown_language::keep({});
}

} // namespace

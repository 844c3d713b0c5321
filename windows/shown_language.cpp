/*
 * Chooses, remembers and installs the language of the windows. chosen() takes the kept setting if
 * it can be used, then the system's languages, then English; its code is meant for install(),
 * which loads the translators and records the language in a static string. numbers() reads that
 * string, so it follows what was installed, not what was last kept, and is English until then.
 */
#include "windows/shown_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace sb::shown_language {

namespace {

const QString kLanguageKey = QStringLiteral("language");
const QString kEnglish = QStringLiteral("en");
const QString kBuiltIn = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("squadbench_");

// The language install() put in, for numbers.
QString& installedLanguage()
{
    static QString code = kEnglish;
    return code;
}

// The names the modders know their languages by; a code missing here is named by Qt.
struct OwnName
{
    const char* code;
    const char* name;
};
constexpr OwnName kOwnNames[] = {
    {"en", "English"},  {"de", "Deutsch"}, {"es", "Español"},  {"it", "Italiano"},
    {"fr", "Français"}, {"pl", "Polski"},  {"hr", "Hrvatski"}, {"pt_BR", "Português (Brasil)"},
};

QSettings settings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("squadbench"),
                     QStringLiteral("squadbench"));
}

// "de-DE" and "de_DE" both name German; "pt-BR" is Brazilian Portuguese.
QString shippedMatch(const QString& uiLanguage, const QStringList& languages)
{
    // Shipped codes use underscores: "pt-BR" becomes "pt_BR" and matches whole, while "de-AT"
    // finds no "de_AT" and falls back to "de".
    const QString name = QString(uiLanguage).replace(u'-', u'_');
    if (languages.contains(name))
        return name;
    const QString language = name.section(u'_', 0, 0);
    // English is accepted without being shipped, as install() needs no file for it. A system that
    // lists English before German therefore gets English.
    if (language == kEnglish || languages.contains(language))
        return language;
    return {};
}

// Qt's own texts (the standard buttons, the file dialog) from Qt's translations: where this Qt
// keeps them, else a "translations" folder beside the program, as the Windows zip carries them.
bool loadQtTranslation(QTranslator& translator, const QString& code)
{
    const QString name = QStringLiteral("qtbase_") + code;
    return translator.load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
           translator.load(
               name, QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations")));
}

} // namespace

QStringList shipped()
{
    QStringList codes;
    const QStringList files =
        QDir(kBuiltIn).entryList({kPrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    // "squadbench_de.qm" loses its prefix, then the three characters of ".qm", leaving "de".
    for (const QString& file : files)
        codes.append(file.mid(kPrefix.size()).chopped(3));
    return codes;
}

QString ownName(const QString& code)
{
    for (const OwnName& known : kOwnNames)
        if (code == QLatin1String(known.code))
            return QString::fromUtf8(known.name);
    return QLocale(code).nativeLanguageName();
}

QString kept()
{
    return settings().value(kLanguageKey).toString();
}

void keep(const QString& code)
{
    settings().setValue(kLanguageKey, code);
}

QString chosen()
{
    const QStringList languages = shipped();
    // A kept code that is no longer shipped, or an empty one, is passed over but not erased.
    if (const QString choice = kept(); choice == kEnglish || languages.contains(choice))
        return choice;
    for (const QString& uiLanguage : QLocale::system().uiLanguages())
        if (const QString match = shippedMatch(uiLanguage, languages); !match.isEmpty())
            return match;
    return kEnglish;
}

bool install(QCoreApplication& app, const QString& code)
{
    if (code == kEnglish) {
        installedLanguage() = kEnglish;
        return true;
    }
    auto* own = new QTranslator(&app);
    // Loaded before anything is changed, so a failure leaves the earlier language and its number
    // format in place.
    if (!own->load(kPrefix + code, kBuiltIn)) {
        delete own;
        return false;
    }
    QCoreApplication::installTranslator(own);
    installedLanguage() = code;
    // Qt's own texts are optional: without them the install still succeeds. A translator in use
    // has to stay alive, hence the application as its parent.
    auto* qt = new QTranslator(&app);
    if (loadQtTranslation(*qt, code))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return true;
}

QLocale numbers()
{
    return installedLanguage() == kEnglish ? QLocale(QLocale::English) : QLocale(installedLanguage());
}

} // namespace sb::shown_language

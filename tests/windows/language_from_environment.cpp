// Runs a test program's windows in the language SB_TEST_LANGUAGE names ("de", or "pseudo" for the
// tests' own lengthened language), as the editor shows them on such a system: CTest runs the
// language-neutral cases of a few units again this way.
#include "pseudo_language.h"
#include "windows/shown_language.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace {

void installTestLanguage()
{
    const QString language = qEnvironmentVariable("SB_TEST_LANGUAGE");
    if (language.isEmpty())
        return;
    QCoreApplication* app = QCoreApplication::instance();
    if (language == u"pseudo") {
        QCoreApplication::installTranslator(new sbtest::PseudoTranslator(app));
    } else if (!sb::shown_language::install(*app, language)) {
        std::fprintf(stderr, "SB_TEST_LANGUAGE: no translation for %s\n", qPrintable(language));
        std::exit(2);
    }
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installTestLanguage)

#pragma once

#include "format/result.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// LibreOffice and Gnumeric run on workbooks, as a user who opens and saves one would.
namespace sbtest {

// A case that needs an office program skips where it is not installed.
#define SB_NEEDS_PROGRAM(variable, name)                                                                     \
    const QString variable = sbtest::installedProgram(QStringLiteral(name));                                 \
    if (variable.isEmpty())                                                                                  \
    GTEST_SKIP() << name << " is not installed (scripts/install-deps installs it)"

// The program's path, or an empty text when it is not on the PATH.
QString installedProgram(const QString& name);

using NamedFiles = QList<std::pair<QString, QByteArray>>;

// Files named "players.xlsx" and so on, opened in LibreOffice and saved as `extension` ("xlsx",
// "ods"), in one run with a profile of its own in `folder`, so that runs side by side share none.
sb::Result<NamedFiles> throughLibreOffice(const QString& soffice, const NamedFiles& books,
                                          const QString& extension, const QString& folder);

// Whether LibreOffice runs Python macros here (Debian: python3-uno, libreoffice-script-provider-python).
bool calcRunsMacros(const QString& soffice);

struct CalcTyping
{
    QByteArray saved;    // the workbook saved again as .xlsx
    QStringList invalid; // the cells Calc's data validation marks, "K5"
};

// A workbook opened in LibreOffice Calc, with `cells` ({"K5", "91"}) entered as a user types them,
// the cells marked that its data validation refuses, and saved again.
sb::Result<CalcTyping> typedInCalc(const QString& soffice, const QByteArray& book,
                                   const QList<std::pair<QString, QString>>& cells, const QString& folder);

// A workbook opened in Gnumeric and saved as .xlsx; `sets` ("C4=Kos") are typed into cells before.
sb::Result<QByteArray> throughGnumeric(const QString& ssconvert, const QByteArray& book,
                                       const QString& folder, const QStringList& sets = {});

} // namespace sbtest

/*
 * Sends workbooks through installed office programs and brings back what they make of them. Each
 * conversion writes its input into the caller's folder, starts the program through run, and
 * collects the output through written, which turns a missing file into an error. The folder is
 * also the program's home and holds the LibreOffice profile, so calls given the same folder share
 * that state.
 */
#include "office_programs.h"

#include "temp_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace sbtest {

namespace {

// A cold start of LibreOffice with a fresh profile takes a few seconds; a loaded machine more.
constexpr int kProgramTime = 240 * 1000;

// Succeeds only if the program starts, ends in time and exits with 0. The variables go in last and
// so override inherited ones, HOME included.
sb::Result<void> run(const QString& program, const QStringList& arguments, const QString& folder,
                     const QList<std::pair<QString, QString>>& variables = {})
{
    QProcess process;
    // A home of its own, so that no setting is read from or left in the user's.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), folder);
    for (const auto& [name, value] : variables)
        environment.insert(name, value);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    // Waits up to 240,000 ms, four minutes. The result is also false when the program could not be
    // started.
    if (!process.waitForFinished(kProgramTime)) {
        process.kill();
        // Lets the killed process end before the QProcess is destroyed.
        process.waitForFinished();
        return sb::fail(QStringLiteral("%1 did not finish: %2").arg(program, process.errorString()));
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return sb::fail(QStringLiteral("%1 failed (%2): %3")
                            .arg(program)
                            .arg(process.exitCode())
                            .arg(QString::fromLocal8Bit(process.readAllStandardError())));
    return {};
}

// The file a program was to write; a converter that fails may still exit with 0.
sb::Result<QByteArray> written(const QString& path)
{
    if (!QFileInfo::exists(path))
        return sb::fail(QStringLiteral("no %1 was written").arg(path));
    return readFile(path);
}

// LibreOffice expects the profile as a URL, not a path. typedInCalc puts its macro under the same
// folder name, so the two must change together.
QString profileArgument(const QString& folder)
{
    return QStringLiteral("-env:UserInstallation=") +
           QUrl::fromLocalFile(QDir(folder).filePath(QStringLiteral("libreoffice-profile"))).toString();
}

} // namespace

// Searches the PATH; the result is empty if the program is not found.
QString installedProgram(const QString& name)
{
    return QStandardPaths::findExecutable(name);
}

// Converts all the books in a single start of the program. The results keep the order and the
// original names of the books, even though their format is now that of the extension.
sb::Result<NamedFiles> throughLibreOffice(const QString& soffice, const NamedFiles& books,
                                          const QString& extension, const QString& folder)
{
    const QDir dir(folder);
    const QString in = dir.filePath(QStringLiteral("to-libreoffice"));
    const QString out = dir.filePath(QStringLiteral("from-libreoffice"));
    if (!dir.mkpath(in) || !dir.mkpath(out))
        return sb::fail(QStringLiteral("no folders in %1").arg(folder));
    QStringList arguments{profileArgument(folder),
                          QStringLiteral("--headless"),
                          QStringLiteral("--norestore"),
                          QStringLiteral("--convert-to"),
                          extension,
                          QStringLiteral("--outdir"),
                          out};
    for (const auto& [name, bytes] : books) {
        const QString path = QDir(in).filePath(name);
        writeFile(path, bytes);
        arguments << path;
    }
    if (auto ran = run(soffice, arguments, folder); !ran)
        return ran.takeError();
    NamedFiles converted;
    for (const auto& [name, bytes] : books) {
        // The converter names its output after the input: "plan.v2.xlsx" converted to "ods"
        // becomes "plan.v2.ods". Books in one call therefore need different base names, and the
        // extension must be a bare suffix.
        auto file = written(QDir(out).filePath(QFileInfo(name).completeBaseName() + u'.' + extension));
        if (!file)
            return file.takeError();
        converted.append({name, *file});
    }
    return converted;
}

// The path is resolved first because soffice is often a symbolic link, say in /usr/bin, while the
// provider lies in the directory the link leads to.
bool calcRunsMacros(const QString& soffice)
{
    // The Python script provider lies beside the program it serves.
    return QFileInfo::exists(
        QFileInfo(QFileInfo(soffice).canonicalFilePath()).dir().filePath(QStringLiteral("pythonscript.py")));
}

// Has a macro inside LibreOffice work on the book. The job travels as a JSON file, and the answers
// come back as a report and a saved workbook.
sb::Result<CalcTyping> typedInCalc(const QString& soffice, const QByteArray& book,
                                   const QList<std::pair<QString, QString>>& cells, const QString& folder)
{
    const QDir dir(folder);
    // The macro lives in the profile's own scripts, where LibreOffice looks for a user's.
    const QString scripts = dir.filePath(QStringLiteral("libreoffice-profile/user/Scripts/python"));
    if (!dir.mkpath(scripts))
        return sb::fail(QStringLiteral("no folder %1").arg(scripts));
    // The file name is repeated in the script URL below, which calls the function `run` in it.
    writeFile(QDir(scripts).filePath(QStringLiteral("calc_typing.py")),
              readFile(QStringLiteral(SB_CALC_TYPING_SCRIPT)));
    QJsonArray typed;
    // An array of pairs, not an object, keeps the cells in the order given and allows one to
    // appear twice.
    for (const auto& [reference, text] : cells)
        typed.append(QJsonArray{reference, text});
    const QString report = dir.filePath(QStringLiteral("calc-report.txt"));
    const QString saved = dir.filePath(QStringLiteral("from-calc.xlsx"));
    // written only asks whether a file exists, so leftovers of an earlier call in this folder
    // would pass for this run's results.
    QFile::remove(report);
    QFile::remove(saved);
    const QString opened = dir.filePath(QStringLiteral("to-calc.xlsx"));
    writeFile(opened, book);
    const QJsonObject job{{QStringLiteral("book"), opened},
                          {QStringLiteral("cells"), typed},
                          {QStringLiteral("saved"), saved},
                          {QStringLiteral("report"), report}};
    const QString jobFile = dir.filePath(QStringLiteral("calc-job.json"));
    writeFile(jobFile, QJsonDocument(job).toJson());
    const QStringList arguments{
        profileArgument(folder), QStringLiteral("--headless"), QStringLiteral("--norestore"),
        QStringLiteral("vnd.sun.star.script:calc_typing.py$run?language=Python&location=user")};
    // The script URL carries no job, so the macro is told of the job file through the environment.
    if (auto ran = run(soffice, arguments, folder, {{QStringLiteral("SB_CALC_JOB"), jobFile}}); !ran)
        return ran.takeError();
    const auto lines = written(report);
    if (!lines)
        return lines.takeError();
    CalcTyping result;
    // An empty report gives an empty list, meaning nothing was invalid, and a final line break
    // adds no entry. A report that is missing altogether has already failed above.
    result.invalid = QString::fromUtf8(*lines).split(u'\n', Qt::SkipEmptyParts);
    // The program can exit with 0 although the macro failed. Looking here before asking for the
    // workbook returns the macro's own message instead of "no ... was written".
    if (!result.invalid.isEmpty() && result.invalid[0].startsWith(QStringLiteral("error:")))
        return sb::fail(result.invalid.join(u'\n'));
    auto workbook = written(saved);
    if (!workbook)
        return workbook.takeError();
    result.saved = *workbook;
    return result;
}

sb::Result<QByteArray> throughGnumeric(const QString& ssconvert, const QByteArray& book,
                                       const QString& folder, const QStringList& sets)
{
    const QDir dir(folder);
    const QString in = dir.filePath(QStringLiteral("to-gnumeric.xlsx"));
    const QString out = dir.filePath(QStringLiteral("from-gnumeric.xlsx"));
    // Removed for the same reason as in typedInCalc: an old result must not stand in for a new
    // one.
    QFile::remove(out);
    writeFile(in, book);
    QStringList arguments;
    // Each entry gets a --set of its own, ahead of the two file names: sets p and q give "--set p
    // --set q in out".
    for (const QString& set : sets)
        arguments << QStringLiteral("--set") << set;
    arguments << in << out;
    if (auto ran = run(ssconvert, arguments, folder); !ran)
        return ran.takeError();
    return written(out);
}

} // namespace sbtest

#include "office_programs.h"

#include "temp_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace sbtest {

namespace {

// A cold start of LibreOffice with a fresh profile takes a few seconds; a loaded machine more.
constexpr int kProgramTime = 240 * 1000;

sb::Result<void> run(const QString& program, const QStringList& arguments, const QString& folder)
{
    QProcess process;
    // A home of its own, so that no setting is read from or left in the user's.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), folder);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    if (!process.waitForFinished(kProgramTime)) {
        process.kill();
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

} // namespace

QString installedProgram(const QString& name)
{
    return QStandardPaths::findExecutable(name);
}

sb::Result<NamedFiles> throughLibreOffice(const QString& soffice, const NamedFiles& books,
                                          const QString& extension, const QString& folder)
{
    const QDir dir(folder);
    const QString in = dir.filePath(QStringLiteral("to-libreoffice"));
    const QString out = dir.filePath(QStringLiteral("from-libreoffice"));
    if (!dir.mkpath(in) || !dir.mkpath(out))
        return sb::fail(QStringLiteral("no folders in %1").arg(folder));
    QStringList arguments{
        QStringLiteral("-env:UserInstallation=") +
            QUrl::fromLocalFile(dir.filePath(QStringLiteral("libreoffice-profile"))).toString(),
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
        auto file = written(QDir(out).filePath(QFileInfo(name).completeBaseName() + u'.' + extension));
        if (!file)
            return file.takeError();
        converted.append({name, *file});
    }
    return converted;
}

sb::Result<QByteArray> throughGnumeric(const QString& ssconvert, const QByteArray& book,
                                       const QString& folder, const QStringList& sets)
{
    const QDir dir(folder);
    const QString in = dir.filePath(QStringLiteral("to-gnumeric.xlsx"));
    const QString out = dir.filePath(QStringLiteral("from-gnumeric.xlsx"));
    QFile::remove(out);
    writeFile(in, book);
    QStringList arguments;
    for (const QString& set : sets)
        arguments << QStringLiteral("--set") << set;
    arguments << in << out;
    if (auto ran = run(ssconvert, arguments, folder); !ran)
        return ran.takeError();
    return written(out);
}

} // namespace sbtest

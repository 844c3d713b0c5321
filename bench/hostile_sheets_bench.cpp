// Sheets built to hurt, at full size: each is written into a temporary folder and imported by the
// real squadbench-cli (--dry-run) on a demo game folder, and its peak memory and time are printed.
// --cli PROGRAM measures another build of the command line; --case TEXT only the cases whose name
// holds TEXT; --limit-mb N stops a run at N megabytes of address space (for builds that would take
// the machine's memory); --keep FOLDER writes the files there and keeps them.
#include "hostile_case.h"

#include "tools/sample-data/sample_data.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Measured
{
    double seconds = 0;
    double peakMegabytes = 0;
    QString ended; // "exit 1", "killed by SIGSEGV"
    QString said;  // the first line the program wrote
};

// The program run to its end with its output in `outputPath`, measured as /usr/bin/time -v does.
Measured measured(const QStringList& arguments, const QString& outputPath, qint64 limitMegabytes)
{
    std::vector<QByteArray> encoded;
    for (const QString& argument : arguments)
        encoded.push_back(QFile::encodeName(argument));
    std::vector<char*> argv;
    for (QByteArray& argument : encoded)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const QByteArray output = QFile::encodeName(outputPath);

    QElapsedTimer timer;
    timer.start();
    const pid_t child = fork();
    if (child == 0) {
        const int out = open(output.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, 1);
        dup2(out, 2);
        if (limitMegabytes > 0) {
            const rlimit limit{rlim_t(limitMegabytes) << 20, rlim_t(limitMegabytes) << 20};
            setrlimit(RLIMIT_AS, &limit);
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    Measured run;
    run.seconds = double(timer.nsecsElapsed()) / 1e9;
    run.peakMegabytes = double(usage.ru_maxrss) / 1024;
    run.ended = WIFSIGNALED(status)
                    ? QStringLiteral("killed by %1").arg(QString::fromUtf8(strsignal(WTERMSIG(status))))
                    : QStringLiteral("exit %1").arg(WEXITSTATUS(status));
    QFile said(outputPath);
    if (said.open(QIODevice::ReadOnly))
        run.said = QString::fromUtf8(said.readLine(400)).trimmed();
    return run;
}

QString option(const QStringList& arguments, const QString& name)
{
    const qsizetype at = arguments.indexOf(name);
    return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1] : QString();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    QString cli = option(arguments, QStringLiteral("--cli"));
    if (cli.isEmpty())
        cli = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("squadbench-cli"));
    const QString only = option(arguments, QStringLiteral("--case"));
    const qint64 limit = option(arguments, QStringLiteral("--limit-mb")).toLongLong();

    QTemporaryDir temporary;
    const QString kept = option(arguments, QStringLiteral("--keep"));
    const QDir folder(kept.isEmpty() ? temporary.path() : kept);
    const QString game = folder.filePath(QStringLiteral("game"));
    if (!temporary.isValid() || !sb::sample::writeGameFolder(game, false)) {
        std::fprintf(stderr, "no demo game folder could be written\n");
        return 1;
    }
    int number = 0;
    for (const QList<HostileCase>& cases : {csvCases(), workbookCases(), squadCases()}) {
        for (const HostileCase& c : cases) {
            ++number;
            if (!only.isEmpty() && !c.name.contains(only))
                continue;
            const QString path = folder.filePath(QStringLiteral("%1-%2").arg(number).arg(c.fileName));
            if (!c.write(path)) {
                std::fprintf(stderr, "%s: the file could not be written\n", qPrintable(c.name));
                return 1;
            }
            const double size = double(QFileInfo(path).size()) / (1 << 20);
            const Measured run =
                measured({cli, QStringLiteral("import"), c.what, game, path, QStringLiteral("--dry-run")},
                         folder.filePath(QStringLiteral("said.txt")), limit);
            std::printf(
                "Hostile sheet, %s (a %.1f MB file): %.1f MB peak, %.2f s, %s: %s (target: within 400 "
                "MB and 10 s)\n",
                qPrintable(c.name), size, run.peakMegabytes, run.seconds, qPrintable(run.ended),
                qPrintable(QString(run.said).replace(path, QFileInfo(path).fileName()).left(160)));
            std::fflush(stdout);
            if (kept.isEmpty())
                QFile::remove(path);
        }
    }
    return 0;
}

/*
 * Starts squadbench-cli as a child process and gathers its exit code, text and raw bytes for tests
 * to compare. cli() and canRun() both pass a new QProcess through runAs() before start(), since
 * the change of user happens inside the child as it starts. The other helpers read game files
 * directly, without running the program.
 */
#include "cli_fixture.h"

#include "format/player_layout.h"

#include <QFileInfo>

#ifndef Q_OS_WIN
#include <grp.h>
#include <pwd.h>
#include <unistd.h>
#endif

QString builtProgram()
{
    return QDir(sbtest::binDir()).filePath(QStringLiteral("squadbench-cli"));
}

sb::player::PlayerFields playerFields(const QByteArray& playerFile, qint64 record)
{
    namespace P = sb::player::layout;
    return sb::player::decodePlayer(playerFile.mid(P::spanStart(P::nameOffset(record)), P::kSpanLength))
        .value();
}

void runAs(QProcess& process, const char* user)
{
#ifdef Q_OS_WIN
    Q_UNUSED(process);
    Q_UNUSED(user);
#else
    // Without root the child keeps the tests' own user.
    if (!user || geteuid() != 0)
        return;
    const passwd* account = getpwnam(user);
    EXPECT_NE(account, nullptr) << user;
    if (!account)
        return;
    const uid_t uid = account->pw_uid;
    const gid_t gid = account->pw_gid;
    process.setChildProcessModifier([uid, gid] {
        // The user id goes last: once setuid() drops root, the other two calls would fail. A
        // failed step ends the child with 99 before the program runs.
        if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0)
            _exit(99);
    });
#endif
}

CliRun cli(const QStringList& arguments, const char* user, const QString& program)
{
    QProcess process;
    runAs(process, user);
    process.start(program.isEmpty() ? builtProgram() : program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    CliRun run;
    // A crash gives -1, so it can't pass for an expected 0 or 2.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.rawOut = process.readAllStandardOutput();
    // The texts as lines, whatever line end the system's tools write (cli_console_test checks that);
    // `rawOut` keeps the bytes.
    run.out = QString::fromUtf8(run.rawOut).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    run.err = QString::fromUtf8(process.readAllStandardError())
                  .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return run;
}

bool canRun(const QString& program, const char* user)
{
    QProcess process;
    runAs(process, user);
    process.start(program, {QStringLiteral("--version")});
    // A program that can't start makes waitForFinished() false.
    return process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

QMap<QString, QByteArray> snapshot(const QString& folder)
{
    QMap<QString, QByteArray> files;
    // Includes hidden files, but not subfolders.
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        files.insert(name, sbtest::readFile(QDir(folder).filePath(name)));
    return files;
}

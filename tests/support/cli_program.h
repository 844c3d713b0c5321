#pragma once

// squadbench-cli as a script or a console runs it, for the tests that check what it prints.
#include "temp_folder.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace sbtest {

struct CliOutput
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

struct CliStart
{
    // No console of its own or its parent's (Windows): where a message box would wait, the run
    // would not end.
    bool detached = false;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

inline CliOutput runCli(const QStringList& arguments, const CliStart& start = {})
{
    QProcess process;
    process.setProcessEnvironment(start.environment);
#ifdef Q_OS_WIN
    if (start.detached)
        process.setCreateProcessArgumentsModifier(
            [](QProcess::CreateProcessArguments* args) { args->flags |= DETACHED_PROCESS; });
#endif
    process.start(QDir(binDir()).filePath(QStringLiteral("squadbench-cli")), arguments);
    if (!process.waitForFinished(30000)) {
        ADD_FAILURE() << "squadbench-cli did not end: a message box waits?";
        process.kill();
        process.waitForFinished();
    }
    CliOutput output{-1, process.readAllStandardOutput(), process.readAllStandardError()};
    if (process.exitStatus() == QProcess::NormalExit)
        output.exitCode = process.exitCode();
    return output;
}

} // namespace sbtest

#include "stand_in_tool.h"

#include <QFile>

#include <gtest/gtest.h>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <csignal>
#endif

namespace sbtest {

StandInTool::StandInTool(const QString& fault)
{
    EXPECT_TRUE(QFile::copy(QStringLiteral(SB_STAND_IN_TOOL), path()));
    QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                      QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    m_folder.write(QStringLiteral("real"), toolPath().toUtf8());
    if (!fault.isEmpty())
        setFault(fault);
}

QString StandInTool::path() const
{
    return m_folder.file(QStringLiteral("zlib2.dll"));
}

QString StandInTool::marker(const QString& name) const
{
    return m_folder.file(name);
}

void StandInTool::setFault(const QString& steps) const
{
    m_folder.write(QStringLiteral("fault"), steps.toUtf8() + '\n');
}

void StandInTool::clearFault() const
{
    // A fault left in place would fail the runs that follow: said here rather than found there.
    QFile fault(marker(QStringLiteral("fault")));
    if (fault.exists() && !fault.remove())
        ADD_FAILURE() << "the stand-in's fault could not be cleared: " << fault.errorString().toStdString();
}

void StandInTool::remove() const
{
    // The copy is only renamed, so restore can move it back; restore fails the test unless remove
    // came first.
    EXPECT_TRUE(QFile::rename(path(), path() + QStringLiteral(".away")));
}

void StandInTool::restore() const
{
    EXPECT_TRUE(QFile::rename(path() + QStringLiteral(".away"), path()));
}

bool killProcess(qint64 pid)
{
#ifdef Q_OS_WIN
    HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, DWORD(pid));
    if (!process)
        return false;
    const bool ended = TerminateProcess(process, 0xC0000409);
    CloseHandle(process);
    return ended;
#else
    return ::kill(pid_t(pid), SIGKILL) == 0;
#endif
}

} // namespace sbtest

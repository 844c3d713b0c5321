/*
 * Packs and unpacks data files by running the external tool as a process in the folder that holds
 * them, and polls for conditions that need the event loop. The tool names its output by adding a
 * suffix to its input's name, so the callers here rename or read that result afterwards.
 */
#include "game_folder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

namespace sbtest {

QString GameFolder::addPacked(const QString& name, const QByteArray& unpacked) const
{
    const QString plain = write(name + QStringLiteral(".unzlib"), unpacked);
    EXPECT_TRUE(runTool(path(), {name + QStringLiteral(".unzlib")}));
    // QFile::rename doesn't overwrite, so an earlier packed file of this name has to go first.
    QFile::remove(file(name));
    EXPECT_TRUE(QFile::rename(plain + QStringLiteral(".zlib"), file(name)));
    QFile::remove(plain);
    return file(name);
}

bool runTool(const QString& folder, const QStringList& arguments)
{
    QProcess tool;
    tool.setWorkingDirectory(folder);
    tool.start(toolPath(), arguments);
    // False also when the tool can't start, crashes or runs longer than 30 seconds.
    return tool.waitForFinished(30000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

QByteArray unpackedDataFile(const QString& dataFile)
{
    const TempFolder elsewhere;
    const QString name = QFileInfo(dataFile).fileName();
    elsewhere.write(name, readFile(dataFile));
    EXPECT_TRUE(runTool(elsewhere.path(), {name, QStringLiteral("-d")}));
    return elsewhere.read(name + QStringLiteral(".unzlib"));
}

bool waitUntil(const std::function<bool()>& condition, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        // The condition is tested before the clock, so it gets one check even with a limit of 0.
        if (timer.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

} // namespace sbtest

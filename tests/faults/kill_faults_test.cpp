// The editor killed (SIGKILL) at each step of SAVE's copy-back, with the real tool, on a real
// player file: the data file is afterwards the old or the new version whole, the backup holds
// the old one, and no temporary file is left.

#include "game_folder.h"
#include "tools/sample-data/sample_data.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

namespace {

using namespace sbtest;

QString driverPath()
{
    return QStringLiteral(SB_SAVE_KILL_DRIVER);
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// The tool that was packing when the editor died goes on alone; this waits for it to finish.
bool toolTemporariesGone(const QString& folder)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 20000) {
        if (entries(folder).filter(QStringLiteral(".tmp")).isEmpty())
            return true;
        QThread::msleep(10);
    }
    return false;
}

QByteArray unpacked(const QString& dataFile)
{
    const TempFolder scratch;
    EXPECT_TRUE(QFile::copy(dataFile, scratch.file(QStringLiteral("d.bin"))));
    EXPECT_TRUE(runTool(scratch.path(), {QStringLiteral("d.bin"), QStringLiteral("-d")}));
    return scratch.read(QStringLiteral("d.bin.unzlib"));
}

TEST(KillFaults, TheEditorKilledAtEachStepOfTheCopyBackLeavesOneWholeVersionAndTheBackup)
{
    const QByteArray before = sb::sample::playerFile();
    const QByteArray after = QByteArray(before).replace(1000, 6, "EDITED");
    const struct
    {
        const char* step;
        bool replaced;     // whether the data file holds the new version afterwards
        bool backedUp;     // whether FILE.bak holds the old one
        QStringList files; // what lies in the folder afterwards
    } cases[] = {
        // The tool it started finishes on its own and leaves its packed file, which the next
        // SAVE removes before it packs.
        {"pack", false, false, {"unnamed_25.bin", "unnamed_25.bin.unzlib", "unnamed_25.bin.unzlib.zlib"}},
        {"backup", false, true, {"unnamed_25.bin", "unnamed_25.bin.bak", "unnamed_25.bin.unzlib"}},
        {"replace", true, true, {"unnamed_25.bin", "unnamed_25.bin.bak", "unnamed_25.bin.unzlib"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        GameFolder folder;
        const QString dataFile = folder.addPacked(QStringLiteral("unnamed_25.bin"), before);
        const QByteArray packedBefore = readFile(dataFile);

        QProcess editor;
        editor.start(driverPath(), {toolPath(), dataFile, QString::fromLatin1(c.step)});
        ASSERT_TRUE(editor.waitForFinished(60000));
        ASSERT_EQ(editor.exitStatus(), QProcess::CrashExit) << editor.readAllStandardError().toStdString();
        ASSERT_TRUE(toolTemporariesGone(folder.path())) << entries(folder.path()).join(u' ').toStdString();

        EXPECT_EQ(unpacked(dataFile), c.replaced ? after : before);
        if (!c.replaced) {
            EXPECT_EQ(readFile(dataFile), packedBefore);
        }
        if (c.backedUp) {
            EXPECT_EQ(readFile(dataFile + QStringLiteral(".bak")), packedBefore);
        }
        EXPECT_EQ(entries(folder.path()).join(u' '), c.files.join(u' '));
    }
}

TEST(KillFaults, AKillBeforeTheRenameLeavesATemporaryFileThatTheNextSaveRemoves)
{
    const QByteArray before = sb::sample::playerFile();
    GameFolder folder;
    const QString dataFile = folder.addPacked(QStringLiteral("unnamed_25.bin"), before);
    const QByteArray packedBefore = readFile(dataFile);

    QProcess killed;
    killed.start(driverPath(), {toolPath(), dataFile, QStringLiteral("written")});
    ASSERT_TRUE(killed.waitForFinished(60000));
    ASSERT_EQ(killed.exitStatus(), QProcess::CrashExit) << killed.readAllStandardError().toStdString();
    EXPECT_EQ(readFile(dataFile), packedBefore);
    QStringList found = entries(folder.path());
    // The killed process's own temporary file, named by its process id.
    const QStringList left =
        found.filter(QRegularExpression(QStringLiteral(R"(^unnamed_25\.bin\.squadbench-\d+-0\.part$)")));
    ASSERT_EQ(left.size(), 1) << found.join(u' ').toStdString();
    found.removeAll(left.first());
    EXPECT_EQ(found.join(u' '), QStringLiteral("unnamed_25.bin unnamed_25.bin.bak unnamed_25.bin.unzlib"));
    // The next save comes later: a temporary file untouched for a minute is no longer being written.
    {
        QFile leftFile(folder.file(left.first()));
        ASSERT_TRUE(leftFile.open(QIODevice::ReadWrite));
        ASSERT_TRUE(leftFile.setFileTime(QDateTime::currentDateTime().addSecs(-120),
                                         QFileDevice::FileModificationTime));
    }

    QProcess next;
    next.start(driverPath(), {toolPath(), dataFile, QStringLiteral("end")});
    ASSERT_TRUE(next.waitForFinished(60000));
    ASSERT_EQ(next.exitCode(), 0) << next.readAllStandardError().toStdString();
    EXPECT_EQ(entries(folder.path()).join(u' '),
              QStringLiteral("unnamed_25.bin unnamed_25.bin.bak unnamed_25.bin.unzlib"));
    EXPECT_EQ(readFile(dataFile + QStringLiteral(".bak")), packedBefore);
}

} // namespace

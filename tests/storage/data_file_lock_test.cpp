/*
 * Checks the lock file kept beside a data file: taken and released in one process, contested by a
 * second one, and refused where the folder or the disk cannot take it. The contest needs a real
 * second program, so OtherEditor starts one and waits for its word that the lock is held before
 * the test tries for the same lock. Where a lock is refused, the error text is checked as well as
 * the refusal. The last test covers the helper that trims a system message for use inside a longer
 * sentence.
 */
#include "format/reason_clause.h"
#include "small_disk.h"
#include "storage/data_file_lock.h"
#include "storage/file_system_calls.h"
#include "temp_folder.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>

#include <gtest/gtest.h>

#include <QProcess>

using namespace sbtest;
using sb::DataFileLock;

namespace {

// Another editor: a program of its own holding the lock until it is killed.
class OtherEditor
{
public:
    explicit OtherEditor(const QString& dataFile)
    {
        m_process.start(QStringLiteral(SB_LOCK_HOLDER), {dataFile});
        // Output may come in pieces, so it is gathered until the phrase is there. A program that
        // ends, or says nothing for 30 seconds, ends the loop, and the check below fails with what
        // it did say.
        QByteArray said;
        while (!said.contains("lock taken") && m_process.waitForReadyRead(30000))
            said += m_process.readAllStandardOutput();
        EXPECT_TRUE(said.contains("lock taken: y")) << said.toStdString();
    }
    ~OtherEditor() { kill(); }
    qint64 pid() const { return m_process.processId(); }
    // As by kill -9: the lock file stays behind.
    void kill()
    {
        // The destructor calls this again after a test has killed the program itself; the state
        // check makes that second call do nothing.
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            // Returning before the program has ended would let the next attempt at the lock find
            // its holder still running.
            m_process.waitForFinished(30000);
        }
    }

private:
    QProcess m_process;
};

TEST(DataFileLock, IsHeldBesideTheDataFileWhileOpenAndGoneAfter)
{
    TempFolder folder;
    const QString data = folder.write(QStringLiteral("unnamed_25.bin"), "data");
    {
        DataFileLock lock(data);
        ASSERT_TRUE(lock.acquire().ok());
        EXPECT_TRUE(lock.isLocked());
        EXPECT_EQ(lock.lockPath(), data + QStringLiteral(".lock"));
        EXPECT_TRUE(QFile::exists(lock.lockPath()));
        EXPECT_TRUE(lock.acquire().ok()) << "taking a lock held already is no failure";
    }
    // Leaving the block destroyed the lock, and that alone removes the file; no call to release it
    // is needed.
    EXPECT_FALSE(QFile::exists(data + QStringLiteral(".lock")));
}

TEST(DataFileLock, ASecondEditorLearnsWhoHoldsTheFileAndTakesItOverOnceThatOneIsGone)
{
    TempFolder folder;
    const QString data = folder.write(QStringLiteral("unnamed_25.bin"), "data");
    OtherEditor other(data);

    DataFileLock lock(data);
    const auto refused = lock.acquire();
    ASSERT_FALSE(refused.ok());
    ASSERT_TRUE(lock.holder().has_value());
    // Must be compared before the kill: QProcess gives 0 as the process id once the program has
    // ended.
    EXPECT_EQ(lock.holder()->processId, other.pid());
    EXPECT_EQ(lock.holder()->application, QStringLiteral("sb_lock_holder")); // the program's name
    // Windows host names are the same in any case, and may be recorded in either.
    EXPECT_EQ(lock.holder()->host.toLower(), QSysInfo::machineHostName().toLower());
    EXPECT_TRUE(refused.error().contains(
        QStringLiteral("unnamed_25.bin is open in sb_lock_holder (process %1 on ").arg(other.pid())))
        << refused.error().toStdString();
    EXPECT_FALSE(lock.isLocked());

    other.kill();
    // Shows that the attempt below succeeds over a lock file left behind, not merely at a free
    // name.
    ASSERT_TRUE(QFile::exists(data + QStringLiteral(".lock")));
    ASSERT_TRUE(lock.acquire().ok());
    // The holder remembered from the refused attempt is cleared once the lock is taken.
    EXPECT_FALSE(lock.holder().has_value());
}

TEST(DataFileLock, AFolderThatCannotTakeTheLockIsSaid)
{
    TempFolder folder;
    const QString data = folder.file(QStringLiteral("missing/unnamed_25.bin"));
    DataFileLock lock(data);
    const auto refused = lock.acquire();
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(refused.error().contains(QStringLiteral("unnamed_25.bin.lock")))
        << refused.error().toStdString();
    // Tells this refusal from one where another program has the lock: there is nobody to name.
    EXPECT_FALSE(lock.holder().has_value());
}

TEST(DataFileLock, ALockOnAFullDiskSaysTheSystemsReason)
{
    SmallDisk disk(16);
    if (!disk.mounted())
        GTEST_SKIP() << "no small file system can be mounted here";
    QFile filler(disk.file(QStringLiteral("filler")));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    // QFile buffers what is written, so the flush in each round is what makes a full disk show;
    // the first write or flush that fails ends the loop.
    while (filler.write(QByteArray(4096, 'x')) > 0 && filler.flush()) {
    }
    filler.close();
    const QString dataPath = disk.file(QStringLiteral("unnamed_25.bin"));
    DataFileLock lock(dataPath);
    const auto refused = lock.acquire();
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(refused.error().contains(QStringLiteral("No space left on device")))
        << refused.error().toStdString();
    EXPECT_FALSE(QFile::exists(DataFileLock::lockPathFor(dataPath)))
        << "nothing is left where the lock would be";
}

// Windows ends its texts with a full stop; a message that goes on after one would show two.
TEST(SystemReason, IsAClauseWithoutItsFullStop)
{
    // The first text loses its line break along with the full stop; the second has neither and
    // comes back unchanged.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("Access is denied.\r\n"), QStringLiteral("Access is denied")},
        {QStringLiteral("No space left on device"), QStringLiteral("No space left on device")},
        {QStringLiteral("The file exists."), QStringLiteral("The file exists")},
    };
    for (const auto& [text, clause] : cases)
        EXPECT_EQ(sb::reasonClause(text), clause);
}

} // namespace

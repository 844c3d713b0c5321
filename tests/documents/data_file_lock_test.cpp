/*
 * Checks the lock file that keeps two editors off one data file: taken, refused, taken over and
 * impossible to create. The rival editor is a forked child holding a real lock, since the holder
 * is told by its process ID and has to be able to die. A pipe makes the parent wait until the
 * child has the lock, and SIGKILL ends the child without running its destructors, so its lock file
 * is left for the next taker.
 */
#include "documents/data_file_lock.h"
#include "temp_folder.h"

#include <QFile>
#include <QSysInfo>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace sbtest;
using sb::DataFileLock;

namespace {

// Another editor: a child process that takes the lock, says so through a pipe and then waits
// to be killed.
class OtherEditor
{
public:
    // Returns only once the child has reported, so the lock is already held when the test tries
    // its own. The child never leaves the pause loop; otherwise it would go on to run the tests a
    // second time.
    explicit OtherEditor(const QString& dataFile)
    {
        int ready[2];
        EXPECT_EQ(::pipe(ready), 0);
        m_pid = ::fork();
        if (m_pid == 0) {
            DataFileLock lock(dataFile);
            const char taken = lock.acquire().ok() ? 'y' : 'n';
            (void)::write(ready[1], &taken, 1);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        // Stays 'n' if nothing arrives. With the parent's write end closed, a child that dies
        // early ends the read instead of blocking it for good.
        char taken = 'n';
        EXPECT_EQ(::read(ready[0], &taken, 1), 1);
        ::close(ready[0]);
        EXPECT_EQ(taken, 'y');
    }
    ~OtherEditor() { kill(); }
    qint64 pid() const { return m_pid; }
    // As by kill -9: the lock file stays behind.
    void kill()
    {
        // After a failed fork the ID is -1, and kill(-1) would signal every process the user may
        // reach. Resetting it below lets the destructor follow an explicit kill(). The wait
        // matters too: an unreaped child still occupies its process ID.
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
            m_pid = -1;
        }
    }

private:
    pid_t m_pid = -1;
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
    EXPECT_EQ(lock.holder()->processId, other.pid());
    EXPECT_EQ(lock.holder()->application, QStringLiteral("data_file_lock_test")); // the program's name
    EXPECT_EQ(lock.holder()->host, QSysInfo::machineHostName());
    EXPECT_TRUE(refused.error().contains(
        QStringLiteral("unnamed_25.bin is open in data_file_lock_test (process %1 on ").arg(other.pid())))
        << refused.error().toStdString();
    EXPECT_FALSE(lock.isLocked());

    other.kill();
    // The file outlives its owner, so the next acquire succeeds by finding the holder gone, not by
    // finding no lock.
    ASSERT_TRUE(QFile::exists(data + QStringLiteral(".lock")));
    ASSERT_TRUE(lock.acquire().ok());
    EXPECT_FALSE(lock.holder().has_value());
}

TEST(DataFileLock, AFolderThatCannotTakeTheLockIsSaid)
{
    TempFolder folder;
    // The folder "missing" is never created, so the lock file has no place to go. An empty holder
    // tells this failure from a lock held by someone else.
    const QString data = folder.file(QStringLiteral("missing/unnamed_25.bin"));
    DataFileLock lock(data);
    const auto refused = lock.acquire();
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(refused.error().contains(QStringLiteral("unnamed_25.bin.lock")))
        << refused.error().toStdString();
    EXPECT_FALSE(lock.holder().has_value());
}

} // namespace

/*
 * Checks reading and writing byte ranges of an unpacked working copy on disk. Most tests share a
 * fixture that writes a fresh ten-byte file and a WorkingCopy naming it; results are compared with
 * the file read back independently. The rules tested are that no handle stays open between
 * operations, that a write never changes the length, and that a range outside the file is an error
 * which changes nothing. Missing files, folders and read-only files must be refused with a message
 * that names the path.
 */
#include "storage/working_copy.h"

#include "temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

#include <limits>

namespace {

// Each byte is the digit of its own offset, so a result shows where it was read: offset 3 with
// length 4 gives "3456".
const QByteArray kContent("0123456789", 10);

// How many of this process's open descriptors point at the path (Linux: /proc/self/fd).
int openHandlesTo(const QString& path)
{
    // The entries in /proc/self/fd lead to resolved paths, so this one is resolved as well;
    // otherwise a temporary folder reached through a link would never match.
    const QString target = QFileInfo(path).canonicalFilePath();
    int count = 0;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : fds.entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot))
        if (QFileInfo(fds.filePath(fd)).symLinkTarget() == target)
            ++count;
    return count;
}

class WorkingCopyTest : public testing::Test
{
protected:
    // Members are built in the order they are declared: the folder, then the file written into it,
    // then the copy that takes its path. Changing the order would use one before it exists.
    sbtest::TempFolder folder;
    const QString path = folder.write(QStringLiteral("unnamed_25.bin.unzlib"), kContent);
    const sb::WorkingCopy copy{path};
};

TEST_F(WorkingCopyTest, NamesItselfAfterTheDataFile)
{
    EXPECT_EQ(sb::WorkingCopy::of(QStringLiteral("/games/unnamed_25.bin")).path(),
              QStringLiteral("/games/unnamed_25.bin.unzlib"));
}

TEST_F(WorkingCopyTest, ReadsRangesInsideTheFile)
{
    EXPECT_EQ(*copy.readAll(), kContent);
    EXPECT_EQ(*copy.read(0, 10), kContent);
    EXPECT_EQ(*copy.read(3, 4), QByteArray("3456"));
    EXPECT_EQ(*copy.read(9, 1), QByteArray("9"));
    // An empty range may start right at the end, at offset 10 of 10 bytes; offset 12 is refused
    // even with length 0.
    EXPECT_EQ(*copy.read(10, 0), QByteArray());
}

TEST_F(WorkingCopyTest, OpensTheFileForEachOperationAndClosesIt)
{
    ASSERT_TRUE(copy.write(2, "ab").ok());
    EXPECT_EQ(openHandlesTo(path), 0);
    ASSERT_TRUE(copy.read(0, 4).ok());
    EXPECT_EQ(openHandlesTo(path), 0);
    ASSERT_TRUE(copy.readAll().ok());
    EXPECT_EQ(openHandlesTo(path), 0);

    // A file replaced between two operations (as a fresh unpack does) is the one read next.
    const QString fresh = folder.write(QStringLiteral("fresh"), QByteArray("ABCDEFGHIJ"));
    // QFile::rename does not overwrite, so the old file has to go first.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::rename(fresh, path));
    EXPECT_EQ(*copy.read(0, 3), QByteArray("ABC"));
}

TEST_F(WorkingCopyTest, WritesInPlaceWithoutChangingTheLength)
{
    ASSERT_TRUE(copy.write(8, "xy").ok());
    ASSERT_TRUE(copy.write(0, "A").ok());
    ASSERT_TRUE(copy.write(10, "").ok());
    // Still ten bytes: "xy" took the place of "89", "A" that of "0", and the empty write at the
    // end added nothing.
    EXPECT_EQ(sbtest::readFile(path), QByteArray("A1234567xy"));
}

// Many short ranges go in one read or write of the stretch they lie in: each range still gets its
// own bytes, a later change over an earlier one wins, and the bytes between them stay.
TEST(WorkingCopyStretch, ManyRangesAreReadAndWrittenAsEachAlone)
{
    sbtest::TempFolder folder;
    QByteArray content(4000, '\0');
    // Gives values from 1 to 250 that repeat only after 250 bytes (1, 38, 75 and so on), so bytes
    // taken from slightly beside a range do not match by chance.
    for (qsizetype i = 0; i < content.size(); ++i)
        content[i] = char(1 + (i * 37) % 250);
    const sb::WorkingCopy copy{folder.write(QStringLiteral("unnamed_25.bin.unzlib"), content)};
    sb::ByteChanges changes;
    QByteArray expected = content;
    // Forty ranges of one to three bytes, 90 apart: k = 0 puts one "a" at 100, k = 1 puts "bb" at
    // 190, and the last puts one "n" at 3610. The stretches between them must keep their bytes.
    for (int k = 0; k < 40; ++k) {
        const qint64 offset = 100 + 90 * k;
        changes.append({offset, QByteArray(k % 3 + 1, char('a' + k % 26))});
        expected.replace(offset, k % 3 + 1, changes.back().bytes);
    }
    // Covers the single "a" of the first change and the byte after it. As the later entry it wins,
    // so bytes 100 and 101 end as "ZZ".
    changes.append({100, QByteArray("ZZ")});
    expected.replace(100, 2, "ZZ");

    // Only the offset and length of each change count here; the bytes that come back are the
    // file's own, not those the change would write.
    const auto found = copy.read(changes);
    ASSERT_TRUE(found.ok());
    ASSERT_EQ(found->size(), changes.size());
    for (qsizetype k = 0; k < changes.size(); ++k) {
        EXPECT_EQ((*found)[k].offset, changes[k].offset);
        EXPECT_EQ((*found)[k].bytes, *copy.read(changes[k].offset, changes[k].bytes.size()));
    }
    ASSERT_TRUE(copy.write(changes).ok());
    EXPECT_EQ(sbtest::readFile(copy.path()), expected);

    // One range past the end among many: an error, and nothing written.
    changes.append({3999, QByteArray("xy")});
    // The added range covers bytes 3999 and 4000 of a 4000-byte file, so its first byte is the
    // last there is and its second lies past the end.
    EXPECT_FALSE(copy.read(changes).ok());
    EXPECT_FALSE(copy.write(changes).ok());
    EXPECT_EQ(sbtest::readFile(copy.path()), expected);
}

TEST_F(WorkingCopyTest, RangesOutsideTheFileAreErrorsAndChangeNothing)
{
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    struct Case
    {
        qint64 offset;
        qint64 length;
        const char* inMessage; // besides the path
    };
    // Messages name the last byte inclusively, so offset 9 with length 2 reads "bytes 9 to 10". In
    // both cases with kMax, offset plus length is more than a qint64 holds, so a check that added
    // them first would overflow.
    const Case cases[] = {
        {9, 2, "10 bytes long; bytes 9 to 10"},
        {10, 1, "10 bytes long; bytes 10 to 10"},
        {12, 0, "10 bytes long; offset 12"},
        {kMax, 1, "10 bytes long"},
        {5, kMax, "10 bytes long; bytes 5 to"},
        {-1, 1, "offset -1"},
        {0, -1, "-1 bytes"},
    };
    for (const auto& c : cases) {
        const auto read = copy.read(c.offset, c.length);
        ASSERT_FALSE(read.ok()) << c.offset << "+" << c.length;
        EXPECT_TRUE(read.error().contains(QDir::toNativeSeparators(path))) << read.error().toStdString();
        EXPECT_TRUE(read.error().contains(QLatin1String(c.inMessage))) << read.error().toStdString();
        // Two lengths are tried as reads only. QByteArray turns -1 into an empty array, and
        // writing nothing at offset 0 succeeds; kMax bytes cannot be allocated.
        if (c.length >= 0 && c.length < 100) {
            const auto written = copy.write(c.offset, QByteArray(c.length, 'Z'));
            ASSERT_FALSE(written.ok()) << c.offset << "+" << c.length;
            EXPECT_TRUE(written.error().contains(QLatin1String(c.inMessage)))
                << written.error().toStdString();
        }
    }
    EXPECT_EQ(sbtest::readFile(path), kContent);
}

TEST_F(WorkingCopyTest, AMissingFileIsAnErrorAndStaysMissing)
{
    const sb::WorkingCopy missing{folder.file(QStringLiteral("unnamed_32.bin.unzlib"))};
    // The empty write is included because it too must fail: having nothing to write does not
    // excuse a missing file.
    const QString reasons[] = {
        missing.readAll().error(),
        missing.read(0, 1).error(),
        missing.write(0, "x").error(),
        missing.write(0, "").error(),
    };
    for (const QString& reason : reasons) {
        EXPECT_TRUE(reason.contains(QDir::toNativeSeparators(missing.path()))) << reason.toStdString();
        EXPECT_TRUE(reason.contains(QStringLiteral("does not exist"))) << reason.toStdString();
    }
    // Opening a file for writing can create it, so the failed writes must be shown to have made
    // none.
    EXPECT_FALSE(QFile::exists(missing.path()));
}

TEST_F(WorkingCopyTest, AFolderIsNoWorkingCopy)
{
    const sb::WorkingCopy dir{folder.path()};
    EXPECT_FALSE(dir.readAll().ok());
    // Even a range of no bytes is refused for a folder.
    EXPECT_FALSE(dir.read(0, 0).ok());
    const auto written = dir.write(0, "x");
    ASSERT_FALSE(written.ok());
    EXPECT_TRUE(written.error().contains(QDir::toNativeSeparators(folder.path())))
        << written.error().toStdString();
}

#ifndef Q_OS_WIN
// Root writes through permission bits, so as root the write is tried as "nobody" instead.
class EffectiveUser
{
public:
    // Only the effective user changes, which lets the destructor switch back. If the system
    // refuses, m_changed stays false and there is nothing to undo.
    explicit EffectiveUser(uid_t uid) : m_before(geteuid()) { m_changed = seteuid(uid) == 0; }
    ~EffectiveUser()
    {
        if (m_changed) {
            // Were the switch back to fail, the rest of the run, with the removal of temporary
            // folders, would go on as the other user.
            EXPECT_EQ(seteuid(m_before), 0);
        }
    }
    bool changed() const { return m_changed; }

private:
    uid_t m_before;
    bool m_changed = false;
};
#endif

TEST_F(WorkingCopyTest, AReadOnlyFileRefusesTheWriteAndStaysUnchanged)
{
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    sb::Result<void> written;
#ifdef Q_OS_WIN
    // The read-only attribute holds for every user; Wine keeps it as permission bits, which root
    // writes through.
    if (QFile probe(path); probe.open(QIODevice::ReadWrite))
        GTEST_SKIP() << "this system writes a read-only file (Wine running as root)";
    written = copy.write(0, "xx");
#else
    if (geteuid() == 0) {
        // "nobody" must reach the file: the temporary folder is the owner's only.
        const auto reachable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                               QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        // Has to come before the switch, since the other user may not change the folder's
        // permissions. Others may now enter and read it, but still not write.
        ASSERT_TRUE(QFile::setPermissions(folder.path(), reachable));
        // Lasts until the end of this branch, also when the test leaves early, so the checks after
        // it run as the original user again.
        EffectiveUser nobody(65534);
        if (!nobody.changed())
            GTEST_SKIP() << "running as root and cannot act as another user";
        // Reading first proves that this user reaches the file, so that the failed write is due to
        // the file's own permissions and not to the folder's.
        const auto read = copy.read(0, 2);
        ASSERT_TRUE(read.ok()) << read.error().toStdString();
        ASSERT_EQ(*read, QByteArray("01"));
        written = copy.write(0, "xx");
    } else {
        written = copy.write(0, "xx");
    }
#endif
    ASSERT_FALSE(written.ok());
    EXPECT_TRUE(written.error().contains(QDir::toNativeSeparators(path))) << written.error().toStdString();
    EXPECT_TRUE(written.error().contains(QStringLiteral("cannot be opened")))
        << written.error().toStdString();
    EXPECT_EQ(sbtest::readFile(path), kContent);
}

} // namespace

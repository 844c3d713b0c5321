/*
 * Checks how a new version of a data file is put in place: the packed bytes are verified against
 * the working copy, the old file is kept as a .bak, and the new one then replaces it. The tests
 * run real installs in temporary folders and compare the bytes of the data file and its backup,
 * and in several cases the list of files left in the folder. Failures are provoked with a
 * read-only file and with disks too small for one of the steps, and the data file must come
 * through them unchanged. One further test, for root on Linux, checks that owner, group and mode
 * are carried over.
 */
#include "format/team_layout.h"
#include "small_disk.h"
#include "storage/file_installer.h"
#include "temp_folder.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>

#include <grp.h>
#include <pwd.h>
#endif

using namespace sbtest;
using sb::FileInstaller;

namespace {

// The three contents differ in text and in length (10500, 8100 and 10200 bytes), so the bytes
// alone tell which version a file holds.
const QByteArray kShipped = QByteArray("the data file as the game ships it ").repeated(300);
const QByteArray kSaved = QByteArray("the data file after a save ").repeated(300);
const QByteArray kSavedAgain = QByteArray("the data file after a second save ").repeated(300);

// The stream zlib writes, without the size prefix qCompress puts before it.
QByteArray zlibStream(const QByteArray& bytes)
{
    // The prefix is four bytes long and holds the unpacked size.
    return qCompress(bytes).mid(4);
}

QStringList entries(const QString& folder)
{
    // Hidden and system files are listed too, so that a temporary file left behind shows whatever
    // its name; sorting by name gives the comparisons a fixed order.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

TEST(FileInstallerVerify, AcceptsOnlyAStreamThatUnpacksToExactlyTheWorkingCopy)
{
    const QByteArray good = zlibStream(kSaved);
    struct Case
    {
        const char* what;
        QByteArray packed;
        bool ok;
    };
    // A stream without its last byte has lost only part of the closing checksum, so unpacking the
    // content alone would not reveal it. The case with a byte more is a sound stream that begins
    // with the whole working copy, so comparing only up to the working copy's length would let it
    // pass.
    const Case cases[] = {
        {"the packed working copy", good, true},
        {"cut short", good.left(good.size() / 2), false},
        {"last byte missing", good.chopped(1), false},
        {"empty", QByteArray(), false},
        {"another content", zlibStream(kShipped), false},
        {"the working copy with a byte more", zlibStream(kSaved + 'x'), false},
        {"not zlib at all", kSaved, false},
    };
    for (const Case& c : cases) {
        const auto verified =
            FileInstaller::verifyPacked(c.packed, kSaved, QStringLiteral("x.bin.unzlib.zlib"));
        EXPECT_EQ(verified.ok(), c.ok) << c.what;
        if (!verified) {
            EXPECT_TRUE(verified.error().contains(QStringLiteral("x.bin.unzlib.zlib"))) << c.what;
        }
    }
}

TEST(FileInstaller, KeepsTheOriginalAsTheBackupAcrossRunsAndLeavesNoStrayFile)
{
    TempFolder folder;
    const QString data = folder.write(QStringLiteral("unnamed_25.bin"), zlibStream(kShipped));
    // The backup must come from the first run alone. Were it renewed each time, the second run
    // would put kSaved into it and the shipped file would be lost.
    for (const QByteArray& next : {kSaved, kSavedAgain, kSaved}) {
        FileInstaller installer; // one per run, as the command line has it
        const auto installed = installer.install(data, sb::FileKind::Unknown, zlibStream(next));
        ASSERT_TRUE(installed.ok()) << installed.error().toStdString();
        // A successful install returns a note, which is empty when no unsound backup had to be
        // replaced.
        EXPECT_TRUE(installed->isEmpty()) << installed->toStdString();
        EXPECT_EQ(readFile(data), zlibStream(next));
        EXPECT_EQ(folder.read(QStringLiteral("unnamed_25.bin.bak")), zlibStream(kShipped));
    }
    EXPECT_EQ(entries(folder.path()),
              (QStringList{QStringLiteral("unnamed_25.bin"), QStringLiteral("unnamed_25.bin.bak")}));
}

TEST(FileInstaller, ReplacesABackupThatIsNoSoundPackedFileOfItsKindWithANote)
{
    const QByteArray team(sb::team::layout::kTeamTableEnd, 't');
    // The kind takes part in the judgement: kShipped packs to a sound stream, and the test above
    // keeps it as a backup of Unknown kind, but its 10500 bytes are refused for a team file. A
    // null note marks the backups that must be kept.
    const struct
    {
        const char* what;
        sb::FileKind kind;
        QByteArray backup;
        const char* note;
    } cases[] = {
        {"empty", sb::FileKind::Unknown, QByteArray(), "was empty"},
        {"cut short", sb::FileKind::Unknown, zlibStream(kShipped).chopped(9), "no sound packed file"},
        {"not packed", sb::FileKind::Unknown, kShipped, "no sound packed file"},
        {"of another kind's size", sb::FileKind::Team, zlibStream(kShipped), "no sound packed file"},
        {"a player file's size", sb::FileKind::Team,
         zlibStream(QByteArray(sb::minimumWorkingCopySize(sb::FileKind::Player), 'p')),
         "no sound packed file"},
        {"sound", sb::FileKind::Team, zlibStream(team), nullptr},
        // Nothing says where a team file ends: one longer than its team table is as sound.
        {"sound, with a tail", sb::FileKind::Team, zlibStream(team + QByteArray(300 * 1024, 'x')), nullptr},
        {"sound, zero padding after the stream", sb::FileKind::Team, zlibStream(team) + QByteArray(512, '\0'),
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        // One byte longer than the version installed below, so that a renewed backup can be seen
        // to hold the old file and not the new one.
        const QString data = folder.write(QStringLiteral("unnamed_32.bin"), zlibStream(team + 'x'));
        folder.write(QStringLiteral("unnamed_32.bin.bak"), c.backup);
        FileInstaller installer;
        const auto installed = installer.install(data, c.kind, zlibStream(team));
        ASSERT_TRUE(installed.ok()) << installed.error().toStdString();
        EXPECT_EQ(readFile(data), zlibStream(team));
        if (c.note) {
            EXPECT_TRUE(installed->contains(QString::fromLatin1(c.note))) << installed->toStdString();
            EXPECT_TRUE(installed->contains(QStringLiteral("unnamed_32.bin.bak")))
                << installed->toStdString();
            EXPECT_EQ(folder.read(QStringLiteral("unnamed_32.bin.bak")), zlibStream(team + 'x'));
        } else {
            EXPECT_TRUE(installed->isEmpty());
            // A kept backup stays byte for byte as it was, with any padding after its stream.
            EXPECT_EQ(folder.read(QStringLiteral("unnamed_32.bin.bak")), c.backup);
        }
    }
}

TEST(FileInstaller, ReportsItsStepsInOrder)
{
    TempFolder folder;
    const QString data = folder.write(QStringLiteral("d.bin"), zlibStream(kShipped));
    FileInstaller installer;
    QList<FileInstaller::Step> steps;
    // The observer stays set on the installer, so both installs below report into the same list.
    installer.setStepObserver([&](FileInstaller::Step step) { steps << step; });
    // The bytes go in unpacked: install puts down what it is given, and checking the packing is
    // left to verifyPacked.
    ASSERT_TRUE(installer.install(data, sb::FileKind::Unknown, kSaved).ok());
    ASSERT_TRUE(installer.install(data, sb::FileKind::Unknown, kSavedAgain).ok());
    using Step = FileInstaller::Step;
    // The first install reports three steps. The second finds a backup already there and reports
    // only two.
    EXPECT_EQ(steps, (QList<Step>{Step::BackupWritten, Step::NewVersionWritten, Step::Replaced,
                                  Step::NewVersionWritten, Step::Replaced}));
}

TEST(FileInstaller, RefusesAReadOnlyDataFileAndLeavesItAsItWas)
{
    TempFolder folder;
    const QString data = folder.write(QStringLiteral("d.bin"), kShipped);
    QFile::setPermissions(data, QFileDevice::ReadOwner | QFileDevice::ReadUser);
    FileInstaller installer;
    const auto installed = installer.install(data, sb::FileKind::Unknown, kSaved);
    ASSERT_FALSE(installed.ok());
    EXPECT_TRUE(installed.error().contains(QStringLiteral("is read-only")))
        << installed.error().toStdString();
    EXPECT_EQ(readFile(data), kShipped);
    // The refusal comes without a trace: neither a backup nor a temporary file is in the folder.
    EXPECT_EQ(entries(folder.path()).join(u' '), QStringLiteral("d.bin"));
}

TEST(FileInstaller, AFullDiskLeavesTheDataFileAsItWasAndSaysSo)
{
    // The two cases fail at different steps. A 20 KiB data file and its 20 KiB backup leave at
    // most 24 KiB, too little for the 60 KiB replacement. A 40 KiB data file also leaves at most
    // 24 KiB, so its backup already fails, though the 4 KiB replacement would have fitted.
    struct Case
    {
        const char* what;
        QByteArray before;
        QByteArray after;
        const char* failedStep;
        QStringList left; // the data file, and its backup where that was written
    };
    // Sizes against a 64 KiB disk holding the data file first.
    const Case cases[] = {
        {"the replacement does not fit",
         QByteArray(20 * 1024, 'a'),
         QByteArray(60 * 1024, 'b'),
         "replaced",
         {QStringLiteral("d.bin"), QStringLiteral("d.bin.bak")}},
        {"the backup does not fit",
         QByteArray(40 * 1024, 'a'),
         QByteArray(4 * 1024, 'b'),
         "backup",
         {QStringLiteral("d.bin")}},
    };
    for (const Case& c : cases) {
        // Each case gets a disk of its own, since files left by the one before would change the
        // sums.
        SmallDisk disk(64);
        if (!disk.mounted())
            GTEST_SKIP() << "no small file system can be mounted here";
        const QString data = disk.file(QStringLiteral("d.bin"));
        writeFile(data, c.before);
        FileInstaller installer;
        const auto installed = installer.install(data, sb::FileKind::Unknown, c.after);
        ASSERT_FALSE(installed.ok()) << c.what;
        EXPECT_TRUE(installed.error().contains(QStringLiteral("No space left on device")))
            << c.what << ": " << installed.error().toStdString();
        EXPECT_TRUE(installed.error().contains(QString::fromLatin1(c.failedStep))) << c.what;
        EXPECT_TRUE(installed.error().contains(QDir::toNativeSeparators(data))) << c.what;
        EXPECT_EQ(readFile(data), c.before) << c.what;
        // A partly written file left under a temporary name would show here, and would go on
        // taking up the full disk.
        EXPECT_EQ(entries(disk.path()).join(u' '), c.left.join(u' ')) << c.what;
        if (c.left.size() > 1) {
            // The backup was finished before the replacement failed, so it is kept and must be
            // whole.
            EXPECT_EQ(readFile(data + QStringLiteral(".bak")), c.before) << c.what;
        }
    }
}

TEST(FileInstaller, KeepsTheOwnerGroupAndModeOfTheFilesItReplaces)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "a file's owner, group and mode are Linux's";
#else
    const passwd* nobody = ::getpwnam("nobody");
    const group* nogroup = ::getgrnam("nogroup");
    // Either lookup gives a null pointer where the system does not know the name, and only root
    // may give a file away, so all three are checked before the pointers are used.
    if (::geteuid() != 0 || !nobody || !nogroup)
        GTEST_SKIP() << "giving a file to another user needs root and the user nobody";
    TempFolder folder;
    const QString data = folder.write(QStringLiteral("d.bin"), kShipped);
    // An empty backup is one that install replaces, so this single run writes both files anew and
    // tests the owner and mode of each.
    const QString backup = folder.write(QStringLiteral("d.bin.bak"), QByteArray());
    for (const QString& path : {data, backup}) {
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), nobody->pw_uid, nogroup->gr_gid), 0);
        // Under the common umask of 022 a new file gets 0644, so finding 0640 afterwards shows
        // that the mode was carried over.
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    }
    FileInstaller installer;
    ASSERT_TRUE(installer.install(data, sb::FileKind::Unknown, kSaved).ok());
    for (const QString& path : {data, backup}) {
        struct stat status;
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
        EXPECT_EQ(status.st_uid, nobody->pw_uid) << path.toStdString();
        EXPECT_EQ(status.st_gid, nogroup->gr_gid) << path.toStdString();
        // The mask drops the file type, which st_mode holds above the permission bits.
        EXPECT_EQ(status.st_mode & 07777, 0640u) << path.toStdString();
    }
#endif
}

} // namespace

/*
 * Checks what replacing a file does when symbolic links stand at the names involved. With
 * AtLink::Replace the link gives way to a plain file and its target is left alone; with
 * AtLink::WriteThrough the target gets the new bytes and the link stays. Each test keeps the link
 * and its target in two separate temporary folders, so a write that lands on the wrong side can be
 * seen.
 */
#include "storage/file_replacement.h"
#include "temp_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace sbtest;

namespace {

const QByteArray kOutside("a file of the user's, outside the game folder");

mode_t modeOf(const QString& path)
{
    struct stat status;
    // stat follows links, so for a link this is the mode of the file it leads to.
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    return status.st_mode & 07777;
}

// Links planted at the names a replace writes: a link at the name itself is replaced or written
// through as asked, and links at the temporary names are never opened. What the links lead to
// keeps its bytes and its mode; the owner and mode go to the file just written only.
TEST(FileReplacement, PlantedLinksAreNeverWrittenThrough)
{
    SB_NEEDS_LINKS();
    const struct
    {
        const char* what;
        bool linkAtName;
        bool linksAtTemporaries;
        sb::AtLink atLink;
    } cases[] = {
        {"a link at a backup's name", true, false, sb::AtLink::Replace},
        {"links at the temporary names", false, true, sb::AtLink::Replace},
        {"both", true, true, sb::AtLink::Replace},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder game;
        TempFolder elsewhere;
        const QString outside = elsewhere.write(QStringLiteral("own.txt"), kOutside);
        ASSERT_EQ(::chmod(QFile::encodeName(outside).constData(), 0600), 0);
        const QString data = game.write(QStringLiteral("d.bin"), "data");
        // The modes differ on purpose: the new backup must take 0644 from the data file, while
        // 0600 on the outside file shows that no mode was set through a link.
        ASSERT_EQ(::chmod(QFile::encodeName(data).constData(), 0644), 0);
        const QString name = game.file(QStringLiteral("d.bin.bak"));
        if (c.linkAtName) {
            ASSERT_TRUE(sbtest::plantLink(outside, name));
        }
        // Plants six links, numbers 0 to 2 for each of two prefixes. The second prefix covers
        // temporary files made beside the link's target instead of beside the link.
        if (c.linksAtTemporaries)
            for (const QString& prefix : {name, outside})
                for (int n = 0; n < 3; ++n)
                    sbtest::plantLink(outside, QStringLiteral("%1.squadbench-%2-%3.part")
                                                   .arg(prefix)
                                                   .arg(QCoreApplication::applicationPid())
                                                   .arg(n));

        ASSERT_TRUE(sb::replaceFile(name, "backup", sb::FileOwner::of(data), c.atLink).ok());
        EXPECT_EQ(readFile(outside), kOutside);
        EXPECT_EQ(modeOf(outside), 0600u);
        // Needed besides the content check, because readFile would give the same bytes through a
        // link that was still there.
        EXPECT_FALSE(QFileInfo(name).isSymLink());
        EXPECT_EQ(readFile(name), "backup");
        EXPECT_EQ(modeOf(name), 0644u);
    }
}

TEST(FileReplacement, ADataFileThatIsALinkIsWrittenThroughAndStaysALink)
{
    SB_NEEDS_LINKS();
    TempFolder game;
    TempFolder linked;
    const QString real = linked.write(QStringLiteral("unnamed_25.bin"), "old");
    const QString data = game.file(QStringLiteral("unnamed_25.bin"));
    ASSERT_TRUE(sbtest::plantLink(real, data));
    ASSERT_TRUE(sb::replaceFile(data, "new", sb::FileOwner::of(data), sb::AtLink::WriteThrough).ok());
    // Renaming a new file onto the link's own name would fail here: the link would be gone and the
    // real file would still say "old".
    EXPECT_TRUE(QFileInfo(data).isSymLink());
    EXPECT_EQ(readFile(real), "new");
    // Both folders are listed, as a temporary file could be left beside the link or beside its
    // target.
    EXPECT_EQ(QDir(game.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).join(u' '),
              QStringLiteral("unnamed_25.bin"));
    EXPECT_EQ(QDir(linked.path()).entryList(QDir::Files | QDir::Hidden).join(u' '),
              QStringLiteral("unnamed_25.bin"));
}

} // namespace

// The reasons the file-system and tool layers give are clauses, which the message helper makes one
// sentence of: no full stop at the end, no sentence inside, no capital at the start.
#include "documents/tool_bridge.h"
#include "documents/tool_run.h"
#include "stand_in_tool.h"
#include "storage/data_file_lock.h"
#include "storage/file_installer.h"
#include "temp_folder.h"
#include "unpack_wait.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QRegularExpression>
#include <QSignalSpy>

#include <functional>
#include <optional>

namespace {

using sbtest::TempFolder;

// ASSERT_FALSE leaves this function alone, not the calling test, so checkEach goes on to its next
// case after a failure here.
void expectClause(const QString& reason)
{
    // Must come first: front() below may not be called on an empty string.
    ASSERT_FALSE(reason.isEmpty());
    EXPECT_EQ(reason, reason.trimmed());
    EXPECT_FALSE(reason.endsWith(u'.')) << "a full stop at its end";
    // A path at the start keeps its own case ("C:\game\unnamed_25.bin is read-only").
    const QString firstWord = reason.section(u' ', 0, 0);
    // A first word with a slash or backslash is taken for a path. One with spaces in it still
    // passes: of "C:\My Games\a.bin is read-only" the first word is "C:\My", which holds a
    // backslash, so its capital is allowed.
    if (!firstWord.contains(u'/') && !firstWord.contains(u'\\')) {
        EXPECT_FALSE(reason.front().isUpper()) << "a capital at its start";
    }
    // Looks for a full stop, then white space, then a capital: "it failed. Try again" matches,
    // while the dot in "unnamed_25.bin is read-only" does not, as no space follows it.
    static const QRegularExpression sentenceInside(QStringLiteral(R"(\.\s+\p{Lu})"));
    EXPECT_FALSE(sentenceInside.match(reason).hasMatch()) << "a sentence inside";
}

struct Case
{
    const char* name;
    // The reason the case fails with, or none where this system cannot make it fail so (a
    // read-only folder is writable for root).
    std::function<std::optional<QString>(const TempFolder& folder)> reason;
};

// A result that is unexpectedly ok is recorded as a failure here and given back as no reason, so
// error() is not called on a success and checkEach skips the clause checks.
template <class T> std::optional<QString> errorOf(const sb::Result<T>& result)
{
    EXPECT_FALSE(result.ok());
    return result.ok() ? std::nullopt : std::optional(result.error());
}

void checkEach(const QList<Case>& cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so that a lock, a blocking folder or changed permissions
        // left by one case cannot decide the next.
        const TempFolder folder;
        const std::optional<QString> reason = c.reason(folder);
        if (!reason)
            continue;
        expectClause(*reason);
    }
}

QString dataFileIn(const TempFolder& folder)
{
    return folder.write(QStringLiteral("unnamed_25.bin"), "packed");
}

TEST(ReasonShape, TheLocksReasonsAreClauses)
{
    checkEach({
        {"the lock is a folder",
         [](const TempFolder& folder) {
             const QString data = dataFileIn(folder);
             // mkpath puts a folder where the lock file would have to be created.
             QDir().mkpath(sb::DataFileLock::lockPathFor(data));
             return errorOf(sb::DataFileLock(data).acquire());
         }},
        {"another holds it",
         [](const TempFolder& folder) {
             const QString data = dataFileIn(folder);
             // Lives until the lambda returns, so the lock is still held while acquire() tries for
             // it.
             QLockFile other(sb::DataFileLock::lockPathFor(data));
             EXPECT_TRUE(other.tryLock(0));
             return errorOf(sb::DataFileLock(data).acquire());
         }},
        {"the lock cannot be read",
         [](const TempFolder& folder) {
             const QString data = dataFileIn(folder);
             sbtest::writeFile(sb::DataFileLock::lockPathFor(data), "not a lock's details");
             return errorOf(sb::DataFileLock(data).acquire());
         }},
        {"no folder to write it in",
         [](const TempFolder& folder) {
             return errorOf(sb::DataFileLock(folder.file(QStringLiteral("gone/unnamed_25.bin"))).acquire());
         }},
        {"a read-only folder",
         [](const TempFolder& folder) -> std::optional<QString> {
             const QString data = dataFileIn(folder);
             // Without the write permission no new file, and so no lock file, can be created in
             // the folder.
             QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
             sb::DataFileLock lock(data);
             auto locked = lock.acquire();
             // Given back before either return, as the folder's files could not be deleted without
             // it.
             QFile::setPermissions(folder.path(),
                                   QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
             // errorOf would count a lock that was taken as a failure; here it is a permitted
             // outcome, and the case is skipped.
             if (locked)
                 return std::nullopt;
             return locked.error();
         }},
    });
}

TEST(ReasonShape, TheInstallersReasonsAreClauses)
{
    sb::FileInstaller installer;
    checkEach({
        {"the data file is a folder",
         [&](const TempFolder& folder) {
             const QString data = folder.file(QStringLiteral("unnamed_25.bin"));
             QDir().mkpath(data);
             return errorOf(installer.install(data, sb::FileKind::Player, "new"));
         }},
        {"the data file is read-only",
         [&](const TempFolder& folder) {
             const QString data = dataFileIn(folder);
             QFile::setPermissions(data, QFileDevice::ReadOwner);
             return errorOf(installer.install(data, sb::FileKind::Player, "new"));
         }},
        {"the backup cannot be written",
         [&](const TempFolder& folder) {
             const QString data = dataFileIn(folder);
             // The backup's own path becomes a folder, and the child inside keeps it from being
             // removed or replaced as an empty one.
             QDir().mkpath(sb::FileInstaller::backupPathFor(data) + QStringLiteral("/inside"));
             return errorOf(installer.install(data, sb::FileKind::Player, "new"));
         }},
        {"no folder to write it in",
         [&](const TempFolder& folder) {
             return errorOf(installer.install(folder.file(QStringLiteral("gone/unnamed_25.bin")),
                                              sb::FileKind::Player, "new"));
         }},
        {"the packed file does not match",
         [](const TempFolder& folder) {
             return errorOf(sb::FileInstaller::verifyPacked("not packed", "expected",
                                                            folder.file(QStringLiteral("x.bin"))));
         }},
    });
}

// The reason a run of the tool ends with.
std::optional<QString> runEnd(const QString& tool, const TempFolder& folder)
{
    dataFileIn(folder);
    sb::ToolRun run(tool, {QStringLiteral("unnamed_25.bin"), QStringLiteral("-d")}, folder.path(),
                    QStringLiteral("unpack unnamed_25.bin"));
    // Set up before start(), since a run that cannot start may report its end before start()
    // returns. wait() sees just the signals that come after it is called, hence the check for one
    // already noted.
    QSignalSpy finished(&run, &sb::ToolRun::finished);
    run.start(true);
    if (finished.isEmpty()) {
        EXPECT_TRUE(finished.wait(15000));
    }
    // With no end in time this gives an empty string rather than no value: checkEach would skip a
    // missing reason, but an empty one fails in expectClause.
    return finished.isEmpty() ? QString() : finished.first().at(0).toString();
}

TEST(ReasonShape, TheToolRunsReasonsAreClauses)
{
    const sbtest::StandInTool tool;
    // Makes a case that sets its fault when it runs, not when the list is built. All cases share
    // one tool, so setting the faults early would leave the last one in force for every run.
    const auto failing = [&](const char* fault) {
        return [&tool, fault](const TempFolder& folder) {
            tool.setFault(QString::fromUtf8(fault));
            return runEnd(tool.path(), folder);
        };
    };
    checkEach({
        {"no tool",
         [](const TempFolder& folder) {
             return runEnd(folder.file(QStringLiteral("nowhere/zlib2.dll")), folder);
         }},
        {"not a program",
         [](const TempFolder& folder) {
             return runEnd(folder.write(QStringLiteral("zlib2.dll"), "not a program"), folder);
         }},
        {"a failure it explains", failing("on unpack\nsay Bad data.\nexit 3")},
        {"a failure it does not explain", failing("on unpack\nexit 3")},
        {"a crash", failing("on unpack\ncrash")},
        {"the bridge's unpack",
         [&](const TempFolder& folder) {
             // What the tool says has a capital and a full stop, so passing it on unchanged as the
             // reason would fail expectClause.
             tool.setFault(QStringLiteral("on unpack\nsay Bad data.\nexit 3"));
             sb::ToolBridge bridge(tool.path());
             // An ok from unpack() does not mean that the unpacking worked: the tool's failure
             // arrives later, through waitForUnpack.
             EXPECT_TRUE(bridge.unpack(dataFileIn(folder)).ok());
             return errorOf(sbtest::waitForUnpack(bridge));
         }},
    });
}

} // namespace

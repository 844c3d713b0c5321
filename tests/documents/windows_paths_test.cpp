// What a Windows user's folders and programs do to a save: a game folder with spaces and
// non-ASCII names given with a drive letter and backslashes, the compressor tool started by its
// full path there although its name ends in .dll, a sheet with CRLF line ends, the backup and the
// lock, and a data file another program holds open. The same cases run on Linux where they apply.
#include "documents/tool_bridge.h"
#include "sheets/csv_table.h"
#include "storage/packed_file.h"
#include "temp_folder.h"
#include "tools/sample-data/sample_data.h"
#include "unpack_wait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace sbtest;

namespace {

// A path as a Windows user types it: absolute, with its drive letter and backslashes there.
QString typed(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

struct CliRun
{
    int exitCode = -1;
    QString err;
    QString out;
};

CliRun cli(const QStringList& arguments)
{
    QProcess process;
    process.start(QDir(binDir()).filePath(QStringLiteral("squadbench-cli")), arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError()),
            QString::fromUtf8(process.readAllStandardOutput())};
}

class WindowsPaths : public ::testing::Test
{
protected:
    TempFolder temp;
    QString game = temp.file(QStringLiteral("\u0141ukasz Games/Save 1")); // Łukasz Games\Save 1
    QString players = QDir(game).filePath(QStringLiteral("unnamed_25.bin"));

    void SetUp() override { ASSERT_TRUE(sb::sample::writeGameFolder(game, false)); }
};

TEST_F(WindowsPaths, ExportImportAndDiffInAFolderWithSpacesAndNonAsciiNames)
{
#ifdef Q_OS_WIN
    ASSERT_TRUE(typed(game).contains(QStringLiteral(":\\"))) << typed(game).toStdString();
#endif
    const QByteArray before = readFile(players);
    const QString sheet = typed(QDir(game).filePath(QStringLiteral("my players.csv")));
    const CliRun exported = cli({"export", "players", typed(game), "-o", sheet});
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();

    // One age changed, the sheet saved with CRLF line ends as a Windows spreadsheet writes it,
    // and again with LF alone: both read the same.
    auto table = *sb::csv::readTable(readFile(sheet));
    table.rows[3][table.header.indexOf(QStringLiteral("Age"))] = QStringLiteral("33");
    QByteArray lf = sb::csv::writeTable(table.header, table.rows);
    lf.replace("\r\n", "\n");
    QByteArray crlf = lf;
    crlf.replace("\n", "\r\n");
    writeFile(sheet, lf);
    const CliRun dryLf = cli({"import", "players", typed(game), sheet, "--dry-run"});
    writeFile(sheet, crlf);
    const CliRun dryCrlf = cli({"import", "players", typed(game), sheet, "--dry-run"});
    EXPECT_EQ(dryLf.exitCode, 0) << dryLf.err.toStdString();
    EXPECT_EQ(dryCrlf.out, dryLf.out);
    EXPECT_TRUE(dryCrlf.out.contains(QStringLiteral("Age"))) << dryCrlf.out.toStdString();
    EXPECT_EQ(readFile(players), before);

    const CliRun imported = cli({"import", "players", typed(game), sheet});
    ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    EXPECT_EQ(readFile(players + QStringLiteral(".bak")), before);
    EXPECT_FALSE(QFile::exists(players + QStringLiteral(".lock")));
    const CliRun diff = cli({"diff", typed(players + QStringLiteral(".bak")), typed(players)});
    EXPECT_EQ(diff.exitCode, 1) << diff.err.toStdString();
    EXPECT_TRUE(diff.out.startsWith(QStringLiteral("player 3 "))) << diff.out.toStdString();
}

// The editor's save: the tool, copied to a folder like the game's, started by its full path.
class HeldSave : public WindowsPaths
{
protected:
    QString tool = temp.file(QStringLiteral("\u0141ukasz Games/squad bench/zlib2.dll"));

    void SetUp() override
    {
        WindowsPaths::SetUp();
        ASSERT_TRUE(QDir().mkpath(QFileInfo(tool).path()));
        ASSERT_TRUE(QFile::copy(toolPath(), tool));
    }

    // The player file unpacked through the bridge and one byte of its working copy changed.
    QByteArray unpackAndEdit(sb::ToolBridge& bridge) const
    {
        bridge.setFileKind(sb::FileKind::Player);
        EXPECT_TRUE(bridge.unpack(typed(players)).ok());
        EXPECT_TRUE(waitForUnpack(bridge).ok());
        QByteArray edited = readFile(bridge.workingCopyPath());
        edited[1000] = 'E';
        writeFile(bridge.workingCopyPath(), edited);
        return edited;
    }
};

TEST_F(HeldSave, TheToolIsStartedByItsFullPathAndTheSaveKeepsTheBackup)
{
    sb::ToolBridge bridge(typed(tool));
    const QByteArray before = readFile(players);
    const QByteArray edited = unpackAndEdit(bridge);

    QSignalSpy finished(&bridge, &sb::ToolBridge::saveFinished);
    bridge.save();
    ASSERT_TRUE(finished.wait(30000));
    ASSERT_TRUE(finished.first().at(0).toBool()) << finished.first().at(1).toString().toStdString();
    EXPECT_EQ(readFile(players + QStringLiteral(".bak")), before);
    EXPECT_EQ(*sb::unpackStream(readFile(players), players), edited);
}

TEST_F(HeldSave, ADataFileAnotherProgramHoldsOpenIsNotReplacedAndTheEditsStay)
{
#ifndef Q_OS_WIN
    GTEST_SKIP() << "Linux replaces a file that another program holds open";
#else
    sb::ToolBridge bridge(typed(tool));
    const QByteArray before = readFile(players);
    const QByteArray edited = unpackAndEdit(bridge);

    QFile held(players); // as the game does while it runs
    ASSERT_TRUE(held.open(QIODevice::ReadOnly));
    QSignalSpy finished(&bridge, &sb::ToolBridge::saveFinished);
    bridge.save();
    ASSERT_TRUE(finished.wait(30000));
    const QString message = finished.first().at(1).toString();
    EXPECT_FALSE(finished.first().at(0).toBool());
    EXPECT_TRUE(message.contains(QStringLiteral("unnamed_25.bin"))) << message.toStdString();
    held.close();
    EXPECT_EQ(readFile(players), before) << "the data file was cut or replaced";
    EXPECT_EQ(readFile(bridge.workingCopyPath()), edited) << "the edits were lost";
    const QStringList left = QDir(game).entryList({QStringLiteral("*.tmp*")});
    EXPECT_TRUE(left.isEmpty()) << left.join(u' ').toStdString();
#endif
}

} // namespace

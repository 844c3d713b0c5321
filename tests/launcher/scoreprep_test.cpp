// Runs the built launcher in a folder holding a packed scoreboard.bin.

#include "temp_folder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <gtest/gtest.h>
#include <zlib.h>

#include <functional>

namespace {

using sbtest::TempFolder;

#ifdef Q_OS_WIN
const QString kLauncher = QStringLiteral("scoreprep.exe");
#else
const QString kLauncher = QStringLiteral("scoreprep");
#endif

QString launcherPath()
{
    return QDir(sbtest::binDir()).filePath(kLauncher);
}

QByteArray zlibPack(const QByteArray& data)
{
    // compressBound gives the largest size the packed data can take, so compress cannot run out of
    // room.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    QByteArray packed(static_cast<qsizetype>(size), Qt::Uninitialized);
    // size goes in as the room available and comes out as the length written, which the truncate
    // below relies on.
    EXPECT_EQ(compress(reinterpret_cast<Bytef*>(packed.data()), &size,
                       reinterpret_cast<const Bytef*>(data.constData()), static_cast<uLong>(data.size())),
              Z_OK);
    packed.truncate(static_cast<qsizetype>(size));
    return packed;
}

// The bytes repeat every 251, so they pack well. The first is 0, which cannot begin a zlib stream,
// so the same data unpacked also serves as the "not packed" file.
QByteArray scoreboardBytes()
{
    QByteArray data;
    for (int i = 0; i < 20000; ++i)
        data.append(static_cast<char>((i * 37) % 251));
    return data;
}

// No display unless a case asks for one, so a message box could never appear.
QProcessEnvironment headless(const QString& path)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Replaces the whole search path, so a case decides alone where the tool can be found.
    env.insert(QStringLiteral("PATH"), path);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return env;
}

// The defaults describe a run that failed, so a field left unset cannot pass for success.
struct LaunchResult
{
    bool finished = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int exitCode = -1;
    QByteArray err;
};

// The launcher copied into a folder of its own, without the tool beside it.
class LoneLauncher
{
public:
    LoneLauncher()
    {
        // EXPECT and not ASSERT, because a fatal assertion returns from the function and gtest
        // does not allow that in a constructor.
        EXPECT_TRUE(QFile::copy(launcherPath(), path()));
#ifdef Q_OS_WIN
        // A Windows program finds its DLLs beside it: all of them come along, but the tool.
        const QDir bin(sbtest::binDir());
        // The tool is a program although its name ends in .dll, so the pattern finds it too and it
        // has to be left out by name.
        for (const QString& dll : bin.entryList({QStringLiteral("*.dll")}, QDir::Files)) {
            if (dll != u"zlib2.dll") {
                EXPECT_TRUE(QFile::copy(bin.filePath(dll), m_folder.file(dll)));
            }
        }
        // Qt looks for its platform plugins in a "platforms" folder beside the program. The
        // offscreen one is what headless() asks for.
        QDir(m_folder.path()).mkdir(QStringLiteral("platforms"));
        EXPECT_TRUE(QFile::copy(bin.filePath(QStringLiteral("platforms/qoffscreen.dll")),
                                m_folder.file(QStringLiteral("platforms/qoffscreen.dll"))));
#endif
    }
    QString path() const
    {
        return m_folder.file(kLauncher);
    }
    QString folder() const
    {
        return m_folder.path();
    }

private:
    // Removed together with this object, so a LoneLauncher must live until the last run of its
    // launcher has ended.
    TempFolder m_folder;
};

// Runs the launcher to its end with the folder as its current one, which is where it looks for
// scoreboard.bin. The launcher's own location is separate, so a test can choose whether the tool
// lies beside it.
LaunchResult runLauncher(const QString& folder, const QProcessEnvironment& env,
                         const QString& launcher = launcherPath())
{
    // Destroying a QProcess kills a process still running, so a launcher that hangs does not
    // outlive the test.
    QProcess process;
    process.setProgram(launcher);
    process.setWorkingDirectory(folder);
    process.setProcessEnvironment(env);
    process.start();
    LaunchResult run;
    // The launcher ends with the tool, which unpacks a small file well within this.
    run.finished = process.waitForFinished(20000);
    // These mean something only if the run finished, so callers assert on finished first.
    run.status = process.exitStatus();
    run.exitCode = process.exitCode();
    run.err = process.readAllStandardError();
    return run;
}

TEST(Scoreprep, HasTheToolUnpackScoreboardInTheCurrentFolder)
{
    // Has no tool beside it, so the second case can succeed only through the search path, where
    // binDir is put in front.
    const LoneLauncher lone;
    const struct
    {
        const char* name;
        QString launcher;
        QString path;
    } cases[] = {
        // As installed: the tool beside the launcher, not on the search path.
        {"tool beside the launcher", launcherPath(), qEnvironmentVariable("PATH")},
        {"tool on the search path", lone.path(),
         sbtest::binDir() + QDir::listSeparator() + qEnvironmentVariable("PATH")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const QByteArray data = scoreboardBytes();
        folder.write("scoreboard.bin", zlibPack(data));

        const LaunchResult run = runLauncher(folder.path(), headless(c.path), c.launcher);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.status, QProcess::NormalExit);
        EXPECT_EQ(run.exitCode, 0);
        // A successful run is silent: even a warning on the error stream fails the test.
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();

        // The launcher has waited for the tool: the copy is there, whole.
        ASSERT_TRUE(QFile::exists(folder.file("scoreboard.bin.unzlib")));
        EXPECT_EQ(folder.read("scoreboard.bin.unzlib"), data);
    }
}

TEST(Scoreprep, ReportsAToolThatCannotBeStartedAndUnpacksNothing)
{
    // Each subfolder serves as the whole search path of one case: nothing in it, a tool that
    // cannot run, and a tool not marked executable.
    TempFolder tools;
    QDir(tools.path()).mkdir("empty");
    QDir(tools.path()).mkdir("broken");
    QDir(tools.path()).mkdir("plain");
    // Executable but not a program.
    QFile broken(tools.write("broken/zlib2.dll", "not a program\n"));
    // The mark gets the file past the program lookup, so the failure comes at the start itself and
    // gives "could not be started" instead of "could not be found".
    ASSERT_TRUE(broken.setPermissions(broken.permissions() | QFileDevice::ExeOwner));
    // Not executable at all, so the program lookup passes it by.
    tools.write("plain/zlib2.dll", QByteArray());

#ifndef Q_OS_WIN
    // Without the offscreen setting Qt would try the display. A Qt window program that cannot
    // connect to its display aborts, which would show below as a crash instead of the expected
    // message.
    QProcessEnvironment staleDisplay = headless(tools.file("empty"));
    staleDisplay.remove(QStringLiteral("QT_QPA_PLATFORM"));
    staleDisplay.insert(QStringLiteral("DISPLAY"), QStringLiteral(":9999"));
#endif

    const struct
    {
        const char* name;
        QProcessEnvironment env;
        const char* reason;
    } cases[] = {
        {"search path without the tool", headless(tools.file("empty")),
         "could not be found beside scoreprep"},
#ifndef Q_OS_WIN // Windows starts a program of any name, marked executable or not
        {"tool not executable", headless(tools.file("plain")), "could not be found beside scoreprep"},
#endif
        {"tool only in the current folder", headless(QStringLiteral(".")),
         "could not be found beside scoreprep"},
        {"tool not a program", headless(tools.file("broken")), "could not be started"},
#ifndef Q_OS_WIN // an X display is Linux's (under Wine it would be Wine's own)
        {"display set but unreachable", staleDisplay, "could not be found beside scoreprep"},
#endif
    };
    // The launcher beside the real tool would simply find it, so the failures need the lone one.
    const LoneLauncher lone;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        folder.write("scoreboard.bin", zlibPack(scoreboardBytes()));
        // A working tool lies in the current folder in every case, and the launcher must not run
        // it, even when the search path is ".". The file list at the end also shows that this copy
        // succeeded.
        QFile::copy(sbtest::toolPath(), folder.file("zlib2.dll"));

        const LaunchResult run = runLauncher(folder.path(), c.env, lone.path());
        ASSERT_TRUE(run.finished) << "the launcher is still running, perhaps showing a window";
        EXPECT_EQ(run.status, QProcess::NormalExit);
        EXPECT_NE(run.exitCode, 0);
        // Only the first line is checked, so further output from the system or Qt may follow it.
        const QString firstLine =
            QString::fromLocal8Bit(run.err).section(u'\n', 0, 0).trimmed(); // "\r\n" on Windows
        EXPECT_TRUE(firstLine.startsWith("scoreprep: The tool ")) << run.err.toStdString();
        EXPECT_TRUE(firstLine.contains("zlib2.dll")) << run.err.toStdString();
        EXPECT_TRUE(firstLine.contains(c.reason)) << run.err.toStdString();
        EXPECT_TRUE(firstLine.endsWith("scoreboard.bin was not unpacked.")) << run.err.toStdString();

        // Gives a tool that was started after all, and not waited for, time to leave its output
        // where the next check sees it.
        QThread::msleep(100);
        // Hidden files are listed too, so a temporary file left behind is also caught. entryList
        // sorts by name, which fixes the order expected here.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{"scoreboard.bin", "zlib2.dll"}));
    }
}

TEST(Scoreprep, SaysWhatWentWrongWithTheGameFileOrTheToolAndExitsNonZero)
{
    const struct
    {
        const char* name;
        // Sets up the folder for one case, as the cases differ in which files or folders they
        // need.
        std::function<void(TempFolder&)> prepare;
        const char* start;
        const char* reason;
    } cases[] = {
        {"no scoreboard.bin", [](TempFolder& f) { f.write("other.bin", zlibPack(scoreboardBytes())); },
         "scoreprep: There is no file scoreboard.bin in the folder scoreprep was started in", "game folder"},
        {"scoreboard.bin a folder", [](TempFolder& f) { QDir(f.path()).mkdir("scoreboard.bin"); },
         "scoreprep: There is no file scoreboard.bin", "game folder"},
        // The tool refuses it and says why; the launcher passes that on.
        {"scoreboard.bin not packed", [](TempFolder& f) { f.write("scoreboard.bin", scoreboardBytes()); },
         "scoreprep: The tool ", "failed with exit code 1: scoreboard.bin is not a zlib stream"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        c.prepare(folder);
        // Folders are included because one case makes scoreboard.bin a folder.
        const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        // Uses the installed launcher with its tool beside it, so what fails here is the game file
        // and not the search for the tool.
        const LaunchResult run = runLauncher(folder.path(), headless(qEnvironmentVariable("PATH")));
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.status, QProcess::NormalExit);
        EXPECT_EQ(run.exitCode, 1);
        const QString firstLine = QString::fromLocal8Bit(run.err).section(u'\n', 0, 0).trimmed();
        EXPECT_TRUE(firstLine.startsWith(c.start)) << run.err.toStdString();
        EXPECT_TRUE(firstLine.contains(c.reason)) << run.err.toStdString();
        EXPECT_TRUE(firstLine.endsWith("scoreboard.bin was not unpacked.")) << run.err.toStdString();
        // The same names as before means that not even a partial .unzlib file stays behind when
        // the tool gives up.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    }
}

} // namespace

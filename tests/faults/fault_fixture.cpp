/*
 * Sets up a running editor for fault tests and gives them ways to drive it and to compare files
 * byte by byte. An Editor writes the packed demo files into its folder, registers them as the
 * prompts' answers, and then shows the main window. Tests go on from there with load(), make an
 * edit through editThenSaving(), and click the returned button themselves. Snapshots taken before
 * and after are compared with bytesDiffering(). Independently of this, a listener registered
 * during static initialisation times each test and aborts the run when one overstays.
 */
#include "fault_fixture.h"

#include "documents/tool_bridge.h"
#include "tools/sample-data/sample_data.h"
#include "windows/team_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#ifndef Q_OS_WIN
#include <pwd.h>
#include <unistd.h>
#endif

namespace sbfault {

namespace {

// Watches each test from its start: one that outlives kStuckAfter ends the run with its name.
// It runs on a thread of its own, as the test's thread may be the one that is stuck.
class Watchdog : public ::testing::EmptyTestEventListener
{
public:
    Watchdog() : m_thread([this] { watch(); }) {}
    ~Watchdog() override
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        // Without this wake-up the watcher could sleep in an untimed wait and the join would never
        // return.
        m_changed.notify_one();
        m_thread.join();
    }

    void OnTestStart(const ::testing::TestInfo& test) override
    {
        {
            const std::lock_guard lock(m_mutex);
            m_test = std::string(test.test_suite_name()) + '.' + test.name();
            m_deadline = std::chrono::steady_clock::now() + kStuckAfter;
            m_armed = true;
            // Marks the deadline as replaced, so a watcher still waiting on an earlier one drops
            // it.
            ++m_generation;
        }
        m_changed.notify_one();
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        {
            const std::lock_guard lock(m_mutex);
            m_armed = false;
            ++m_generation;
        }
        m_changed.notify_one();
    }

private:
    // Holds the mutex except while waiting. Disarmed, it sleeps until notified; armed, it sleeps
    // until the deadline or a change, and each wake-up rereads the state from the top.
    void watch()
    {
        std::unique_lock lock(m_mutex);
        while (!m_stopping) {
            if (!m_armed) {
                m_changed.wait(lock);
                continue;
            }
            const quint64 generation = m_generation;
            // The predicate's value is returned: true means stopping or a newer generation, false
            // that the deadline passed with the same test running. If a test armed generation 1,
            // its end makes 2 and the next start 3, so a watcher that slept through both sees 3,
            // not 1, and takes up the new deadline.
            if (m_changed.wait_until(lock, m_deadline,
                                     [&] { return m_stopping || m_generation != generation; }))
                continue;
            std::fprintf(stderr, "%s is still running after %lld s: stopping the run as stuck\n",
                         m_test.c_str(), static_cast<long long>(kStuckAfter.count()));
            std::fflush(stderr);
            std::abort();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_stopping = false;
    bool m_armed = false;
    quint64 m_generation = 0;
    std::string m_test;
    std::chrono::steady_clock::time_point m_deadline;
    // Declared last so that it is initialised last: the thread starts in watch() at once and uses
    // the members above.
    std::thread m_thread;
};

// The initialiser runs before main(), so a test program gets the watchdog by linking this code.
// GoogleTest owns an appended listener and deletes it, which joins the thread.
[[maybe_unused]] const bool kWatched = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new Watchdog);
    return true;
}();

QByteArray packOnce(const QString& name, const QByteArray& unpacked)
{
    const sbtest::GameFolder folder;
    return sbtest::readFile(folder.addPacked(name, unpacked));
}

} // namespace

std::optional<QByteArray> snapshot(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    // A failure here is recorded but does not stop the function: a file that exists but cannot be
    // opened gives empty bytes, not nullopt.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

qint64 bytesDiffering(const std::optional<QByteArray>& expected, const std::optional<QByteArray>& actual)
{
    // With one side missing the other's full size counts; two missing files give 0, as does a
    // missing file against an empty one.
    if (!expected || !actual)
        return expected ? expected->size() : actual ? actual->size() : 0;
    if (*expected == *actual)
        return 0;
    // Compares position by position, with the surplus length counted first: "abcd" against "abX"
    // starts at 1 for the extra byte and adds 1 for c and X, giving 2.
    const qsizetype common = std::min(expected->size(), actual->size());
    qint64 differing = std::max(expected->size(), actual->size()) - common;
    for (qsizetype i = 0; i < common; ++i)
        differing += (*expected)[i] != (*actual)[i];
    return differing;
}

const QByteArray& demoPlayers()
{
    static const QByteArray bytes = sb::sample::playerFile();
    return bytes;
}

const QByteArray& demoTeams()
{
    static const QByteArray bytes = sb::sample::teamFile(sb::sample::TeamVariant::Clubs);
    return bytes;
}

const QByteArray& packedDemoPlayers()
{
    static const QByteArray bytes = packOnce(QStringLiteral("unnamed_25.bin"), demoPlayers());
    return bytes;
}

const QByteArray& packedDemoTeams()
{
    static const QByteArray bytes = packOnce(QStringLiteral("unnamed_32.bin"), demoTeams());
    return bytes;
}

std::optional<QString> otherUserUnavailable(const char* name)
{
#ifdef Q_OS_WIN
    Q_UNUSED(name);
    return QStringLiteral("Windows keeps no folder's write permission in its permission bits");
#else
    if (geteuid() != 0)
        return std::nullopt; // permission bits already apply to this user
    if (!getpwnam(name))
        return QStringLiteral("there is no user \"%1\" to run as").arg(QString::fromLatin1(name));
    return std::nullopt;
#endif
}

AsUser::AsUser(const char* name)
{
#ifdef Q_OS_WIN
    Q_UNUSED(name);
    return;
#else
    // Without root there is nothing to switch, yet the object counts as active.
    if (geteuid() != 0) {
        m_active = true;
        return;
    }
    const passwd* user = getpwnam(name);
    if (!user)
        return;
    // The group first: once the user is no longer root it cannot change its group.
    if (setegid(user->pw_gid) != 0)
        return;
    // If the user cannot be changed, the group is put back, so an inactive object leaves root's
    // effective ids in place.
    if (seteuid(user->pw_uid) != 0) {
        EXPECT_EQ(setegid(0), 0);
        return;
    }
    m_active = true;
#endif
}

AsUser::~AsUser()
{
#ifndef Q_OS_WIN
    // The real user id is tested because only the effective one was changed: it is still 0 for a
    // process that started as root.
    if (!m_active || getuid() != 0)
        return;
    // The reverse of the constructor's order: root's user id comes back first, and with it the
    // right to set the group.
    EXPECT_EQ(seteuid(0), 0);
    EXPECT_EQ(setegid(0), 0);
#endif
}

Editor::Editor(bool openNow)
    : playerFile(folder.write(QStringLiteral("unnamed_25.bin"), packedDemoPlayers())),
      teamFile(folder.write(QStringLiteral("unnamed_32.bin"), packedDemoTeams()))
{
    recorder.log->answers[QStringLiteral("unnamed_25.bin")] = playerFile;
    recorder.log->answers[QStringLiteral("unnamed_32.bin")] = teamFile;
    // The window is declared after the folder, recorder and tool, so it is destroyed before them.
    window = std::make_unique<sb::MainWindow>(recorder.prompts(), tool.path());
    window->show();
    if (openNow) {
        open();
        waitForUnpacks();
    }
}

void Editor::open() const
{
    window->findChild<QAction*>(QStringLiteral("mnuOpen"))->trigger();
}

void Editor::waitForUnpacks() const
{
    // Any state other than Running ends the wait, so a failed unpack passes here too.
    EXPECT_TRUE(sbtest::waitUntil([this] {
        return window->playerDocument().bridge().unpackState() != sb::ToolBridge::RunState::Running &&
               teams()->document().bridge().unpackState() != sb::ToolBridge::RunState::Running;
    }));
}

void Editor::load() const
{
    child<QPushButton>("Command2")->click();
}

sb::TeamWindow* Editor::teams() const
{
    return window->teamWindow();
}

QWidget* Editor::teamsWidget() const
{
    return teams();
}

// Applies the edit but does not press SAVE. The returned pointers belong to the editor's windows
// and must not outlive it.
Saving editThenSaving(const Editor& editor, Window window)
{
    if (window == Window::Players) {
        editor.child<QListView>("List1")->selectionModel()->setCurrentIndex(
            editor.window->playerDocument().players()->index(3), QItemSelectionModel::ClearAndSelect);
        pasteInto(editor.child<QLineEdit>("nazivigraca"), QStringLiteral("Fault Matrix"));
        editor.child<QPushButton>("promjena_imena")->click();
        return {editor.child<QPushButton>("Command1"), &editor.window->playerDocument().bridge(),
                editor.playerFile, editor.playerCopy()};
    }
    editor.window->findChild<QAction*>(QStringLiteral("mnuTeamEdit"))->trigger();
    editor.teamChild<QListWidget>("List1")->setCurrentRow(0);
    pasteInto(editor.teamChild<QLineEdit>("nazivigraca"), QStringLiteral("Fault Matrix"));
    editor.teamChild<QPushButton>("promjena_imena")->click();
    return {editor.teamChild<QPushButton>("Command1"), &editor.teams()->document().bridge(), editor.teamFile,
            editor.teamCopy()};
}

std::optional<QByteArray> unpackedCopyOf(const QString& dataFile)
{
    const sbtest::TempFolder scratch;
    // A name of its own, since the data file's may read as a switch.
    const QString name = QStringLiteral("copy.bin");
    // Unpacks a copy in a scratch folder, so the game folder gains no files; a failed copy or tool
    // run gives nullopt.
    if (!QFile::copy(dataFile, scratch.file(name)) ||
        !sbtest::runTool(scratch.path(), {name, QStringLiteral("-d")}))
        return std::nullopt;
    return snapshot(scratch.file(name + QStringLiteral(".unzlib")));
}

void pasteInto(QLineEdit* box, const QString& text)
{
    // Replaces whatever the application's clipboard held.
    QApplication::clipboard()->setText(text);
    box->setFocus();
    box->selectAll();
    box->paste();
    // In a box limited to 10 characters, "Fault Matrix" is expected to arrive as "Fault Matr".
    EXPECT_EQ(box->text(), text.left(box->maxLength())) << box->objectName().toStdString();
}

} // namespace sbfault

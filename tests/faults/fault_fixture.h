#pragma once

// The fault matrix's common ground: a game folder opened in the real main window, driven through
// the stand-in tool, which runs the real compressor unless a fault is set.
#include "documents/player_document.h"
#include "documents/player_list_model.h"
#include "documents/team_document.h"
#include "documents/tool_bridge.h"
#include "game_folder.h"
#include "recording_prompts.h"
#include "stand_in_tool.h"
#include "windows/main_window.h"

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>

class QLineEdit;
class QPushButton;
namespace sb {
class TeamWindow;
}
namespace sb {
class ToolBridge;
}

namespace sbfault {

// A file's bytes, or none when it does not exist.
std::optional<QByteArray> snapshot(const QString& path);
// Bytes that differ between what a file should hold and what it holds; a missing or extra byte
// counts as one, a whole file that should (not) exist counts all its bytes.
qint64 bytesDiffering(const std::optional<QByteArray>& expected, const std::optional<QByteArray>& actual);

// The demo files, unpacked and packed by the real tool once per run.
const QByteArray& demoPlayers();
const QByteArray& demoTeams();
const QByteArray& packedDemoPlayers();
const QByteArray& packedDemoTeams();

// Runs as another user until destroyed, for the cases where root's rights would hide a fault;
// a program that runs as an ordinary user already meets the permission bits and stays as it is.
class AsUser
{
public:
    explicit AsUser(const char* name);
    ~AsUser();
    AsUser(const AsUser&) = delete;
    AsUser& operator=(const AsUser&) = delete;
    bool active() const { return m_active; }

private:
    bool m_active = false;
};
// Why a case that needs another user cannot run here, or none when it can.
std::optional<QString> otherUserUnavailable(const char* name);

// The demo game folder with both data files, the main window shown on the stand-in tool, and
// (unless told otherwise) File, Open done and both unpacks finished.
struct Editor
{
    sbtest::GameFolder folder;
    sbtest::RecordingPrompts recorder;
    sbtest::StandInTool tool;
    QString playerFile;
    QString teamFile;
    std::unique_ptr<sb::MainWindow> window;

    explicit Editor(bool open = true);
    void open() const;
    void waitForUnpacks() const;
    void load() const;
    sb::TeamWindow* teams() const;

    // The main window's own widgets: the team window is its child too and has boxes of the same names.
    template <class T> T* child(const char* name) const { return find<T>(window->centralWidget(), name); }
    template <class T> T* teamChild(const char* name) const { return find<T>(teamsWidget(), name); }

    QString playerCopy() const { return playerFile + QStringLiteral(".unzlib"); }
    QString teamCopy() const { return teamFile + QStringLiteral(".unzlib"); }
    const QStringList& warned() const { return recorder.log->warned; }
    const QStringList& informed() const { return recorder.log->informed; }
    int messageCount() const { return int(warned().size() + informed().size()); }

private:
    QWidget* teamsWidget() const;
    template <class T> static T* find(QWidget* window, const char* name)
    {
        T* widget = window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
};

// The demo data as the windows list it.
inline constexpr int kPlayerCount = 6450;
inline constexpr int kListedTeams = 180;
// A save takes what the pack and its check take; a slow machine gets plenty more.
inline constexpr int kSaveWait = 15000;
// A test still running after this is taken to be stuck (a wait for a signal that never comes, a
// nested event loop that never ends): the run stops with the test's name, so a deadlock fails in
// seconds rather than at the harness's own timeout. Every case normally ends within a few seconds.
inline constexpr std::chrono::seconds kStuckAfter{30};

enum class Window
{
    Players,
    Teams
};

// The SAVE of one window: its button, its bridge and its two files.
struct Saving
{
    QPushButton* button;
    sb::ToolBridge* bridge;
    QString dataFile;
    QString workingCopy;
};

// An edit through the window (a new name, applied), so that a save that went through shows in
// the data file; after Load.
Saving editThenSaving(const Editor& editor, Window window);

// The data file unpacked by the real tool elsewhere, to compare with the working copy it was
// packed from.
std::optional<QByteArray> unpackedCopyOf(const QString& dataFile);

// What a user does to put a value into a box: select its text and paste over it, so the box's
// maximum length applies as it does to a paste.
void pasteInto(QLineEdit* box, const QString& text);

} // namespace sbfault

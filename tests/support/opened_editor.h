/*
 * Brings the main window to the state after File, Open on a temporary folder with packed demo
 * files, for tests that drive the real widgets. The constructor packs both files, records their
 * paths as the answers to the file prompts, triggers the menu action and waits for both unpacks.
 * Load is left to the test, which calls load() when it wants the lists filled.
 */
#pragma once

#include "documents/player_document.h"
#include "documents/player_list_model.h"
#include "documents/team_document.h"
#include "documents/tool_bridge.h"
#include "format/code_page.h"
#include "format/player_layout.h"
#include "format/text_field.h"
#include "game_folder.h"
#include "recording_prompts.h"
#include "tools/sample-data/sample_data.h"
#include "unpack_wait.h"
#include "windows/main_window.h"

#include <QAction>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace sbtest {

inline const QByteArray& demoPlayers()
{
    static const QByteArray bytes = sb::sample::playerFile();
    return bytes;
}

// The demo player file with the given names written over records' name fields.
inline QByteArray withNames(const QList<std::pair<int, QString>>& names)
{
    QByteArray file = demoPlayers();
    for (const auto& [record, name] : names) {
        // Exactly as many bytes are replaced as the encoded name has, so the file keeps its length
        // and later records their offsets. A name that can't be encoded fails the test and leaves
        // its record as it was.
        const qint64 n = sb::player::layout::nameOffset(record);
        const auto field =
            sb::encodeTextField(name, sb::player::layout::kNameSize, sb::CodePage::CentralEuropean);
        EXPECT_TRUE(field) << name.toStdString();
        if (field)
            file.replace(n, field->size(), *field);
    }
    return file;
}

inline const QByteArray& demoTeams()
{
    static const QByteArray bytes = sb::sample::teamFile(sb::sample::TeamVariant::Clubs);
    return bytes;
}

// A game folder with both files packed, the main window shown and File, Open done.
struct OpenedEditor
{
    // The order of the members matters: folder must exist before the paths are initialised from
    // it, and window, declared last, is destroyed first, while the folder and the recorder are
    // still there.
    GameFolder folder;
    RecordingPrompts recorder;
    QString playerFile;
    QString teamFile;
    std::unique_ptr<sb::MainWindow> window;

    explicit OpenedEditor(const QByteArray& players = demoPlayers(), const QByteArray& teams = demoTeams())
        : playerFile(folder.addPacked(QStringLiteral("unnamed_25.bin"), players)),
          teamFile(folder.addPacked(QStringLiteral("unnamed_32.bin"), teams))
    {
        // Set before the action is triggered, because the prompt looks its answer up by file name
        // and a missing one counts as a cancel. The window's prompts share this log, so a test can
        // still change answers later.
        recorder.log->answers[QStringLiteral("unnamed_25.bin")] = playerFile;
        recorder.log->answers[QStringLiteral("unnamed_32.bin")] = teamFile;
        window = std::make_unique<sb::MainWindow>(recorder.prompts(), toolPath());
        window->show();
        window->findChild<QAction*>(QStringLiteral("mnuOpen"))->trigger();
        // Both files: Load hands the team list over once the team file is unpacked.
        EXPECT_TRUE(sbtest::waitForUnpack(window->playerDocument().bridge()).ok());
        EXPECT_TRUE(sbtest::waitForUnpack(window->teamDocument().bridge()).ok());
    }

    template <class T> T* child(const char* name) const
    {
        // EXPECT_NE doesn't end the test, so a wrong name or type is reported and null is returned
        // to the caller.
        T* widget = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QString copy() const { return playerFile + QStringLiteral(".unzlib"); }
    void load() const { child<QPushButton>("Command2")->click(); }
};

} // namespace sbtest

#pragma once

#include "documents/tool_bridge.h"
#include "format/code_page.h"
#include "format/player_layout.h"
#include "format/text_field.h"
#include "game_folder.h"
#include "recording_prompts.h"
#include "tools/sample-data/sample_data.h"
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
        const qint64 n = sb::player::layout::nameOffset(record);
        EXPECT_TRUE(
            sb::writeTextField(file, n, sb::player::layout::kNameSize, name, sb::CodePage::CentralEuropean)
                .ok());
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
    GameFolder folder;
    RecordingPrompts recorder;
    QString playerFile;
    QString teamFile;
    std::unique_ptr<sb::MainWindow> window;

    explicit OpenedEditor(const QByteArray& players = demoPlayers(), const QByteArray& teams = demoTeams())
        : playerFile(folder.addPacked(QStringLiteral("unnamed_25.bin"), players)),
          teamFile(folder.addPacked(QStringLiteral("unnamed_32.bin"), teams))
    {
        recorder.log->answers[QStringLiteral("unnamed_25.bin")] = playerFile;
        recorder.log->answers[QStringLiteral("unnamed_32.bin")] = teamFile;
        window = std::make_unique<sb::MainWindow>(recorder.prompts(), toolPath());
        window->show();
        window->findChild<QAction*>(QStringLiteral("mnuOpen"))->trigger();
        EXPECT_TRUE(window->bridge().waitForUnpack().ok());
    }

    template <class T> T* child(const char* name) const
    {
        T* widget = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QString copy() const { return playerFile + QStringLiteral(".unzlib"); }
    void load() const { child<QPushButton>("Command2")->click(); }
};

} // namespace sbtest

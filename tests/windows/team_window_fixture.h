#pragma once

// The team window over real team files on disk, as the tests drive it.
#include "documents/player_document.h"
#include "documents/player_list_model.h"
#include "documents/team_document.h"
#include "documents/tool_bridge.h"
#include "windows/team_window.h"

#include "game_folder.h"
#include "recording_prompts.h"

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace sbtest {

// The team file as the game lays it out: 200 records of 1388 bytes from 80 (sixteen 70-byte name
// slots, then the 3-byte short-name field) and 201 short-name entries of 1244 bytes from 1448
// (short name, a gap byte, a 16-bit identifier). Offsets are spelled out here on purpose.
constexpr qint64 kFileSize = 80 + 1388 * 200;
constexpr qint64 nameOffset(int record)
{
    return 80 + 1388 * qint64(record);
}
constexpr qint64 shortEntry(int entry)
{
    return 1448 + 1244 * qint64(entry);
}
constexpr int kWrittenSlots[] = {0, 1, 2, 3, 4, 7, 8, 9, 10, 11, 14, 15};
constexpr int kKeptSlots[] = {5, 6, 12, 13};

inline QByteArray field(const QByteArray& text, int width)
{
    return text + QByteArray(width - text.size(), '\0');
}

struct TeamFile
{
    QList<int> dummyTeams;
    QList<int> dummyShorts;
    QMap<int, QByteArray> names; // record -> name instead of "Team <record>"

    static QByteArray shortName(int entry)
    {
        return QByteArray("X") + char('A' + entry / 26) + char('A' + entry % 26);
    }

    QByteArray bytes() const
    {
        // No zero bytes in between, so a byte written by mistake shows up anywhere.
        QByteArray file(kFileSize, '\0');
        for (qint64 i = 0; i < file.size(); ++i)
            file[i] = char(1 + (i * 37) % 250);
        for (int i = 0; i < 201; ++i) {
            const qint64 s = shortEntry(i);
            file.replace(s, 3, dummyShorts.contains(i) ? QByteArray("DMY") : shortName(i));
            const qint16 id = i == 0 ? -1 : i == 1 ? 10000 : qint16(100 + i);
            file[s + 4] = char(id & 0xff);
            file[s + 5] = char((id >> 8) & 0xff);
        }
        // Some short-name entries lie inside a record's slot 0; the names written last win there.
        for (int j = 0; j < 200; ++j) {
            const QByteArray name = dummyTeams.contains(j) ? "DUMMY" + QByteArray::number(j)
                                                           : names.value(j, "Team " + QByteArray::number(j));
            file.replace(nameOffset(j), 70, field(name, 70));
        }
        return file;
    }

    // List1 as the window should show it: the non-dummy records in order.
    QStringList listed() const
    {
        QStringList out;
        for (int j = 0; j < 200; ++j)
            if (!dummyTeams.contains(j))
                out << QString::fromLatin1(names.value(j, "Team " + QByteArray::number(j)));
        return out;
    }
};

template <class T> T* child(QWidget* window, const QString& name)
{
    T* widget = window->findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
}

class TeamWindowTest : public ::testing::Test
{
protected:
    GameFolder folder;
    RecordingPrompts recorder;
    QString teamFile;
    std::unique_ptr<sb::TeamWindow> window;

    QString workingCopy() const { return teamFile + QStringLiteral(".unzlib"); }

    // Packs the bytes as unnamed_32.bin, opens the window on it and loads the list.
    void openLoaded(const QByteArray& unpacked)
    {
        teamFile = folder.addPacked(QStringLiteral("unnamed_32.bin"), unpacked);
        recorder.log->answers[QStringLiteral("unnamed_32.bin")] = teamFile;
        window = std::make_unique<sb::TeamWindow>(recorder.prompts(), toolPath());
        window->askForTeamFile();
        ASSERT_TRUE(waitUntil([this] { return !window->document().isUnpacking(); }));
        const auto loaded = window->document().load();
        ASSERT_TRUE(loaded.ok()) << loaded.error().toStdString();
    }

    template <class T = QWidget> T* get(const char* name)
    {
        return child<T>(window.get(), QString::fromLatin1(name));
    }
    QListWidget* list() { return get<QListWidget>("List1"); }
    QStringList listTexts()
    {
        QStringList out;
        for (int i = 0; i < list()->count(); ++i)
            out << list()->item(i)->text();
        return out;
    }

    void rename(int row, const QString& name, const QString& shortName)
    {
        list()->setCurrentRow(row);
        get<QLineEdit>("nazivigraca")->setText(name);
        get<QLineEdit>("nazivigraca_dres")->setText(shortName);
        get<QPushButton>("promjena_imena")->click();
    }
    void search(const QString& text)
    {
        get<QLineEdit>("trazi_tim")->setText(text);
        get<QPushButton>("Command9")->click();
    }
};

} // namespace sbtest

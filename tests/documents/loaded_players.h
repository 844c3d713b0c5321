#pragma once

#include "documents/player_document.h"
#include "game_folder.h"
#include "tools/sample-data/sample_data.h"
#include "unpack_wait.h"

#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace sbtest {

// The demo player file with bytes of its own after the tables, packed in a game folder, opened
// by the player document and loaded.
struct LoadedPlayers
{
    GameFolder folder;
    QByteArray tail = [] {
        QByteArray bytes(37, Qt::Uninitialized);
        for (char& byte : bytes)
            byte = char(QRandomGenerator::global()->bounded(256));
        return bytes;
    }();
    QByteArray start = sb::sample::playerFile() + tail;
    QString dataFile = folder.addPacked(QStringLiteral("unnamed_25.bin"), start);
    sb::PlayerDocument document{toolPath()};

    LoadedPlayers()
    {
        EXPECT_TRUE(document.open(dataFile).ok());
        EXPECT_TRUE(waitForUnpack(document.bridge()).ok());
        EXPECT_TRUE(document.load().ok());
    }
    // The working copy as it is now.
    QByteArray copy() const
    {
        QFile file(document.workingCopyPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

} // namespace sbtest

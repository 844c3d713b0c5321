#pragma once

#include "temp_folder.h"

#include <QByteArray>
#include <QString>

namespace sbtest {

// A game folder on disk with packed data files, as the editor finds them.
class GameFolder : public TempFolder
{
public:
    // Packs the bytes with the real compressor tool into NAME (the tool leaves NAME.unzlib.zlib).
    QString addPacked(const QString& name, const QByteArray& unpacked) const;
};

// Runs the real tool with the arguments in the folder; true when it exits 0.
bool runTool(const QString& folder, const QStringList& arguments);

// The data file as the game would read it: unpacked by the real tool in a folder of its own.
QByteArray unpackedDataFile(const QString& dataFile);

// Waits, running the event loop, until the condition holds or the time is up.
bool waitUntil(const std::function<bool()>& condition, int milliseconds = 10000);

} // namespace sbtest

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

// A stand-in tool: a shell script with the given body, in a folder of its own. Windows runs no
// such script, so a case that needs one to run is skipped there.
#ifdef Q_OS_WIN
#define SB_NEEDS_SCRIPT_TOOL() GTEST_SKIP() << "a POSIX shell script stands in for the tool"
#else
#define SB_NEEDS_SCRIPT_TOOL() static_cast<void>(0)
#endif
class ScriptTool
{
public:
    explicit ScriptTool(const QString& body);
    QString path() const { return m_folder.file(QStringLiteral("zlib2.dll")); }

private:
    TempFolder m_folder;
};

// Waits, running the event loop, until the condition holds or the time is up.
bool waitUntil(const std::function<bool()>& condition, int milliseconds = 10000);

} // namespace sbtest

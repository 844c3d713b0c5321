#pragma once

#include "format/result.h"
#include "storage/file_owner.h"

#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>

namespace sb {

// What a replace does with a path that is a symbolic link (or a junction).
enum class AtLink
{
    WriteThrough, // the file it leads to is replaced (a data file in a linked game folder)
    Replace,      // the link itself is replaced by a new file; what it led to is untouched
};

// The write of the game's data files and their backups, which keeps their owner and mode and
// reaches them through a linked game folder; new user files (sheets) go through saveFile
// (storage/save_file.h) instead.
// Writes `bytes` as a new file beside `path` ("NAME.squadbench-PID-N.part", created only if no
// such name exists, so never through a planted link), flushes it to the disk, gives it `owner`'s
// owner and mode, renames it over `path` and flushes the folder. On failure `path` is as it was
// and the temporary file is gone; the error is the system's reason. `beforeRename` runs once the
// temporary file is whole.
Result<void> replaceFile(const QString& path, QByteArrayView bytes, const std::optional<FileOwner>& owner,
                         AtLink atLink, const std::function<void()>& beforeRename = {});

// The file a write of `path` with AtLink::WriteThrough reaches: a link's target, resolved, or the
// path itself (made absolute) when it is no link or leads nowhere.
QString reachedFile(const QString& path);

// Removes the temporary files that replaces of `dataFile` (and of its FILE.bak and
// FILE.replaced.bak) left when their program was killed before its rename: only regular files
// under this program's names, whose writer does not run here, untouched for a minute (a replace
// still under way in another process, one in a container included, keeps writing its file).
void removeLeftTemporaries(const QString& dataFile);

} // namespace sb

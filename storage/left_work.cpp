#include "storage/left_work.h"

#include "storage/bounded_read.h"
#include "storage/packed_file.h"
#include "storage/working_copy.h"

#include <QFileInfo>

namespace sb {

bool workingCopyHoldsOtherWork(const QString& dataFile, FileKind kind)
{
    const QString copyPath = WorkingCopy::of(dataFile).path();
    const QFileInfo copy(copyPath);
    if (!copy.isFile() || copy.isSymLink() || !fitsKind(kind, copy.size()))
        return false;
    const auto packed = readAtMost(dataFile, kMaximumWorkingCopySize, QStringLiteral("any game file"));
    const auto work = readAtMost(copyPath, kMaximumWorkingCopySize, QStringLiteral("any game file"));
    if (!work)
        return false;
    // A data file that does not unpack has nothing to compare with: the working copy is all there is.
    if (!packed)
        return true;
    const auto unpacked = unpackStream(*packed, dataFile);
    return !unpacked || *unpacked != *work;
}

bool changedAfterWorkingCopy(const QString& dataFile)
{
    const QFileInfo data(dataFile);
    const QFileInfo copy(WorkingCopy::of(dataFile).path());
    return data.exists() && copy.exists() && data.lastModified() > copy.lastModified();
}

} // namespace sb

#include "documents/sheet_file.h"

#include "documents/bounded_read.h"
#include "format/file_kinds.h"

#include <QDir>
#include <QFileInfo>

namespace sb {

namespace {

// The file a path reaches: through links where it exists, else the path made absolute.
QString reached(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

} // namespace

Result<QByteArray> readSheetFile(const QString& path)
{
    // A sheet of every player is a few megabytes; anything far larger is not one.
    return readAtMost(path, kMaximumWorkingCopySize, QStringLiteral("a sheet of the game's players"));
}

Result<void> checkSheetTarget(const QString& path, const QStringList& openFiles)
{
    const QString shown = QDir::toNativeSeparators(path);
    const QString target = reached(path);
    for (const QString& open : openFiles)
        if (!open.isEmpty() && reached(open) == target)
            return fail(QStringLiteral("%1 is %2, a file open in the editor; write the sheet to a .csv file")
                            .arg(shown, QDir::toNativeSeparators(open)));
    for (const QString& name : {path, target}) {
        const QString suffix = QFileInfo(name).suffix().toLower();
        if (suffix == u"bin" || suffix == u"bak" || suffix == u"unzlib" || suffix == u"zlib")
            return fail(
                QStringLiteral("%1 looks like a game data file; write the sheet to a .csv file").arg(shown));
    }
    return {};
}

} // namespace sb

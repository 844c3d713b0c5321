#include "storage/sheet_file.h"

#include "format/file_kinds.h"
#include "storage/bounded_read.h"
#include "storage/file_system_calls.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace sb {

namespace {

// The file a path reaches: through links where it exists, else the path made absolute.
QString reached(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

// A name as Windows resolves it: trailing dots and blanks dropped, case folded. "unnamed_25.bin. "
// opens unnamed_25.bin there.
QString resolvedName(const QString& path)
{
    QString name = QFileInfo(path).fileName();
    while (name.endsWith(u'.') || name.endsWith(u' '))
        name.chop(1);
    return name.toCaseFolded();
}

// The game's data files and their copies, and the lock and temporary files kept beside them.
bool namedLikeAGameFile(const QString& path)
{
    const QString name = resolvedName(path);
    const QString suffix = name.mid(name.lastIndexOf(u'.') + 1);
    return name.contains(u'.') && (suffix == u"bin" || suffix == u"bak" || suffix == u"unzlib" ||
                                   suffix == u"zlib" || suffix == u"lock" || suffix == u"part");
}

// The file of the target's folder named like a game file that the target is, by another name (a
// hard link, a short or a differently spelled name), or none.
std::optional<QString> gameFileReachedBy(const QString& target)
{
    const auto identity = fs::fileIdentity(target);
    if (!identity)
        return std::nullopt;
    const QDir folder = QFileInfo(target).absoluteDir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString file = folder.filePath(name);
        if (namedLikeAGameFile(file) && fs::fileIdentity(file) == identity)
            return file;
    }
    return std::nullopt;
}

} // namespace

Result<QByteArray> readSheetFile(const QString& path)
{
    // A sheet of every player is a few megabytes; anything far larger is not one.
    return readAtMost(path, kMaximumWorkingCopySize, QStringLiteral("a sheet of the game's players"));
}

Result<void> checkSheetTarget(const QString& path, const QStringList& openFiles, const QString& advice)
{
    const QString shown = QDir::toNativeSeparators(path);
    const QString target = reached(path);
    const auto identity = fs::fileIdentity(path);
    for (const QString& open : openFiles)
        if (!open.isEmpty() && (reached(open) == target || (identity && fs::fileIdentity(open) == identity)))
            return fail(QStringLiteral("%1 is %2, a file open in the editor; %3")
                            .arg(shown, QDir::toNativeSeparators(open), advice));
    if (namedLikeAGameFile(path) || namedLikeAGameFile(target))
        return fail(
            QStringLiteral("%1 looks like a game data file or one kept beside it; %2").arg(shown, advice));
    if (const auto game = gameFileReachedBy(path))
        return fail(QStringLiteral("%1 is %2, a game data file or one kept beside it; %3")
                        .arg(shown, QDir::toNativeSeparators(*game), advice));
    return {};
}

} // namespace sb

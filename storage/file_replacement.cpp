#include "storage/file_replacement.h"

#include "format/reason_clause.h"
#include "storage/file_system_calls.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace sb {

namespace {

constexpr int kNameAttempts = 100;

// Left alone for a minute: time enough for a replace under way elsewhere to be renamed.
constexpr qint64 kLeftAfterSeconds = 60;

QString temporaryPath(const QString& path, int attempt)
{
    return QStringLiteral("%1.squadbench-%2-%3.part")
        .arg(path)
        .arg(QCoreApplication::applicationPid())
        .arg(attempt);
}

bool isLink(const QFileInfo& info)
{
    return info.isSymLink() || info.isJunction();
}

} // namespace

QString reachedFile(const QString& path)
{
    const QFileInfo info(path);
    if (isLink(info)) {
        const QString target = info.canonicalFilePath();
        if (!target.isEmpty())
            return target;
    }
    return info.absoluteFilePath();
}

Result<void> replaceFile(const QString& path, QByteArrayView bytes, const std::optional<FileOwner>& owner,
                         AtLink atLink, const std::function<void()>& beforeRename)
{
    // The name the new file takes: the path itself, or for a link written through, the file it leads to.
    const QString target = atLink == AtLink::WriteThrough ? reachedFile(path) : path;
    QFile file;
    for (int attempt = 0; attempt < kNameAttempts && !file.isOpen(); ++attempt) {
        file.setFileName(temporaryPath(target, attempt));
        // NewOnly: created here or not at all, so an existing name (a link planted there) is never opened.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered) &&
            !QFileInfo::exists(file.fileName()) && !QFileInfo(file.fileName()).isSymLink())
            return fail(reasonClause(file.errorString()));
    }
    if (!file.isOpen())
        return fail(QStringLiteral("no free name for a temporary file beside it"));
    const auto abandon = [&file](const QString& reason) {
        file.close();
        file.remove();
        return fail(reason);
    };
    // Unbuffered, so that a failing write reports the system's reason on the spot; a short write
    // (a full disk) is followed by another that says why it stopped.
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = file.write(bytes.data() + written, bytes.size() - written);
        if (n <= 0)
            return abandon(reasonClause(file.errorString()));
        written += n;
    }
    if (owner)
        owner->applyTo(file);
    if (auto synced = fs::syncToDisk(file); !synced)
        return abandon(synced.error());
    file.close();
    if (beforeRename)
        beforeRename();
    if (auto renamed = fs::renameOver(file.fileName(), target); !renamed) {
        QFile::remove(file.fileName());
        return fail(renamed.error());
    }
    if (owner)
        owner->applyTo(target);
    // Without it a power cut may bring the old name back after the rename was reported done.
    fs::syncFolder(QFileInfo(target).absolutePath());
    return {};
}

void removeLeftTemporaries(const QString& dataFile)
{
    // The backups lie beside the name given, the new version beside the file a link leads to.
    const QString given = QFileInfo(dataFile).absoluteFilePath();
    const QString reached = reachedFile(dataFile);
    for (const QString& file : reached == given ? QStringList{given} : QStringList{given, reached}) {
        const QFileInfo data(file);
        const QDir dir = data.absoluteDir();
        const QRegularExpression pattern(
            QStringLiteral(R"(^%1(?:\.bak|\.replaced\.bak)?\.squadbench-(\d{1,18})-\d{1,9}\.part$)")
                .arg(QRegularExpression::escape(data.fileName())));
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const QStringList names =
            dir.entryList({QStringLiteral("*.squadbench-*.part")}, QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& name : names) {
            const auto match = pattern.match(name);
            if (!match.hasMatch())
                continue;
            const QFileInfo info(dir.filePath(name));
            // A link, a fifo or a device under such a name is no file of ours.
            if (isLink(info) || !info.isFile() || info.lastModified().toUTC().secsTo(now) < kLeftAfterSeconds)
                continue;
            const qint64 writer = match.captured(1).toLongLong();
            if (writer != QCoreApplication::applicationPid() && !fs::processRunning(writer))
                QFile::remove(info.filePath());
        }
    }
}

} // namespace sb

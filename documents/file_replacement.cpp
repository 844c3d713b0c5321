#include "documents/file_replacement.h"

#include "documents/file_system_calls.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace sb {

namespace {

constexpr int kNameAttempts = 100;

const QRegularExpression& temporaryName()
{
    static const QRegularExpression pattern(QStringLiteral(R"(^.+\.squadbench-(\d+)-\d+\.part$)"));
    return pattern;
}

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

// The name the new file takes: the path itself, or for a link written through, the file it leads to.
QString finalPath(const QString& path, AtLink atLink)
{
    const QFileInfo info(path);
    if (atLink == AtLink::WriteThrough && isLink(info)) {
        const QString target = info.canonicalFilePath();
        if (!target.isEmpty())
            return target;
    }
    return path;
}

} // namespace

Result<void> replaceFile(const QString& path, QByteArrayView bytes, const std::optional<FileOwner>& owner,
                         AtLink atLink, const std::function<void()>& beforeRename)
{
    const QString target = finalPath(path, atLink);
    QFile file;
    for (int attempt = 0; attempt < kNameAttempts && !file.isOpen(); ++attempt) {
        file.setFileName(temporaryPath(target, attempt));
        // NewOnly: created here or not at all, so an existing name (a link planted there) is never opened.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered) &&
            !QFileInfo::exists(file.fileName()) && !QFileInfo(file.fileName()).isSymLink())
            return fail(file.errorString());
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
            return abandon(file.errorString());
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

void removeLeftTemporaries(const QString& folder)
{
    const QDir dir(folder);
    const QStringList names =
        dir.entryList({QStringLiteral("*.squadbench-*.part")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const auto match = temporaryName().match(name);
        if (!match.hasMatch())
            continue;
        const qint64 writer = match.captured(1).toLongLong();
        if (writer != QCoreApplication::applicationPid() && !fs::processRunning(writer))
            QFile::remove(dir.filePath(name));
    }
}

} // namespace sb

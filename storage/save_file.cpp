#include "storage/save_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace sb {

namespace {

// A fifo, a device or a socket (standard output given by name among them) takes the bytes as a
// stream: renaming a new file over it would put a regular file where the system keeps its device.
Result<void> writeInto(const QString& path, QByteArrayView bytes)
{
    QFile file(path);
    // Append: nothing is cut, and a device is opened as it is.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return fail(file.errorString());
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = file.write(bytes.data() + written, bytes.size() - written);
        if (n <= 0)
            return fail(file.errorString());
        written += n;
    }
    return {};
}

bool isLink(const QFileInfo& info)
{
    return info.isSymLink() || info.isJunction();
}

} // namespace

Result<void> saveFile(const QString& path, QByteArrayView bytes, bool replaceLink)
{
    const QFileInfo info(path);
    if (replaceLink && isLink(info)) {
        QFile link(path);
        if (!link.remove())
            return fail(link.errorString());
    } else if (info.isDir()) {
        return fail(QStringLiteral("it is a folder"));
    } else if (info.exists() && !info.isFile()) {
        return writeInto(path, bytes);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    // The save file follows a link it finds when it opens: one planted since the old one went is
    // refused, as its temporary file lies beside what it leads to and is dropped unwritten.
    if (replaceLink && isLink(QFileInfo(path))) {
        file.cancelWriting();
        return fail(QStringLiteral("a link was put in its place while it was written"));
    }
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.commit())
        return fail(file.errorString());
    return {};
}

} // namespace sb

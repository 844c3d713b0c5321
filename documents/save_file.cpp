#include "documents/save_file.h"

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

} // namespace

Result<void> saveFile(const QString& path, QByteArrayView bytes)
{
    const QFileInfo info(path);
    if (info.isDir())
        return fail(QStringLiteral("it is a folder"));
    if (info.exists() && !info.isFile())
        return writeInto(path, bytes);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), bytes.size()) != bytes.size() ||
        !file.commit())
        return fail(file.errorString());
    return {};
}

} // namespace sb

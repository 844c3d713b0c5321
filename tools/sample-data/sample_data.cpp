#include "sample_data.h"

#include "demo_random.h"
#include "documents/save_file.h"

#include <QDir>

#include <zlib.h>

namespace sb::sample {

QByteArray scoreboardFile()
{
    // The editor only has the tool unpack it, so any small content will do.
    QByteArray file("SCOREBOARD DEMO\0", 16);
    DemoRandom random(0x5EA5'5C0B);
    for (int i = 0; i < 2032; ++i)
        file.append(char(random.between(0, 255)));
    return file;
}

Result<QByteArray> pack(QByteArrayView unpacked)
{
    uLongf size = compressBound(uLong(unpacked.size()));
    QByteArray packed(qsizetype(size), '\0');
    const int status = compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                                 reinterpret_cast<const Bytef*>(unpacked.data()), uLong(unpacked.size()), 6);
    if (status != Z_OK)
        return fail(QStringLiteral("packing failed (zlib status %1)").arg(status));
    packed.truncate(qsizetype(size));
    return packed;
}

namespace {

Result<void> writeFile(const QString& path, const QByteArray& bytes)
{
    // The folder may hold anything under these names: a link planted there is replaced, never followed.
    if (auto saved = saveFile(path, bytes, true); !saved)
        return fail(QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(path), saved.error()));
    return {};
}

} // namespace

Result<void> writeGameFolder(const QString& folder, bool alsoUnpacked, PlayerIds ids)
{
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral(".")))
        return fail(QStringLiteral("cannot make the folder %1").arg(QDir::toNativeSeparators(folder)));

    const struct
    {
        const char* name;
        QByteArray bytes;
    } files[] = {
        {"unnamed_25.bin", playerFile(ids)},
        {"unnamed_32.bin", teamFile(TeamVariant::Clubs)},
        {"unnamed_11.bin", teamFile(TeamVariant::Nations)},
        {"scoreboard.bin", scoreboardFile()},
    };
    for (const auto& file : files) {
        const QString path = dir.filePath(QString::fromLatin1(file.name));
        auto packed = pack(file.bytes);
        if (!packed)
            return fail(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), packed.error()));
        if (auto written = writeFile(path, *packed); !written)
            return written;
        if (alsoUnpacked) {
            if (auto written = writeFile(path + QStringLiteral(".unzlib"), file.bytes); !written)
                return written;
        }
    }
    return {};
}

} // namespace sb::sample

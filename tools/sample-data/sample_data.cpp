/*
 * Builds the four demo files in memory, packs each one and saves it under its fixed name. The
 * contents are all made before the first write. The first failure ends the run and is returned
 * with the path in its message, while files already saved stay in the folder.
 */
#include "sample_data.h"

#include "demo_random.h"
#include "storage/packed_file.h"
#include "storage/save_file.h"

#include <QDir>

namespace sb::sample {

QByteArray scoreboardFile()
{
    // The editor only has the tool unpack it, so any small content will do.
    QByteArray file("SCOREBOARD DEMO\0", 16);
    // A seed of its own keeps these bytes apart from the draws of the other files. With the
    // 16-byte heading they make 2048 bytes.
    DemoRandom random(0x5EA5'5C0B);
    for (int i = 0; i < 2032; ++i)
        file.append(char(random.between(0, 255)));
    return file;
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
    // Makes missing parent folders too, and succeeds when the folder is already there.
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
        // Written from the same bytes that were packed, so the working copy matches its packed
        // file.
        if (alsoUnpacked) {
            if (auto written = writeFile(path + QStringLiteral(".unzlib"), file.bytes); !written)
                return written;
        }
    }
    return {};
}

} // namespace sb::sample

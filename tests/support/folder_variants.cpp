/*
 * Derives altered player and team files from the demo's and compares two files byte by byte. Each
 * variant starts from the sample bytes, which are lengthened, cut or overwritten outside the map
 * that field_bytes gives. Random bytes come from mt19937 with fixed seeds, so a failing variant
 * can be reproduced. The list is built on the first call to folderVariants and shared from then
 * on.
 */
#include "folder_variants.h"

#include "field_bytes.h"
#include "format/team_layout.h"
#include "tools/sample-data/sample_data.h"

#include <random>

namespace sbtest {

namespace {

// The demo's player file with its roster table cut or run on to `records` records, and `tail`
// random bytes after the last (a record cut short).
QByteArray withRosterRecords(qint64 records, qint64 tail)
{
    namespace R = sb::team::roster_layout;
    // Asking left for more than the file holds gives the whole file, and the loop then fills the
    // added records and the tail with random bytes. With fewer records and no tail the loop adds
    // nothing, so this is a plain cut.
    QByteArray file = sb::sample::playerFile().left(R::recordOffset(records));
    std::mt19937 random(25);
    while (file.size() < R::recordOffset(records) + tail)
        file.append(char(random()));
    return file;
}

// The first roster record after which every record of the demo is zero.
qint64 demoRosterRecordsInUse()
{
    namespace R = sb::team::roster_layout;
    const QByteArray file = sb::sample::playerFile();
    qint64 used = 0;
    // A later non-zero record overwrites the count, so zero records between used ones are
    // included: if only records 0 and 2 hold data, the result is 3. A table of zeros alone gives
    // 0.
    for (qint64 k = 0; R::recordOffset(k + 1) <= file.size(); ++k)
        if (file.sliced(R::recordOffset(k), R::kRecordSize).count('\0') != R::kRecordSize)
            used = k + 1;
    return used;
}

QByteArray withTail(QByteArray file, qsizetype size, unsigned seed)
{
    std::mt19937 random(seed);
    for (qsizetype i = 0; i < size; ++i)
        file.append(char(random()));
    return file;
}

} // namespace

QByteArray withRandomOutsideFields(QByteArray file, const QBitArray& fields, unsigned seed)
{
    std::mt19937 random(seed);
    for (qsizetype i = 0; i < file.size(); ++i) {
        // Drawn even for bytes that are kept, so what an offset receives depends on the seed and
        // the offset alone; changing the map doesn't shift the bytes after it. The map must have a
        // bit for every byte of the file.
        const char byte = char(random());
        if (!fields.testBit(i))
            file[i] = byte;
    }
    return file;
}

const QList<FolderVariant>& folderVariants()
{
    static const QList<FolderVariant> variants = [] {
        const QByteArray players = sb::sample::playerFile();
        const QByteArray teams = sb::sample::teamFile(sb::sample::TeamVariant::Clubs);
        const QByteArray longTeams = withTail(teams, 4096, 3);
        // Whole records from the table's start to the file's end; the division drops a cut one.
        const qint64 rosters =
            (players.size() - sb::team::roster_layout::kTableOffset) / sb::team::roster_layout::kRecordSize;
        return QList<FolderVariant>{
            {"a team file 64 bytes longer than its team table", players, withTail(teams, 64, 1)},
            {"a team file 4 KiB longer", players, longTeams},
            {"a team file 300 KiB longer", players, withTail(teams, 300 * 1024, 2)},
            {"random bytes wherever no field lies",
             withRandomOutsideFields(players, playerFieldBytes(players.size()), 4),
             withRandomOutsideFields(longTeams, teamFieldBytes(longTeams.size()), 5)},
            {"a roster table longer than the demo's, ending in a cut record",
             withRosterRecords(rosters + 40, 100), teams},
            {"a roster table shorter than the demo's", withRosterRecords(demoRosterRecordsInUse() + 2, 0),
             teams},
        };
    }();
    // The constant is kept by hand in the header, so adding or removing a variant means changing
    // it too.
    Q_ASSERT(variants.size() == kFolderVariantCount);
    return variants;
}

QString changesOutside(const QByteArray& before, const QByteArray& after,
                       const QList<std::pair<qint64, qint64>>& ranges)
{
    // Equal lengths are settled first, since the loop reads both arrays at the same index.
    if (before.size() != after.size())
        return QStringLiteral("the length changed from %1 to %2").arg(before.size()).arg(after.size());
    QStringList outside;
    for (qsizetype i = 0; i < before.size(); ++i) {
        if (before[i] == after[i])
            continue;
        bool inside = false;
        for (const auto& [from, size] : ranges)
            inside = inside || (i >= from && i < from + size);
        // Lists the first 20 offsets at most, which keeps the message readable when a whole region
        // differs.
        if (!inside && outside.size() < 20)
            outside.append(QString::number(i));
    }
    return outside.isEmpty() ? QString() : QStringLiteral("changed at ") + outside.join(u", ");
}

} // namespace sbtest

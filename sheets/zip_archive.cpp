/*
 * Reads members of a zip archive held in memory, through minizip. The callbacks let minizip read
 * and seek in a byte array as if it were a file, with the position kept in Memory.
 * ZipArchive::open() ties the bytes, the callbacks and the minizip handle together in one Open
 * object, and read() unpacks a member under a size bound checked both before and during unpacking.
 * has() and read() both move the handle's current member although they are const, so one archive
 * must not be used from two threads at once.
 */
#include "sheets/zip_archive.h"

#include <unzip.h>

#include <algorithm>
#include <cstring>

namespace sb::sheet {

namespace {

// Text packs well, but a sheet's XML stays far below this; a bomb is far above it. Small members
// are never taken for bombs.
constexpr qint64 kPackRatio = 200;
constexpr qint64 kSmallMember = 1024 * 1024;

struct Memory
{
    QByteArray bytes;
    qint64 at = 0;
};

voidpf ZCALLBACK openMemory(voidpf opaque, const void*, int)
{
    return opaque;
}

uLong ZCALLBACK readMemory(voidpf, voidpf stream, void* buffer, uLong size)
{
    auto* memory = static_cast<Memory*>(stream);
    const qint64 left = std::max<qint64>(0, memory->bytes.size() - memory->at);
    // Near the end fewer bytes than asked for are handed over, and none at the end, which minizip
    // takes as a short read.
    const qint64 taken = std::min<qint64>(left, qint64(size));
    if (taken > 0)
        std::memcpy(buffer, memory->bytes.constData() + memory->at, std::size_t(taken));
    memory->at += taken;
    return uLong(taken);
}

uLong ZCALLBACK writeMemory(voidpf, voidpf, const void*, uLong)
{
    // The archive is only read; a write would report that nothing was taken.
    return 0;
}

ZPOS64_T ZCALLBACK tellMemory(voidpf, voidpf stream)
{
    return ZPOS64_T(static_cast<Memory*>(stream)->at);
}

long ZCALLBACK seekMemory(voidpf, voidpf stream, ZPOS64_T offset, int origin)
{
    auto* memory = static_cast<Memory*>(stream);
    const qint64 base = origin == ZLIB_FILEFUNC_SEEK_CUR   ? memory->at
                        : origin == ZLIB_FILEFUNC_SEEK_END ? memory->bytes.size()
                                                           : 0;
    // Checked while still unsigned: a huge offset would turn negative in the cast or overflow the
    // sum below. The position may equal the size, which is the end.
    if (offset > ZPOS64_T(memory->bytes.size()))
        return -1;
    const qint64 to = base + qint64(offset);
    if (to < 0 || to > memory->bytes.size())
        return -1;
    memory->at = to;
    return 0;
}

int ZCALLBACK closeMemory(voidpf, voidpf)
{
    // The bytes belong to Open, so there is nothing to release here.
    return 0;
}

int ZCALLBACK memoryError(voidpf, voidpf)
{
    return 0;
}

} // namespace

// minizip keeps the address of memory, so Open stays in one place on the heap while a ZipArchive
// is moved. The destructor body closes the handle before the bytes are destroyed.
struct ZipArchive::Open
{
    Memory memory;
    unzFile file = nullptr;
    ~Open()
    {
        if (file)
            unzClose(file);
    }
};

ZipArchive::ZipArchive(std::unique_ptr<Open> open) : m_open(std::move(open)) {}
// These are defaulted here and not in the class because unique_ptr needs the complete Open to
// destroy it.
ZipArchive::ZipArchive(ZipArchive&&) noexcept = default;
ZipArchive& ZipArchive::operator=(ZipArchive&&) noexcept = default;
ZipArchive::~ZipArchive() = default;

Result<ZipArchive> ZipArchive::open(QByteArray bytes)
{
    auto open = std::make_unique<Open>();
    open->memory.bytes = std::move(bytes);
    zlib_filefunc64_def functions{openMemory, readMemory,  writeMemory, tellMemory,
                                  seekMemory, closeMemory, memoryError, &open->memory};
    // The name is a mere label: openMemory() ignores it and returns the opaque pointer, the
    // Memory, as the stream.
    open->file = unzOpen2_64("workbook", &functions);
    if (!open->file)
        return fail(QStringLiteral("the file is no workbook, or one cut short: its table of contents is "
                                   "missing or damaged"));
    return ZipArchive(std::move(open));
}

bool ZipArchive::has(const QString& member) const
{
    // The 2 asks for a comparison that ignores letter case, as in read().
    return unzLocateFile(m_open->file, member.toUtf8().constData(), 2) == UNZ_OK;
}

Result<QByteArray> ZipArchive::read(const QString& member, qint64 cap) const
{
    unzFile file = m_open->file;
    if (unzLocateFile(file, member.toUtf8().constData(), 2) != UNZ_OK)
        return fail(QStringLiteral("the workbook has no part %1").arg(member));
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(file, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return fail(QStringLiteral("the workbook's part %1 is damaged").arg(member));
    // A packed size is no larger than the archive, whatever its table of contents says.
    const qint64 packed =
        qint64(std::min<quint64>(info.compressed_size, quint64(m_open->memory.bytes.size())));
    // A member packed to 10000 bytes may unpack to 1048576 + 200 * 10000 = 3048576 bytes, or to
    // the cap if that is lower.
    const qint64 bound = std::min<qint64>(cap, kSmallMember + kPackRatio * packed);
    if (info.uncompressed_size > quint64(bound))
        return fail(QStringLiteral("the workbook's part %1 unpacks to more than a sheet holds (%2 bytes)")
                        .arg(member)
                        .arg(bound));
    if (unzOpenCurrentFile(file) != UNZ_OK)
        return fail(QStringLiteral("the workbook's part %1 cannot be unpacked").arg(member));
    QByteArray bytes;
    // Reserving comes after the check, so a false declared size cannot claim more memory than the
    // bound.
    bytes.reserve(qsizetype(info.uncompressed_size));
    char buffer[64 * 1024];
    int got = 0;
    // The sizes in the archive may lie: the bound holds for what really comes out.
    while ((got = unzReadCurrentFile(file, buffer, sizeof buffer)) > 0) {
        if (bytes.size() + got > bound) {
            // The member is closed before leaving, so that a later read() finds the handle free.
            unzCloseCurrentFile(file);
            return fail(QStringLiteral("the workbook's part %1 unpacks to more than a sheet holds (%2 bytes)")
                            .arg(member)
                            .arg(bound));
        }
        bytes.append(buffer, got);
    }
    const int closed = unzCloseCurrentFile(file);
    // A negative count is an unpacking error. Closing a fully read member also compares its
    // checksum, so altered content shows up only in closed.
    if (got < 0 || closed != UNZ_OK)
        return fail(QStringLiteral("the workbook's part %1 is damaged or cut short").arg(member));
    return bytes;
}

} // namespace sb::sheet

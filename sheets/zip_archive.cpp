/*
 * Opens a zip archive held in memory and unpacks its members in bounded pieces, using minizip over
 * a set of file callbacks that work on a byte array. open() walks the table of contents once,
 * indexes the members by lower-case name and refuses two that share one. member() then checks a
 * member's method and stated size and starts unpacking it, and Member::next() yields the pieces.
 * All of this shares one unzFile, which has a single current member, so finish or drop one Member
 * before asking for another, and keep the archive alive meanwhile.
 */
#include "sheets/zip_archive.h"

#include <unzip.h>

#include <QHash>

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

namespace sb::sheet {

namespace {

// Text packs well, but a sheet's XML stays far below this; a bomb is far above it. Small members
// are never taken for bombs.
constexpr qint64 kPackRatio = 200;
constexpr qint64 kSmallMember = 1024 * 1024;
// Also the size of the buffer that each Member allocates once and refills on every next().
constexpr qsizetype kPieceSize = 64 * 1024;

// Stands in for an open file. seekMemory() and readMemory() keep `at` between 0 and the size of
// bytes.
struct Memory
{
    QByteArray bytes;
    qint64 at = 0;
};

// The opaque pointer is the Memory itself, so it serves as the stream and the path is ignored.
voidpf ZCALLBACK openMemory(voidpf opaque, const void*, int)
{
    return opaque;
}

// Near the end it copies what is left and returns that smaller count, as a file read would: with
// 100 bytes and `at` at 90, a request for 30 yields 10.
uLong ZCALLBACK readMemory(voidpf, voidpf stream, void* buffer, uLong size)
{
    auto* memory = static_cast<Memory*>(stream);
    const qint64 left = std::max<qint64>(0, memory->bytes.size() - memory->at);
    const qint64 taken = std::min<qint64>(left, qint64(size));
    if (taken > 0)
        std::memcpy(buffer, memory->bytes.constData() + memory->at, std::size_t(taken));
    memory->at += taken;
    return uLong(taken);
}

uLong ZCALLBACK writeMemory(voidpf, voidpf, const void*, uLong)
{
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
    // The offset is unsigned, so it is bounded before the cast; a huge value would otherwise turn
    // negative or overflow the sum. With 100 bytes and `at` at 40, an offset of 30 from there
    // gives 70, while 70 gives 110 and is refused below.
    if (offset > ZPOS64_T(memory->bytes.size()))
        return -1;
    const qint64 to = base + qint64(offset);
    if (to < 0 || to > memory->bytes.size())
        return -1;
    memory->at = to;
    return 0;
}

// Nothing to release: the bytes belong to Open, which outlives the unzFile.
int ZCALLBACK closeMemory(voidpf, voidpf)
{
    return 0;
}

int ZCALLBACK memoryError(voidpf, voidpf)
{
    return 0;
}

// The methods a zip archive may name, for a refusal that says which one a member uses.
struct Method
{
    uLong code;
    const char* name;
};
constexpr Method kMethods[] = {{1, "Shrink"}, {6, "Implode"}, {9, "Deflate64"},
                               {12, "bzip2"}, {14, "LZMA"},   {93, "Zstandard"},
                               {95, "XZ"},    {98, "PPMd"},   {99, "AES encryption"}};

// Method 12 gives "bzip2", and one not in the table, such as 13, gives "method 13".
QString methodName(uLong method)
{
    for (const Method& known : kMethods)
        if (known.code == method)
            return QString::fromLatin1(known.name);
    return QStringLiteral("method %1").arg(method);
}

QString tooLarge(const QString& member, qint64 bound)
{
    return QStringLiteral("the workbook's part %1 unpacks to more than a sheet holds (%2 bytes)")
        .arg(member)
        .arg(bound);
}

} // namespace

// Lives on the heap behind a unique_ptr because minizip keeps the address of memory, and each
// Member keeps the address of the whole. Moving a ZipArchive therefore leaves both valid.
struct ZipArchive::Open
{
    Memory memory;
    unzFile file = nullptr;
    // Each member by its name in lower case (ASCII, as workbooks compare part names).
    QHash<QByteArray, unz64_file_pos> members;
    // The body runs before the members are destroyed, so the file is closed while its bytes still
    // exist.
    ~Open()
    {
        if (file)
            unzClose(file);
    }
    std::optional<unz64_file_pos> find(const QString& member) const
    {
        // Must fold the name just as open() does for its keys, or members would not be found.
        const auto at = members.constFind(member.toUtf8().toLower());
        return at == members.cend() ? std::nullopt : std::optional(*at);
    }
};

ZipArchive::ZipArchive(std::unique_ptr<Open> open) : m_open(std::move(open)) {}
ZipArchive::ZipArchive(ZipArchive&&) noexcept = default;
ZipArchive& ZipArchive::operator=(ZipArchive&&) noexcept = default;
ZipArchive::~ZipArchive() = default;

Result<ZipArchive> ZipArchive::open(QByteArray bytes)
{
    auto open = std::make_unique<Open>();
    open->memory.bytes = std::move(bytes);
    zlib_filefunc64_def functions{openMemory, readMemory,  writeMemory, tellMemory,
                                  seekMemory, closeMemory, memoryError, &open->memory};
    // The name is a mere label, since openMemory() does not look at it.
    open->file = unzOpen2_64("workbook", &functions);
    const QString damaged = QStringLiteral(
        "the file is no workbook, or one cut short: its table of contents is missing or damaged");
    if (!open->file)
        return fail(damaged);
    QByteArray buffer(0xFFFF, '\0'); // a zip archive's longest name
    const auto currentName = [&]() -> std::optional<QByteArray> {
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(open->file, &info, buffer.data(), uLong(buffer.size()), nullptr, 0,
                                    nullptr, 0) != UNZ_OK)
            return std::nullopt;
        // Cut by the stated length and not at a null, as a name that fills the buffer leaves no
        // room for one.
        return buffer.first(qsizetype(std::min<uLong>(info.size_filename, uLong(buffer.size()))));
    };
    int at = unzGoToFirstFile(open->file);
    for (; at == UNZ_OK; at = unzGoToNextFile(open->file)) {
        unz64_file_pos position{};
        const auto name = currentName();
        if (!name || unzGetFilePos64(open->file, &position) != UNZ_OK)
            return fail(damaged);
        const QByteArray key = name->toLower();
        const auto other = open->members.constFind(key);
        if (other == open->members.cend()) {
            open->members.insert(key, position);
            continue;
        }
        const QString named = QString::fromUtf8(*name);
        // The key holds only the folded name, so the first member is visited again for its own
        // spelling. "xl/A.xml" and "XL/a.xml" are then both shown, while two identical names are
        // shown once.
        unzGoToFilePos64(open->file, &*other);
        const QByteArray first = currentName().value_or(*name);
        const QString both =
            first == *name
                ? named
                : QStringLiteral("%1 and %2, one name to a spreadsheet").arg(QString::fromUtf8(first), named);
        return fail(QStringLiteral("the workbook holds two parts named %1; spreadsheets differ in which "
                                   "one they read")
                        .arg(both));
    }
    // The walk must end because the list did; any other code means that an entry could not be
    // read.
    if (at != UNZ_END_OF_LIST_OF_FILE)
        return fail(damaged);
    return ZipArchive(std::move(open));
}

bool ZipArchive::has(const QString& member) const
{
    return m_open->find(member).has_value();
}

Result<ZipArchive::Member> ZipArchive::member(const QString& name, qint64 cap) const
{
    unzFile file = m_open->file;
    const auto position = m_open->find(name);
    if (!position)
        return fail(QStringLiteral("the workbook has no part %1").arg(name));
    unz_file_info64 info{};
    // Moves the shared file to this member; the sizes and the method come from the table of
    // contents.
    if (unzGoToFilePos64(file, &*position) != UNZ_OK ||
        unzGetCurrentFileInfo64(file, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return fail(QStringLiteral("the workbook's part %1 is damaged").arg(name));
    if (info.compression_method != 0 && info.compression_method != Z_DEFLATED)
        return fail(QStringLiteral("the workbook's part %1 is packed by %2, which workbooks do not use "
                                   "(only stored and deflated parts are read)")
                        .arg(name, methodName(info.compression_method)));
    // A packed size is no larger than the archive, whatever its table of contents says.
    const qint64 packed =
        qint64(std::min<quint64>(info.compressed_size, quint64(m_open->memory.bytes.size())));
    // A member packed into 10,000 bytes may unpack to 1,048,576 + 200 * 10,000 = 3,048,576 bytes,
    // or to cap if that is less.
    const qint64 bound = std::min<qint64>(cap, kSmallMember + kPackRatio * packed);
    // Refuses by the stated size before anything is unpacked; next() counts the real bytes as
    // well.
    if (info.uncompressed_size > quint64(bound))
        return fail(tooLarge(name, bound));
    if (unzOpenCurrentFile(file) != UNZ_OK)
        return fail(QStringLiteral("the workbook's part %1 cannot be unpacked").arg(name));
    return Member(m_open.get(), name, bound);
}

Result<QByteArray> ZipArchive::read(const QString& name, qint64 cap) const
{
    auto member = this->member(name, cap);
    if (!member)
        return member.takeError();
    QByteArray bytes;
    for (;;) {
        const auto piece = member.value().next();
        if (!piece)
            return piece.takeError();
        // An empty piece marks the end, so a member with no content gives an empty array and not
        // an error.
        if (piece->isEmpty())
            return bytes;
        // Copied at once, because the view points into the Member's buffer, which the next call
        // overwrites.
        bytes += *piece;
    }
}

// Expects the member to be open already as the file's current one, and takes over closing it.
ZipArchive::Member::Member(Open* open, QString name, qint64 bound)
    : m_open(open), m_name(std::move(name)), m_bound(bound), m_piece(kPieceSize, '\0')
{
}

// Clearing the other's m_open keeps its destructor from closing the member that this one still
// reads.
ZipArchive::Member::Member(Member&& other) noexcept
    : m_open(std::exchange(other.m_open, nullptr)), m_name(std::move(other.m_name)), m_bound(other.m_bound),
      m_unpacked(other.m_unpacked), m_ended(other.m_ended), m_piece(std::move(other.m_piece))
{
}

ZipArchive::Member::~Member()
{
    if (m_open && !m_ended)
        unzCloseCurrentFile(m_open->file);
}

Result<QByteArrayView> ZipArchive::Member::next()
{
    if (m_ended)
        return QByteArrayView();
    // Closes the member and sets m_ended, so the destructor does not close it again and later
    // calls return an empty view.
    const auto end = [this](QString error) {
        m_ended = true;
        unzCloseCurrentFile(m_open->file);
        return fail(std::move(error));
    };
    const int got = unzReadCurrentFile(m_open->file, m_piece.data(), unsigned(m_piece.size()));
    if (got < 0)
        return end(QStringLiteral("the workbook's part %1 is damaged or cut short").arg(m_name));
    // The sizes in the archive may lie: the bound holds for what really comes out.
    m_unpacked += got;
    // Checked after each piece, so at most one piece of 65,536 bytes comes out past the bound.
    if (m_unpacked > m_bound)
        return end(tooLarge(m_name, m_bound));
    if (got > 0)
        return QByteArrayView(m_piece.constData(), got);
    m_ended = true;
    // Minizip compares the checksum when a fully read member is closed. Damage may thus show only
    // here, after all the pieces were handed out, so a caller should not treat them as final
    // before the empty view arrives.
    if (unzCloseCurrentFile(m_open->file) != UNZ_OK)
        return fail(QStringLiteral("the workbook's part %1 is damaged or cut short").arg(m_name));
    return QByteArrayView();
}

} // namespace sb::sheet

// The CSV sheets of the hostile sheets bench: files at the size of the CSV cap that hold far more
// cells, or far longer ones, than a sheet can mean.
#include "hostile_case.h"

#include <QByteArray>
#include <QFile>

namespace {

// Describes oversized CSV player sheets as a list of cases, each with a function that writes its
// file when called with a path. Building the list writes nothing. Each writer gives writeCsv a
// start, a small piece with a repeat count, and an end, and writeInPieces sends these to disk in
// buffers of about a megabyte. The data rows all begin with 0,1000, so the cases differ in shape
// and size, not in the player they name.
constexpr qint64 kMegabyte = 1024 * 1024;
const QByteArray kHeader = "Index,Player ID,Player Name\n";

// `count` pieces, each appended by `piece`, written after `start`, then `end`.
bool writeCsv(const QString& path, const QByteArray& start, qint64 count,
              const std::function<void(QByteArray& out, qint64 i)>& piece, const QByteArray& end = {})
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A short write counts as a failure, as does the -1 that QFile returns on an error.
    const auto write = [&file](const QByteArray& bytes) { return file.write(bytes) == bytes.size(); };
    // `start` seeds the buffer, so it goes out ahead of the first piece. The flush comes last so
    // that an error in writing QFile's own buffered bytes still turns the result false.
    return writeInPieces(count, piece, write, start) && write(end) && file.flush();
}

HostileCase csvCase(const QString& name, std::function<bool(const QString&)> write)
{
    return {name, QStringLiteral("players"), QStringLiteral("sheet.csv"), std::move(write)};
}

} // namespace

QList<HostileCase> csvCases()
{
    return {
        csvCase(QStringLiteral("CSV, one row of 30 million empty cells"),
                [](const QString& path) {
                    // The row is left open after 1000, so each comma adds one more empty cell; the
                    // newline in `end` closes it.
                    return writeCsv(
                        path, kHeader + "0,1000", 30'000'000, [](QByteArray& out, qint64) { out += ','; },
                        "\n");
                }),
        csvCase(QStringLiteral("CSV, one 60 MB row of 30 million cells"),
                [](const QString& path) {
                    // Two bytes per cell: 30,000,000 pieces of ",x" make 60,000,000 bytes.
                    return writeCsv(
                        path, kHeader + "0,1000", 30'000'000, [](QByteArray& out, qint64) { out += ",x"; },
                        "\n");
                }),
        csvCase(QStringLiteral("CSV, a 1 MB header of a million empty captions"),
                [](const QString& path) {
                    // Here the commas extend the header instead, so kHeader is not used. The one
                    // data row has just two cells, far fewer than the header has captions.
                    return writeCsv(
                        path, "Index,Player ID", 1'000'000, [](QByteArray& out, qint64) { out += ','; },
                        "\n0,1000\n");
                }),
        csvCase(QStringLiteral("CSV, a 40 MB header of empty captions"),
                [](const QString& path) {
                    return writeCsv(
                        path, "Index,Player ID", 40'000'000, [](QByteArray& out, qint64) { out += ','; },
                        "\n0,1000\n");
                }),
        csvCase(QStringLiteral("CSV, a 60 MB name cell"),
                [](const QString& path) {
                    // One byte per piece, so the count is the cell's length: 60 * 1,048,576 =
                    // 62,914,560 characters, all in the Player Name column.
                    return writeCsv(
                        path, kHeader + "0,1000,", 60 * kMegabyte,
                        [](QByteArray& out, qint64) { out += 'x'; }, "\n");
                }),
        csvCase(QStringLiteral("CSV, 5.7 million rows naming one player"),
                [](const QString& path) {
                    // Each row is 11 bytes with its newline, so 5,700,000 of them make 62.7 MB.
                    return writeCsv(path, kHeader, 5'700'000,
                                    [](QByteArray& out, qint64) { out += "0,1000,Ana\n"; });
                }),
        csvCase(QStringLiteral("CSV, 16,383 columns of the user's own over 1,830 rows"),
                [](const QString& path) {
                    QByteArray header = "Index,Player ID";
                    QByteArray row = "0,1000";
                    for (int c = 0; c < 16'382; ++c) {
                        // The number makes each caption different, so no two of these columns
                        // share a name.
                        header += ",My notes " + QByteArray::number(c);
                        row += ",x";
                    }
                    // The row is built once and captured by reference, which holds because
                    // writeCsv finishes before `row` goes out of scope. At 6 + 2 * 16,382 + 1 =
                    // 32,771 bytes a row, 1,830 rows come to about 60 MB.
                    return writeCsv(path, header + '\n', 1'830, [&row](QByteArray& out, qint64) {
                        out += row;
                        out += '\n';
                    });
                }),
    };
}

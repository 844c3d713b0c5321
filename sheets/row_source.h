#pragma once

#include "format/result.h"

#include <QByteArrayView>
#include <QStringList>

#include <functional>
#include <type_traits>

namespace sb::sheet {

struct ImportOutcome;

// The longest cell a sheet can need: its longest text, every special ability named, is under 400
// characters, and a name field holds 46. A longer cell is refused as soon as it passes this,
// without being read whole.
inline constexpr qsizetype kLongestCell = 4096;

// The rows of a sheet as an import reads them, handed on one at a time as they are read and then
// dropped, so that no sheet is ever held as cells: the header first (index 0), then each row by its
// index, a CSV row's sheet row less one. Another pass reads the sheet again.
class RowSource
{
public:
    using OnRow = std::function<void(QStringList& row, qsizetype index)>;
    struct Reading
    {
        qsizetype widest;       // the columns the import knows: a wider header is none of its sheets
        ImportOutcome& outcome; // where a source refuses cells only it can see (a workbook's formulas)
        const OnRow& onRow;
    };
    using Read = std::function<Result<void>(const Reading& reading)>;

    // A CSV sheet's bytes, which stay where they are for as long as the source is read.
    template <class Bytes>
    requires std::is_convertible_v<const Bytes&, QByteArrayView> RowSource(const Bytes& csv)
        : RowSource(csvRows(QByteArrayView(csv)))
    {
    }
    explicit RowSource(Read read) : m_read(std::move(read)) {}

    // The error is for a sheet that cannot be read as one; rows before it have been handed on.
    Result<void> read(const Reading& reading) const { return m_read(reading); }

private:
    static Read csvRows(QByteArrayView csv);
    Read m_read;
};

} // namespace sb::sheet

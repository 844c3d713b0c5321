#pragma once

#include "format/result.h"
#include "sheets/csv_table.h"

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
// Columns of the user's own that a sheet may carry beside the ones its kind knows, which an import
// leaves out with a warning; a header wider than both is no sheet of its kind.
inline constexpr qsizetype kOwnColumns = 64;

// The rows of a sheet as an import reads them, handed on one at a time as they are read and then
// dropped, so that no sheet is ever held as cells: the header first (index 0), then each row by its
// index (a CSV row's sheet row less one), with its width and whether it is blank. Another pass
// reads the sheet again.
class RowSource
{
public:
    using OnRow = std::function<void(QStringList& row, const csv::RowRead& read)>;
    struct Reading
    {
        qsizetype widest;       // the columns an import can take: a wider header is none of its sheets
        ImportOutcome& outcome; // where a source refuses cells only it can see (a workbook's formulas)
        const OnRow& onRow;
        // Columns the header's handler leaves out, whose cells a source need not convert or keep.
        const QList<bool>* skipped = nullptr;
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

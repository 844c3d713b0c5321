/*
 * Wraps CSV bytes, without owning them, in a source that parses them anew each read.
 */
#include "sheets/row_source.h"

#include "sheets/csv_table.h"

namespace sb::sheet {

RowSource::Read RowSource::csvRows(QByteArrayView csv)
{
    return [csv](const Reading& reading) { return csv::readRows(csv, reading.onRow, {}, reading.skipped); };
}

} // namespace sb::sheet

#pragma once

#include <QBitArray>

// The bytes of a file that a field of the layouts covers; none of the others is fixed by them.
namespace sbtest {

QBitArray playerFieldBytes(qsizetype fileSize);
QBitArray teamFieldBytes(qsizetype fileSize);

} // namespace sbtest

/*
 * Checks that integers are read and written low byte first at any byte offset of a QByteArray.
 */
#include "format/little_endian.h"

#include <gtest/gtest.h>

namespace {

TEST(LittleEndian, ReadsLowByteFirstWithTheSign)
{
    const QByteArray bytes("\xFF\xFF\x10\x27\x01\x00\x00\x80", 8);
    EXPECT_EQ(sb::le::u8(bytes, 0), 255);
    EXPECT_EQ(sb::le::i16(bytes, 0), -1);
    EXPECT_EQ(sb::le::u16(bytes, 0), 65535);
    EXPECT_EQ(sb::le::i16(bytes, 2), 10000);
    EXPECT_EQ(sb::le::u16(bytes, 1), 0x10FF); // no alignment needed
    // The last byte, 0x80, is the highest one and sets the sign bit.
    EXPECT_EQ(sb::le::i32(bytes, 4), qint32(0x80000001));
}

TEST(LittleEndian, WritesOnlyTheFieldsBytes)
{
    // The 0xEE filler reveals a write outside the field: putI16 at 1 may change bytes 1 and 2
    // only.
    QByteArray bytes(8, '\xEE');
    sb::le::putI16(bytes, 1, -2);
    EXPECT_EQ(bytes, QByteArray("\xEE\xFE\xFF\xEE\xEE\xEE\xEE\xEE", 8));
    sb::le::putI32(bytes, 4, 0xD81A);
    EXPECT_EQ(bytes.sliced(3), QByteArray("\xEE\x1A\xD8\x00\x00", 5));
    sb::le::putU16(bytes, 0, 0xABCD);
    sb::le::putU8(bytes, 3, 7);
    EXPECT_EQ(bytes.first(4), QByteArray("\xCD\xAB\xFF\x07", 4));
}

} // namespace

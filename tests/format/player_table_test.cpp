/*
 * Builds whole table files in memory and checks the player list read from them. The tests write
 * bytes at fixed places: the first two names stand at 82 and 310, each with its identifier 50
 * bytes before it and its shirt name 46 bytes after it. The list reads more shirt bytes than the
 * field holds, so the text may run on into the fields behind it.
 */
#include "format/player_table.h"

#include "format/player_layout.h"
#include "format/text_field.h"

#include <gtest/gtest.h>

#include <random>

#include "record_span.h"

using namespace sb::player;
using namespace sb::player::layout;

namespace {

QByteArray zeroFile()
{
    // The shortest file that is accepted. Its zero bytes read as empty names and identifiers of 0.
    return QByteArray(kPlayerTableEnd, '\0');
}

void putText(QByteArray& file, qint64 at, const QByteArray& text)
{
    // Replaces as many bytes as it writes, so the file keeps its length and later offsets stay
    // right.
    file.replace(at, text.size(), text);
}

TEST(PlayerTable, ListsEveryRecordWithItsNameOffsetIdentifierAndTexts)
{
    QByteArray file = zeroFile();
    putText(file, 82, "Ivan");
    putText(file, 128, "IVAN");
    putText(file, 32, QByteArray("\xff\xff\xff\xff", 4));  // -1
    // 0x3039, low byte first. 260 is 50 bytes before the second name at 310.
    putText(file, 260, QByteArray("\x39\x30\x00\x00", 4)); // 12345
    const qint64 last = nameOffset(kPlayerCount - 1);
    putText(file, last, "Last");
    putText(file, last - 50, QByteArray("\x07\x00\x00\x00", 4));

    const auto entries = readPlayerTable(file);
    ASSERT_TRUE(entries.ok()) << entries.error().toStdString();
    // Stops the test on a wrong count, since entries are read by index below.
    ASSERT_EQ(entries->size(), kPlayerCount);
    EXPECT_EQ((*entries)[0].name, "Ivan");
    EXPECT_EQ((*entries)[0].shirtName, "IVAN");
    EXPECT_EQ((*entries)[0].id, -1);
    EXPECT_EQ((*entries)[0].nameOffset, 82);
    EXPECT_EQ((*entries)[1].id, 12345);
    EXPECT_EQ((*entries)[1].nameOffset, 310);
    EXPECT_EQ((*entries)[1].name, "");
    EXPECT_EQ(entries->last().name, "Last");
    EXPECT_EQ(entries->last().id, 7);
    EXPECT_EQ(entries->last().nameOffset, last);
}

TEST(PlayerTable, FieldsWithoutAZeroByteRunToTheirReadLength)
{
    QByteArray file = zeroFile();
    // Fills the field to its last byte with the shirt text right behind it, so the name must stop
    // by length.
    const QByteArray name(kNameSize, 'n');
    putText(file, 82, name);
    // 16 shirt bytes, two untouched bytes, then spacing, foot and position: all 26 bytes read.
    const QByteArray shirt = QByteArray(kListShirtReadSize, 's');
    putText(file, 128, shirt);
    file[310 + kShirtNameAt] = 'A'; // record 1: the tail past the field shows up to the first zero
    file[310 + kShirtNameAt + 1] = 'B';

    const auto entries = readPlayerTable(file);
    ASSERT_TRUE(entries.ok());
    EXPECT_EQ((*entries)[0].name, QString(kNameSize, u'n'));
    EXPECT_EQ((*entries)[0].shirtName, QString(kListShirtReadSize, u's'));
    EXPECT_EQ((*entries)[1].shirtName, "AB");
}

TEST(PlayerTable, DecodesEveryByteAsTheCentralEuropeanCodePageDoes)
{
    // Random bytes cover zeros at many places and values above 0x7F. The expected text comes from
    // readTextField, so the list must agree with the general reader.
    std::mt19937 random(25);
    const QByteArray file = sbtest::randomBytes(kPlayerTableEnd, random);
    const auto entries = readPlayerTable(file);
    ASSERT_TRUE(entries.ok());
    for (qint64 k = 0; k < kPlayerCount; ++k) {
        const qint64 n = nameOffset(k);
        const auto& entry = (*entries)[k];
        ASSERT_EQ(entry.name,
                  sb::readTextField(QByteArrayView(file).sliced(n, kNameSize), sb::CodePage::CentralEuropean))
            << "record " << k;
        ASSERT_EQ(entry.shirtName,
                  sb::readTextField(QByteArrayView(file).sliced(n + kShirtNameAt, kListShirtReadSize),
                                    sb::CodePage::CentralEuropean))
            << "record " << k;
    }
    // Č and č of Windows-1250 in particular.
    QByteArray named = zeroFile();
    putText(named, 82, "\xc8\xe8");
    EXPECT_EQ((*readPlayerTable(named))[0].name, QString::fromUtf8("Čč"));
}

TEST(PlayerTable, AFileTooShortForTheTableIsAnErrorGivingBothLengths)
{
    // The last length is one byte short of the end of the table.
    for (const qint64 length : {qint64(0), qint64(1000), kPlayerTableEnd - 1}) {
        const auto entries = readPlayerTable(QByteArray(length, '\0'));
        ASSERT_FALSE(entries.ok());
        EXPECT_TRUE(entries.error().contains(QString::number(length))) << entries.error().toStdString();
        EXPECT_TRUE(entries.error().contains(QString::number(kPlayerTableEnd)))
            << entries.error().toStdString();
    }
}

} // namespace

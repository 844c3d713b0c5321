/*
 * Compares two player files that differ in a few chosen bytes and checks the report as lines of
 * words and as CSV. The cases start from one demo file kept for the whole run, change bytes of a
 * copy at offsets taken from the layout headers, and pass both to diffPlayerFiles. An unusable
 * file is an error of the result, while a file that is merely longer is a difference.
 */
#include "format/player_layout.h"
#include "format/team_layout.h"
#include "sheets/player_diff.h"
#include "tools/sample-data/sample_data.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

using namespace sb::player;
namespace L = sb::player::layout;
namespace R = sb::team::roster_layout;

const QByteArray& demo()
{
    static const QByteArray file = sb::sample::playerFile();
    return file;
}

// A failed comparison is recorded and gives an empty list, so a case must check the size before it
// indexes the lines.
QStringList diffLines(const QByteArray& after)
{
    const auto diff = diffPlayerFiles(demo(), after);
    EXPECT_TRUE(diff.ok());
    return diff.ok() ? diff->lines() : QStringList();
}

TEST(PlayerDiff, EqualFilesHaveNoDifference)
{
    const auto diff = diffPlayerFiles(demo(), demo());
    ASSERT_TRUE(diff.ok());
    EXPECT_FALSE(diff->differs());
    // With no difference the CSV still holds its byte-order mark and header row.
    EXPECT_EQ(diff->csv(), QByteArray("\xEF\xBB\xBF"
                                      "Kind,Index,Which,Field,Old,New\r\n"));
}

TEST(PlayerDiff, EachChangeIsOneLineInWords)
{
    QByteArray after = demo();
    const qint64 n = L::nameOffset(5);
    after[n + L::kAgeAt] = char(quint8(after[n + L::kAgeAt]) + 1);
    after[n + L::kNameAt] = 'Z';
    after[R::recordOffset(0) + R::shirtNumberAt(3)] = char(99);
    after[10] = char(0x55);
    after[n + 120] = char(after[n + 120] ^ 1); // a byte no column shows, of player 5 as well
    after[L::nameOffset(6) + 130] = char(after[L::nameOffset(6) + 130] ^ 1);

    const QStringList lines = diffLines(after);
    // Six bytes change but five lines come out: the two hidden bytes give one line between them,
    // the one for player 6.
    ASSERT_EQ(lines.size(), 5) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines[0].startsWith("player 5 \"")) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(": Player Name \"") && lines[0].contains("\" → \"Z"))
        << lines[0].toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral(": Age (\\d+) → (\\d+)$")).match(lines[1]).hasMatch())
        << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith("player 6 ")) << lines[2].toStdString();
    EXPECT_TRUE(lines[2].endsWith("bytes no column shows: 1 bytes differ")) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].startsWith("roster 0 team ID ")) << lines[3].toStdString();
    EXPECT_TRUE(lines[3].endsWith(": slot 3 shirt number " +
                                  QString::number(quint8(demo()[R::recordOffset(0) + R::shirtNumberAt(3)])) +
                                  " → 99"))
        << lines[3].toStdString();
    EXPECT_EQ(lines[4], "file: bytes outside the tables: 1 bytes differ");

    const auto diff = diffPlayerFiles(demo(), after);
    // Six line ends are the header and the five differences.
    EXPECT_EQ(diff->csv().count("\r\n"), 6);
}

TEST(PlayerDiff, NamesWithControlCharactersAreShownOnOneLine)
{
    QByteArray after = demo();
    const qint64 n = L::nameOffset(5);
    after[n + L::kNameAt] = '\x1B'; // an escape, which would drive a terminal
    after[n + L::kNameAt + 1] = '\n';
    const QStringList lines = diffLines(after);
    ASSERT_FALSE(lines.isEmpty());
    const QString all = lines.join(u'|');
    EXPECT_FALSE(all.contains(u'\x1B') || all.contains(u'\n')) << all.toStdString();
    // Control characters appear as their Unicode pictures, 0x2400 plus the code: 0x1B becomes
    // U+241B and 0x0A becomes U+240A.
    EXPECT_TRUE(all.contains(QChar(0x241B)) && all.contains(QChar(0x240A))) << all.toStdString();
}

TEST(PlayerDiff, ShortFileIsAnError)
{
    // One byte less than the end of the player table is already too short.
    EXPECT_FALSE(diffPlayerFiles(demo(), demo().left(L::kPlayerTableEnd - 1)).ok());
    const auto longer = diffPlayerFiles(demo(), demo() + QByteArray(3, '\0'));
    ASSERT_TRUE(longer.ok());
    EXPECT_EQ(longer->lines().value(0),
              QStringLiteral("file: size in bytes %1 → %2").arg(demo().size()).arg(demo().size() + 3));
}

} // namespace

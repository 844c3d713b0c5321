/*
 * Drives the face and hair boxes of the relink frame against a real file on disk and reads the
 * bytes back after each Relink. A test plants a record with a chosen link word and two chosen
 * indexes, shows it through the document, types or clicks, and compares the boxes, the labels and
 * the file. The boxes hold file numbers, the record holds signed 16-bit indexes: face is index +
 * 258 and hair is index + 3832. A record must be shown before Relink can write, and typing a face
 * moves the hair, so tests that want both type the face first.
 */
#include "documents/player_document.h"
#include "windows/face_relink_frame.h"
#include "windows/prompts.h"

#include "format/little_endian.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "record_span.h"
#include "temp_folder.h"

using namespace sb::player;
using namespace sb::player::layout;

namespace {

constexpr qint64 kN = nameOffset(2);
// The file goes on past the record under test, so a write that ran over its end would show up in
// the comparisons.
constexpr qint64 kFileSize = nameOffset(4);

QByteArray faceSpan(quint16 link, qint16 faceIndex, qint16 hairIndex)
{
    // The link word seeds the filler bytes, so the same link gives the same filler on each run,
    // and two records with equal links differ only in their indexes.
    std::mt19937 random(link);
    QByteArray span = sbtest::randomBytes(kSpanLength, random);
    sb::le::putU16(span, inSpan(kFaceLinkAt), link);
    sb::le::putI16(span, inSpan(kFaceIndexAt), faceIndex);
    sb::le::putI16(span, inSpan(kHairIndexAt), hairIndex);
    return span;
}

// The frame over a real working copy on disk, shown the way the details view shows a player.
class FaceOnDisk : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::mt19937 random(99);
        m_file = sbtest::randomBytes(kFileSize, random);
        m_path = m_folder.write(QStringLiteral("unnamed_25.bin.unzlib"), m_file);
        frame.show();
    }

    // Writes the record to disk before the document reads it. The document is given the data
    // file's path and finds the working copy beside it, hence the suffix cut off the end. Fields
    // are shown last, because they come from the record the document has just read.
    void showRecord(const QByteArray& span)
    {
        m_file.replace(spanStart(kN), kSpanLength, span);
        sbtest::writeFile(m_path, m_file);
        document.useWorkingCopy(m_path.chopped(int(std::strlen(".unzlib"))));
        ASSERT_TRUE(document.showRecord(kN).ok());
        frame.setDocument(&document);
        frame.showFaceAndHair(document.shown()->fields);
    }
    QByteArray fileNow() const { return sbtest::readFile(m_path); }
    QByteArray record() const { return fileNow().mid(spanStart(kN), kSpanLength); }
    quint16 linkWord() const { return sb::le::u16(record(), inSpan(kFaceLinkAt)); }
    qint16 faceIndex() const { return sb::le::i16(record(), inSpan(kFaceIndexAt)); }
    qint16 hairIndex() const { return sb::le::i16(record(), inSpan(kHairIndexAt)); }
    // `Text2`: the shown player's link word as hexadecimal text, as Relink last left it.
    QString text2() const
    {
        return document.shown() ? linkText(document.shown()->fields.faceLink) : QString();
    }

    QLineEdit* face() const { return frame.findChild<QLineEdit*>("face"); }
    QLineEdit* hair() const { return frame.findChild<QLineEdit*>("hair"); }
    QString lblface() const { return frame.findChild<QLabel*>("lblface")->text(); }
    QString lblhair() const { return frame.findChild<QLabel*>("lblhair")->text(); }
    // Sends real key presses, so the frame reacts to each intermediate text, unlike setText(),
    // which changes the text in one go. An empty text just leaves the box cleared.
    void type(QLineEdit* box, const QString& text)
    {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    void clickRelink() { frame.findChild<QPushButton*>("Command5")->click(); }

    sbtest::TempFolder m_folder;
    QString m_path;
    QByteArray m_file;
    // Declared before the frame and so destroyed after it, which keeps the document alive for as
    // long as the frame may point to it. The folder comes first of all and is removed last.
    sb::PlayerDocument document{QString()};
    sb::FaceRelinkFrame frame;
};

TEST_F(FaceOnDisk, ShowsTheStoredFaceAndHairAndNamesTheirFiles)
{
    EXPECT_EQ(frame.title(), "Face Relink");
    EXPECT_EQ(lblface(), "Face:  unnamed_");
    EXPECT_EQ(lblhair(), "Hair: unnamed_");

    struct Case
    {
        quint16 link;
        qint16 faceIndex;
        qint16 hairIndex;
        const char* face;
        const char* hair;
        const char* text2;
    };
    // The rows reach the ends of the 16-bit range: -32768 + 258 is -32510 and 32767 + 3832 is
    // 36599. The link text has no leading zeros, so 0x0123 reads 123.
    const Case cases[] = {
        {0xD81A, 0, 0, "258", "3832", "D81A"},
        {0x0123, -1, 5, "257", "3837", "123"},
        {0, 42, 42, "300", "3874", "0"},
        {0xFFFF, -32768, 32767, "-32510", "36599", "FFFF"},
        // The same face again: the hair still comes from the record, not from the face.
        {0xFFFF, -32768, 0, "-32510", "3832", "FFFF"},
    };
    for (const Case& c : cases) {
        showRecord(faceSpan(c.link, c.faceIndex, c.hairIndex));
        EXPECT_EQ(face()->text(), c.face);
        EXPECT_EQ(hair()->text(), c.hair);
        EXPECT_EQ(lblface(), QStringLiteral("Face: unnamed_%1.bin").arg(c.face));
        EXPECT_EQ(lblhair(), QStringLiteral("Hair: unnamed_%1.bin").arg(c.hair));
        EXPECT_EQ(text2(), c.text2);
    }
}

// Face 300 is index 300 - 258 = 42, and the hair with the same index is 42 + 3832 = 3874. The
// stored hair index 7 is replaced by 42 as well, though only the face was typed.
TEST_F(FaceOnDisk, TypingAFaceMovesTheHairAndRelinkWritesBothIndexes)
{
    showRecord(faceSpan(0xD81A, 0, 7));
    type(face(), "300");
    EXPECT_EQ(hair()->text(), "3874");
    EXPECT_EQ(lblface(), "Face: unnamed_300.bin");
    EXPECT_EQ(lblhair(), "Hair: unnamed_3874.bin");

    clickRelink();
    EXPECT_EQ(faceIndex(), 42);
    EXPECT_EQ(hairIndex(), 42);
    EXPECT_EQ(linkWord(), 0xD81A);
}

TEST_F(FaceOnDisk, TheHairBoxRelabelsOnlyTheHair)
{
    showRecord(faceSpan(0xD81A, 0, 0));
    type(hair(), "4000x");
    EXPECT_EQ(lblhair(), "Hair: unnamed_4000x.bin");
    EXPECT_EQ(face()->text(), "258");
    EXPECT_EQ(lblface(), "Face: unnamed_258.bin");
}

TEST_F(FaceOnDisk, AFaceThatIsNoWholeNumberLeavesTheHair)
{
    showRecord(faceSpan(0xD81A, 0, 0));
    for (const char* text : {"abc", "", "12abc", "-", "1e", "1e999"}) {
        face()->setText(text);
        EXPECT_EQ(hair()->text(), "3832") << text;
        EXPECT_EQ(lblface(), QStringLiteral("Face: unnamed_%1.bin").arg(text));
    }
    // Spaces and an exponent are accepted when the value is whole: 150 - 258 + 3832 = 3724.
    face()->setText(" 1.5e2 ");
    EXPECT_EQ(hair()->text(), "3724");
    // Typed, the hair follows each key while the text is a number and stays when it is not.
    type(face(), "12abc");
    // The last text that was a number was 12, and 12 - 258 + 3832 = 3586. The letters after it
    // change the label only.
    EXPECT_EQ(hair()->text(), "3586");
    EXPECT_EQ(lblface(), "Face: unnamed_12abc.bin");
}

TEST_F(FaceOnDisk, RelinkSetsTheLinkWordsHighDigitsToD81)
{
    struct Case
    {
        quint16 before;
        quint16 after;
    };
    // The fourth hexadecimal digit of the link text is kept behind D81, so 1234 gives D814. A
    // shorter text has no fourth digit and gets 0, so 0x0123, shown as 123, gives D810.
    const Case cases[] = {
        {0xD81A, 0xD81A}, {0x1234, 0xD814}, {0x0123, 0xD810}, {0, 0xD810}, {0xFFFF, 0xD81F}};
    for (const Case& c : cases) {
        showRecord(faceSpan(c.before, 17, -3));
        const QByteArray before = fileNow();

        ASSERT_TRUE(frame.relink().ok());
        EXPECT_EQ(linkWord(), c.after) << std::hex << c.before;
        EXPECT_EQ(faceIndex(), 17);
        EXPECT_EQ(hairIndex(), -3);
        EXPECT_EQ(text2(), QString::number(c.after, 16).toUpper());
        // Only the link word may have changed; the indexes are written as they were shown.
        QByteArray expected = before;
        sb::le::putU16(expected, spanStart(kN) + inSpan(kFaceLinkAt), c.after);
        EXPECT_EQ(fileNow(), expected);

        // A second Relink finds D81 already in place and keeps the same last digit, so the file
        // stays the same.
        clickRelink();
        EXPECT_EQ(fileNow(), expected) << "second Relink";
    }
}

TEST_F(FaceOnDisk, RelinkWritesNothingButTheThreeFields)
{
    showRecord(faceSpan(0x1234, 0, 0));
    type(face(), "1000");
    // Typed after the face, which would otherwise overwrite it. The indexes become 1000 - 258 =
    // 742 and 100 - 3832 = -3732.
    type(hair(), "100");
    const QByteArray before = fileNow();

    ASSERT_TRUE(frame.relink().ok());

    const QByteArray after = fileNow();
    ASSERT_EQ(after.size(), before.size());
    const qint64 first = kN + kFaceLinkAt;
    const qint64 end = kN + kHairIndexAt + 2;
    EXPECT_EQ(after.first(first), before.first(first));
    EXPECT_EQ(after.sliced(end), before.sliced(end));
    EXPECT_EQ(linkWord(), 0xD814);
    EXPECT_EQ(faceIndex(), 742);
    EXPECT_EQ(hairIndex(), -3732);
}

TEST_F(FaceOnDisk, ARefusedNumberWritesNothingAndTheMessageNamesItsBox)
{
    struct Case
    {
        const char* face;
        const char* hair;
        const char* named;
        const char* accepts;
    };
    // The upper limits are the largest 16-bit index plus the offset: 32767 + 258 = 33025 and 32767
    // + 3832 = 36599. Negative numbers are refused on entry although a stored index may show one.
    // 1e999 counts as a number out of range, while 15OO, spelt with letters, is no number.
    const Case cases[] = {
        {"33026", "4000", "the box \"Face\" accepts", "face numbers from 0 to 33025"},
        {"-1", "4000", "the box \"Face\" accepts", "face numbers from 0 to 33025"},
        {"300", "36600", "the box \"Hair\" accepts", "hair numbers from 0 to 36599"},
        {"300", "-1", "the box \"Hair\" accepts", "hair numbers from 0 to 36599"},
        {"1e999", "4000", "the box \"Face\" accepts", "face numbers from 0 to 33025"},
        {"15OO", "4000", "the box \"Face\" accepts only a number", "it holds \"15OO\""},
        {"", "4000", "the box \"Face\" accepts only a number", "it holds \"\""},
        {"300", "40 00", "the box \"Hair\" accepts only a number", "it holds \"40 00\""},
    };
    for (const Case& c : cases) {
        showRecord(faceSpan(0x1234, 1, 1));
        type(face(), c.face);
        type(hair(), c.hair);
        const QByteArray before = fileNow();
        QSignalSpy failed(&frame, &sb::FaceRelinkFrame::failed);

        clickRelink();

        EXPECT_EQ(fileNow(), before) << c.face << " " << c.hair;
        ASSERT_EQ(failed.count(), 1);
        const QString message = failed.at(0).at(0).toString();
        EXPECT_TRUE(message.contains(c.named)) << message.toStdString();
        EXPECT_TRUE(message.contains(c.accepts)) << message.toStdString();
        EXPECT_EQ(text2(), "1234");
    }
}

TEST_F(FaceOnDisk, WithNoPlayerShownRelinkWritesNothing)
{
    type(face(), "300");
    QSignalSpy failed(&frame, &sb::FaceRelinkFrame::failed);

    clickRelink();

    ASSERT_EQ(failed.count(), 1);
    EXPECT_TRUE(failed.at(0).at(0).toString().contains("select a player"));
    EXPECT_EQ(fileNow(), m_file);
}

TEST(FaceRelinkLayout, ControlsStandTopToBottomInsideTheFrame)
{
    sb::FaceRelinkFrame frame;
    frame.setFont(sb::windowFont());
    frame.show();
    const char* order[] = {"lblface", "face", "lblhair", "hair", "Command5"};
    int bottom = 0;
    for (const char* name : order) {
        auto* widget = frame.findChild<QWidget*>(name);
        ASSERT_NE(widget, nullptr) << name;
        // bottom() is the last row a widget covers, so being strictly greater means that
        // neighbours do not overlap.
        EXPECT_GT(widget->geometry().top(), bottom) << name;
        EXPECT_TRUE(frame.rect().contains(widget->geometry())) << name;
        bottom = widget->geometry().bottom();
    }
    auto* relink = frame.findChild<QPushButton*>("Command5");
    EXPECT_EQ(relink->text(), "Relink");
    EXPECT_GT(relink->geometry().left(), frame.width() / 2);
    EXPECT_LE(relink->sizeHint().width(), relink->width());
    // The longest label a five-digit number gives still fits.
    auto* label = frame.findChild<QLabel*>("lblhair");
    // The lowest hair number a record can show is -32768 + 3832 = -28936, and its minus sign makes
    // it the widest.
    EXPECT_LE(label->fontMetrics().horizontalAdvance("Hair: unnamed_-28936.bin"), label->width());
}

} // namespace

// Showing a player and Apply Changes, on a real working copy unpacked by the real tool: every
// check compares the whole file, so a byte written where it should not be is seen.
#include "windows/main_window.h"

#include "documents/player_list_model.h"
#include "format/code_page.h"
#include "format/little_endian.h"
#include "format/player_layout.h"
#include "format/text_field.h"
#include "found_roster.h"
#include "opened_editor.h"
#include "recording_prompts.h"
#include "roster_fixture.h"
#include "tools/sample-data/sample_data.h"
#include "windows/number_box_mark.h"
#include "windows/player_details_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace sbtest;
namespace layout = sb::player::layout;

namespace {

// Where the record's name field starts in the file. The tests count other fields from here,
// backwards too: the id lies at -50, the age byte at +168.
qint64 nameOffset(int row)
{
    return layout::nameOffset(row);
}

// The cast to quint8 matters where char is signed: a position byte of 200 would otherwise come out
// as -56 and match nothing.
int byteAt(const QByteArray& file, int row, qint64 fromName)
{
    return quint8(file[nameOffset(row) + fromName]);
}

// The first record whose byte at N + fromName holds the value.
int rowWhere(qint64 fromName, int value)
{
    // Searches the demo players, not the working copy, so a row found here fits the copy only as
    // long as nothing applied has changed that byte.
    for (int row = 0; row < layout::kPlayerCount; ++row)
        if (byteAt(demoPlayers(), row, fromName) == value)
            return row;
    ADD_FAILURE() << "no record has " << value << " at N + " << fromName;
    // A valid row in spite of the failure, so the caller can go on to its own checks.
    return 0;
}

// An editor with the players loaded, ready for show(), a change to a box, and apply(). Tests then
// compare bytes() with what they expect.
struct Editor : OpenedEditor
{
    Editor()
    {
        load();
        // EXPECT and not ASSERT, because the fatal checks return from the function and cannot be
        // used in a constructor.
        EXPECT_EQ(window->playerDocument().players()->count(), layout::kPlayerCount);
    }

    QLineEdit* box(const char* name) const { return child<QLineEdit>(name); }
    // Reads the working copy from disk at each call, so it gives what was really written and not
    // what the window holds.
    QByteArray bytes() const { return readFile(copy()); }
    const QStringList& warned() const { return recorder.log->warned; }

    // As a click on the list does; a row already selected is left first, so it is shown afresh.
    void show(int row) const
    {
        auto* selection = child<QListView>("List1")->selectionModel();
        const QModelIndex target = window->playerDocument().players()->index(row);
        // Setting the current index to the row it already has signals no change, so another row
        // goes first: row 1 when the target is row 0, otherwise row 0.
        if (selection->isSelected(target))
            selection->setCurrentIndex(window->playerDocument().players()->index(row == 0 ? 1 : 0),
                                       QItemSelectionModel::ClearAndSelect);
        selection->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
    }
    void apply() const { child<QPushButton>("promjena_imena")->click(); }
};

// Chooses an entry with the keyboard, as a user does; only that counts as the user's choice.
void choose(QComboBox* combo, const QString& entry)
{
    const int target = combo->findText(entry);
    // A failure ends this helper only; the calling test runs on with the old choice.
    ASSERT_GE(target, 0) << entry.toStdString();
    combo->setFocus();
    // One entry for each key press, so the entries passed on the way are chosen too. With no entry
    // chosen the index is -1 and this loop alone reaches the target.
    while (combo->currentIndex() < target)
        QTest::keyClick(combo, Qt::Key_Down);
    while (combo->currentIndex() > target)
        QTest::keyClick(combo, Qt::Key_Up);
}

// Where two files first differ, or -1; a readable failure for megabyte buffers.
qsizetype firstDifference(const QByteArray& a, const QByteArray& b)
{
    // Only the length both have is compared byte by byte; a difference in size is settled after
    // the loop.
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i)
        if (a[i] != b[i])
            return i;
    // Equal as far as the shorter one goes: for 3 and 5 bytes with the same first 3 the answer is
    // 3, so a file that grew or shrank is noticed as well.
    return a.size() == b.size() ? -1 : common;
}

// The text a field of the given width should show, decoded from the raw bytes. The whole field
// must lie inside the file, as sliced() requires.
QString ceText(const QByteArray& file, qint64 at, qint64 width)
{
    return sb::readTextField(QByteArrayView(file).sliced(at, width), sb::CodePage::CentralEuropean);
}

// Expected values are worked out from the raw bytes with distances written as plain numbers, so a
// wrong field constant in the layout would show up here.
TEST(PlayerDetails, ShowingAPlayerFillsTheBoxesFromItsRecord)
{
    Editor editor;
    const QByteArray& file = demoPlayers();
    auto* list = editor.child<QListView>("List1");
    for (int row : {2, 7, 200, 4000}) {
        SCOPED_TRACE(row);
        const qint64 n = nameOffset(row);
        // A number left in the box beforehand: showing a player who is not in the roster has to
        // empty it, not merely leave it alone.
        editor.box("plnumber")->setText(QStringLiteral("9"));
        if (row == 2) {
            // A real click on the list.
            list->scrollTo(editor.window->playerDocument().players()->index(row));
            // The click needs a point inside the viewport, which is why the row is scrolled into
            // view before its rectangle is asked for.
            QTest::mouseClick(
                list->viewport(), Qt::LeftButton, {},
                list->visualRect(editor.window->playerDocument().players()->index(row)).center());
        } else {
            editor.show(row);
        }
        ASSERT_TRUE(editor.warned().isEmpty()) << editor.warned().join(u'\n').toStdString();
        ASSERT_EQ(editor.window->playerDocument().shownRow(), row);

        const QString name = ceText(file, n, 46);
        EXPECT_EQ(editor.box("nazivigraca")->text(), name);
        // The field is read 26 bytes wide, but the box takes at most 16 characters, so only the
        // first 16 are compared.
        EXPECT_EQ(editor.box("nazivigraca_dres")->text(), ceText(file, n + 46, 26).left(16));
        // The id is a 32-bit little-endian number placed before the name, hence the negative
        // distance.
        const QString id = QString::number(sb::le::i32(file, n - 50));
        EXPECT_EQ(editor.child<QLabel>("lblID")->text(), id);
        EXPECT_EQ(editor.window->details().id(), id);
        // The stored bytes are shifted: age byte 41 shows as 24, height byte 32 as 180 and spacing
        // byte 2 as 3. Weight is stored as it is shown.
        EXPECT_EQ(editor.box("age")->text(), QString::number(byteAt(file, row, 168) - 17));
        EXPECT_EQ(editor.box("visina")->text(), QString::number(byteAt(file, row, 110) + 148));
        EXPECT_EQ(editor.box("weight")->text(), QString::number(byteAt(file, row, 111)));
        EXPECT_EQ(editor.box("spacing")->text(), QString::number(byteAt(file, row, 64) + 1));
        // The raw byte, kept beside the combo box, which shows only the entry the byte stands for.
        EXPECT_EQ(editor.window->details().positionCode(), QString::number(byteAt(file, row, 67)));
        // His number in the first team's roster, the one shown; empty when he is not in it.
        const auto record = sbtest::findRoster(file, firstTeamId(), layout::kPlayerCount);
        // Must hold before the roster is used below; a missing slot, by contrast, is a normal
        // result and means an empty number box.
        ASSERT_TRUE(record);
        const auto slot = sb::team::firstSlotOf(*record, sb::le::i32(file, n - 50));
        EXPECT_EQ(editor.box("plnumber")->text(),
                  slot ? QString::number(record->rosterSlots[*slot].shirtNumber) : QString());
        EXPECT_EQ(editor.child<QLabel>("lblprebaciigrac")->text(), name);
        // The panels got the same record.
        EXPECT_EQ(editor.box("face")->text(), QString::number(sb::le::i16(file, n + 114) + 258));
        // One byte holds a rating and a tick: above 99, 128 has been added for the tick. A byte of
        // 200 shows as 72 with Check1 ticked, a byte of 72 as 72 without it.
        const int attack = byteAt(file, row, 72);
        EXPECT_EQ(editor.box("attack")->text(), QString::number(attack > 99 ? attack - 128 : attack));
        EXPECT_EQ(editor.child<QCheckBox>("Check1")->isChecked(), attack > 99);
    }
    EXPECT_EQ(editor.box("nazivigraca")->maxLength(), 46);
    EXPECT_EQ(editor.box("nazivigraca_dres")->maxLength(), 16);
}

// Several bytes can show the same entry: foot 0 and 16 are both Right, 3 and 17 both Left. A byte
// that fits no entry, such as foot 20 or position 200, must leave the combo box without a choice.
TEST(PlayerDetails, FootAndPositionShowTheirEntryOrNone)
{
    Editor editor;
    auto* foot = editor.child<QComboBox>("foot");
    auto* position = editor.child<QComboBox>("position");
    ASSERT_EQ(position->count(), 12);
    EXPECT_EQ(position->itemText(0), QStringLiteral("GK"));
    EXPECT_EQ(position->itemText(4), QStringLiteral("WB"));
    EXPECT_EQ(position->itemText(11), QStringLiteral("CF"));

    struct Case
    {
        qint64 fromName;
        int value;
        QString shown; // empty: no entry
    };
    // Each "no entry" follows a player that had one, so a left-over entry would show.
    const Case cases[] = {
        {layout::kFootAt, 0, QStringLiteral("Right")},
        {layout::kFootAt, 3, QStringLiteral("Left")},
        {layout::kFootAt, 17, QStringLiteral("Left")},
        {layout::kFootAt, 16, QStringLiteral("Right")},
        {layout::kFootAt, 20, QString()},
        {layout::kPositionAt, 4, QStringLiteral("GK")},
        {layout::kPositionAt, 66, QStringLiteral("SB")},
        {layout::kPositionAt, 200, QString()},
        {layout::kPositionAt, 178, QStringLiteral("CF")},
        {layout::kPositionAt, 179, QStringLiteral("SS")},
        {layout::kPositionAt, 97, QStringLiteral("WB")},
        {layout::kPositionAt, 48, QStringLiteral("CB")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("N + %1 = %2").arg(c.fromName).arg(c.value).toStdString());
        // Nothing is applied in this test, so the rows found in the demo players hold the same
        // bytes in the working copy throughout.
        editor.show(rowWhere(c.fromName, c.value));
        QComboBox* combo = c.fromName == layout::kFootAt ? foot : position;
        EXPECT_EQ(combo->currentText(), c.shown);
        // An empty text alone could also be an entry without a caption; the index tells that none
        // is chosen.
        EXPECT_EQ(combo->currentIndex() < 0, c.shown.isEmpty());
        if (c.fromName == layout::kPositionAt) {
            // The code stays even where no entry is shown: position 200 gives an empty combo box
            // but the code "200".
            EXPECT_EQ(editor.window->details().positionCode(), QString::number(c.value));
        }
    }
}

TEST(PlayerDetails, ChoosingAPositionStoresItsCodeAndTicksItsBox)
{
    Editor editor;
    editor.show(rowWhere(layout::kPositionAt, 192));
    auto* position = editor.child<QComboBox>("position");
    auto* cb = editor.child<QCheckBox>("Check3");
    auto* cf = editor.child<QCheckBox>("Check12");
    // The box must start unticked, or finding it ticked after the choice would prove nothing.
    ASSERT_FALSE(cb->isChecked());
    choose(position, QStringLiteral("CB"));
    EXPECT_EQ(editor.window->details().positionCode(), QStringLiteral("48"));
    EXPECT_TRUE(cb->isChecked());
    EXPECT_TRUE(cf->isChecked()) << "choosing never unchecks a box";
}

// One case: a player, what the user changes, and the bytes that must change (N + distance).
struct Edit
{
    const char* what;
    int row;
    // Left empty for the cases that apply straight after showing.
    std::function<void(Editor&)> change;
    // Each pair overwrites as many bytes as it holds, starting at its distance from the name.
    QList<std::pair<qint64, QByteArray>> written;
};

// Padding for texts shorter than their field. It is made by count because a QByteArray built from
// a plain literal stops at the first zero byte.
QByteArray zeros(int count)
{
    return QByteArray(count, '\0');
}

// One editor serves all the cases and edits pile up in its working copy, so each case takes its
// expected bytes from the copy as it stands just before Apply.
TEST(PlayerDetails, ApplyChangesWritesTheBoxesAndNothingElse)
{
    Editor editor;
    // Box and text are captured by value, since the returned function runs in the loop below, long
    // after this call has ended.
    auto setBox = [](const char* box, QString text) {
        return [box, text](Editor& e) { e.box(box)->setText(text); };
    };
    // Byte 40 shows as age 23. The first age case turns it into 41, and the two halves after it
    // must give 41 again: 23.5 and 24.5 both round to 24.
    const int age40 = rowWhere(layout::kAgeAt, 40);
    const int foot3 = rowWhere(layout::kFootAt, 3);
    const int foot0 = rowWhere(layout::kFootAt, 0);
    const int foot20 = rowWhere(layout::kFootAt, 20);
    const int code4 = rowWhere(layout::kPositionAt, 4);
    const int code200 = rowWhere(layout::kPositionAt, 200);
    const int spacing0 = rowWhere(layout::kSpacingAt, 0);
    // The bytes follow from the boxes' shifts: age 24 + 17 is 0x29, height 180 - 148 is 0x20,
    // spacing 3 - 1 is 0x02. A short name is filled with zeros to 46 bytes, a shirt name to 16, so
    // no tail of the old text remains.
    const Edit edits[] = {
        // Apply right after showing writes every field back unchanged.
        {"unchanged", 3, {}, {}},
        {"unchanged, name and shirt name filling their fields", 7, {}, {}},
        {"unchanged, weight 104 and height 199", 200, {}, {}},
        {"unchanged, foot 20", foot20, {}, {}},
        {"unchanged, position 200", code200, {}, {}},
        {"unchanged, position 4", code4, {}, {}},
        {"unchanged, spacing byte 0", spacing0, {}, {}},
        {"age 24", age40, setBox("age", QStringLiteral("24")), {{168, "\x29"}}},
        {"age 23.5 to the even 24", age40, setBox("age", QStringLiteral("23.5")), {{168, "\x29"}}},
        {"age 24.5 to the even 24", age40, setBox("age", QStringLiteral(" 24.5")), {{168, "\x29"}}},
        {"spacing 3", 3, setBox("spacing", QStringLiteral("3")), {{64, "\x02"}}},
        {"weight 80", 3, setBox("weight", QStringLiteral("80")), {{111, "\x50"}}},
        {"height 180", 3, setBox("visina", QStringLiteral("180")), {{110, "\x20"}}},
        {"three-letter name", 3, setBox("nazivigraca", QStringLiteral("Abc")), {{0, "Abc" + zeros(43)}}},
        {"Central European name",
         3,
         setBox("nazivigraca", QStringLiteral("Łukasz Čech")),
         {{0, "\xA3ukasz \xC8"
              "ech" +
                  zeros(35)}}},
        {"two-letter shirt name",
         3,
         setBox("nazivigraca_dres", QStringLiteral("XY")),
         {{46, "XY" + zeros(14)}}},
        {"15-letter shirt name",
         3,
         setBox("nazivigraca_dres", QStringLiteral("ABCDEFGHIJKLMNO")),
         {{46, "ABCDEFGHIJKLMNO" + zeros(1)}}},
        {"foot Right on 3",
         foot3,
         [](Editor& e) { choose(e.child<QComboBox>("foot"), QStringLiteral("Right")); },
         {{66, "\x02"}}},
        {"foot Left on 0",
         foot0,
         [](Editor& e) { choose(e.child<QComboBox>("foot"), QStringLiteral("Left")); },
         {{66, "\x01"}}},
        {"position CB on 4",
         code4,
         [](Editor& e) { choose(e.child<QComboBox>("position"), QStringLiteral("CB")); },
         {{67, "\x30"}}},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.what);
        editor.show(edit.row);
        // Calling an empty std::function throws, so the unchanged cases skip this step.
        if (edit.change)
            edit.change(editor);
        QByteArray expected = editor.bytes();
        // Replaces equal lengths, which keeps the size of the file and the offsets of later
        // records.
        for (const auto& [fromName, bytes] : edit.written)
            expected.replace(nameOffset(edit.row) + fromName, bytes.size(), bytes);
        editor.apply();
        ASSERT_TRUE(editor.warned().isEmpty()) << editor.warned().join(u'\n').toStdString();
        // The whole file is compared, so a stray byte in another record fails the case as well.
        EXPECT_EQ(firstDifference(editor.bytes(), expected), -1) << "N = " << nameOffset(edit.row);
        // The list and its shirt-name companion take the boxes' texts.
        const auto& entry = editor.window->playerDocument().players()->entry(edit.row);
        EXPECT_EQ(entry.name, editor.box("nazivigraca")->text());
        EXPECT_EQ(entry.shirtName, editor.box("nazivigraca_dres")->text());
    }
}

TEST(PlayerDetails, AppliedNamesShowInTheListAndAreFoundBySearch)
{
    Editor editor;
    editor.show(3000);
    editor.box("nazivigraca")->setText(QStringLiteral("Zoltán Nový"));
    editor.apply();
    ASSERT_TRUE(editor.warned().isEmpty());
    auto* list = editor.child<QListView>("List1");
    EXPECT_EQ(list->model()->index(3000, 0).data().toString(), QStringLiteral("Zoltán Nový"));
    // Leaves the renamed player, so that only the search can bring row 3000 back.
    editor.show(0);
    // Typed in lower case: the search has to match whatever the case, accented letters included.
    editor.child<QLineEdit>("trazi_tim")->setText(QStringLiteral("zoltán nový"));
    editor.child<QPushButton>("Command9")->click();
    EXPECT_EQ(editor.window->playerDocument().shownRow(), 3000);
    // One more than the row found, since rows count from 0.
    EXPECT_EQ(editor.child<QProgressBar>("puni")->value(), 3001);
}

// A refused box gets one message naming it and what it accepts; nothing at all is written, not
// even the boxes that were fine.
// The values every box is given are in the box fault matrix (box_faults_test.cpp); these are the
// edges of each box's own range and texts of its own, with what the window shows of a refusal.
TEST(PlayerDetails, RefusedValuesWriteNothing)
{
    Editor editor;
    struct Refused
    {
        // The object name finds the box; the caption is what the message has to call it.
        const char* box;
        const char* caption;
        QString text;
    };
    // The numbers fall just outside one byte once shifted: age -18 gives -1 and 239 gives 256,
    // spacing 257 gives 256, height 147 gives -1 and 404 gives 256, and weight 255.5 rounds to
    // 256. The names hold letters the Central European code page lacks, Ñ and Ø.
    const Refused cases[] = {
        {"age", "Age", QStringLiteral("-18")},
        {"age", "Age", QStringLiteral("239")},
        {"weight", "Weight", QStringLiteral("255.5")},
        {"spacing", "Spacing", QStringLiteral("257")},
        {"age", "Age", QStringLiteral("25 years")},
        {"plnumber", "Number", QStringLiteral("7a")},
        {"visina", "Height", QStringLiteral("147")},
        {"visina", "Height", QStringLiteral("404")},
        {"nazivigraca", "Player Name", QStringLiteral("Ñandú")},
        {"nazivigraca_dres", "Name on shirt", QStringLiteral("ØRE")},
    };
    // Taken once for all the cases, because none of them may change the file.
    const QByteArray before = editor.bytes();
    for (const Refused& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " = " + c.text.toStdString());
        editor.show(5);
        // Puts a valid change beside the refused one, to show that it is held back too. The name's
        // own case goes without it, as its text would replace this one. The string_view makes the
        // comparison one of contents, not of pointers.
        if (std::string_view(c.box) != "nazivigraca")
            editor.box("nazivigraca")->setText(QStringLiteral("Fine Name"));
        editor.box(c.box)->setText(c.text);
        editor.apply();
        ASSERT_EQ(editor.warned().size(), 1);
        // Taken out of the log, so that the next case again finds exactly one warning.
        const QString message = editor.recorder.log->warned.takeFirst();
        EXPECT_TRUE(message.contains(QStringLiteral("the box \"%1\" accepts").arg(QLatin1String(c.caption))))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("it holds \"%1\"").arg(c.text))) << message.toStdString();
        EXPECT_FALSE(message.contains(QStringLiteral("(%1)").arg(QLatin1String(c.box))))
            << message.toStdString();
        EXPECT_TRUE(sb::isBoxMarked(editor.box(c.box)));
        EXPECT_EQ(firstDifference(editor.bytes(), before), -1);
        // The list in memory must stay as it was, just like the file.
        EXPECT_NE(editor.window->playerDocument().players()->entry(5).name, QStringLiteral("Fine Name"));
    }
}

// Loading alone shows no player, so Apply has no record to write to and must say so, even with a
// name typed.
TEST(PlayerDetails, ApplyWithNoPlayerShownSaysSo)
{
    Editor editor;
    const QByteArray before = editor.bytes();
    editor.box("nazivigraca")->setText(QStringLiteral("Nobody"));
    editor.apply();
    ASSERT_EQ(editor.warned().size(), 1);
    EXPECT_TRUE(editor.warned().first().contains(QLatin1String("select a player")));
    EXPECT_EQ(firstDifference(editor.bytes(), before), -1);
}

TEST(PlayerDetails, AShortenedWorkingCopyIsReportedAndNothingIsWritten)
{
    Editor editor;
    // A player is shown first, so that the failed showing below has something to clear.
    editor.show(3);
    QFile copy(editor.copy());
    // Cuts the file where the name of record 100 would start: record 3 is still whole, while
    // record 200 lies past the end.
    ASSERT_TRUE(copy.resize(nameOffset(100)));
    editor.show(200);
    ASSERT_EQ(editor.warned().size(), 1);
    EXPECT_TRUE(editor.warned().first().contains(QDir::toNativeSeparators(editor.copy())))
        << editor.warned().first().toStdString();
    // After the failure nobody is shown, not even the earlier player, so the Apply below has no
    // record to write and adds a second warning.
    EXPECT_FALSE(editor.window->playerDocument().shown().has_value());
    editor.apply();
    EXPECT_EQ(editor.warned().size(), 2);
    // Writing at record 200's place would have made the file longer, so the unchanged size shows
    // that nothing was written there.
    EXPECT_EQ(QFileInfo(editor.copy()).size(), nameOffset(100));
}

} // namespace

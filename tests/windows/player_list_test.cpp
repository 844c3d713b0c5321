// Load and Search of the main window, on real working copies unpacked by the real tool.
#include "windows/main_window.h"

#include "documents/player_list_model.h"
#include "format/code_page.h"
#include "format/file_kinds.h"
#include "format/little_endian.h"
#include "format/player_layout.h"
#include "format/text_field.h"
#include "opened_editor.h"
#include "recording_prompts.h"
#include "tools/sample-data/sample_data.h"
#include "windows/team_window.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace sbtest;
namespace layout = sb::player::layout;

namespace {

// A game folder with both files packed, the window shown and File, Open done.
struct Editor : OpenedEditor
{
    using OpenedEditor::OpenedEditor;

    // The document owns the model and the test reads it in place, so a reference taken before a
    // second Load shows that Load's result too.
    sb::player::PlayerListModel& players() const { return *window->playerDocument().players(); }
    // Drives Search through its widgets. The text has to be in the field before the click, because
    // click() runs the connected slots before it returns.
    void search(const QString& text) const
    {
        child<QLineEdit>("trazi_tim")->setText(text);
        child<QPushButton>("Command9")->click();
    }
    // Gives -1 when nothing is selected, so a test can tell an untouched list from one with row 0
    // chosen.
    int selectedRow() const
    {
        const QModelIndexList rows = child<QListView>("List1")->selectionModel()->selectedRows();
        return rows.isEmpty() ? -1 : rows.first().row();
    }
    QProgressBar* puni() const { return child<QProgressBar>("puni"); }
};

// Decodes a field straight from the file's bytes, which gives an expected text that has not passed
// through the model. The span from at to at + width has to lie inside the file, since sliced()
// does not clip.
QString textAt(const QByteArray& file, qint64 at, qint64 width)
{
    return sb::readTextField(QByteArrayView(file).sliced(at, width), sb::CodePage::CentralEuropean);
}

// Compares a Load with the raw sample file, then loads again to show that the second Load replaces
// what the first one filled in.
TEST(PlayerList, LoadListsEveryPlayerWithItsCompanionsAndTheTeams)
{
    Editor editor(demoPlayers());
    editor.load();
    ASSERT_TRUE(editor.recorder.log->warned.isEmpty())
        << editor.recorder.log->warned.join(u'\n').toStdString();

    const auto& model = editor.players();
    auto* list = editor.child<QListView>("List1");
    ASSERT_EQ(model.count(), layout::kPlayerCount);
    EXPECT_EQ(list->model()->rowCount(), layout::kPlayerCount);
    EXPECT_EQ(QString::number(model.entry(0).nameOffset), QStringLiteral("82"));
    EXPECT_EQ(QString::number(model.entry(1).nameOffset), QStringLiteral("310"));
    const QByteArray& file = demoPlayers();
    // The later rows matter because a wrong distance between records adds up: one byte too many
    // per record is 3333 bytes off at row 3333.
    for (int row : {0, 1, 7, 3333, int(layout::kPlayerCount) - 1}) {
        // Names start at byte 82 and come 228 bytes apart, so row 1 is at 310 and row 7 at 82 +
        // 1596 = 1678.
        const qint64 n = 82 + 228 * qint64(row);
        EXPECT_EQ(model.entry(row).nameOffset, n);
        EXPECT_EQ(list->model()->index(row, 0).data().toString(), textAt(file, n, 46)) << row;
        // The id is a little-endian 32-bit number 50 bytes before the name, at byte 32 for row 0.
        // The shirt text follows the name's 46 bytes, at byte 128 for row 0.
        EXPECT_EQ(model.entry(row).id, sb::le::i32(file, n - 50)) << row;
        EXPECT_EQ(model.entry(row).shirtName, textAt(file, n + 46, 26)) << row;
    }
    EXPECT_EQ(model.entry(7).name.size(), 46) << "a name filling its field is read whole";

    EXPECT_TRUE(editor.child<QGroupBox>("Frame1")->isVisible());
    EXPECT_EQ(editor.puni()->maximum(), layout::kPlayerCount);
    EXPECT_EQ(editor.puni()->value(), layout::kPlayerCount);
    // Then the finished bar empties: a full bar is not left standing.
    EXPECT_TRUE(waitUntil([&] { return editor.puni()->value() == 0; }));

    sb::TeamWindow* teams = editor.window->teamWindow();
    auto* combo = editor.child<QComboBox>("timovi_lista");
    // Both counts are asserted before the names are compared, so the indexes in the loop are valid
    // on both sides.
    ASSERT_EQ(combo->count(), sb::sample::kListedTeams);
    ASSERT_EQ(teams->document().teamCount(), sb::sample::kListedTeams);
    for (int i : {0, 1, sb::sample::kListedTeams - 1})
        EXPECT_EQ(combo->itemText(i), teams->document().teamName(i));
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(editor.child<QLabel>("Label13")->text(),
              QStringLiteral("Team: ") + teams->document().teamName(0));
    EXPECT_GT(editor.child<QListWidget>("List2")->count(), 0);
    // Load fills the team window's document but must not bring the window up.
    EXPECT_FALSE(teams->isVisible());

    // Twice in a row: the same lists, not doubled ones, and the roster shown afresh.
    const QList<sb::player::PlayerListEntry> first = model.entries();
    // Taken before List2 is emptied by hand. The second Load has to bring the count back from 0,
    // which a Load that left the roster alone would not do.
    const int rosterRows = editor.child<QListWidget>("List2")->count();
    editor.child<QListWidget>("List2")->clear();
    editor.load();
    EXPECT_TRUE(editor.recorder.log->warned.isEmpty());
    ASSERT_EQ(model.count(), layout::kPlayerCount);
    EXPECT_EQ(model.entries().first().name, first.first().name);
    EXPECT_EQ(model.entries().last().nameOffset, first.last().nameOffset);
    EXPECT_EQ(combo->count(), sb::sample::kListedTeams);
    EXPECT_EQ(editor.child<QListWidget>("List2")->count(), rosterRows);
    EXPECT_EQ(editor.child<QListWidget>("List4")->count(), rosterRows);
}

TEST(PlayerList, ARowRewrittenAgainAndAgainKeepsItsTextsAndTheOtherRowsTheirs)
{
    using sb::player::PlayerListModel;
    PlayerListModel model;
    // Each entry is name, shirt text, id and name offset. Row 1 starts without a shirt text and
    // row 2 has no name, so empty texts take part as well.
    model.setEntries({{QStringLiteral("Ann"), QStringLiteral("A"), 1, 82},
                      {QStringLiteral("Bob"), QString(), 2, 310},
                      {QString(), QStringLiteral("Cid"), 3, 538}});
    // Longer and shorter texts in turn, past the point where the replaced ones are dropped.
    for (int i = 0; i < 40; ++i)
        model.setEntry(1, {QString(i % 7, u'b'), QStringLiteral("S%1").arg(i), 2, 310});
    // Names of i % 7 letters run from empty to six long. The last pass has i = 39, which leaves 39
    // % 7 = 4 letters and the shirt text S39.
    EXPECT_EQ(model.entry(1).name, QString(39 % 7, u'b'));
    EXPECT_EQ(model.data(model.index(1), PlayerListModel::ShirtNameRole).toString(), QStringLiteral("S39"));
    EXPECT_EQ(model.name(0), QStringLiteral("Ann"));
    EXPECT_EQ(model.entry(0).shirtName, QStringLiteral("A"));
    EXPECT_EQ(model.data(model.index(2)).toString(), QString());
    EXPECT_EQ(model.entry(2).shirtName, QStringLiteral("Cid"));
    EXPECT_EQ(model.entry(2).nameOffset, 538);
}

TEST(PlayerList, TheShirtTextRunsPastItsFieldWhenTheFieldHasNoZeroByte)
{
    QByteArray file = demoPlayers();
    const qint64 n = layout::nameOffset(5);
    // Fills bytes n + 46 to n + 61 without a zero, so reading goes on through "xy" at n + 62 and
    // the 'A' at n + 64, up to the zero at n + 65: 16 + 3 = 19 characters.
    file.replace(n + 46, 16, QByteArray(16, 'S'));
    file.replace(n + 62, 2, "xy");
    file[n + 64] = 'A'; // spacing
    file[n + 65] = '\0';
    Editor editor(file);
    editor.load();
    EXPECT_EQ(editor.players().entry(5).shirtName, QString(16, u'S') + QStringLiteral("xyA"));
}

TEST(PlayerList, OpenEmptiesTheListsEvenWhenCancelled)
{
    Editor editor(demoPlayers());
    editor.load();
    ASSERT_EQ(editor.players().count(), layout::kPlayerCount);
    // The answer has to be in place first, because the prompt comes up while trigger() runs. The
    // lists are checked as soon as it returns, with no wait for events.
    editor.recorder.log->answers[QStringLiteral("unnamed_25.bin")] = QString();
    editor.window->findChild<QAction*>(QStringLiteral("mnuOpen"))->trigger();
    EXPECT_EQ(editor.players().count(), 0);
    EXPECT_EQ(editor.child<QComboBox>("timovi_lista")->count(), 0);
    EXPECT_EQ(editor.child<QListWidget>("List2")->count(), 0);
    EXPECT_EQ(editor.child<QListWidget>("List4")->count(), 0);
}

// A working copy that cannot hold the player table: one message naming the file, no lists,
// and no file made where there was none.
TEST(PlayerList, AMissingOrShortWorkingCopyLoadsNothing)
{
    struct Case
    {
        const char* what;
        qint64 size; // -1: the working copy is deleted
        QStringList said;
    };
    // One byte less than the table's end must already be refused, and the message has to give both
    // the size found and the size needed.
    const qint64 needed = layout::kPlayerTableEnd;
    const Case cases[] = {
        {"missing", -1, {QStringLiteral("does not exist")}},
        {"empty", 0, {QStringLiteral("holds 0 bytes"), QString::number(needed)}},
        {"one byte short",
         needed - 1,
         {QStringLiteral("holds %1 bytes").arg(needed - 1), QString::number(needed)}},
        // Not read at all: the copy of a bomb that unpacked to gigabytes would fill the memory.
        {"far too large",
         sb::kMaximumWorkingCopySize + 1,
         {QStringLiteral("far more than"), QString::number(sb::kMaximumWorkingCopySize)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new editor for each case brings its own working copy and an empty log, since the case
        // before may have deleted or resized its copy.
        Editor editor(demoPlayers());
        editor.load(); // a good Load first: a failed one must not leave its lists behind
        ASSERT_EQ(editor.players().count(), layout::kPlayerCount);
        if (c.size < 0) {
            ASSERT_TRUE(QFile::remove(editor.copy()));
        } else {
            QFile copy(editor.copy());
            // resize() cuts or extends the file by its name without opening it, so even the far
            // too large case needs no buffer of that size.
            ASSERT_TRUE(copy.resize(c.size));
        }
        editor.load();

        // One warning in all means the good Load was silent. The assert also keeps first() from
        // being called on an empty list.
        ASSERT_EQ(editor.recorder.log->warned.size(), 1);
        const QString message = editor.recorder.log->warned.first();
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(editor.copy()))) << message.toStdString();
        for (const QString& part : c.said)
            EXPECT_TRUE(message.contains(part)) << message.toStdString();
        EXPECT_EQ(editor.players().count(), 0);
        EXPECT_EQ(editor.child<QListView>("List1")->model()->rowCount(), 0);
        EXPECT_EQ(editor.child<QComboBox>("timovi_lista")->count(), 0);
        // A refused Load leaves the copy as it found it: a missing one stays missing, and one of
        // the wrong size keeps that size.
        EXPECT_EQ(QFile::exists(editor.copy()), c.size >= 0);
        if (c.size >= 0) {
            EXPECT_EQ(QFileInfo(editor.copy()).size(), c.size);
        }
    }
}

TEST(PlayerList, SearchBeforeLoadDoesNothing)
{
    Editor editor(demoPlayers());
    // Gives the bar a range and value of the test's own, so a Search that touched it would show.
    editor.puni()->setRange(0, 10);
    editor.puni()->setValue(3);
    editor.search(QString());
    EXPECT_EQ(editor.selectedRow(), -1);
    EXPECT_EQ(editor.puni()->maximum(), 10);
    EXPECT_EQ(editor.puni()->value(), 3);
    EXPECT_TRUE(editor.recorder.log->warned.isEmpty());
}

} // namespace

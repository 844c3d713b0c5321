// The search boxes of both windows: Enter, the prompt, whole names, names that contain the text,
// going round, and the note when nothing is found.
#include "documents/player_list_model.h"
#include "format/player_layout.h"
#include "opened_editor.h"
#include "team_window_fixture.h"

#include <QListView>

using namespace sbtest;
namespace layout = sb::player::layout;

namespace {

// Names no demo player has, so every match below is one of these records.
const QList<std::pair<int, QString>> kNames = {
    {8, QStringLiteral("QQABCDE")},         {9, QStringLiteral("QQABC D")},
    {10, QStringLiteral("QQABC")},          {12, QStringLiteral("Qqabc")},
    {13, QStringLiteral("Čapekqq")},        {20, QStringLiteral("Twin Nameqq")},
    {21, QStringLiteral("Twin Nameqq")},    {30, QString()},
    {6000, QStringLiteral("Wrapqq Round")},
};

struct Editor : OpenedEditor
{
    // The names are written into the file before it is opened, and loading here means every test
    // starts with a filled list.
    Editor() : OpenedEditor(withNames(kNames)) { load(); }

    QLineEdit* box() const { return child<QLineEdit>("trazi_tim"); }
    void select(int row) const
    {
        child<QListView>("List1")->selectionModel()->setCurrentIndex(
            window->playerDocument().players()->index(row), QItemSelectionModel::ClearAndSelect);
    }
    void search(const QString& text) const
    {
        box()->setText(text);
        child<QPushButton>("Command9")->click();
    }
    int selectedRow() const
    {
        const QModelIndexList rows = child<QListView>("List1")->selectionModel()->selectedRows();
        return rows.isEmpty() ? -1 : rows.first().row();
    }
};

TEST(PlayerSearch, WholeNameFirstThenTheNextNameThatContainsTheText)
{
    Editor editor;
    ASSERT_EQ(editor.window->playerDocument().players()->count(), layout::kPlayerCount);
    struct Case
    {
        QString text;
        int from;
        int row; // -1: nothing found, the selection stays
    };
    const Case cases[] = {
        // a whole name, case of A to Z aside, wherever the shown entry is
        {QStringLiteral("qqabc"), 100, 10},
        {QStringLiteral("QQABC"), 11, 10},
        {QStringLiteral("qqaBc d"), 100, 9},
        {QStringLiteral("ČAPEKQQ"), 100, 13},
        {QStringLiteral("twin nameqq"), 21, 20}, // the first of two equal names
        {QString(), 100, 30},                    // an empty text finds an empty name
        // otherwise the next name after the shown one that contains it
        {QStringLiteral("qqabc"), 100, 10},
        {QStringLiteral("QABC"), 0, 8},
        {QStringLiteral("qabc"), 8, 9},
        {QStringLiteral("qabc"), 9, 10},
        {QStringLiteral("qabc"), 10, 12},
        {QStringLiteral("qabc"), 12, 8}, // round to the start
        {QStringLiteral("wrapqq"), 7000 % layout::kPlayerCount, 6000},
        {QStringLiteral("wrapqq r"), 6000, 6000}, // the shown entry itself comes last
        {QStringLiteral("nameqq"), 20, 21},
        {QStringLiteral("nameqq"), 21, 20},
        // a part of a name, accents aside, as the player table's "Ignore accents" finds it
        {QStringLiteral("čapekqq"), 100, 13},
        {QStringLiteral("capek"), 100, 13},
        {QStringLiteral("CAPEKQ"), 100, 13},
        {QStringLiteral("Nobody Here At All"), 100, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " from " + std::to_string(c.from));
        editor.select(c.from);
        editor.recorder.log->informed.clear();
        editor.search(c.text);
        EXPECT_EQ(editor.selectedRow(), c.row < 0 ? c.from : c.row);
        EXPECT_EQ(editor.recorder.log->informed.size(), c.row < 0 ? 1 : 0);
        if (c.row >= 0) {
            EXPECT_EQ(editor.child<QLineEdit>("nazivigraca")->text(),
                      editor.window->playerDocument().players()->entry(c.row).name);
        }
    }
    editor.recorder.log->informed.clear();
    editor.search(QStringLiteral("Nobody Here At All"));
    EXPECT_EQ(editor.recorder.log->informed,
              QStringList{QStringLiteral("Search: no player name is or contains \"Nobody Here At All\".")});
    EXPECT_TRUE(editor.recorder.log->warned.isEmpty());
}

TEST(PlayerSearch, EnterSearchesAndAClickKeepsTheTypedText)
{
    Editor editor;
    auto* box = editor.box();
    EXPECT_TRUE(box->text().isEmpty());
    EXPECT_EQ(box->placeholderText(), QStringLiteral("Search Player....."));
    editor.select(100);
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClicks(box, QStringLiteral("qqabx"));
    // The second click comes after typing: it must neither clear the box nor replace the text, or
    // the correction below would start from something else.
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(box->text(), QStringLiteral("qqabx"));
    // Mend the typo and press Enter.
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, QStringLiteral("c"));
    QTest::keyClick(box, Qt::Key_Return);
    // The corrected text is "qqabc", a whole name, so Enter reaches row 10 just as the button
    // does.
    EXPECT_EQ(editor.selectedRow(), 10);
    EXPECT_EQ(box->text(), QStringLiteral("qqabc"));
}

TEST_F(TeamWindowTest, SearchFoldsCaseFindsPartsGoesRoundAndSaysWhenNothingIsFound)
{
    TeamFile teamFile{{3, 50, 120}, {}, {}};
    teamFile.names = {{0, "Alpha"}, {10, "Twin"}, {20, "Twin"}, {30, "Rovers Town"}, {180, "Zenith Rovers"}};
    openLoaded(teamFile.bytes());
    const QStringList listed = teamFile.listed();
    // Rows are looked up in the expected list because they differ from the numbers the names are
    // given under: "Twin", set at 10, is found at row 9.
    const int zenith = int(listed.indexOf(QStringLiteral("Zenith Rovers")));
    const int town = int(listed.indexOf(QStringLiteral("Rovers Town")));
    // This also stops the test when the name is not listed, as indexOf then gives -1.
    ASSERT_GE(zenith, 157); // beyond the first 157 entries as well
    // "twin" from row 15 goes back to row 9, as the first whole name wins over the later equal
    // one. "rovers" is only part of two names and alternates between them. An empty text finds
    // nothing here, while in the player search it finds an empty name.
    struct
    {
        QString text;
        int from;
        int row;
    } const cases[] = {
        {QStringLiteral("alpha"), 5, 0},
        {QStringLiteral("ZENITH ROVERS"), 5, zenith},
        {QStringLiteral("twin"), 15, 9},
        {QStringLiteral("rovers"), 5, town},
        {QStringLiteral("rovers"), town, zenith},
        {QStringLiteral("rovers"), zenith, town}, // round to the start
        {QStringLiteral("zen"), 5, zenith},
        {QStringLiteral("Nowhere United"), 5, -1},
        {QString(), 5, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        list()->setCurrentRow(c.from);
        recorder.log->informed.clear();
        search(c.text);
        EXPECT_EQ(list()->currentRow(), c.row < 0 ? c.from : c.row);
        EXPECT_EQ(get<QLineEdit>("nazivigraca")->text(), list()->currentItem()->text());
        EXPECT_EQ(recorder.log->informed.size(), c.row < 0 ? 1 : 0);
    }
    // The log still holds the note of the last case, the empty text, so that case has to stay
    // last. Its note asks for a name instead of reporting a failed search.
    EXPECT_EQ(recorder.log->informed.value(0),
              QStringLiteral("Search: type a team name, or a part of one, into the search box first."));

    auto* box = get<QLineEdit>("trazi_tim");
    EXPECT_EQ(box->placeholderText(), QStringLiteral("Search Team....."));
    box->clear();
    QTest::keyClicks(box, QStringLiteral("zenith"));
    QTest::mouseClick(box, Qt::LeftButton);
    // Key_Enter is the keypad key; the player test presses Key_Return, the main one.
    QTest::keyClick(box, Qt::Key_Enter);
    EXPECT_EQ(list()->currentRow(), zenith);
    EXPECT_EQ(box->text(), QStringLiteral("zenith"));
    EXPECT_TRUE(recorder.log->warned.isEmpty());
}

} // namespace

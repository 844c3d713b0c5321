// The main window's ability chart: drawn from the document's values for the shown player, again
// at every event that changes them, told in words, and clear of every control of the window.
#include "documents/player_document.h"
#include "format/ability_table.h"
#include "format/player_layout.h"
#include "opened_editor.h"
#include "sheets/csv_table.h"
#include "temp_folder.h"
#include "windows/ability_chart.h"
#include "windows/shown_player_chart.h"
#include "wording/ability_group_words.h"

#include <QAction>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QToolTip>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace sbtest;

namespace {

namespace layout = sb::player::layout;
using sb::player::AbilityChart;
using sb::player::kAbilityBytes;

// Serves as the record's index in the file, its row in List1 and its row in the exported sheet, so
// the tests rely on all three having the same order.
constexpr int kKnownRecord = 1;

// Record 1 of the demo file with ratings whose group means are Attack 78, Defence 64, Speed 85,
// Technique 70, Physical 66, Mind 60 and Goalkeeping 12, some of them flagged.
QByteArray knownPlayers()
{
    // Adding 128 sets the top bit, the flag, and leaves the rating in the low seven: 78 + 128 =
    // 206 still counts as 78. Defence and Mind mix two values, so their means equal neither of
    // them: (60 + 68) / 2 = 64 and (50 + 70) / 2 = 60.
    const std::map<std::string, int> bytes = {
        {"attack", 78 + 128},
        {"shot_accuracy", 78},
        {"shot_power", 78},
        {"shot_technique", 78},
        {"free_kick_accuracy", 78},
        {"swerve", 78},
        {"defence", 60},
        {"aggression", 68},
        {"top_speed", 85 + 128},
        {"acceleration", 85},
        {"response", 85},
        {"agility", 85},
        {"dribble_accuracy", 70},
        {"dribble_speed", 70},
        {"short_pass_accuracy", 70},
        {"short_pass_speed", 70},
        {"long_pass_accuracy", 70},
        {"long_pass_speed", 70},
        {"technique", 70},
        {"balance", 66},
        {"stamina", 66 + 128},
        {"jump", 66},
        {"heading", 66},
        {"team_work", 50},
        {"mentality", 70},
        {"goalkeeper_skills", 12 + 128},
    };
    QByteArray file = demoPlayers();
    // `at` throws for a key that the map lacks, so an ability added to kAbilityBytes stops the
    // tests here instead of silently keeping its demo value and shifting a mean.
    for (const sb::player::AbilityByte& ability : kAbilityBytes)
        file[layout::nameOffset(kKnownRecord) + ability.at] = char(bytes.at(std::string(ability.key)));
    return file;
}

// The record above in words, with the group means in group order. The tool tip and the accessible
// description are both held against it.
const QString kKnownWords =
    QStringLiteral("Attack 78, Defence 64, Speed 85, Technique 70, Physical 66, Mind 60, Goalkeeping 12");

// An editor on the known file together with its chart. The members are initialised in this order,
// and the chart is looked up in the editor, so `editor` has to stay first. Nothing is loaded until
// a case calls editor.load(), which leaves time to look at the empty chart.
struct ChartEditor
{
    OpenedEditor editor{knownPlayers()};
    AbilityChart* chart = editor.child<AbilityChart>("abilityChart");

    void showPlayer(int row) const
    {
        auto* list = editor.child<QListView>("List1");
        // Goes through the selection model, as a choice in the list does, and ClearAndSelect drops
        // the earlier selection, so one player at a time is selected.
        list->selectionModel()->setCurrentIndex(list->model()->index(row, 0),
                                                QItemSelectionModel::ClearAndSelect);
    }
    // Grabbing renders the widget at that moment, so the image shows its present state without
    // waiting for a paint event.
    QImage drawn() const { return chart->grab().toImage(); }
};

TEST(AbilityChart, IsDrawnAgainAtEveryChangeOfTheShownPlayersRatings)
{
    ChartEditor e;
    // Taken before anything is loaded, this image is also the reference for the last check, when
    // no player is shown any more.
    const QImage empty = e.drawn();
    EXPECT_FALSE(e.chart->toolTip().isEmpty());
    EXPECT_EQ(e.chart->accessibleDescription(), e.chart->toolTip());

    e.editor.load();
    e.showPlayer(kKnownRecord);
    const QImage known = e.drawn();
    EXPECT_NE(known, empty);
    EXPECT_EQ(e.chart->toolTip(), kKnownWords);
    EXPECT_EQ(e.chart->accessibleDescription(), kKnownWords);

    e.showPlayer(kKnownRecord + 1);
    EXPECT_NE(e.drawn(), known);
    e.showPlayer(kKnownRecord);
    EXPECT_EQ(e.drawn(), known);

    // Typed and not applied, a rating is not the document's yet.
    auto* attack = e.editor.child<QLineEdit>("attack");
    attack->setText(QStringLiteral("99"));
    EXPECT_EQ(e.drawn(), known);
    // Command4 applies the typed rating to the document, and only then may the picture change.
    e.editor.child<QPushButton>("Command4")->click();
    const QImage applied = e.drawn();
    EXPECT_NE(applied, known);
    // The Attack group has six ratings, so its mean is now (99 + 5 * 78) / 6 = 81.5, told as 82.
    EXPECT_TRUE(e.chart->toolTip().startsWith(QStringLiteral("Attack 82, Defence 64,")))
        << e.chart->toolTip().toStdString();

    // The player is not chosen again between these steps, so the chart has to follow the
    // document's undo and redo by itself.
    QUndoStack* history = e.editor.window->playerDocument().undoStack();
    history->undo();
    EXPECT_EQ(e.drawn(), known);
    EXPECT_EQ(e.chart->toolTip(), kKnownWords);
    history->redo();
    EXPECT_EQ(e.drawn(), applied);

    // A players sheet with his Defence changed, imported.
    TempFolder sheets;
    const QString sheet = sheets.file(QStringLiteral("players.csv"));
    // The answer has to be in place before the export is triggered; the import further down reads
    // the same file back.
    e.editor.recorder.log->answers[QStringLiteral("players")] = sheet;
    e.editor.window->findChild<QAction*>(QStringLiteral("mnuExportPlayers"))->trigger();
    auto read = sb::csv::readTable(readFile(sheet));
    ASSERT_TRUE(read.ok());
    sb::csv::Table table = *read;
    // The header is held apart from the rows, so kKnownRecord needs no offset here.
    table.rows[kKnownRecord][table.header.indexOf(QStringLiteral("Defence"))] = QStringLiteral("99");
    writeFile(sheet, sb::csv::writeTable(table.header, table.rows));
    e.editor.window->findChild<QAction*>(QStringLiteral("mnuImportPlayers"))->trigger();
    EXPECT_NE(e.drawn(), applied);
    // Defence is now (99 + 68) / 2 = 83.5, told as 84. Attack stays at 82, because the sheet was
    // exported after the applied change.
    EXPECT_TRUE(e.chart->toolTip().startsWith(QStringLiteral("Attack 82, Defence 84,")))
        << e.chart->toolTip().toStdString();

    // No player shown: the chart is empty again.
    e.editor.window->findChild<QAction*>(QStringLiteral("mnuOpen"))->trigger();
    EXPECT_FALSE(e.editor.window->playerDocument().shown());
    EXPECT_EQ(e.drawn(), empty);
}

TEST(AbilityChart, EachGroupsLabelTellsItsRatings)
{
    ChartEditor e;
    e.editor.load();
    e.showPlayer(kKnownRecord);
    // The numbers are places in the order of the groups, from 0 for Attack to 6 for Goalkeeping.
    // The flagged ratings appear without their 128.
    const std::pair<std::size_t, QString> groups[] = {
        {0, QStringLiteral("Attack\nAttack 78, Shot Accuracy 78, Shot Power 78, Shot Technique 78, Free Kick "
                           "Accur 78, Curving / Swerve 78")},
        {1, QStringLiteral("Defence\nDefence 60, Aggression 68")},
        {5, QStringLiteral("Mind\nTeam Work 50, Mentality 70")},
        {6, QStringLiteral("Goalkeeping\nGoalkeeper Skills 12")},
    };
    for (const auto& [group, words] : groups) {
        const QRectF label = e.chart->groupLabelRect(group);
        // A label reaching outside the chart would be cut off, and its tool tip could not be
        // reached with the pointer in that part.
        EXPECT_TRUE(QRectF(e.chart->rect()).contains(label)) << group;
        EXPECT_EQ(e.chart->toolTipAt(label.center().toPoint()), words) << group;
    }
    // Away from every group, the whole player in words.
    EXPECT_EQ(e.chart->toolTipAt(QPoint(1, e.chart->height() - 2)), kKnownWords);

    // As the pointer's rest asks for it.
    const QPoint atDefence = e.chart->groupLabelRect(1).center().toPoint();
    QHelpEvent rest(QEvent::ToolTip, atDefence, e.chart->mapToGlobal(atDefence));
    // sendEvent delivers the event before it returns, so the tool tip can be checked at once.
    QCoreApplication::sendEvent(e.chart, &rest);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Defence\nDefence 60, Aggression 68"));
    // The tool tip belongs to the application and not to this chart, so it is hidden before
    // another test looks at it.
    QToolTip::hideText();
}

// The widget's rectangle in the form's coordinates.
QRect inForm(const QWidget* widget, const QWidget* form)
{
    // mapTo needs `form` to be an ancestor of the widget. It adds up the offsets of the frames in
    // between, which the widget's own geometry leaves out.
    return QRect(widget->mapTo(form, QPoint(0, 0)), widget->size());
}

// "Frame1 at 398,66 436x362", one for each widget shown on the form that the chart overlaps;
// `allowed` (the start-up frame, which lies under everything) aside, but not its children.
QStringList overlapped(const AbilityChart* chart, const QStringList& allowed = {})
{
    const QWidget* form = chart->parentWidget();
    const QRect place = inForm(chart, form);
    QStringList found;
    // The search goes through all levels, so controls inside frames are compared too. Hidden ones
    // are passed over, because isVisibleTo asks whether a widget would be seen once the window is.
    for (const QWidget* widget : form->findChildren<QWidget*>()) {
        if (widget == chart || chart->isAncestorOf(widget) || !widget->isVisibleTo(form->window()) ||
            allowed.contains(widget->objectName()))
            continue;
        // Rectangles intersect only when they share a pixel, so a control that merely touches the
        // chart's edge is not reported.
        if (const QRect at = inForm(widget, form); at.intersects(place))
            found << QStringLiteral("%1 at %2,%3 %4x%5")
                         .arg(widget->objectName(), QString::number(at.x()), QString::number(at.y()),
                              QString::number(at.width()), QString::number(at.height()));
    }
    return found;
}

TEST(AbilityChart, LiesInTheFreeRoomClearOfEveryControl)
{
    RecordingPrompts recorder;
    {
        // A window as it starts, with nothing opened. The inner block destroys it before the
        // editor's own window is made.
        sb::MainWindow started(recorder.prompts(), toolPath());
        started.show();
        auto* chart = started.findChild<AbilityChart*>(QStringLiteral("abilityChart"));
        ASSERT_NE(chart, nullptr);
        EXPECT_EQ(inForm(chart, chart->parentWidget()), sb::player::kShownChartPlace);
        // The chart's place is fixed in form coordinates, so the form's size is checked along with
        // it.
        EXPECT_EQ(chart->parentWidget()->size(), QSize(1027, 628));
        EXPECT_EQ(overlapped(chart, {QStringLiteral("Frame3")}), QStringList());
    }

    ChartEditor e;
    const QSize window = e.editor.window->size();
    // The start-up frame, empty and under every control, goes at Load.
    EXPECT_EQ(overlapped(e.chart, {QStringLiteral("Frame3")}), QStringList());
    e.editor.load();
    e.showPlayer(kKnownRecord);
    // After Load no frame is excused any more, so a start-up frame that stayed would be reported
    // here.
    EXPECT_EQ(overlapped(e.chart), QStringList());
    e.editor.child<QPushButton>("Command6")->click();
    EXPECT_EQ(overlapped(e.chart), QStringList());
    // An unchanged size shows that the window did not grow to make room for the chart.
    EXPECT_EQ(e.editor.window->size(), window);
    EXPECT_TRUE(e.chart->isVisible());
}

} // namespace

// Every number box of the main window, given typos and numbers through the real window: a typo
// is marked as it is typed and refused with a message naming the box by its caption; a number
// is taken by the box's rule; the working copy changes only where the box's field lies.
#include "documents/player_list_model.h"
#include "format/ability_table.h"
#include "format/player_layout.h"
#include "format/table_text.h"
#include "opened_editor.h"
#include "record_span.h"
#include "windows/ability_widgets.h"
#include "windows/number_box_mark.h"
#include "wording/field_captions.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QUndoStack>

#include <array>

using namespace sbtest;
namespace layout = sb::player::layout;

namespace {

constexpr int kRow = 5;
constexpr std::size_t kTextCount = 8;
const std::array<QString, kTextCount> kTexts = {
    QStringLiteral("abc"),  QStringLiteral("80kg"), QStringLiteral("15OO"), QString(),
    QStringLiteral(" 12 "), QStringLiteral("12.5"), QStringLiteral("-3"),   QStringLiteral("1e2"),
};
// The bytes the box's field holds afterwards; none when the text is refused.
using Outcome = std::optional<QByteArray>;
const Outcome R = std::nullopt;
Outcome b(int byte)
{
    return QByteArray(1, char(byte));
}
Outcome ix(qint16 face, qint16 hair)
{
    return sbtest::faceAndHairIndexes(face, hair);
}

struct Row
{
    QString box;
    QString caption;
    const char* button;
    qint64 at; // from the record's name offset
    std::array<Outcome, kTextCount> outcomes;
    bool emptyIsTypo = true;
};

struct Editor : OpenedEditor
{
    Editor()
    {
        load();
        select(kRow);
        // Every flag off, so each rating box takes 0 to 99.
        for (int number = 1; number <= 26; ++number)
            window->findChild<QCheckBox*>(QStringLiteral("Check%1").arg(number))->setChecked(false);
        for (const char* button : {"promjena_imena", "Command4", "Command5"})
            child<QPushButton>(button)->click();
        EXPECT_TRUE(recorder.log->warned.isEmpty()) << recorder.log->warned.join(u'\n').toStdString();
    }
    void select(int row) const
    {
        child<QListView>("List1")->selectionModel()->setCurrentIndex(
            window->playerDocument().players()->index(row), QItemSelectionModel::ClearAndSelect);
    }
};

void type(QLineEdit* box, const QString& text)
{
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

TEST(TypedNumbers, EveryNumberBoxRefusesATypoAndTakesANumber)
{
    Editor editor;
    const QByteArray baseline = readFile(editor.copy());
    const qint64 n = layout::nameOffset(kRow);

    // clang-format off
    //                         abc  80kg 15OO  ""    " 12 "           "12.5"           "-3"             "1e2"
    QList<Row> rows = {
        {"age", "Age", "promjena_imena", layout::kAgeAt,
            {R,   R,   R,    R,    b(29),           b(29),           b(14),           b(117)}}, // 12.5 is 12
        {"visina", "Height", "promjena_imena", layout::kHeightAt, // from 148 up
            {R,   R,   R,    R,    R,               R,               R,               R}},
        {"weight", "Weight", "promjena_imena", layout::kWeightAt,
            {R,   R,   R,    R,    b(12),           b(12),           R,               R}}, // up to 99
        {"spacing", "Spacing", "promjena_imena", layout::kSpacingAt,
            {R,   R,   R,    R,    b(11),           b(11),           R,               b(99)}},
        // The hair follows a face that is a number: face + 3574. File numbers are never negative.
        {"face", "Face", "Command5", layout::kFaceIndexAt,
            {R,   R,   R,    R,    ix(-246, -246),  ix(-246, -246),  R,               ix(-158, -158)}},
        {"hair", "Hair", "Command5", layout::kFaceIndexAt,
            {R,   R,   R,    R,    ix(0, -3820),    ix(0, -3820),    R,               ix(0, -3732)}},
    };
    // clang-format on
    for (std::size_t i = 0; i < sb::player::kAbilityBytes.size(); ++i) {
        const auto& ability = sb::player::kAbilityBytes[i];
        rows.append({sb::player::tableText(sb::player::kRatingBoxNames[i]),
                     sb::fieldCaption(ability.key),
                     "Command4",
                     ability.at,
                     {R, R, R, R, b(12), b(12), R, R}});
    }

    for (const Row& row : rows) {
        for (std::size_t t = 0; t < kTextCount; ++t) {
            const QString& text = kTexts[t];
            const Outcome& outcome = row.outcomes[t];
            SCOPED_TRACE(QStringLiteral("%1 <- \"%2\"").arg(row.box, text).toStdString());
            // The player shown afresh from the baseline, face 258 and hair 3832 when it is face or hair.
            // The last case's edit is undone as a user would: the file is the editor's own.
            QUndoStack* history = editor.window->playerDocument().undoStack();
            while (readFile(editor.copy()) != baseline && history->canUndo())
                history->undo();
            ASSERT_EQ(readFile(editor.copy()), baseline);
            editor.select(kRow + 1);
            editor.select(kRow);
            if (row.box == QStringLiteral("face") || row.box == QStringLiteral("hair")) {
                type(editor.window->findChild<QLineEdit*>(QStringLiteral("face")), QStringLiteral("258"));
                type(editor.window->findChild<QLineEdit*>(QStringLiteral("hair")), QStringLiteral("3832"));
            }
            auto* box = editor.window->findChild<QLineEdit*>(row.box);
            ASSERT_NE(box, nullptr);
            type(box, text);
            const bool typo = t < 3 || (text.isEmpty() && row.emptyIsTypo);
            EXPECT_EQ(sb::isBoxMarked(box), typo);

            const qsizetype warned = editor.recorder.log->warned.size();
            editor.child<QPushButton>(row.button)->click();

            QByteArray expected = baseline;
            if (outcome) {
                expected.replace(n + row.at, outcome->size(), *outcome);
                EXPECT_EQ(editor.recorder.log->warned.size(), warned)
                    << editor.recorder.log->warned.join(u'\n').toStdString();
                EXPECT_FALSE(sb::isBoxMarked(box));
            } else {
                ASSERT_EQ(editor.recorder.log->warned.size(), warned + 1);
                const QString message = editor.recorder.log->warned.last();
                EXPECT_TRUE(message.contains(QStringLiteral("the box \"%1\" accepts").arg(row.caption)))
                    << message.toStdString();
                EXPECT_EQ(message.contains(QStringLiteral("accepts only a number")), typo)
                    << message.toStdString();
                EXPECT_TRUE(message.contains(QStringLiteral("it holds \"%1\"").arg(text)))
                    << message.toStdString();
                EXPECT_FALSE(message.contains(QStringLiteral("(%1)").arg(row.box))) << message.toStdString();
                EXPECT_TRUE(sb::isBoxMarked(box));
            }
            EXPECT_EQ(readFile(editor.copy()), expected);
        }
    }
}

TEST(TypedNumbers, TheMarkGoesWithTheTypoAndLeavesTheRatingColour)
{
    Editor editor;
    auto* stamina = editor.child<QLineEdit>("stamina");
    stamina->setToolTip(QStringLiteral("its own tooltip"));
    type(stamina, QStringLiteral("85"));
    const QColor yellow = stamina->palette().color(QPalette::Base);
    type(stamina, QStringLiteral("85x"));
    EXPECT_TRUE(sb::isBoxMarked(stamina));
    EXPECT_TRUE(stamina->toolTip().contains(QStringLiteral("only a number")));
    EXPECT_EQ(stamina->palette().color(QPalette::Base), yellow);
    QTest::keyClick(stamina, Qt::Key_Backspace);
    EXPECT_FALSE(sb::isBoxMarked(stamina));
    // Its own tooltip is back, with the value shown before the typing.
    EXPECT_TRUE(stamina->toolTip().startsWith(QStringLiteral("its own tooltip")))
        << stamina->toolTip().toStdString();

    // A value out of range is marked once refused, until the box changes.
    type(stamina, QStringLiteral("300"));
    EXPECT_FALSE(sb::isBoxMarked(stamina));
    editor.child<QPushButton>("Command4")->click();
    EXPECT_TRUE(sb::isBoxMarked(stamina));
    type(stamina, QStringLiteral("30"));
    EXPECT_FALSE(sb::isBoxMarked(stamina));

    // The face moves the hair only for a number.
    auto* face = editor.child<QLineEdit>("face");
    auto* hair = editor.child<QLineEdit>("hair");
    type(face, QStringLiteral("15"));
    EXPECT_EQ(hair->text(), QStringLiteral("3589"));
    type(face, QStringLiteral("15OO"));
    EXPECT_TRUE(sb::isBoxMarked(face));
    EXPECT_EQ(hair->text(), QStringLiteral("3589"));

    // A player shown afresh takes every mark away.
    editor.select(kRow + 1);
    EXPECT_FALSE(sb::isBoxMarked(face));
    EXPECT_FALSE(sb::isBoxMarked(stamina));
}

} // namespace

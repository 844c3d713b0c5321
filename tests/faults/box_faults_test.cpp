// Every box of both windows, given the values users get wrong, through the real buttons: a value
// is either taken by the box's rule, and the working copy then holds exactly what that rule
// gives and nothing else, or refused with a message that names the box, and the working copy is
// byte for byte as before. A refusal never stops the next value from being taken.
#include "fault_fixture.h"
#include "record_span.h"

#include "format/table_text.h"
#include "format/team_layout.h"
#include "windows/ability_widgets.h"
#include "windows/team_window.h"

#include "wording/field_captions.h"
#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>

#include <QPushButton>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <array>

using namespace sbfault;

namespace {

// The bytes a box's field holds after the value was taken; none when it must be refused.
using Outcome = std::optional<QByteArray>;
const Outcome R = std::nullopt;

Outcome b(int byte)
{
    return QByteArray(1, char(byte));
}
Outcome t(const char* bytes)
{
    return QByteArray(bytes);
}
Outcome nines(int count)
{
    return QByteArray(count, '9');
}
Outcome ix(qint16 face, qint16 hair)
{
    return sbtest::faceAndHairIndexes(face, hair);
}

struct BadValue
{
    const char* label;
    QString text;
};
constexpr std::size_t kValueCount = 10;
const std::array<BadValue, kValueCount> kBadValues = {{
    {"empty", QString()},
    {"letters", QStringLiteral("abc")},
    {"-1", QStringLiteral("-1")},
    {"256", QStringLiteral("256")},
    {"1e9", QStringLiteral("1e9")},
    {"1e400", QStringLiteral("1e400")},
    {"nan", QStringLiteral("nan")},
    {"10,000 characters", QString(10000, u'9')},
    {"U+4E2D", QStringLiteral(u"\u4e2d")},
    {"U+0142", QStringLiteral(u"\u0142")},
}};
using Outcomes = std::array<Outcome, kValueCount>;

struct BoxRow
{
    QString box;
    QString named;     // what the message of a refusal says to name the box
    QList<qint64> at;  // where the field lies, from the record's name offset; a text fills all of them
    qint64 width = 0;  // the field's width: a text is followed by zero bytes to it
    Outcomes outcomes; // one per bad value, in the order of kBadValues
    // Put into the window first, so each outcome is one fixed value: a box whose value another
    // box follows, or a flag that changes what a rating may be.
    QString companion = {};
    QString companionText = {};
    QString flag = {};
};

// One window's part that one button writes.
struct Surface
{
    QWidget* root;
    QPushButton* apply;
    QStringList boxes; // every box the button reads, in the order they are put back
    QString workingCopy;
    qint64 nameOffset;
    QUndoStack* history; // the edit of the last case is undone through it, as a user would
};

template <class T> T* in(QWidget* root, const QString& name)
{
    T* widget = root->findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
}

QByteArray padded(const QByteArray& text, qint64 width)
{
    return text.size() >= width ? text : text + QByteArray(width - text.size(), '\0');
}

qsizetype firstDifference(const QByteArray& a, const QByteArray& b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i)
        if (a[i] != b[i])
            return i;
    return common;
}

void runMatrix(const Editor& editor, const Surface& s, const QList<BoxRow>& rows)
{
    // The boxes as shown are the starting point of every case.
    const qsizetype warnedAtStart = editor.warned().size();
    s.apply->click();
    ASSERT_EQ(editor.warned().size(), warnedAtStart) << editor.warned().join(u'\n').toStdString();
    const auto start = snapshot(s.workingCopy);
    ASSERT_TRUE(start);
    const QByteArray& baseline = *start;
    QStringList shown;
    for (const QString& box : s.boxes)
        shown << in<QLineEdit>(s.root, box)->text();

    for (const BoxRow& row : rows) {
        for (std::size_t v = 0; v < kValueCount; ++v) {
            const BadValue& value = kBadValues[v];
            const Outcome& outcome = row.outcomes[v];
            SCOPED_TRACE(QStringLiteral("%1 <- %2").arg(row.box, QLatin1String(value.label)).toStdString());

            while (snapshot(s.workingCopy) != baseline && s.history->canUndo())
                s.history->undo();
            ASSERT_EQ(snapshot(s.workingCopy), baseline);
            for (qsizetype k = 0; k < s.boxes.size(); ++k)
                if (auto* box = in<QLineEdit>(s.root, s.boxes[k]); box->text() != shown[k])
                    box->setText(shown[k]);
            if (!row.companion.isEmpty())
                pasteInto(in<QLineEdit>(s.root, row.companion), row.companionText);
            QCheckBox* flag = row.flag.isEmpty() ? nullptr : in<QCheckBox>(s.root, row.flag);
            if (flag)
                flag->setChecked(true);
            pasteInto(in<QLineEdit>(s.root, row.box), value.text);

            const qsizetype warned = editor.warned().size();
            s.apply->click();

            QByteArray expected = baseline;
            if (outcome) {
                for (const qint64 at : row.at)
                    expected.replace(s.nameOffset + at, row.width, padded(*outcome, row.width));
                EXPECT_EQ(editor.warned().size(), warned)
                    << "taken by the rule, yet: " << editor.warned().last().left(300).toStdString();
            } else {
                EXPECT_EQ(editor.warned().size(), warned + 1) << "refused without a message";
                if (editor.warned().size() > warned) {
                    EXPECT_TRUE(editor.warned().last().contains(row.named))
                        << editor.warned().last().left(300).toStdString();
                }
            }
            const auto actual = snapshot(s.workingCopy);
            const qint64 lost = bytesDiffering(expected, actual);
            EXPECT_EQ(lost, 0) << "first wrong byte at "
                               << (actual ? firstDifference(expected, *actual) : qsizetype(-1));
            if (flag)
                flag->setChecked(false);
        }
    }
}

struct MainEditor : Editor
{
    static constexpr int kRow = 5;

    MainEditor()
    {
        load();
        EXPECT_TRUE(warned().isEmpty()) << warned().join(u'\n').toStdString();
        auto* list = child<QListView>("List1");
        list->selectionModel()->setCurrentIndex(window->playerDocument().players()->index(kRow),
                                                QItemSelectionModel::ClearAndSelect);
        EXPECT_TRUE(warned().isEmpty()) << warned().join(u'\n').toStdString();
    }

    Surface surface(const char* button, const QStringList& boxes) const
    {
        QWidget* root = window->centralWidget();
        return {root,
                in<QPushButton>(root, QString::fromLatin1(button)),
                boxes,
                playerCopy(),
                window->playerDocument().players()->entry(kRow).nameOffset,
                window->playerDocument().undoStack()};
    }
};

// A refusal names a box by its caption, never by its internal name.
QString named(const char* caption)
{
    return QStringLiteral("the box \"%1\"").arg(QLatin1String(caption));
}

QString abilityCaption(std::string_view box)
{
    for (std::size_t i = 0; i < sb::player::kRatingBoxNames.size(); ++i)
        if (sb::player::kRatingBoxNames[i] == box)
            return sb::fieldCaption(sb::player::kAbilityBytes[i].key);
    return {};
}

TEST(BoxFaults, DetailsViewWithApplyChanges)
{
    MainEditor editor;
    // clang-format off
    const QList<BoxRow> rows = {
        //  empty  abc       -1       256       1e9       1e400       nan       10000x9    U+4E2D U+0142
        {"nazivigraca", named("Player Name"), {0}, 46,
           {t(""), t("abc"), t("-1"), t("256"), t("1e9"), t("1e400"), t("nan"), nines(46), R,     t("\xb3")}},
        {"nazivigraca_dres", named("Name on shirt"), {46}, 16,
           {t(""), t("abc"), t("-1"), t("256"), t("1e9"), t("1e400"), t("nan"), nines(16), R,     t("\xb3")}},
        // Age is stored plus 17, height less 148, spacing less 1; weight as it is, up to 99. A
        // text that is not a number is refused, an empty box included.
        {"age", named("Age"), {168}, 1,
           {R,     R,        b(16),   R,        R,        R,          R,        R,         R,     R}},
        {"visina", named("Height"), {110}, 1,
           {R,     R,        R,       b(108),   R,        R,          R,        R,         R,     R}},
        {"weight", named("Weight"), {111}, 1,
           {R,     R,        R,       R,        R,        R,          R,        R,         R,     R}},
        {"spacing", named("Spacing"), {64}, 1,
           {R,     R,        R,       b(255),   R,        R,          R,        R,         R,     R}},
    };
    // clang-format on
    runMatrix(editor,
              editor.surface("promjena_imena",
                             {"nazivigraca", "nazivigraca_dres", "age", "visina", "weight", "spacing"}),
              rows);
}

TEST(BoxFaults, AbilityBoxesWithApplyAbilities)
{
    MainEditor editor;
    // Every flag off, so each rating box takes 0 to 99; the flagged rule has a row of its own.
    for (int number = 1; number <= 26; ++number)
        editor.child<QCheckBox>(QStringLiteral("Check%1").arg(number).toLatin1().constData())
            ->setChecked(false);

    const std::pair<const char*, qint64> boxes[] = {
        {"attack", 72},    {"defence", 73},      {"bodybalance", 74}, {"stamina", 75},
        {"topspeed", 76},  {"acceleration", 77}, {"response", 78},    {"agility", 79},
        {"dribble1", 80},  {"dribblespeed", 81}, {"shortpassa", 82},  {"shortpasss", 83},
        {"longpassa", 84}, {"longpasss", 85},    {"shota", 86},       {"shotp", 87},
        {"shott", 88},     {"freekicka", 89},    {"swerve", 90},      {"header", 91},
        {"jump", 92},      {"technique", 93},    {"aggression", 94},  {"teamwork", 95},
        {"tenacity", 96},  {"gkskill", 97},
    };
    // Only numbers are taken, and -1, 256 and beyond do not fit 0 to 99: all refused.
    const Outcomes plain = {R, R, R, R, R, R, R, R, R, R};
    QList<BoxRow> rows;
    QStringList names;
    for (const auto& [box, at] : boxes) {
        rows.append({box, named(abilityCaption(box).toLatin1().constData()), {at}, 1, plain});
        names << box;
    }
    // With its flag ("GK") checked, Attack takes the same 0 to 99 (stored plus 128).
    rows.append({"attack", named("Attack"), {72}, 1, plain, {}, {}, "Check1"});
    runMatrix(editor, editor.surface("Command4", names), rows);
}

TEST(BoxFaults, FaceAndHairWithRelink)
{
    MainEditor editor;
    // Face file = index + 258, hair file = index + 3832. A face that is a number moves the hair
    // to face + 3574; so the hair starts at 3832 (index 0) and the face at 258 (index 0). A file
    // number is never negative.
    // clang-format off
    const QList<BoxRow> rows = {
        //  empty  abc    -1              256           1e9  1e400  nan    10000x9  U+4E2D  U+0142
        {"face", named("Face"), {114}, 4,
           {R,     R,     R,              ix(-2, -2),   R,   R,     R,     R,       R,      R},
            "hair", "3832"},
        {"hair", named("Hair"), {114}, 4,
           {R,     R,     R,              ix(0, -3576), R,   R,     R,     R,       R,      R},
            "face", "258"},
    };
    // clang-format on
    runMatrix(editor, editor.surface("Command5", {"face", "hair"}), rows);
}

// Where the name goes is the team table's rule and tested there; the matrix only follows it.
QList<qint64> writtenSlots()
{
    QList<qint64> at;
    for (const int slot : sb::team::layout::kWrittenNameSlots)
        at << sb::team::layout::slotOffset(0, slot);
    return at;
}

TEST(BoxFaults, TeamWindowWithChangeName)
{
    Editor editor;
    editor.load();
    ASSERT_TRUE(editor.warned().isEmpty()) << editor.warned().join(u'\n').toStdString();
    sb::TeamWindow* teams = editor.teams();
    editor.window->findChild<QAction*>(QStringLiteral("mnuTeamEdit"))->trigger();
    constexpr int kRow = 3;
    editor.teamChild<QListWidget>("List1")->setCurrentRow(kRow);

    // The short name goes into the record's own field and the paired short-name entry.
    const qint64 n = teams->document().lists().teams[kRow].nameOffset;
    const qint64 entry = teams->document().lists().shortNames[kRow].entryOffset - n;
    // Windows-1252 has neither U+4E2D nor U+0142.
    // clang-format off
    const QList<BoxRow> rows = {
        //  empty  abc       -1       256       1e9       1e400       nan       10000x9    U+4E2D  U+0142
        {"nazivigraca", "Team Name", writtenSlots(), 70,
           {t(""), t("abc"), t("-1"), t("256"), t("1e9"), t("1e400"), t("nan"), nines(70), R,      R}},
        {"nazivigraca_dres", "Short Name", {1120, entry}, 3,
           {t(""), t("abc"), t("-1"), t("256"), t("1e9"), t("1e4"),   t("nan"), nines(3),  R,      R}},
    };
    // clang-format on
    const Surface surface{teams,
                          in<QPushButton>(teams, QStringLiteral("promjena_imena")),
                          {"nazivigraca", "nazivigraca_dres"},
                          editor.teamCopy(),
                          n,
                          teams->document().undoStack()};
    runMatrix(editor, surface, rows);
}

TEST(BoxFaults, ARefusalQuotesALongTextInShort)
{
    MainEditor editor;
    pasteInto(editor.child<QLineEdit>("age"), QString(10000, u'9'));
    editor.child<QPushButton>("promjena_imena")->click();
    ASSERT_EQ(editor.warned().size(), 1);
    EXPECT_TRUE(editor.warned().first().contains(QStringLiteral("the box \"Age\"")));
    EXPECT_LT(editor.warned().first().size(), 400);
}

} // namespace

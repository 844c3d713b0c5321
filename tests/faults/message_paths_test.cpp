// What each path that refuses or fails says, as a whole text: one sentence shape for a bad sheet,
// a bad box and a failed tool run, each ending in what was (not) written.
#include "fault_fixture.h"

#include "documents/player_list_model.h"

#include <QAction>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace sbfault;

namespace {

void showPlayer(const Editor& e, int row)
{
    e.child<QListView>("List1")->selectionModel()->setCurrentIndex(
        e.window->playerDocument().players()->index(row), QItemSelectionModel::ClearAndSelect);
}

// Failures show texts as text.
std::string text(const QStringList& lines)
{
    return lines.join(u'\n').toStdString();
}

TEST(MessagePaths, ASheetWithoutAHeaderRowIsOneSentenceEndingInNothingWritten)
{
    Editor e;
    e.load();
    const sbtest::TempFolder sheets;
    const QString sheet = sheets.write(QStringLiteral("players.csv"), QByteArray());
    e.recorder.log->answers[QStringLiteral("players")] = sheet;
    e.window->findChild<QAction*>(QStringLiteral("mnuImportPlayers"))->trigger();
    ASSERT_EQ(e.warned().size(), 1) << text(e.warned());
    EXPECT_EQ(e.warned().first(),
              QStringLiteral(
                  "Import players from %1: the file is empty; it needs a header row. Nothing was written.")
                  .arg(QDir::toNativeSeparators(sheet)));
}

TEST(MessagePaths, ABoxThatIsNoNumberIsNamedWithWhatItTakes)
{
    Editor e;
    e.load();
    showPlayer(e, 3);
    e.child<QLineEdit>("attack")->setText(QStringLiteral("80kg"));
    e.child<QPushButton>("Command4")->click();
    ASSERT_EQ(e.warned().size(), 1) << text(e.warned());
    EXPECT_EQ(
        e.warned().first(),
        QStringLiteral("Apply Abilities: the box \"Attack\" accepts only a number: digits with an optional "
                       "sign, decimal point and exponent, such as 75, -3, 12.5 or 1e2; it holds \"80kg\". "
                       "Nothing was written."));
}

TEST(MessagePaths, AFailedPackSaysWhichFileAndWhyAndThatTheDataFileWasLeft)
{
    Editor e;
    e.load();
    showPlayer(e, 3);
    e.child<QLineEdit>("attack")->setText(QStringLiteral("70"));
    e.child<QPushButton>("Command4")->click();
    ASSERT_TRUE(e.warned().isEmpty()) << text(e.warned());
    e.tool.setFault(QStringLiteral("on pack\nsay No space left on device\nexit 1"));
    const int messages = e.messageCount();
    e.child<QPushButton>("Command1")->click();
    ASSERT_TRUE(sbtest::waitUntil(
        [&] { return !e.window->playerDocument().bridge().isSaving() && e.messageCount() > messages; },
        kSaveWait));
    ASSERT_EQ(e.warned().size(), 1) << text(e.warned());
    // A save names the data file it kept rather than saying that nothing was written.
    EXPECT_EQ(e.warned().first(),
              QStringLiteral("The compressor tool cannot pack unnamed_25.bin.unzlib: No space "
                             "left on device. %1 was left as it was.")
                  .arg(QDir::toNativeSeparators(e.playerFile)));
}

TEST(MessagePaths, AFailedUnpackIsOneSentenceWhenItEndsAndAgainAtLoad)
{
    Editor e(false);
    e.tool.setFault(QStringLiteral("on unpack\nsay Bad data\nexit 1"));
    e.open();
    e.waitForUnpacks();
    e.load();
    // The reason is the run's clause both times: a sentence of its own, then after the action's name.
    // The two unpacks run at once and may end in either order.
    ASSERT_EQ(e.warned().size(), 3) << text(e.warned());
    QStringList ended = e.warned().first(2);
    ended.sort();
    EXPECT_EQ(ended,
              (QStringList{QStringLiteral("The compressor tool cannot unpack unnamed_25.bin: Bad data."),
                           QStringLiteral("The compressor tool cannot unpack unnamed_32.bin: Bad data.")}));
    EXPECT_EQ(e.warned().last(),
              QStringLiteral("Load: the compressor tool cannot unpack unnamed_25.bin: Bad data."));
}

} // namespace

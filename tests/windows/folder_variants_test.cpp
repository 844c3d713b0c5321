// Both windows on game folders that differ from the demo where the layouts leave the files open:
// team files with a tail, random bytes outside every field, longer and shorter roster tables.
// Each opens, loads, takes an edit and saves, and the saved files differ from the originals only
// in the edited field's bytes.
#include "folder_variants.h"
#include "opened_editor.h"
#include "window_action.h"

#include "format/team_layout.h"
#include "windows/team_window.h"

#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace sbtest;

namespace {

void saveIn(const OpenedEditor& e, QWidget* window)
{
    const qsizetype told = e.recorder.log->informed.size() + e.recorder.log->warned.size();
    window->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    ASSERT_TRUE(waitUntil(
        [&] { return e.recorder.log->informed.size() + e.recorder.log->warned.size() > told; }, 15000));
}

TEST(FolderVariants, EveryVariantOpensLoadsTakesAnEditAndSavesOnlyThatField)
{
    for (const FolderVariant& variant : folderVariants()) {
        SCOPED_TRACE(variant.name);
        OpenedEditor e(variant.players, variant.teams);
        e.load();
        ASSERT_TRUE(e.recorder.log->warned.isEmpty()) << e.recorder.log->warned.join(u'\n').toStdString();
        sb::TeamWindow* teams = e.window->teamWindow();
        ASSERT_NE(teams, nullptr);
        auto* teamList = teams->findChild<QListWidget*>(QStringLiteral("List1"));
        EXPECT_EQ(teamList->count(), sb::sample::kListedTeams);

        // A player renamed and saved: only his name field changes.
        const int row = 3;
        auto* players = e.window->centralWidget()->findChild<QListView*>(QStringLiteral("List1"));
        players->selectionModel()->setCurrentIndex(e.window->playerDocument().players()->index(row),
                                                   QItemSelectionModel::ClearAndSelect);
        e.window->centralWidget()->findChild<QLineEdit*>(QStringLiteral("nazivigraca"))->setText("Jan Nowak");
        e.window->centralWidget()->findChild<QPushButton*>(QStringLiteral("promjena_imena"))->click();
        saveIn(e, e.window.get());
        ASSERT_EQ(e.recorder.log->informed.value(0), QStringLiteral("DONE!"))
            << e.recorder.log->warned.join(u'\n').toStdString();
        const qint64 name = e.window->playerDocument().players()->entry(row).nameOffset;
        EXPECT_EQ(changesOutside(variant.players, unpackedDataFile(e.playerFile),
                                 {{name, sb::player::layout::kNameSize}}),
                  QString());
        EXPECT_NE(unpackedDataFile(e.playerFile), variant.players);

        // A team renamed in the team window and saved: only its record's name fields change.
        teamList->setCurrentRow(1);
        teams->findChild<QLineEdit*>(QStringLiteral("nazivigraca"))->setText(QStringLiteral("Marked United"));
        teams->findChild<QPushButton*>(QStringLiteral("promjena_imena"))->click();
        saveIn(e, teams);
        ASSERT_EQ(e.recorder.log->informed.value(1), QStringLiteral("DONE!"))
            << e.recorder.log->warned.join(u'\n').toStdString();
        const QByteArray savedTeams = unpackedDataFile(e.teamFile);
        EXPECT_EQ(changesOutside(
                      variant.teams, savedTeams,
                      {{teams->document().lists().teams[1].nameOffset, sb::team::layout::kRenameSpanSize}}),
                  QString());
        EXPECT_NE(savedTeams, variant.teams);
    }
}

} // namespace

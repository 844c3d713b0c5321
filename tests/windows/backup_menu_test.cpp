// File, Compare with backup… and File, Restore backup… in the real main window, on a backup
// beside the game's player file.
#include "documents/player_document.h"
#include "format/player_layout.h"
#include "format/roster_table.h"
#include "format/team_table.h"
#include "opened_editor.h"
#include "temp_folder.h"
#include "windows/main_window.h"

#include <QAction>
#include <QFile>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

using namespace sbtest;

namespace {

namespace layout = sb::player::layout;

// A loaded editor with the path of the backup that belongs to its player file. Loading fills the
// working copy but plants no backup, so each test decides what lies at that path, if anything.
struct BackupEditor
{
    OpenedEditor editor;
    // Built from editor.playerFile, so editor has to stay declared above it: members are
    // initialised in declaration order.
    QString backup = editor.playerFile + QStringLiteral(".bak");

    BackupEditor() { editor.load(); }
    void trigger(const char* name) const
    {
        // The menu action is found by object name and the result is used unchecked, so a renamed
        // action crashes the test here.
        editor.window->findChild<QAction*>(QString::fromLatin1(name))->trigger();
    }
    QUndoStack* history() const { return editor.window->playerDocument().undoStack(); }
};

// The demo player file with player 3's age and a shirt number of a team the team list names
// changed; the team's name.
std::pair<QByteArray, QString> edited()
{
    QByteArray file = demoPlayers();
    // The sum is done on an unsigned byte, so an age byte above 127 is not taken as negative where
    // char is signed.
    file[layout::nameOffset(3) + layout::kAgeAt] =
        char(quint8(file[layout::nameOffset(3) + layout::kAgeAt]) + 1);
    const auto names = sb::team::teamNamesById(*sb::team::loadTeamLists(demoTeams()));
    for (const sb::team::RosterRecord& record : sb::team::readRosterTable(file, layout::kPlayerCount))
        if (names.contains(record.teamId)) {
            // Only the first record with a named team is changed, then the function returns. With
            // the age that makes two edits, the number the comparison must list.
            file[record.offset + sb::team::roster_layout::shirtNumberAt(1)] = char(97);
            return {file, names.value(record.teamId)};
        }
    // An empty name tells the caller that no roster record had a team in the list; the file then
    // differs only in the age.
    return {file, QString()};
}

// Takes one backup through Compare, a cancelled Restore, a confirmed Restore, undo and redo,
// comparing the whole working copy with known bytes after each step that could write.
TEST(BackupMenu, CompareListsTheDifferencesAndRestoreIsOneStepThatUndoTakesBack)
{
    BackupEditor s;
    const auto [older, team] = edited();
    ASSERT_FALSE(team.isEmpty());
    s.editor.folder.addPacked(QStringLiteral("unnamed_25.bin.bak"), older);
    // Taken before any command runs: cancelling must leave these bytes, and undo must bring them
    // back.
    const QByteArray now = readFile(s.editor.copy());
    auto& log = *s.editor.recorder.log;

    s.trigger("mnuCompareBackup");
    ASSERT_FALSE(log.lists.isEmpty()) << log.warned.join(u'\n').toStdString();
    const QStringList lines = log.lists.last();
    ASSERT_EQ(lines.size(), 2) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("player 3 "))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral(": number in %1 ").arg(team))) << lines[1].toStdString();
    EXPECT_TRUE(log.questions.last().contains(QStringLiteral("2 differences")))
        << log.questions.last().toStdString();

    log.choices = {QStringLiteral("Cancel")};
    s.trigger("mnuRestoreBackup");
    EXPECT_EQ(readFile(s.editor.copy()), now);
    EXPECT_EQ(s.history()->count(), 0);

    // The same command with the other answer, so the prompt alone decides whether anything is
    // written.
    log.choices = {QStringLiteral("Restore")};
    s.trigger("mnuRestoreBackup");
    EXPECT_EQ(readFile(s.editor.copy()), older);
    // With exactly one step on the stack, the single undo below has to take back both edits
    // together.
    ASSERT_EQ(s.history()->count(), 1);
    EXPECT_TRUE(s.editor.window->isWindowModified());
    s.history()->undo();
    EXPECT_EQ(readFile(s.editor.copy()), now);
    s.history()->redo();
    EXPECT_EQ(readFile(s.editor.copy()), older);
}

// A backup that is missing, not a player file or a link is refused as a recovered working copy
// would be, and nothing is written; one of another length can be compared, not restored.
TEST(BackupMenu, ABackupThatIsNotSoundIsRefusedAndNothingIsWritten)
{
    // Each case plants its own kind of backup, then names a piece of text that the warning must
    // contain.
    const struct
    {
        const char* what;
        std::function<bool(const BackupEditor&)> plant; // false: cannot be made here
        const char* reason;
        bool comparable = false; // Compare lists what differs; only Restore refuses
    } cases[] = {
        {"none", [](const BackupEditor&) { return true; }, "there is no backup"},
        {"not packed",
         [](const BackupEditor& s) {
             writeFile(s.backup, "not a zlib stream");
             return true;
         },
         "unnamed_25.bin.bak"},
        {"longer",
         [](const BackupEditor& s) {
             // The 64 added zero bytes are packed properly, so the length is what sets this backup
             // apart.
             s.editor.folder.addPacked(QStringLiteral("unnamed_25.bin.bak"),
                                       demoPlayers() + QByteArray(64, '\0'));
             return true;
         },
         "never changes the length", true},
        {"a link",
         [](const BackupEditor& s) {
             // The link's target is a sound, packed backup, so the refusal must come from the link
             // itself and not from what it leads to.
             const QString elsewhere =
                 s.editor.folder.addPacked(QStringLiteral("elsewhere.bin"), edited().first);
             return !linksUnavailable() && plantLink(elsewhere, s.backup);
         },
         "is a link"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new editor for each case, so that no backup, warning or undo step carries over from
        // the one before.
        BackupEditor s;
        if (!c.plant(s))
            continue; // no link can be made here
        const QByteArray now = readFile(s.editor.copy());
        auto& log = *s.editor.recorder.log;
        // Were a bad backup let through, this answer would confirm the restore, and the checks on
        // bytes and history below would show it.
        log.choices = {QStringLiteral("Restore")};
        for (const char* action : {"mnuCompareBackup", "mnuRestoreBackup"}) {
            // The string_view makes this a comparison of text; two const char pointers would be
            // compared by address.
            if (c.comparable && action == std::string_view("mnuCompareBackup"))
                continue;
            const qsizetype warned = log.warned.size();
            s.trigger(action);
            ASSERT_EQ(log.warned.size(), warned + 1) << action;
            EXPECT_TRUE(log.warned.last().contains(QString::fromUtf8(c.reason)))
                << log.warned.last().toStdString();
        }
        // Restore is the last command of the inner loop, so the last warning is its own.
        EXPECT_TRUE(log.warned.last().endsWith(QStringLiteral("Nothing was written.")))
            << log.warned.last().toStdString();
        EXPECT_EQ(readFile(s.editor.copy()), now);
        EXPECT_EQ(s.history()->count(), 0);
    }
}

} // namespace

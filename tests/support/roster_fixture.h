#pragma once

// The demo player file with a roster table written by the test, opened in the real main window.
#include "documents/player_document.h"
#include "documents/player_list_model.h"
#include "format/little_endian.h"
#include "format/team_layout.h"
#include "format/team_table.h"
#include "opened_editor.h"

#include "storage/working_copy.h"
#include "windows/main_window.h"
#include "windows/transfer_dialog.h"
#include "windows/transfer_frame.h"

#include <QDialogButtonBox>

#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <tuple>

namespace sbtest {

namespace roster = sb::team::roster_layout;

// The identifier the team list pairs with team `index`.
inline qint32 teamIdAt(int index)
{
    const auto lists = sb::team::loadTeamLists(demoTeams());
    EXPECT_TRUE(lists.ok());
    return lists->shortNames.at(index).teamId;
}
inline qint32 firstTeamId()
{
    return teamIdAt(0);
}

// Player record k of the demo file has the identifier 1000 + k, except record 6440, which
// shares record 40's.
inline qint32 idOf(int record)
{
    return 1000 + record;
}

struct Slot
{
    qint32 playerId;
    int shirtNumber;
};
// A roster record: its index in the table, its team identifier and its first slots; the slots
// after them keep what `rest` gives.
using RosterRows = QList<std::tuple<int, qint32, QList<Slot>>>;

// The demo player file with its roster table replaced: every record names a team that does not
// exist and holds `rest` in every slot (identifier 0, which no player has, unless told), except
// the records given.
inline QByteArray withRosters(const RosterRows& records, Slot rest = {0, 0})
{
    QByteArray file = demoPlayers();
    for (qint64 r = roster::kTableOffset; r + roster::kRecordSize <= file.size(); r += roster::kRecordSize) {
        sb::le::putI32(file, r + roster::kTeamIdAt, -7777);
        for (int j = 0; j < roster::kSlotCount; ++j) {
            sb::le::putI32(file, r + roster::playerIdAt(j), rest.playerId);
            sb::le::putU8(file, r + roster::shirtNumberAt(j), quint8(rest.shirtNumber));
        }
    }
    for (const auto& [k, teamId, slotList] : records) {
        const qint64 r = roster::recordOffset(k);
        sb::le::putI32(file, r + roster::kTeamIdAt, teamId);
        for (int j = 0; j < slotList.size(); ++j) {
            sb::le::putI32(file, r + roster::playerIdAt(j), slotList[j].playerId);
            sb::le::putU8(file, r + roster::shirtNumberAt(j), quint8(slotList[j].shirtNumber));
        }
    }
    return file;
}

// An identifier no loaded player has, as a slot from another edition of the file would hold.
inline constexpr qint32 kUnloaded = 999999;

// Team 0 of the team list (A) holds five slots, one of a player who is not loaded; team 1 (B)
// is full, of records 101 to 132; the other teams have no record.
inline RosterRows twoSquads()
{
    QList<Slot> full;
    for (int j = 0; j < 32; ++j)
        full << Slot{idOf(101 + j), j + 1};
    return {{0, teamIdAt(0), {{idOf(1), 1}, {idOf(2), 2}, {kUnloaded, 50}, {idOf(3), 3}, {idOf(4), 4}}},
            {1, teamIdAt(1), full}};
}

struct RosterEditor : OpenedEditor
{
    explicit RosterEditor(const QByteArray& players = demoPlayers()) : OpenedEditor(players) { load(); }

    QStringList entries(const char* list) const
    {
        QStringList texts;
        auto* widget = child<QListWidget>(list);
        for (int i = 0; i < widget->count(); ++i)
            texts << widget->item(i)->text();
        return texts;
    }
    QString playerName(int record) const { return window->playerDocument().players()->entry(record).name; }
    QString warnings() const { return recorder.log->warned.join(u'\n'); }

    // The working copy as it is now.
    QByteArray bytes() const
    {
        const auto all = sb::WorkingCopy(copy()).readAll();
        EXPECT_TRUE(all.ok());
        return all ? *all : QByteArray();
    }
    // What a user does with the roster controls.
    void chooseTeam(int index) const { child<QComboBox>("timovi_lista")->setCurrentIndex(index); }
    void selectEntry(int entry) const { child<QListWidget>("List2")->setCurrentRow(entry); }
    void showPlayer(int row) const
    {
        auto* list = child<QListView>("List1");
        list->selectionModel()->setCurrentIndex(list->model()->index(row, 0),
                                                QItemSelectionModel::ClearAndSelect);
    }
    void click(const char* button) const { child<QPushButton>(button)->click(); }
    void typeNumber(const QString& text) const { child<QLineEdit>("plnumber")->setText(text); }
    // The team a user picks in Transfer to…'s combo box.
    static void pickTeam(sb::team::TransferDialog* dialog, int teamIndex)
    {
        auto* teams = dialog->findChild<QComboBox*>("transferTeam");
        teams->setCurrentIndex(teams->findData(QVariant::fromValue(teamIdAt(teamIndex))));
    }
    // Transfer to… on the shown player, through its dialog.
    void transferTo(int teamIndex, sb::team::TransferKind kind) const
    {
        click("transferTo");
        sb::team::TransferDialog* dialog = window->transfer().dialog();
        ASSERT_NE(dialog, nullptr);
        pickTeam(dialog, teamIndex);
        dialog->findChild<QRadioButton*>(kind == sb::team::TransferKind::Add ? "transferAdd" : "transferMove")
            ->click();
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    }
};

} // namespace sbtest

/*
 * Takes its pictures from windows the caller has already loaded. The card goes through the system
 * clipboard; the comparisons go through a selection in the player table, which opens a window that
 * is grabbed and closed again. Players are passed on as source rows, since shown rows change with
 * the sort and the conditions.
 */
#include "pictures.h"

#include "demo_editor.h"

#include "documents/player_table_filter.h"
#include "documents/player_table_model.h"
#include "windows/compare_action.h"
#include "windows/compare_window.h"
#include "windows/main_window.h"
#include "windows/player_table_window.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QTableView>

#include <cstdio>

namespace {

bool written(bool ok, const QString& path)
{
    std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
    return ok;
}

bool saveComparison(sb::player::PlayerTableWindow& table, const QList<int>& rows, const QString& path)
{
    table.selectPlayers(rows);
    sb::player::CompareWindow* compared = sb::player::compareSelected(&table);
    // No comparison window counts as a picture not written, and is reported under its path.
    if (!compared)
        return written(false, path);
    waitFor(300);
    const bool ok = compared->grab().save(path);
    compared->close();
    return written(ok, path);
}

} // namespace

bool savePlayerCardPicture(sb::MainWindow& window, const QDir& out)
{
    const QString path = out.filePath(QStringLiteral("player-card.png"));
    auto* copy = window.findChild<QAction*>(QStringLiteral("mnuCopyCard"));
    if (!copy)
        return written(false, path);
    // Emptied first, so that an older image can't pass for the card when the copy puts nothing
    // there.
    QGuiApplication::clipboard()->clear();
    copy->trigger();
    waitFor(100);
    const QImage card = QGuiApplication::clipboard()->image();
    return written(!card.isNull() && card.save(path), path);
}

bool saveComparePictures(sb::player::PlayerTableWindow& table, const QDir& out)
{
    // Three players as the table shows them now.
    QList<int> shown;
    // Shown row 0 may be source row 412, say; mapToSource gives the number that still holds once
    // the conditions change.
    for (int r = 0; r < std::min(3, table.rows()->rowCount()); ++r)
        shown.append(table.rows()->mapToSource(table.rows()->index(r, 0)).row());
    bool ok = saveComparison(table, shown, out.filePath(QStringLiteral("compare-players.png")));

    // A squad, as a modder compares one: "In squad:" its team, every row selected.
    const QString team = table.table()->row(shown.value(0)).squads.teams.value(0);
    // A copy, because the loop below empties the table's own list.
    const QList<sb::player::TableCondition> before = table.rows()->conditions();
    while (!table.rows()->conditions().isEmpty())
        table.rows()->removeCondition(0);
    table.addCondition({table.table()->teamsColumn(), sb::player::TableCondition::InSquad, 0, team});
    QList<int> squad;
    for (int r = 0; r < table.rows()->rowCount(); ++r)
        squad.append(table.rows()->mapToSource(table.rows()->index(r, 0)).row());
    ok = saveComparison(table, squad, out.filePath(QStringLiteral("compare-squad.png"))) && ok;
    // The squad's condition stands alone by now, hence index 0; the caller's conditions then
    // return in their old order.
    table.rows()->removeCondition(0);
    for (const sb::player::TableCondition& condition : before)
        table.addCondition(condition);
    return ok;
}

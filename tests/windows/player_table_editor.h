#pragma once

// The real main window, loaded, with Players, Player table… opened: what the player table's tests
// work on.
#include "documents/player_document.h"
#include "documents/player_table_filter.h"
#include "opened_editor.h"
#include "sheets/player_columns.h"
#include "sheets/player_sheet.h"
#include "windows/player_table_window.h"

#include <QAction>
#include <QLabel>
#include <QSettings>
#include <QUndoStack>

namespace sbtest {

inline sb::player::TableCondition numberIs(int col, sb::player::TableCondition::Test test, double number)
{
    return {col, test, number, QString()};
}

inline sb::player::TableCondition wordIs(int col, sb::player::TableCondition::Test test, const QString& word)
{
    return {col, test, 0, word};
}

// A step's name, without the detail the history shows below it.
inline QString stepName(const QUndoStack* history, int step)
{
    return history->text(step).split(QChar(0x2028)).front();
}

inline int column(const QString& caption)
{
    return int(sb::player::playerSheetHeader().indexOf(caption));
}

struct TableEditor
{
    // Fresh: opened as on a first start, with no size, widths or sort kept from a test before.
    enum Opening
    {
        Fresh,
        AsKept
    };

    OpenedEditor editor;
    sb::player::PlayerTableWindow* table = nullptr;

    explicit TableEditor(const QByteArray& players = demoPlayers(), Opening opening = Fresh) : editor(players)
    {
        if (opening == Fresh)
            QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("squadbench"),
                      QStringLiteral("squadbench"))
                .clear();
        editor.load();
        editor.window->findChild<QAction*>(QStringLiteral("mnuPlayerTable"))->trigger();
        table = editor.window->findChild<sb::player::PlayerTableWindow*>(QStringLiteral("playerTable"));
    }
    sb::PlayerDocument& document() const { return editor.window->playerDocument(); }
    QByteArray copy() const { return readFile(editor.copy()); }
    QString status() const { return table->findChild<QLabel*>(QStringLiteral("tableStatus"))->text(); }
    // The cells of a column in the order shown.
    QStringList shown(int col) const
    {
        QStringList cells;
        for (int r = 0; r < table->rows()->rowCount(); ++r)
            cells.append(table->rows()->index(r, col).data().toString());
        return cells;
    }
    void onlyRecords(int last) const
    {
        table->addCondition(
            numberIs(sb::player::columns::IndexCell, sb::player::TableCondition::AtMost, double(last)));
    }
};

} // namespace sbtest

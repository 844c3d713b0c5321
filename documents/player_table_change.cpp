/*
 * Turns a "Change selected" request into a TableEdit, a list of cell texts with the name of their
 * step, or into a refusal that tells the user why. Nothing is written here: the result is in the
 * form writeTableEdit() takes. changeEdit() is the way in. It tests the column and then the kind
 * of change, and passes the work to setTo(), oneOfSet() or added(), which rely on those tests and
 * don't repeat them.
 */
#include "documents/player_table_change.h"

#include "documents/player_table_model.h"
#include "sheets/player_columns.h"
#include "sheets/sheet_rows.h"
#include "wording/step_names.h"

#include <algorithm>

namespace sb::player {

namespace {

using namespace columns;

// What the step says when nothing changes, for one player or for many.
QString unchangedText(qsizetype players, const char* one, const char* many)
{
    return QString::fromUtf8(players == 1 ? one : many);
}

// The text is not examined here; the checks run when the edit is written. Players who hold the
// value already get a cell too, so it is the write that finds out whether anything changes.
TableEdit setTo(const QList<int>& players, int column, const QString& value, const QString& step)
{
    TableEdit edit{step,
                   {},
                   unchangedText(players.size(), "the player has this value already",
                                 "every one of them has this value already"),
                   QStringLiteral("players")};
    for (const int player : players)
        edit.cells.append({player, column, value});
    return edit;
}

// Each new value is worked out from the player's own number. changeEdit() lets only columns of
// numbers through to here, with the kind Add or AddWithinRange.
TableEditResult added(const PlayerTableModel& table, const QList<int>& players, int column, ChangeKind kind,
                      const QString& value, const QString& action)
{
    const QString caption = table.captions()[column];
    const QString choice = kind == ChangeKind::Add ? QStringLiteral("\"Add\"")
                                                   : QStringLiteral("\"Add, kept within the range\"");
    // The amount is parsed once, before a cell is built, so text that is no number refuses the
    // whole edit.
    const auto amount = sheet::cellNumber(value);
    if (!amount)
        return refusal(action,
                       QStringLiteral("%1 takes a number (negative to take away); \"%2\" for %3 is not one")
                           .arg(choice, sheet::quotedCell(value), caption));
    const auto range = columnRange(column);
    // A column without a range is added to without limits even for AddWithinRange, and the step
    // name then mentions no range. The value_or() defaults below merely avoid reading an absent
    // range; they are used only when kept is true.
    const bool kept = kind == ChangeKind::AddWithinRange && range;
    const double lowest = range.value_or(FieldRange{}).lowest;
    const double highest = range.value_or(FieldRange{}).highest;
    // QString::number() writes a minus but no plus, so the plus is added here: 5 reads "+5" and -3
    // reads "-3".
    QString change = QStringLiteral("%1 %2%3").arg(caption, *amount < 0 ? QString() : QStringLiteral("+"),
                                                   QString::number(*amount));
    if (kept)
        change += QStringLiteral(", kept within %1–%2").arg(lowest).arg(highest);
    TableEdit edit{
        step::named(action, change),
        {},
        unchangedText(players.size(), "it leaves the value as it is", "it leaves every value as it is"),
        QStringLiteral("players")};
    for (const int player : players) {
        const double now = table.number(player, column);
        // With a range of 1–99, adding 5 to 97 gives min(102, 99) = 99, while 105 stays 105
        // because max(105, 99) wins. Taking 5 from 97 gives 92. Without kept the plain sum goes on
        // to the checks of the write.
        double sum = now + *amount;
        // It stops at the end of the range, and never moves a value already past it back inside.
        if (kept)
            sum = *amount > 0 ? std::max(now, std::min(sum, highest)) : std::min(now, std::max(sum, lowest));
        edit.cells.append({player, column, QString::number(sum)});
    }
    return edit;
}

// One word of a set column added to or taken out of each player's set, the rest of it kept.
TableEditResult oneOfSet(const PlayerTableModel& table, const QList<int>& players, int column, bool adding,
                         const QString& value, const QString& action)
{
    const BoxList& list = column == RegisteredCell ? registeredList() : specialList();
    const QString plural = column == RegisteredCell ? QStringLiteral("registered positions")
                                                    : QStringLiteral("special abilities");
    // Spaces around the word are ignored; a word outside the list refuses the edit for all the
    // players and shows the words that would do.
    const auto word = list.find(value.trimmed());
    if (!word)
        return refusal(action,
                       QStringLiteral("\"%1\" is not one of the %2 (%3)")
                           .arg(sheet::quotedCell(value), plural, list.words.join(QStringLiteral(", "))));
    // words and flags run in parallel, so the place found for the word also picks its flag.
    const Flag flag = list.flags[std::size_t(*word)];
    const QString& caption = table.captions()[column];
    const QString change = adding ? QStringLiteral("%1 added to %2").arg(list.words[*word], caption)
                                  : QStringLiteral("%1 removed from %2").arg(list.words[*word], caption);
    TableEdit edit{
        step::named(action, change),
        {},
        adding
            ? unchangedText(players.size(), "the player has it already", "every one of them has it already")
            : unchangedText(players.size(), "the player does not have it", "none of them has it"),
        QStringLiteral("players")};
    for (const int player : players) {
        // This is a copy: the table's own row stays as it is until the edit has been written and
        // the row is read again.
        Record record = table.row(player).record;
        // A player already in the wanted state gets no cell. When that holds for all of them, the
        // edit has no cells and writeTableEdit() answers with the unchanged text.
        if (record.abilities.checks.isChecked(flag) == adding)
            continue;
        record.abilities.checks.setChecked(flag, adding);
        // A set column's cell holds the whole set, so the full text is worded again from the
        // changed copy, not just the one word.
        edit.cells.append({player, column, cellOf(record, player, column)});
    }
    return edit;
}

} // namespace

bool isSetColumn(int column)
{
    return column == RegisteredCell || column == SpecialCell;
}

// A column that stands for no single field has no range, and neither has a field without one.
std::optional<FieldRange> columnRange(int column)
{
    const auto field = fieldOf(column);
    return field ? fieldRange(*field) : std::nullopt;
}

// Add serves both numbers and sets, but Remove serves sets alone, as a number is lowered by adding
// a negative amount. The return after the switch is for a value outside the enum.
bool takesChange(int column, ChangeKind kind)
{
    if (PlayerTableModel::isReadOnly(column))
        return false;
    switch (kind) {
    case ChangeKind::SetTo:
        return true;
    case ChangeKind::Add:
        return PlayerTableModel::isNumberColumn(column) || isSetColumn(column);
    case ChangeKind::AddWithinRange:
        return PlayerTableModel::isNumberColumn(column);
    case ChangeKind::Remove:
        return isSetColumn(column);
    }
    return false;
}

EditRefusal noPlayersToChange()
{
    return refusal(QStringLiteral("Change selected"), QStringLiteral("select the players to change first"));
}

TableEditResult changeEdit(const PlayerTableModel& table, const QList<int>& players, int column,
                           ChangeKind kind, const QString& value)
{
    // value() gives an empty caption for a column out of bounds, so the refusal below can be
    // worded before the column has been tested.
    const QString caption = table.captions().value(column);
    const QString action =
        step::counting(QStringLiteral("Change"), players.size(), QStringLiteral("players"));
    // isReadOnly() is true for columns past the record's cells, so together with the test for
    // negative ones this bounds the column; the helpers can then index captions() directly.
    if (players.isEmpty() || column < 0 || PlayerTableModel::isReadOnly(column))
        return refusal(action, QStringLiteral("%1 is not a column to change").arg(caption));
    // SetTo is accepted for any writable column, so the last of the three reasons can only be
    // about Remove.
    if (!takesChange(column, kind)) {
        const QString reason =
            kind == ChangeKind::Add
                ? QStringLiteral(
                      "\"Add\" is for columns of numbers, Registered positions and Special abilities; "
                      "%1 is none of them")
            : kind == ChangeKind::AddWithinRange
                ? QStringLiteral("\"Add, kept within the range\" is for columns of numbers; %1 is not one")
                : QStringLiteral(
                      "\"Remove\" is for Registered positions and Special abilities; %1 is neither");
        return refusal(action, reason.arg(caption));
    }
    // This comes before the test for set columns, so that SetTo replaces a whole set. arg() with
    // several strings fills the places in one pass, so a "%1" typed as the value is left as text.
    if (kind == ChangeKind::SetTo)
        return setTo(players, column, value,
                     QStringLiteral("%1: %2 to %3").arg(action, caption, sheet::quotedCell(value)));
    // AddWithinRange was refused for set columns above, so what is not Add here is Remove.
    if (isSetColumn(column))
        return oneOfSet(table, players, column, kind == ChangeKind::Add, value, action);
    return added(table, players, column, kind, value, action);
}

} // namespace sb::player

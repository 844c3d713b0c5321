/*
 * Writes a list of changes as a CSV sheet and reads such a sheet back into checked changes.
 * Writing takes the changes as they are; the checking happens on reading, where a row function
 * turns a row's cells into a Change and notes refusals on the way. One refusal in the sheet
 * empties the whole list, so a caller gets either a complete patch or none. The squad values have
 * a parser and a formatter each, and the parsers also serve to check the Old and New cells of
 * squad rows.
 */
#include "sheets/patch_sheet.h"

#include "format/field_ranges.h"
#include "format/player_layout.h"
#include "format/roster_edit.h"
#include "sheets/csv_table.h"
#include "sheets/player_sheet.h"
#include "sheets/row_reader.h"
#include "sheets/team_sheet.h"

#include <QHash>

namespace sb::patch {

namespace {

const QString kKindColumn = QStringLiteral("Kind");
const QString kIndexColumn = QStringLiteral("Index");
const QString kNameColumn = QStringLiteral("Name");
const QString kFieldColumn = QStringLiteral("Field");
const QString kOldColumn = QStringLiteral("Old");
const QString kNewColumn = QStringLiteral("New");
using sheet::kPlayerIdColumn;
using sheet::kTeamIdColumn;

// readPatch recognises the kinds listed here and no others. A new kind has to be added here, in
// kindWord and in fieldsOf.
constexpr Kind kKinds[] = {Kind::Player, Kind::Team, Kind::Squad};

// The fields a row of each kind may change: the captions of the columns the players and teams
// imports read, and the squad's two.
const QStringList& fieldsOf(Kind kind)
{
    // These lists are built at the first call and copy constants such as kNumberField, which is
    // defined further down. A call from another global's initialiser could therefore come too
    // early.
    static const QStringList player = [] {
        QStringList fields = player::playerSheetHeader();
        // Index and ID identify the record and are not changed by a patch; the teams and numbers
        // columns are no fields of a player row either, as squad rows carry those.
        for (const QString& column :
             {player::kIndexColumn, player::kIdColumn, player::kTeamsColumn, player::kNumbersColumn})
            fields.removeAll(column);
        return fields;
    }();
    // Skips the two identifying columns.
    static const QStringList team = team::teamSheetHeader().mid(2);
    static const QStringList squad{kNumberField, kOrderField};
    return kind == Kind::Player ? player : kind == Kind::Team ? team : squad;
}

// Returns the caption as the sheet spells it, not as the cell does: " order " gives "Order". Later
// code compares fields exactly and relies on that.
std::optional<QString> fieldNamed(Kind kind, const QString& text)
{
    for (const QString& field : fieldsOf(kind))
        if (field.compare(text.trimmed(), Qt::CaseInsensitive) == 0)
            return field;
    return std::nullopt;
}

// Checks a squad row's values; a forced change's Old may be empty.
void checkSquadValues(sheet::RowReader& reader, const QString& field)
{
    for (const QString& column : {kOldColumn, kNewColumn}) {
        const QString text = reader.text(column);
        // An empty Old marks a forced change and is let through. An empty New is not skipped, so
        // an Order without IDs is refused by squadOrder.
        if (column == kOldColumn && text.trimmed().isEmpty())
            continue;
        if (field == kNumberField) {
            if (const auto number = squadNumber(text); !number)
                reader.refuse(column, number.error());
        } else if (const auto order = squadOrder(text); !order) {
            reader.refuse(column, order.error());
        }
    }
}

// The key that may stand only once in a patch: a second row for it could not say which wins.
QString changeKey(const Change& change)
{
    // IDs that the kind does not use count as 0, and a missing Index as -1, which no real index
    // can be. Number for player 1040 in team 7 gives "2 1040 7 -1 Number". The Index is part of
    // the key, so two records sharing a player ID can both be changed.
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(int(change.kind))
        .arg(change.kind == Kind::Team ? 0 : change.playerId)
        .arg(change.kind == Kind::Player ? 0 : change.teamId)
        .arg(change.index.value_or(-1))
        .arg(change.field);
}

} // namespace

// These are visible to other sources only because the header declares them extern; a plain const
// at this level would be local to this one.
const QString kNumberField = QStringLiteral("Number");
const QString kOrderField = QStringLiteral("Order");
const QString kNotInSquad = QStringLiteral("not in squad");

const QStringList& patchSheetHeader()
{
    // writePatch fills its rows by position, so its cells have to follow this order.
    static const QStringList header{kKindColumn, kPlayerIdColumn, kTeamIdColumn, kIndexColumn,
                                    kNameColumn, kFieldColumn,    kOldColumn,    kNewColumn};
    return header;
}

QString kindWord(Kind kind)
{
    switch (kind) {
    case Kind::Player:
        return QStringLiteral("player");
    case Kind::Team:
        return QStringLiteral("team");
    case Kind::Squad:
        break;
    }
    return QStringLiteral("squad");
}

QByteArray writePatch(const QList<Change>& changes)
{
    csv::TableWriter writer(patchSheetHeader(), changes.size());
    for (const Change& c : changes) {
        // A squad's Order belongs to the whole team, so its Player ID cell stays empty. readPatch
        // asks for the ID by the same rule, and the two have to change together.
        const bool hasPlayer = c.kind != Kind::Team && (c.kind == Kind::Player || c.field == kNumberField);
        // Only the name is guarded here: for players and teams, makePatch already supplies old and
        // new as cell texts.
        writer.appendRow({kindWord(c.kind), hasPlayer ? QString::number(c.playerId) : QString(),
                          c.kind == Kind::Player ? QString() : QString::number(c.teamId),
                          c.index ? QString::number(*c.index) : QString(), csv::guardText(c.name), c.field,
                          c.old, c.now});
    }
    return writer.take();
}

Result<PatchRead> readPatch(const sheet::RowSource& rows)
{
    PatchRead read;
    QHash<QString, int> rowOf;
    // An unknown kind or field ends the row at once, because the remaining checks depend on them.
    // A bad ID, Index or value is noted and the checks go on, so one reading can report several
    // faults of a row.
    const auto importRow = [&](const sheet::Columns& columns, const QStringList& row, int sheetRow,
                               sheet::ImportOutcome& outcome) {
        sheet::RowReader reader(columns, row, sheetRow, outcome);
        Change change;
        change.sheetRow = sheetRow;
        const QString kindText = reader.text(kKindColumn).trimmed();
        const auto kind = std::find_if(std::begin(kKinds), std::end(kKinds), [&](Kind k) {
            return kindWord(k).compare(kindText, Qt::CaseInsensitive) == 0;
        });
        if (kind == std::end(kKinds)) {
            reader.refuse(kKindColumn, QStringLiteral("takes player, team or squad"));
            return;
        }
        change.kind = *kind;
        change.name = csv::readText(reader.text(kNameColumn));
        if (!change.name.isEmpty())
            reader.names(change.name);
        const auto field = fieldNamed(change.kind, reader.text(kFieldColumn));
        if (!field) {
            reader.refuse(kFieldColumn, QStringLiteral("takes, for a %1 row, one of %2")
                                            .arg(kindWord(change.kind), fieldsOf(change.kind).join(u", ")));
            return;
        }
        change.field = *field;
        const bool needsPlayer =
            change.kind == Kind::Player || (change.kind == Kind::Squad && change.field == kNumberField);
        if (needsPlayer) {
            if (const auto id = reader.id(kPlayerIdColumn))
                change.playerId = *id;
            else
                reader.refuse(kPlayerIdColumn, QStringLiteral("needs the player's ID, a whole number"));
        }
        if (change.kind != Kind::Player) {
            if (const auto id = reader.id(kTeamIdColumn))
                change.teamId = *id;
            else
                reader.refuse(kTeamIdColumn, QStringLiteral("needs the team's ID, a whole number"));
        }
        // Only player rows have their Index read. Left empty it stays unset, and the player is
        // then found by ID alone, provided one record holds it.
        if (change.kind == Kind::Player && !reader.text(kIndexColumn).trimmed().isEmpty()) {
            change.index = sheet::cellIndex(reader.text(kIndexColumn), player::layout::kPlayerCount);
            if (!change.index)
                reader.refuse(kIndexColumn,
                              QStringLiteral("takes the record index of the player, from 0 to %1, "
                                             "or nothing")
                                  .arg(player::layout::kPlayerCount - 1));
        }
        change.old = reader.text(kOldColumn);
        change.now = reader.text(kNewColumn);
        if (change.kind == Kind::Squad)
            checkSquadValues(reader, change.field);
        else if (change.now.isEmpty())
            reader.refuse(kNewColumn,
                          QStringLiteral("needs the new value: an empty cell would keep the field"));
        // The first row for a key keeps its place and a later one is refused. If rows 4 and 9
        // change the same field, the refusal is on row 9 and names row 4.
        const QString key = changeKey(change);
        if (const auto earlier = rowOf.constFind(key); earlier != rowOf.constEnd()) {
            reader.refuse(kFieldColumn,
                          QStringLiteral("changes the same field again; row %1 already does").arg(*earlier));
            return;
        }
        rowOf.insert(key, sheetRow);
        // Reached even if a cell above was refused, with an ID possibly still 0. Such a change
        // never leaves readPatch, because the list is cleared below.
        read.changes.append(std::move(change));
    };
    auto checked = sheet::importRows(rows, {kKindColumn, kFieldColumn, kOldColumn, kNewColumn},
                                     {kPlayerIdColumn, kTeamIdColumn, kIndexColumn, kNameColumn}, importRow);
    if (!checked)
        return checked.takeError();
    read.checked = std::move(checked).value();
    if (!read.checked.ok())
        read.changes.clear();
    return read;
}

// Has three outcomes: "7" gives the number 7, "Not in squad" gives a success holding no number,
// and "300" gives an error. Callers therefore have to check the result before the optional inside
// it.
Result<std::optional<int>> squadNumber(const QString& text)
{
    const QString accepted = QStringLiteral("takes a shirt number from 0 to 255, or \"%1\"").arg(kNotInSquad);
    if (text.trimmed().compare(kNotInSquad, Qt::CaseInsensitive) == 0)
        return std::optional<int>();
    const auto value = sheet::cellNumber(text);
    if (!value)
        return fail(accepted);
    const auto whole = storedValue(team::ranges::kShirtNumber, *value, std::nullopt);
    if (!whole)
        return fail(accepted);
    return std::optional<int>(int(*whole));
}

QString squadNumberText(std::optional<int> number)
{
    // The reverse of squadNumber: no number becomes the words it recognises.
    return number ? QString::number(*number) : kNotInSquad;
}

Result<QList<qint32>> squadOrder(const QString& text)
{
    QList<qint32> ids;
    // Any run of blanks, tabs or line breaks separates, so "12  7 30" gives 12, 7 and 30. The
    // order is kept, and repeated IDs are not looked for here. One piece that is no whole number
    // fails the entire text.
    for (const QString& piece : text.simplified().split(u' ', Qt::SkipEmptyParts)) {
        const auto id =
            sheet::cellWhole(piece, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
        if (!id)
            return fail(QStringLiteral("takes the squad's player IDs in order, separated by blanks"));
        ids.append(qint32(*id));
    }
    // A blank text yields no pieces and so passes the loop; it is refused here.
    if (ids.isEmpty())
        return fail(QStringLiteral("takes the squad's player IDs in order, separated by blanks"));
    return ids;
}

// Single blanks between the IDs let squadOrder read the same list back. An empty list gives an
// empty text, which squadOrder refuses.
QString squadOrderText(const QList<qint32>& ids)
{
    QStringList texts;
    for (qint32 id : ids)
        texts.append(QString::number(id));
    return texts.join(u' ');
}

} // namespace sb::patch

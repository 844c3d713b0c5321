#pragma once

#include "format/result.h"
#include "sheets/row_source.h"
#include "sheets/sheet_rows.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A patch: the changes from one state of a game folder's files to another, one row per changed
// field with its old and new value, as a sheet that can be read and edited in a spreadsheet.
namespace sb::patch {

enum class Kind
{
    Player,
    Team,
    Squad
};

// Kind, Player ID, Team ID, Index, Name, Field, Old, New.
const QStringList& patchSheetHeader();

// The words of the Kind column: "player", "team", "squad".
QString kindWord(Kind kind);

// The Field of a squad row: a player's number there (joining and leaving included), and the
// squad's order.
extern const QString kNumberField;
extern const QString kOrderField;
// The value of a Number that says the player is not in the squad.
extern const QString kNotInSquad;

// One change. A player row names its player by Player ID and Index, a team row its team by Team
// ID; a squad row names the team by Team ID and, for a Number, the player by Player ID. `old` is
// empty for a change that takes whatever the folder holds.
struct Change
{
    Kind kind = Kind::Player;
    qint32 playerId = 0;
    qint32 teamId = 0;
    std::optional<qint64> index;
    QString name; // for people: the player or team
    QString field;
    QString old;
    QString now;
    int sheetRow = 0;

    bool forced() const { return old.trimmed().isEmpty(); }
};

// The patch as CSV, its rows in the order given.
QByteArray writePatch(const QList<Change>& changes);

// The rows of a patch sheet, every cell checked: a known kind, the IDs its kind needs, a field of
// its kind (by the players and teams sheets' captions), a value the field can mean in a squad row,
// and no field twice. The error is for a file that is no sheet.
struct PatchRead
{
    QList<Change> changes;
    sheet::ImportOutcome checked; // the refusals; no changes
};
Result<PatchRead> readPatch(const sheet::RowSource& rows);

// A squad row's Number value: a shirt number, or none for kNotInSquad; the error is what the cell
// accepts.
Result<std::optional<int>> squadNumber(const QString& text);
QString squadNumberText(std::optional<int> number);
// A squad row's Order: player IDs separated by blanks.
Result<QList<qint32>> squadOrder(const QString& text);
QString squadOrderText(const QList<qint32>& ids);

} // namespace sb::patch

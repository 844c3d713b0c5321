#pragma once

#include "sheets/patch_sheet.h"

#include <QString>
#include <QStringList>

// What applying a patch finds for each of its changes.
namespace sb::patch {

struct Verdict
{
    enum class State
    {
        Written,      // the folder holds the old value: the new one is written
        Forced,       // the change names no old value: the new one is written whatever the folder holds
        AlreadyThere, // the folder holds the new value
        Conflict      // the folder holds a third value, or lacks the player or team
    };
    State state = State::Written;
    int sheetRow = 0;
    Kind kind = Kind::Player;
    QString who; // the player or team, as the folder names it where it has him
    QString field;
    QString held; // the folder's value
    QString old;
    QString now;
    QString reason{}; // a conflict's, as a clause

    bool writes() const { return state == State::Written || state == State::Forced; }
};

// A conflict for a person, with the three values: row 12, player "Ivan Nagy" (ID 1040), Attack: the
// folder holds 68, the patch changes 65 to 70.
QString conflictLine(const Verdict& verdict);
// A forced change as the listing tells it: row 14, team "Cagliari" (team ID 101), Team Name:
// forced, the folder's "X" becomes "Y".
QString forcedLine(const Verdict& verdict);

// "214 changes written, 3 already there, 2 conflicts" and its kin for a dry run.
struct VerdictCounts
{
    qsizetype written = 0;
    qsizetype already = 0;
    qsizetype conflicts = 0;
};
VerdictCounts countVerdicts(const QList<Verdict>& verdicts);

} // namespace sb::patch

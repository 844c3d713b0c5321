#pragma once

#include "sheets/row_reader.h"
#include "sheets/sheet_rows.h"
#include "sheets/squad_files.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// The rows of a squads sheet, read one at a time as the sheet hands them on.
namespace sb::team {

// The sheet's columns besides the two IDs (sheet::kTeamIdColumn, sheet::kPlayerIdColumn).
inline const QString kTeamIndexColumn = QStringLiteral("Team index");
inline const QString kTeamColumn = QStringLiteral("Team");
inline const QString kSlotColumn = QStringLiteral("Slot");
inline const QString kPlayerColumn = QStringLiteral("Player");
inline const QString kNumberColumn = QStringLiteral("Number");

// One accepted row: the player and number it asks for and where it stands. A player new to the
// squad whose Number is empty has no number yet: he gets one when the whole squad is known.
struct SquadRow
{
    qint32 playerId = 0;
    std::optional<quint8> number;
    bool newToSquad = false;
    int sheetRow = 0;
};

// Each row checked against the files (roster record, 32 places, loaded player, number 0 to 255,
// one player once unless the file has him more often there) and the accepted ones gathered by
// team; a Player, Team or Team index cell that disagrees with its ID is warned of.
class SquadRows
{
public:
    explicit SquadRows(const SquadFiles& files);

    void read(const sheet::Columns& columns, const QStringList& row, int sheetRow,
              sheet::ImportOutcome& outcome);
    // The warnings about many rows, once the last is read: rows among another team's, and the Team
    // cells that disagree alike in the rows of a team, told once.
    void warnAfterRows(sheet::ImportOutcome& outcome) const;

    // By team ID, its accepted rows in sheet order.
    const QHash<qint32, QList<SquadRow>>& squads() const { return m_squads; }
    // By team ID, the places of no such player its rows list.
    const QHash<qint32, QSet<qint32>>& listedPlaces() const { return m_listedPlaces; }
    // The rows whose names disagree with their IDs.
    const QSet<int>& warnedRows() const { return m_warnedRows; }

private:
    struct Disagreement
    {
        QList<std::pair<QString, QString>> clauses; // a column, and what its cell says against the ID
        QString counts;                             // which ID is taken
        QList<int> rows;                            // the rows whose cells say it, the first named
        bool isEmpty() const { return clauses.isEmpty(); }
        QString words(const sheet::CellNamer& name) const;
    };
    Disagreement wrongPlayerName(const sheet::Columns& columns, const QStringList& row,
                                 qint32 playerId) const;
    Disagreement wrongTeamCells(const sheet::Columns& columns, const QStringList& row, qint32 playerId,
                                qint32 teamId) const;
    const RosterRecord* exportedFrom(const sheet::Columns& columns, const QStringList& row,
                                     qint32 playerId) const;
    // Whether the row's player and number go into the record's squad; refused cells say why not.
    bool addToSquad(sheet::RowReader& reader, const RosterRecord& record, qint32 playerId,
                    std::optional<quint8> number, int sheetRow);
    void warnOfNames(const sheet::Columns& columns, const QStringList& row, int sheetRow, qint32 playerId,
                     qint32 teamId, sheet::ImportOutcome& outcome);

    const SquadFiles& m_files;
    RosterNaming m_naming;
    QHash<qint32, QList<SquadRow>> m_squads;
    QHash<qint32, QHash<qint32, int>> m_listedTimes; // by team, by player
    QList<std::pair<int, qint32>> m_rowTeams;        // each row's Team ID, in sheet order
    QHash<qint32, QSet<qint32>> m_listedPlaces;
    // The Team cells that disagree alike in rows of one team, told once, in the order first met.
    QHash<QString, Disagreement> m_teamCells;
    QStringList m_teamCellsOrder;
    QSet<int> m_warnedRows;
};

} // namespace sb::team

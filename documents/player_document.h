#pragma once

#include "documents/edit_error.h"
#include "documents/file_document.h"
#include "documents/shown_record.h"
#include "format/ability_block.h"
#include "format/player_record.h"
#include "format/result.h"
#include "format/roster_edit.h"
#include "format/roster_table.h"
#include "format/team_table.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace sb {

class TeamDocument;
namespace player {
class PlayerListModel;
}

// The player file: its data file and working copy, the tool runs for it, the player list, the
// shown player, the roster table, and the history of every write. Windows show it and call it, or
// the tools that take it (the squad edits, its sheets, its backup); every write into the working
// copy goes through writeStep, as one step of the history.
class PlayerDocument : public FileDocument
{
    Q_OBJECT

public:
    explicit PlayerDocument(const QString& toolPath, QObject* parent = nullptr,
                            std::shared_ptr<FileInstaller> installer = nullptr);
    ~PlayerDocument() override;

    player::PlayerListModel* players() const { return m_players; }

    // File, Open: empties the list, the shown player and the history, and has the tool unpack
    // the file. An error means the tool could not be started.
    Result<void> open(const QString& dataFile);
    // Empties the player list alone, as File, Open does before the file is chosen; the shown
    // record and the rosters stay until a file is opened.
    void emptyList();
    // Why Load would be refused now (no player file chosen, its unpack running or failed); a
    // refused Load changes nothing.
    Result<void> readyToLoad() const;
    // Load: the player list from the working copy, in one read. Refused, nothing changes; when
    // the working copy cannot be read, the list is empty.
    Result<void> load();

    // Shows row `row` of the list, or the record at `nameOffset`, read in one read. On failure
    // no player is shown, so nothing can be written to a record that was not read.
    Result<void> showRow(int row);
    Result<void> showRecord(qint64 nameOffset, std::optional<int> row = std::nullopt);
    void forgetShown();
    const std::optional<ShownRecord>& shown() const { return m_shown; }

    // The roster table as read at Load and kept in step with every write since; empty before a
    // Load. A team's roster is the first record with its identifier.
    const QList<team::RosterRecord>& rosterTable() const { return m_rosterTable; }
    const team::RosterRecord* rosterRecordOf(qint32 teamId) const;
    // The roster lines of a team (none when it has no record), a place holding no loaded player
    // among them with the playerIndex team::kNoSuchPlayer.
    QList<team::RosterEntry> rosterOf(qint32 teamId) const;
    // The player's shirt number in the team's roster, at the first slot holding him; none when he
    // is not in it.
    std::optional<int> shirtNumberOf(qint32 playerId, qint32 teamId) const;
    // Every roster holding the player, in file order, each at its first slot holding him.
    QList<team::RosterPlace> rosterPlacesOf(qint32 playerId) const;
    // The identifier of the shown player; none when no player is shown.
    std::optional<qint32> shownPlayerId() const;
    // The list row of the shown player; none when no player is shown, or one shown by offset alone.
    std::optional<int> shownRow() const { return m_shown ? m_shown->row : std::nullopt; }
    // The name of the first loaded player with the identifier, or "player <id>".
    QString playerName(qint32 playerId) const;
    // The name of a team, as the team list in use gives it, or "team <id>".
    QString teamName(qint32 teamId) const;
    // The team list in use, which names the teams of the rosters.
    void nameTeamsFrom(const TeamDocument* teams);

    // The identifiers of the loaded players, made when first asked for.
    const QSet<qint32>& loadedIds() const;
    // How the squad edits' steps and refusals name players and teams: as the list and the team
    // list in use do.
    team::RosterNaming naming() const;
    // A squad edit (see documents/roster_edits) written as one step named by the action and the
    // edit; a refusal says why, and then nothing is written.
    Result<void> writeRosterEdit(const QString& action, const Result<team::RosterEdit>& edit);
    // `after` written over the working copy as one step of the history named `name`, the bytes it
    // wrote shown again after it and after each undo or redo; no change writes nothing. An import
    // and a restored backup are written so.
    Result<void> writeChangesStep(const QString& name, const QString& detail, const ByteChanges& after);

    // The edits of the shown player. Each reads his record afresh, checks every value, and writes
    // only the changed bytes, in one write, as one step named by the button and the player.
    // Apply Changes: the details and, when given, his shirt number in the roster of `rosterTeam`,
    // the one the windows show. The number is checked with the details before anything is
    // written; when both change, both are one step.
    EditResult applyDetails(const player::PlayerEdits& edits, std::optional<int> shirtNumber,
                            std::optional<qint32> rosterTeam);
    EditResult applyAbilities(const player::AbilityEdits& edits);
    EditResult relink(double faceNumber, double hairNumber);

    // Whether the edit differs from the shown record: its button would write bytes, or refuse a
    // value the record cannot take. False with no player shown.
    bool differsFromShown(const player::PlayerEdits& edits) const;
    bool differsFromShown(const player::AbilityEdits& edits) const;
    bool differsFromShown(double faceNumber, double hairNumber) const;

signals:
    // Another record shown, none, or the shown record rewritten by undo or redo.
    void shownChanged();
    // Loaded, or a write, undo or redo changed bytes of the roster table.
    void rosterChanged();
    // A write, undo or redo changed bytes of these player records (in file order).
    void recordsRewritten(const QList<qint64>& records);

protected:
    void dropShown() override;

private:
    // A step of the history, checked and not yet written; nothing to write when `after` is empty.
    struct PendingStep
    {
        QString action;
        QString name;
        QString detail;
        ByteChanges before;
        ByteChanges after;
    };

    // Load's part that holds the whole file: the list and the roster table read from it.
    Result<void> readWorkingCopy();
    Result<QByteArray> readShownSpan(const QString& action) const;
    // The shown record's changes between `before` and `after` as a step named by the action.
    PendingStep shownStep(const QString& action, const QByteArray& before, const QByteArray& after) const;
    // Reads the shown record, lets `encode` check and change it, and writes what changed.
    EditResult editShown(const QString& action,
                         const std::function<Result<void, FieldError>(QByteArray& span)>& encode);
    void refreshAfterWrite(const ByteChanges& written, bool reshow);
    // After an undo or redo of any of this document's steps: what it wrote is shown again.
    StepRefresh reshowStep();
    void readRoster(QByteArrayView file);
    void refreshRoster(const ByteChanges& written);
    // The roster bytes the document holds at the places of `changes`.
    ByteChanges rosterBytesAt(const ByteChanges& changes) const;
    // A squad edit as a step named by the action and the edit.
    PendingStep rosterStep(const QString& action, const team::RosterEdit& edit) const;
    // The Number edit as a step (none to write when the number is his already); a refusal is a
    // reason without the action's name.
    Result<PendingStep> shirtNumberStep(qint32 teamId, qint32 playerId, int shirtNumber) const;
    Result<void> writePendingStep(const PendingStep& step);

    player::PlayerListModel* m_players;
    std::optional<ShownRecord> m_shown;
    QList<team::RosterRecord> m_rosterTable;
    // The first row of each loaded player's identifier, made when first asked for.
    const QHash<qint32, int>& rowsById() const;
    mutable QSet<qint32> m_loadedIds;
    mutable QHash<qint32, int> m_firstRowOf;
    std::vector<qint32> m_ids;
    QPointer<const TeamDocument> m_teamList;
};

} // namespace sb

#pragma once

#include "documents/edit_outcome.h"
#include "documents/file_document.h"
#include "format/ability_block.h"
#include "format/player_record.h"
#include "format/result.h"
#include "format/roster_table.h"
#include "format/sheet_rows.h"
#include "format/team_table.h"

#include <QString>

#include <functional>
#include <optional>

namespace sb {

namespace player {
class PlayerListModel;
}

// The player record shown: where it starts, its list row (none for a record shown by offset
// alone), and its span (the 228 bytes from N - 50) as last read or written.
struct ShownRecord
{
    qint64 nameOffset = 0;
    std::optional<int> row;
    QByteArray span;
};

// The player file: its data file and working copy, the tool runs for it, the player list, the
// shown player, the roster table, and the history of every write. Windows show it and call it;
// every write into the working copy goes through writeStep, as one step of the history.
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
    void openReadOnly(const QString& dataFile, const LockHolder& holder);
    // Load: the player list from the working copy, in one read. On failure the list is empty.
    Result<void> load();

    // Shows row `row` of the list, or the record at `nameOffset`, read in one read. On failure
    // no player is shown, so nothing can be written to a record that was not read.
    Result<void> showRow(int row);
    Result<void> showRecord(qint64 nameOffset, std::optional<int> row = std::nullopt);
    void forgetShown();
    const std::optional<ShownRecord>& shown() const { return m_shown; }

    // The roster lines of the team with identifier `teamId`, read in one read of the working copy.
    Result<QList<team::RosterEntry>> rosterOf(qint32 teamId) const;

    // The edits of the shown player. Each reads his record afresh, checks every value, and writes
    // only the changed bytes, in one write, as one step named by the button and the player.
    EditOutcome applyChanges(const player::PlayerEdits& edits);
    EditOutcome applyAbilities(const player::AbilityEdits& edits);
    EditOutcome relink(double faceNumber, double hairNumber);

    // Whether the edit would write anything into the shown record, or be refused: what the button
    // would do now. False with no player shown.
    bool wouldChange(const player::PlayerEdits& edits) const;
    bool wouldChange(const player::AbilityEdits& edits) const;
    bool wouldChange(double faceNumber, double hairNumber) const;

    // The players as a sheet (CSV), with the teams of `teams` naming the rosters they are in.
    Result<QByteArray> exportSheet(const team::TeamLists& teams) const;
    // A sheet checked against the working copy: its refusals, or the bytes it changes.
    Result<sheet::ImportOutcome> checkImport(QByteArrayView csv) const;
    // An accepted import: one write of what changed, as one step of the history.
    Result<void> applyImport(const sheet::ImportOutcome& import);

    void stepWritten(const ByteChanges& written) override;

signals:
    void loaded();
    // Another record shown, none, or the shown record rewritten by undo or redo.
    void shownChanged();
    // A write, undo or redo changed bytes of the roster table.
    void rosterChanged();

private:
    Result<QByteArray> readShownSpan(const QString& action) const;
    // Reads the shown record, lets `encode` check and change it, and writes what changed.
    EditOutcome editShown(const QString& action,
                          const std::function<player::EncodeOutcome(QByteArray& span)>& encode);
    EditOutcome writeShown(const QString& action, const QByteArray& before, const QByteArray& after);
    void refreshAfterWrite(const ByteChanges& written, bool reshow);

    player::PlayerListModel* m_players;
    std::optional<ShownRecord> m_shown;
};

} // namespace sb

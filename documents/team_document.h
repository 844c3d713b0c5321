#pragma once

#include "documents/edit_error.h"
#include "documents/file_document.h"
#include "format/code_page.h"
#include "format/result.h"
#include "format/team_table.h"
#include "sheets/sheet_rows.h"

#include <optional>

namespace sb {

// The team file in use (unnamed_32.bin, or unnamed_11.bin after the team window's File, Open):
// its working copy, the tool runs for it, the team and short-name lists, and the history of its
// renames. The team window and the main window's team combo are two views of it.
class TeamDocument : public FileDocument
{
    Q_OBJECT

public:
    explicit TeamDocument(const QString& toolPath, QObject* parent = nullptr,
                          std::shared_ptr<FileInstaller> installer = nullptr);

    // File, Open: has the tool unpack the file. The lists stay as they are until the next Load.
    Result<void> open(const QString& dataFile);
    // Why Load would be refused now (no team file chosen, its unpack running or failed); a
    // refused Load changes nothing.
    Result<void> readyToLoad() const;
    // Load: both lists from the working copy, in one read. Refused, nothing changes; when the
    // working copy cannot be read, the lists are empty.
    Result<void> load();
    // Empties both lists.
    void clear();
    // The team file let go (its working copy left, its lock released), and the lists emptied.
    void release() override;

    // Both groups as loaded (and renamed since): entry k of the team list is lists().teams[k].
    const team::TeamLists& lists() const { return m_lists; }
    // The lists as another code page reads the working copy; none when nothing is loaded or it
    // cannot be read.
    std::optional<team::TeamLists> listsIn(CodePage page) const;
    int teamCount() const { return int(m_lists.teams.size()); }
    QString teamName(int index) const;
    // The identifier paired with team `index` by position; none past the end of the short names.
    std::optional<qint16> teamIdAt(int index) const;
    // The name of the first team the list pairs with the identifier; empty when none is.
    QString nameOfTeam(qint32 teamId) const;
    QString shortNameAt(int index) const;
    // The data file the lists were read from; empty when none are loaded.
    const QString& loadedFrom() const { return m_loadedFrom; }

    // The code page of the team file's texts: the lists are read, and names written, in it.
    // Changing it reads the loaded lists again; the file's bytes stay as they are.
    CodePage codePage() const { return m_codePage; }
    void setCodePage(CodePage page);

    // Change name: the twelve name slots and the short-name field of team `row`, and the short
    // name of the short-name entry paired with it, in one write, as one step of the history.
    EditResult rename(int row, const QString& name, const QString& shortName);

    // The team list as a sheet (CSV).
    Result<QByteArray> exportSheet() const;
    // A sheet checked against the working copy: its refusals, or the bytes it changes.
    Result<sheet::ImportOutcome> checkImport(const sheet::RowSource& rows,
                                             const sheet::ImportOptions& options = {}) const;
    // An accepted import: one write of what changed, as one step of the history; the lists are
    // read again from the working copy. `stepName` and `detail` name the step instead of the import.
    Result<void> applyImport(const sheet::ImportOutcome& import, const QString& stepName = {},
                             const QString& detail = {});

signals:
    // Loaded, emptied, or a team renamed (by Change name, undo or redo).
    void listsChanged();
    void teamRenamed(int row);
    void codePageChanged(CodePage page);

private:
    void setRow(int row, const QString& name, const QString& shortName);
    // Reads the lists from the working copy; `wholeLists` tells the views so even when only names
    // changed.
    void rereadLists(bool wholeLists);

    team::TeamLists m_lists;
    QString m_loadedFrom;
    CodePage m_codePage;
};

} // namespace sb

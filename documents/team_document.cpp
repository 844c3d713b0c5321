/*
 * Keeps the names and short names read from a team file's unpacked working copy and carries every
 * change to them back into that copy. A load parses the whole copy into two lists paired by
 * position; the lookups answer from those lists, while renames, sheet exports and sheet imports
 * read the copy afresh. Edits go through the base document's write calls, and signals then tell
 * the views what to redraw. The path the lists were loaded from is kept apart from the file now
 * chosen, because opening another file leaves the old lists showing until the next load.
 */
#include "documents/team_document.h"

#include "documents/import_step.h"
#include "format/player_record.h"
#include "format/team_code_page.h"
#include "format/team_layout.h"
#include "sheets/team_sheet.h"
#include "storage/working_copy.h"
#include "wording/action_names.h"
#include "wording/change_text.h"
#include "wording/field_captions.h"
#include "wording/message_text.h"
#include "wording/step_names.h"

#include <QDir>

namespace sb {

TeamDocument::TeamDocument(const QString& toolPath, QObject* parent, std::shared_ptr<FileInstaller> installer)
    : FileDocument(toolPath, FileKind::Team, std::move(installer), parent), m_codePage(defaultTeamCodePage())
{
}

Result<void> TeamDocument::open(const QString& dataFile)
{
    return startUnpack(dataFile);
}

void TeamDocument::clear()
{
    m_lists = {};
    m_loadedFrom.clear();
    emit listsChanged();
}

// The base lets go of the file first, so views answering the signal from clear() find no lists and
// the release already done.
void TeamDocument::release()
{
    FileDocument::release();
    clear();
}

Result<void> TeamDocument::readyToLoad() const
{
    if (!hasDataFile())
        return fail(
            QStringLiteral("No team file has been chosen yet: choose unnamed_32.bin (or unnamed_11.bin) with "
                           "File, Open in the Team Editor, then Load."));
    return unpackReady(QStringLiteral("The team list cannot be loaded"));
}

// A refusal by readyToLoad() comes before clear() and keeps the old lists; a failure after it
// leaves them empty. Views therefore hear listsChanged twice on success: once emptied, once
// filled.
Result<void> TeamDocument::load()
{
    if (auto ready = readyToLoad(); !ready)
        return ready;
    // Emptied first, so that a failed load leaves no half or stale lists behind.
    clear();
    if (auto unpacked = beginLoad(QStringLiteral("The team list cannot be loaded")); !unpacked)
        return unpacked;

    const QString path = workingCopyPath();
    const auto bytes = WorkingCopy(path).readAll();
    if (!bytes)
        return fail(failedText(QStringLiteral("The team list cannot be loaded"), bytes.error()));
    auto lists = team::loadTeamLists(*bytes, m_codePage);
    if (!lists)
        return fail(failedText(
            QStringLiteral("The team list cannot be loaded from %1").arg(QDir::toNativeSeparators(path)),
            lists.error()));
    // Reached only once the bytes have parsed. The lists and m_loadedFrom are set together before
    // the signal, so a non-empty m_loadedFrom means a load succeeded.
    stampWorkingCopy();
    m_lists = std::move(lists).value();
    m_loadedFrom = dataFile();
    emit listsChanged();
    return {};
}

QString TeamDocument::teamName(int index) const
{
    return index >= 0 && index < m_lists.teams.size() ? m_lists.teams[index].name : QString();
}

// Bounded by the short names, not the teams: with 70 teams and 64 short names, index 65 has a name
// but no identifier.
std::optional<qint16> TeamDocument::teamIdAt(int index) const
{
    if (index < 0 || index >= m_lists.shortNames.size())
        return std::nullopt;
    return m_lists.shortNames[index].teamId;
}

QString TeamDocument::nameOfTeam(qint32 teamId) const
{
    // A team without a short-name entry yields no identifier, and an empty optional equals no
    // number, so it is passed over. The lowest row wins when two share an identifier.
    for (int i = 0; i < teamCount(); ++i)
        if (teamIdAt(i) == teamId)
            return teamName(i);
    return QString();
}

QString TeamDocument::shortNameAt(int index) const
{
    return index >= 0 && index < m_lists.shortNames.size() ? m_lists.shortNames[index].shortName : QString();
}

namespace {

// What starts the messages of a rename that could not read or write the working copy.
const QString kRenameRefused = QStringLiteral("The team name cannot be changed");

} // namespace

// Works on a fresh read of the working copy and touches the lists in memory only after the write
// succeeds, so a refusal at any step leaves both as they were.
EditResult TeamDocument::rename(int row, const QString& name, const QString& shortName)
{
    if (row < 0 || row >= m_lists.teams.size())
        return fail(
            QStringLiteral("Select a team in the list first: Change name renames the selected team."));
    // After File, Open the working copy is another file's; the offsets listed are not its records.
    if (m_loadedFrom != dataFile())
        return fail(
            QStringLiteral("The list shows the teams of %1; press Load to read %2 before changing a name.")
                .arg(QDir::toNativeSeparators(m_loadedFrom), QDir::toNativeSeparators(dataFile())));
    if (isUnpacking())
        return fail(QStringLiteral("%1 is still being unpacked; change the name when it has finished.")
                        .arg(fileTitle()));

    // The whole file: the short-name entry paired with the team lies apart from its record.
    const auto file = WorkingCopy(workingCopyPath()).readAll();
    if (!file)
        return fail(notWrittenText(kRenameRefused, file.error()));
    // Equal team counts also make `row`, checked above against the listed teams, a valid index
    // into the fresh lists. The offset comparison then confirms that the row still starts at the
    // same place.
    auto lists = team::loadTeamLists(*file, m_codePage);
    if (!lists || lists->teams.size() != m_lists.teams.size() ||
        lists->teams[row].nameOffset != m_lists.teams[row].nameOffset)
        return fail(notWrittenText({}, QStringLiteral("%1 no longer holds the teams listed; press Load to "
                                                      "read it again")
                                           .arg(QDir::toNativeSeparators(workingCopyPath()))));
    // The rename is made in this copy, so `*file` still holds the earlier bytes for the comparison
    // and for the step's old side. The old names are taken before the fresh lists are moved from.
    QByteArray bytes = *file;
    const QString oldName = lists->teams[row].name;
    const QString oldShort = shortNameAt(row);
    team::TeamLists renamed = std::move(lists).value();
    if (auto renamedTeam = team::renameTeam(bytes, renamed, row, name, shortName, m_codePage); !renamedTeam)
        return renamedTeam.takeError();

    // Names that encode to the bytes already there succeed without a write, a history step or a
    // signal.
    const ByteChanges after = changedBytes(*file, bytes);
    if (after.isEmpty())
        return {};

    // The callback reads the lists from the working copy instead of remembering names, so it suits
    // either direction of the step.
    auto written =
        writeEdit(step::named(action::kChangeName, name),
                  changeText(team::renameChanges(oldName, oldShort, name, shortName)),
                  bytesUnder(after, *file), after, [this](const ByteChanges&) { rereadLists(false); });
    if (!written)
        return fail(notWrittenText(kRenameRefused, written.error()));
    setRow(row, name, shortName);
    return {};
}

void TeamDocument::setRow(int row, const QString& name, const QString& shortName)
{
    if (row < 0 || row >= m_lists.teams.size())
        return;
    m_lists.teams[row].name = name;
    // The groups pair by position only; a team past the end of the short names has none.
    if (row < m_lists.shortNames.size())
        m_lists.shortNames[row].shortName = shortName;
    emit teamRenamed(row);
}

// Reads the working copy, not the loaded lists, so it needs no earlier load().
Result<QByteArray> TeamDocument::exportSheet() const
{
    const auto file = WorkingCopy(workingCopyPath()).readAll();
    if (!file)
        return file.takeError();
    return team::exportTeams(*file, m_codePage);
}

Result<sheet::ImportOutcome> TeamDocument::checkImport(const sheet::RowSource& rows,
                                                       const sheet::ImportOptions& options) const
{
    const auto file = WorkingCopy(workingCopyPath()).readAll();
    if (!file)
        return file.takeError();
    return team::importTeams(*file, rows, m_codePage, options);
}

// Passes `true` to rereadLists(), so views get one listsChanged even when the number of rows is
// the same.
Result<void> TeamDocument::applyImport(const sheet::ImportOutcome& import, const QString& stepName,
                                       const QString& detail)
{
    const ImportStep step = importStep(QStringLiteral("teams"), import);
    return writeChanges(stepName.isEmpty() ? step.name : stepName, detail.isEmpty() ? step.detail : detail,
                        import.changes, [this](const ByteChanges&) { rereadLists(true); });
}

void TeamDocument::setCodePage(CodePage page)
{
    if (page == m_codePage)
        return;
    // Set before the lists are read again, since rereadLists() decodes with m_codePage. Listeners
    // to codePageChanged still see the names as the former page read them.
    m_codePage = page;
    emit codePageChanged(page);
    // The bytes stay as they are; the names are read again through the new page.
    if (!m_loadedFrom.isEmpty())
        rereadLists(true);
}

// If the copy cannot be read or parsed, the lists stay as they were and nothing is signalled.
void TeamDocument::rereadLists(bool wholeLists)
{
    // An import renames many teams at once, and undo may take a rename back: the lists are what
    // the working copy now holds.
    const auto bytes = WorkingCopy(workingCopyPath()).readAll();
    if (!bytes)
        return;
    auto lists = team::loadTeamLists(*bytes, m_codePage);
    if (!lists)
        return;
    const team::TeamLists old = std::exchange(m_lists, std::move(lists).value());
    const bool sameRows =
        old.teams.size() == m_lists.teams.size() && old.shortNames.size() == m_lists.shortNames.size();
    if (wholeLists || !sameRows)
        emit listsChanged();
    // With a different number of rows, old and new rows no longer correspond, and listsChanged has
    // already covered the change.
    if (!sameRows)
        return;
    // Each renamed team is told, so that every view of the list shows its new name.
    for (int row = 0; row < teamCount(); ++row)
        if (old.teams[row] != m_lists.teams[row] ||
            shortNameAt(row) != (row < old.shortNames.size() ? old.shortNames[row].shortName : QString()))
            emit teamRenamed(row);
}

// Decodes with `page` without touching m_codePage or m_lists, so another page can be tried before
// it is chosen.
std::optional<team::TeamLists> TeamDocument::listsIn(CodePage page) const
{
    if (loadedFrom().isEmpty())
        return std::nullopt;
    const auto file = WorkingCopy(workingCopyPath()).readAll();
    if (!file)
        return std::nullopt;
    auto lists = team::loadTeamLists(*file, page);
    return lists ? std::optional<team::TeamLists>(std::move(lists).value()) : std::nullopt;
}

} // namespace sb

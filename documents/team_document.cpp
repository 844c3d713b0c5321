#include "documents/team_document.h"

#include "documents/field_captions.h"
#include "format/player_record.h"
#include "format/team_layout.h"
#include "format/team_sheet.h"
#include "format/working_copy.h"

#include <QDir>

namespace sb {

namespace {

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString changeText(const QString& caption, const QString& before, const QString& after)
{
    return before == after ? QString() : QStringLiteral("%1 \"%2\" → \"%3\"").arg(caption, before, after);
}

} // namespace

TeamDocument::TeamDocument(const QString& toolPath, QObject* parent, std::shared_ptr<FileInstaller> installer)
    : FileDocument(toolPath, FileKind::Team, std::move(installer), parent)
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

Result<void> TeamDocument::readyToLoad() const
{
    if (!hasDataFile())
        return fail(
            QStringLiteral("No team file has been chosen yet: choose one with File, Open, then Load."));
    return unpackReady(QStringLiteral("The team list cannot be loaded"));
}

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
        return fail(QStringLiteral("The team list cannot be loaded: %1.").arg(bytes.error()));
    auto lists = team::loadTeamLists(*bytes);
    if (!lists)
        return fail(
            QStringLiteral("The team list cannot be loaded from %1: %2").arg(native(path), lists.error()));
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

std::optional<qint16> TeamDocument::teamIdAt(int index) const
{
    if (index < 0 || index >= m_lists.shortNames.size())
        return std::nullopt;
    return m_lists.shortNames[index].teamId;
}

QString TeamDocument::shortNameAt(int index) const
{
    return index >= 0 && index < m_lists.shortNames.size() ? m_lists.shortNames[index].shortName : QString();
}

EditOutcome TeamDocument::rename(int row, const QString& name, const QString& shortName)
{
    if (row < 0 || row >= m_lists.teams.size())
        return fail(
            QStringLiteral("Select a team in the list first: Change name renames the selected team."));
    // After File, Open the working copy is another file's; the offsets listed are not its records.
    if (m_loadedFrom != dataFile())
        return fail(
            QStringLiteral("The list shows the teams of %1; press Load to read %2 before changing a name.")
                .arg(native(m_loadedFrom), native(dataFile())));
    if (isUnpacking())
        return fail(QStringLiteral("%1 is still being unpacked; change the name when it has finished.")
                        .arg(fileTitle()));

    const qint64 nameOffset = m_lists.teams[row].nameOffset;
    const team::RenameSpan where = team::renameSpan(nameOffset);
    const WorkingCopy copy(workingCopyPath());
    auto span = copy.read(where.at, where.size);
    if (!span)
        return fail(
            QStringLiteral("The team name cannot be changed: %1. Nothing was written.").arg(span.error()));
    QByteArray bytes = *span;
    if (auto refused = team::changeName(bytes, where.lead, name, shortName, where.at))
        return *refused;

    const auto range = player::changedRange(*span, bytes);
    if (!range)
        return {};
    const QByteArray before = span->sliced(range->offset, range->length);
    const QByteArray after = bytes.sliced(range->offset, range->length);
    const qint64 at = where.at + range->offset;

    const QString oldName = m_lists.teams[row].name;
    const QString oldShort = shortNameAt(row);
    const QStringList told{changeText(fieldCaption(team::kTeamNameField), oldName, name),
                           changeText(fieldCaption(team::kShortNameField), oldShort, shortName)};
    QStringList detail;
    for (const QString& part : told)
        if (!part.isEmpty())
            detail << part;
    auto written = writeEdit(QStringLiteral("Change name: %1").arg(name), detail.join(QStringLiteral(", ")),
                             {{at, before}}, {{at, after}},
                             [this, row, name, shortName, oldName, oldShort](bool undone) {
                                 if (undone)
                                     setRow(row, oldName, oldShort);
                                 else
                                     setRow(row, name, shortName);
                             });
    if (!written)
        return fail(QStringLiteral("The team name cannot be changed: %1.").arg(written.error()));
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

Result<QByteArray> TeamDocument::exportSheet() const
{
    const auto file = WorkingCopy(workingCopyPath()).readAll();
    if (!file)
        return file.takeError();
    return team::exportTeams(*file);
}

Result<sheet::ImportOutcome> TeamDocument::checkImport(QByteArrayView csv) const
{
    const auto file = WorkingCopy(workingCopyPath()).readAll();
    if (!file)
        return file.takeError();
    return team::importTeams(*file, csv);
}

Result<void> TeamDocument::applyImport(const sheet::ImportOutcome& import)
{
    if (import.changes.isEmpty())
        return {};
    const QString name = QStringLiteral("Import teams: %1 changed").arg(import.changedRecords);
    if (auto written =
            writeChanges(name, import.changed.join(u'\n'), import.changes, [this](bool) { rereadLists(); });
        !written)
        return written;
    rereadLists();
    return {};
}

void TeamDocument::rereadLists()
{
    // An import renames many teams at once: the lists are what the working copy now holds.
    const auto bytes = WorkingCopy(workingCopyPath()).readAll();
    if (!bytes)
        return;
    if (auto lists = team::loadTeamLists(*bytes)) {
        m_lists = std::move(lists).value();
        emit listsChanged();
    }
}

void TeamDocument::stepWritten(const ByteChanges&) {}

} // namespace sb

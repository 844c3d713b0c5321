#include "format/team_table.h"

#include "format/team_layout.h"

#include "format/code_page.h"
#include "format/little_endian.h"
#include "format/team_code_page.h"
#include "format/text_field.h"

#include <algorithm>
#include <optional>

namespace sb::team {

namespace {

// The field's bytes, or why the field refuses the text.
Result<QByteArray, FieldError> encodeFor(std::string_view field, QStringView text, qint64 width,
                                         CodePage page, QStringView stored)
{
    auto encoded = encodeTextField(text, width, page, stored);
    if (encoded)
        return std::move(encoded).value();
    QString reason = textFieldReason(encoded.error(), page);
    if (encoded.error().kind == TextFieldError::Kind::OutsideCodePage)
        if (const QString hint = pageHoldingTextHint(text, page); !hint.isEmpty())
            reason += QStringLiteral("; ") + hint;
    return FieldError{field, reason};
}

bool isRefused(const FieldErrors& refused, std::string_view field)
{
    return std::any_of(refused.cbegin(), refused.cend(),
                       [field](const FieldError& error) { return error.field == field; });
}

// The bytes are the whole field, zero bytes included.
void putField(QByteArray& bytes, qint64 at, const QByteArray& field)
{
    std::copy(field.cbegin(), field.cend(), bytes.begin() + at);
}

// The two tables overlap: short-name entries lie across the team records, inside their name slots
// too. The bytes the loader reads of each entry (file offsets, half open) that fall within the
// record whose name offset is N: the short name, and for an entry that is no dummy the gap and the
// identifier after it. `bytes` begin at file offset bytesAt; an entry whose short name lies before
// them counts as no dummy.
QList<std::pair<qint64, qint64>> entriesWithin(QByteArrayView bytes, qint64 bytesAt, qint64 n)
{
    using namespace layout;
    QList<std::pair<qint64, qint64>> within;
    for (qint64 i = 0; i < kShortNameEntryCount; ++i) {
        const qint64 s = shortNameEntryOffset(i);
        if (s + kShortNameEntryReadSize <= n || s >= n + kRenameSpanSize)
            continue;
        const bool known = s >= bytesAt && s + kShortNameSize <= bytesAt + bytes.size();
        const bool dummy =
            known && bytes.sliced(s - bytesAt, kShortNameSize) == QByteArrayView(kDummyShortName);
        const qint64 from = std::max(s, n);
        const qint64 to =
            std::min(s + (dummy ? kShortNameSize : kShortNameEntryReadSize), n + kRenameSpanSize);
        if (from < to)
            within.append({from, to});
    }
    return within;
}

// How many bytes of slot 0, from its start, a name may take with its closing zero byte.
std::optional<qint64> roomIn(const QList<std::pair<qint64, qint64>>& entries, qint64 n)
{
    std::optional<qint64> room;
    for (const auto& [from, to] : entries)
        if (from < n + layout::kNameSlotSize)
            room = std::min(room.value_or(layout::kNameSlotSize), from - n);
    return room;
}

} // namespace

Result<TeamLists> loadTeamLists(QByteArrayView teamFile, CodePage page)
{
    using namespace layout;
    if (teamFile.size() < kLoaderReadEnd)
        return fail(QStringLiteral("the team working copy has %1 bytes; its team and short-name tables "
                                   "need at least %2")
                        .arg(teamFile.size())
                        .arg(kLoaderReadEnd));

    TeamLists lists;
    lists.teams.reserve(kTeamCount);
    for (qint64 j = 0; j < kTeamCount; ++j) {
        const qint64 n = nameOffset(j);
        const QByteArrayView slot0 = teamFile.sliced(n, kNameSlotSize);
        if (slot0.startsWith(QByteArrayView(kDummyTeamPrefix)))
            continue;
        lists.teams.append({readTextField(slot0, page), n});
    }

    lists.shortNames.reserve(kShortNameEntryCount);
    for (qint64 i = 0; i < kShortNameEntryCount; ++i) {
        const qint64 s = shortNameEntryOffset(i);
        const QByteArrayView shortName = teamFile.sliced(s + kShortNameAt, kShortNameSize);
        if (shortName == QByteArrayView(kDummyShortName))
            continue;
        lists.shortNames.append({readTextField(shortName, page), le::i16(teamFile, s + kTeamIdAt), s});
    }
    return lists;
}

std::optional<qint64> nameRoom(QByteArrayView teamFile, qint64 recordNameOffset)
{
    return roomIn(entriesWithin(teamFile, 0, recordNameOffset), recordNameOffset);
}

namespace {

// Change name on the record at nameOffset of `bytes`, which begin at file offset bytesAt: adds the
// first refusal of each field not refused yet to `refused`, in the order the checks run (both
// texts must fit their fields, then the name must end before an entry in slot 0), and writes the
// fields that pass. A record outside the bytes is refused as a whole and nothing is written.
void changeRecord(QByteArray& bytes, qint64 nameOffset, QStringView name, QStringView shortName,
                  qint64 bytesAt, CodePage page, FieldErrors& refused)
{
    using namespace layout;
    if (nameOffset < 0 || nameOffset + kRenameSpanSize > bytes.size()) {
        refused.append({{},
                        QStringLiteral("the team record at %1 does not lie within the %2 bytes of the "
                                       "team working copy")
                            .arg(nameOffset)
                            .arg(bytes.size())});
        return;
    }
    const auto encoded = [&](std::string_view field, QStringView text, qint64 width, qint64 at) {
        std::optional<QByteArray> fieldBytes;
        if (isRefused(refused, field))
            return fieldBytes;
        const QString stored = readTextField(QByteArrayView(bytes).sliced(at, width), page);
        auto encodedText = encodeFor(field, text, width, page, stored);
        if (encodedText)
            fieldBytes = std::move(encodedText).value();
        else
            refused.append(encodedText.takeError());
        return fieldBytes;
    };
    std::optional<QByteArray> nameBytes = encoded(kTeamNameField, name, kNameSlotSize, nameOffset);
    const std::optional<QByteArray> shortBytes =
        encoded(kShortNameField, shortName, kShortNameSize, nameOffset + kShortNameFieldAt);

    // Slot 0 is the name the loader reads: it must end, with a zero byte, before an entry in it.
    const qint64 n = bytesAt + nameOffset;
    const auto entries = entriesWithin(bytes, bytesAt, n);
    if (const auto room = roomIn(entries, n); nameBytes && room && name.size() >= *room) {
        refused.append(
            {kTeamNameField,
             *room > 1
                 ? QStringLiteral("takes at most %1 characters for this team, as its record holds another "
                                  "table's short name and team identifier after them; the text has %2")
                       .arg(*room - 1)
                       .arg(name.size())
                 : QStringLiteral("cannot be changed for this team, as its record holds another table's "
                                  "short name and team identifier where the name begins")});
        nameBytes.reset();
    }

    // The short-name entries in the slots keep their bytes: the loader reads them from there.
    QList<QByteArray> kept;
    for (const auto& [from, to] : entries)
        kept.append(bytes.sliced(from - bytesAt, to - from));
    if (nameBytes)
        for (int slot : kWrittenNameSlots)
            putField(bytes, slotOffset(nameOffset, slot), *nameBytes);
    if (shortBytes)
        putField(bytes, nameOffset + kShortNameFieldAt, *shortBytes);
    for (qsizetype i = 0; i < entries.size(); ++i)
        putField(bytes, entries[i].first - bytesAt, kept[i]);
}

// Change name for team `row` of `lists`, every field checked: each field's first refusal (none
// for a team outside the list), and where there are none the renamed file and lists.
struct Rename
{
    FieldErrors refused;
    QByteArray file;
    TeamLists lists;
};

Rename planRename(QByteArrayView teamFile, const TeamLists& lists, qsizetype row, const QString& name,
                  const QString& shortName, CodePage page)
{
    using namespace layout;
    Rename plan;
    if (row < 0 || row >= lists.teams.size()) {
        plan.refused.append({{}, QStringLiteral("there is no team %1 in the list").arg(row)});
        return plan;
    }
    if (name.startsWith(QLatin1String(kDummyTeamPrefix)))
        plan.refused.append(
            {kTeamNameField,
             QStringLiteral("cannot begin with %1: the team file marks unused records so, and "
                            "the team would leave the list")
                 .arg(QLatin1String(kDummyTeamPrefix))});
    const bool paired = row < lists.shortNames.size();
    if (paired && shortName == QLatin1String(kDummyShortName))
        plan.refused.append(
            {kShortNameField,
             QStringLiteral("cannot be %1: the team file marks unused entries so").arg(shortName)});

    plan.file = teamFile.toByteArray();
    changeRecord(plan.file, lists.teams[row].nameOffset, name, shortName, 0, page, plan.refused);
    const bool wholeRecordRefused = isRefused(plan.refused, std::string_view());
    if (wholeRecordRefused || isRefused(plan.refused, kShortNameField))
        return plan;

    // The short name is checked with the name the team will have: the new one, or its own when
    // the new one is refused.
    plan.lists = lists;
    if (!isRefused(plan.refused, kTeamNameField))
        plan.lists.teams[row].name = name;
    if (paired) {
        // changeRecord() found that the short name fits its field (a control character only where
        // the field held it already); the entry's field is as wide.
        putField(plan.file, lists.shortNames[row].entryOffset + kShortNameAt,
                 encodeFor(kShortNameField, shortName, kShortNameSize, page, shortName).value());
        plan.lists.shortNames[row].shortName = shortName;
    }
    // The two tables overlap: the entry's bytes may lie in another team's name.
    const auto readBack = loadTeamLists(plan.file, page);
    if (readBack && readBack->teams == plan.lists.teams && readBack->shortNames == plan.lists.shortNames)
        return plan;
    for (qsizetype k = 0; readBack && k < plan.lists.teams.size() && k < readBack->teams.size(); ++k)
        if (k != row && readBack->teams[k] != plan.lists.teams[k]) {
            plan.refused.append(
                {kShortNameField,
                 QStringLiteral("cannot be written for this team: its short-name entry lies in the name "
                                "of team %1 (\"%2\"), which it would change")
                     .arg(k)
                     .arg(plan.lists.teams[k].name)});
            return plan;
        }
    plan.refused.append(
        {kShortNameField, QStringLiteral("cannot be written for this team: the team list would "
                                         "not read back as it is with the new name")});
    return plan;
}

} // namespace

Result<void, FieldError> changeName(QByteArray& bytes, qint64 nameOffset, QStringView name,
                                    QStringView shortName, qint64 bytesAt, CodePage page)
{
    FieldErrors refused;
    QByteArray changed = bytes;
    changeRecord(changed, nameOffset, name, shortName, bytesAt, page, refused);
    if (!refused.isEmpty())
        return refused.front();
    bytes = std::move(changed);
    return {};
}

FieldChanges renameChanges(const QString& oldName, const QString& oldShortName, const QString& name,
                           const QString& shortName)
{
    FieldChanges out;
    addChange(out, kTeamNameField, ChangeValue::ofText(oldName), ChangeValue::ofText(name));
    addChange(out, kShortNameField, ChangeValue::ofText(oldShortName), ChangeValue::ofText(shortName));
    return out;
}

FieldErrors checkRename(QByteArrayView teamFile, const TeamLists& lists, qsizetype row, const QString& name,
                        const QString& shortName, CodePage page)
{
    return planRename(teamFile, lists, row, name, shortName, page).refused;
}

Result<void, FieldError> renameTeam(QByteArray& teamFile, TeamLists& lists, qsizetype row,
                                    const QString& name, const QString& shortName, CodePage page)
{
    Rename plan = planRename(teamFile, lists, row, name, shortName, page);
    if (!plan.refused.isEmpty())
        return plan.refused.front();
    teamFile = std::move(plan.file);
    lists = std::move(plan.lists);
    return {};
}

QHash<qint32, QString> teamNamesById(const TeamLists& lists)
{
    QHash<qint32, QString> names;
    const qsizetype paired = std::min(lists.teams.size(), lists.shortNames.size());
    for (qsizetype k = 0; k < paired; ++k)
        if (!names.contains(lists.shortNames[k].teamId))
            names.insert(lists.shortNames[k].teamId, lists.teams[k].name);
    return names;
}

} // namespace sb::team

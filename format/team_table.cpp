#include "format/team_table.h"

#include "format/team_layout.h"

#include "format/code_page.h"
#include "format/little_endian.h"
#include "format/text_field.h"

#include <algorithm>
#include <variant>

namespace sb::team {

namespace {

// The field's bytes, or which field refused the text and why.
std::variant<QByteArray, player::FieldError> encodeFor(std::string_view field, QStringView text, qint64 width,
                                                       CodePage page)
{
    auto encoded = encodeTextField(text, width, page);
    if (encoded)
        return std::move(encoded.bytes);
    const TextFieldError& error = *encoded.error;
    switch (error.kind) {
    case TextFieldError::Kind::ZeroCharacter:
        return player::FieldError{field, QStringLiteral("does not accept a zero character; it takes up to %1 "
                                                        "characters of the team file's code page, the %2")
                                             .arg(width)
                                             .arg(codePageName(page))};
    case TextFieldError::Kind::OutsideCodePage:
        return player::FieldError{field,
                                  QStringLiteral("takes only characters of the team file's code page: %1")
                                      .arg(error.codePageReason)};
    case TextFieldError::Kind::TooLong:
        break;
    }
    return player::FieldError{
        field, QStringLiteral("takes at most %1 characters; the text has %2").arg(width).arg(error.length)};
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
                                   "need at least %2.")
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

player::EncodeOutcome changeName(QByteArray& bytes, qint64 nameOffset, QStringView name,
                                 QStringView shortName, qint64 bytesAt, CodePage page)
{
    using namespace layout;
    if (nameOffset < 0 || nameOffset + kRenameSpanSize > bytes.size())
        return player::FieldError{
            {},
            QStringLiteral("the team record at %1 does not lie within the %2 bytes of the "
                           "team working copy")
                .arg(nameOffset)
                .arg(bytes.size())};
    auto nameBytes = encodeFor(kTeamNameField, name, kNameSlotSize, page);
    if (auto* refused = std::get_if<player::FieldError>(&nameBytes))
        return *refused;
    auto shortBytes = encodeFor(kShortNameField, shortName, kShortNameSize, page);
    if (auto* refused = std::get_if<player::FieldError>(&shortBytes))
        return *refused;

    // Slot 0 is the name the loader reads: it must end, with a zero byte, before an entry in it.
    const qint64 n = bytesAt + nameOffset;
    const auto entries = entriesWithin(bytes, bytesAt, n);
    if (const auto room = roomIn(entries, n); room && name.size() >= *room)
        return player::FieldError{
            kTeamNameField,
            *room > 1
                ? QStringLiteral("takes at most %1 characters for this team, as its record holds another "
                                 "table's short name and team identifier after them; the text has %2")
                      .arg(*room - 1)
                      .arg(name.size())
                : QStringLiteral("cannot be changed for this team, as its record holds another table's "
                                 "short name and team identifier where the name begins")};

    const QByteArray kept = bytes;
    for (int slot : kWrittenNameSlots)
        putField(bytes, slotOffset(nameOffset, slot), std::get<QByteArray>(nameBytes));
    putField(bytes, nameOffset + kShortNameFieldAt, std::get<QByteArray>(shortBytes));
    // The short-name entries in the slots keep their bytes: the loader reads them from there.
    for (const auto& [from, to] : entries)
        std::copy(kept.cbegin() + (from - bytesAt), kept.cbegin() + (to - bytesAt),
                  bytes.begin() + (from - bytesAt));
    return std::nullopt;
}

player::EncodeOutcome renameTeam(QByteArray& teamFile, TeamLists& lists, qsizetype row, const QString& name,
                                 const QString& shortName, CodePage page)
{
    using namespace layout;
    if (row < 0 || row >= lists.teams.size())
        return player::FieldError{{}, QStringLiteral("there is no team %1 in the list").arg(row)};
    if (name.startsWith(QLatin1String(kDummyTeamPrefix)))
        return player::FieldError{
            kTeamNameField,
            QStringLiteral("cannot begin with %1: the team file marks unused records so, and the team "
                           "would leave the list")
                .arg(QLatin1String(kDummyTeamPrefix))};
    const bool paired = row < lists.shortNames.size();
    if (paired && shortName == QLatin1String(kDummyShortName))
        return player::FieldError{
            kShortNameField,
            QStringLiteral("cannot be %1: the team file marks unused entries so").arg(shortName)};

    QByteArray renamed = teamFile;
    if (auto refused = changeName(renamed, lists.teams[row].nameOffset, name, shortName, 0, page))
        return refused;
    TeamLists expected = lists;
    expected.teams[row].name = name;
    if (paired) {
        // changeName() checked that the short name fits its field; the entry's field is as wide.
        const ShortNameEntry& entry = lists.shortNames[row];
        putField(renamed, entry.entryOffset + kShortNameAt,
                 std::get<QByteArray>(encodeFor(kShortNameField, shortName, kShortNameSize, page)));
        expected.shortNames[row].shortName = shortName;
    }
    // The two tables overlap: the entry's bytes may lie in another team's name.
    auto readBack = loadTeamLists(renamed, page);
    if (!readBack || readBack->teams != expected.teams || readBack->shortNames != expected.shortNames) {
        for (qsizetype k = 0; readBack && k < expected.teams.size() && k < readBack->teams.size(); ++k)
            if (k != row && readBack->teams[k] != expected.teams[k])
                return player::FieldError{
                    kShortNameField,
                    QStringLiteral("cannot be written for this team: its short-name entry lies in the name "
                                   "of team %1 (\"%2\"), which it would change")
                        .arg(k)
                        .arg(expected.teams[k].name)};
        return player::FieldError{kShortNameField,
                                  QStringLiteral("cannot be written for this team: the team list would not "
                                                 "read back as it is with the new name")};
    }
    teamFile = std::move(renamed);
    lists = std::move(expected);
    return std::nullopt;
}

} // namespace sb::team

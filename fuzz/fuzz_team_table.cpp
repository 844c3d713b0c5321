// The team file's team and short-name tables on arbitrary bytes, and Change name on them. The
// first byte picks the file's length: the rest of the input repeated up to the loader's last
// byte (less one, exactly, or a whole team file), or the input as it is. The same input also
// supplies the record and the names for Change name.
//
// Loading must fail exactly when the file is too short, and otherwise list every team record and
// short-name entry that is not a dummy, in order, as its bytes say. Change name refuses, leaving
// the bytes as they were, or writes the twelve slots it owns and the short-name field and nothing
// else, and the team is then listed under its new name.

#include "fuzz_buffers.h"
#include "fuzz_check.h"
#include "fuzz_values.h"

#include "format/code_page.h"
#include "format/team_layout.h"
#include "format/team_table.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

using namespace sb::team;

qsizetype lengthFor(std::uint8_t mode, std::size_t inputSize)
{
    switch (mode % 4) {
    case 0:
        return qsizetype(inputSize);
    case 1:
        return layout::kLoaderReadEnd - 1;
    case 2:
        return layout::kLoaderReadEnd;
    default:
        return layout::kTeamTableEnd;
    }
}

// A field's text, the bytes before its first zero, each byte decoded on its own once (the code
// page has one character per byte), which is far cheaper than a decoder per field.
QString fieldText(const char* field, qint64 width)
{
    static const auto chars = [] {
        std::array<QString, 256> table;
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            table[std::size_t(b)] = sb::decodeText(QByteArrayView(&byte, 1), sb::CodePage::Ansi);
        }
        return table;
    }();
    QString text;
    for (qint64 i = 0; i < width && field[i] != 0; ++i)
        text += chars[quint8(field[i])];
    return text;
}

// The lists worked out here from the bytes, dummies compared byte for byte.
TeamLists expectedLists(const char* file)
{
    TeamLists lists;
    for (qint64 j = 0; j < layout::kTeamCount; ++j) {
        const char* slot = file + layout::nameOffset(j);
        if (std::memcmp(slot, "DUMMY", 5) != 0)
            lists.teams.append({fieldText(slot, layout::kNameSlotSize), layout::nameOffset(j)});
    }
    for (qint64 i = 0; i < layout::kShortNameEntryCount; ++i) {
        const char* entry = file + layout::shortNameEntryOffset(i);
        if (std::memcmp(entry, "DMY", 3) == 0)
            continue;
        qint16 id = 0;
        std::memcpy(&id, entry + layout::kTeamIdAt, sizeof id); // little-endian host
        lists.shortNames.append(
            {fieldText(entry, layout::kShortNameSize), id, layout::shortNameEntryOffset(i)});
    }
    return lists;
}

void checkLoad(QByteArrayView file, const sb::Result<TeamLists>& lists)
{
    if (file.size() < layout::kLoaderReadEnd) {
        FUZZ_REQUIRE(!lists.ok() && !lists.error().isEmpty());
        return;
    }
    FUZZ_REQUIRE(lists.ok());
    FUZZ_REQUIRE(lists->teams.size() <= layout::kTeamCount &&
                 lists->shortNames.size() <= layout::kShortNameEntryCount);
    for (const TeamEntry& team : lists->teams)
        FUZZ_REQUIRE(!team.name.startsWith(u"DUMMY") && team.name.size() <= layout::kNameSlotSize);
    for (const ShortNameEntry& entry : lists->shortNames)
        FUZZ_REQUIRE(entry.shortName != u"DMY" && entry.shortName.size() <= layout::kShortNameSize);
    const TeamLists expected = expectedLists(file.data());
    FUZZ_REQUIRE(lists->teams == expected.teams && lists->shortNames == expected.shortNames);
}

// A byte the loader reads of a short-name entry (of a dummy only its short name): a rename keeps it.
bool isEntryByte(const QByteArray& file, qsizetype i)
{
    for (qint64 e = 0; e < layout::kShortNameEntryCount; ++e) {
        const qint64 s = layout::shortNameEntryOffset(e);
        const bool dummy =
            s + layout::kShortNameSize <= file.size() &&
            QByteArrayView(file).sliced(s, layout::kShortNameSize) == QByteArrayView(layout::kDummyShortName);
        if (i >= s && i < s + (dummy ? layout::kShortNameSize : layout::kShortNameEntryReadSize))
            return true;
    }
    return false;
}

bool isWrittenSlotByte(const QByteArray& file, qint64 nameOffset, qsizetype i)
{
    if (isEntryByte(file, i))
        return false;
    for (int slot : layout::kWrittenNameSlots) {
        const qint64 start = layout::slotOffset(nameOffset, slot);
        if (i >= start && i < start + layout::kNameSlotSize)
            return true;
    }
    const qint64 shortAt = nameOffset + layout::kShortNameFieldAt;
    return i >= shortAt && i < shortAt + layout::kShortNameSize;
}

// The field holds the text and then zero bytes to its end, but for the bytes of short-name
// entries in it, which hold what they held before.
bool holds(const QByteArray& bytes, const QByteArray& before, qint64 at, qint64 width, const QString& text)
{
    const auto encoded = sb::encodeText(text, sb::CodePage::Ansi);
    const QByteArray expected = encoded.ok() ? *encoded : QByteArray();
    for (qint64 i = 0; i < width; ++i) {
        const char wanted = isEntryByte(before, at + i) ? before[at + i]
                            : i < expected.size()       ? expected[i]
                                                        : '\0';
        if (bytes[at + i] != wanted)
            return false;
    }
    return expected.size() == text.size();
}

void checkChangeName(const QByteArray& file, const sb::Result<TeamLists>& before, FuzzedDataProvider& in)
{
    const bool onRecord = in.ConsumeIntegralInRange<int>(0, 7) != 0;
    const qint64 record = in.ConsumeIntegralInRange<qint64>(0, layout::kTeamCount - 1);
    const qint64 nameOffset =
        onRecord ? layout::nameOffset(record) : in.ConsumeIntegralInRange<qint64>(-4, file.size() + 4);
    const QString name = fuzz_values::text(in, 74);
    const QString shortName = fuzz_values::text(in, 4);

    QByteArray bytes = file;
    const auto changed = changeName(bytes, nameOffset, name, shortName);
    FUZZ_REQUIRE(endIntact(bytes));
    const bool inside = nameOffset >= 0 && nameOffset + layout::kRenameSpanSize <= file.size();
    if (!changed) {
        FUZZ_REQUIRE(bytes == file && !changed.error().reason.isEmpty());
        // Printable ASCII that fits the fields can only be refused for a record outside the bytes.
        const bool textsFit = fuzz_values::isPlainAscii(name) && name.size() <= layout::kNameSlotSize &&
                              fuzz_values::isPlainAscii(shortName) &&
                              shortName.size() <= layout::kShortNameSize;
        const auto room = sb::team::nameRoom(file, nameOffset);
        FUZZ_REQUIRE(!(textsFit && inside) || (room && name.size() >= *room));
        return;
    }
    FUZZ_REQUIRE(inside);
    for (qsizetype i = 0; i < file.size(); ++i)
        FUZZ_REQUIRE(bytes[i] == file[i] || isWrittenSlotByte(file, nameOffset, i));
    for (int slot : layout::kWrittenNameSlots)
        FUZZ_REQUIRE(holds(bytes, file, layout::slotOffset(nameOffset, slot), layout::kNameSlotSize, name));
    FUZZ_REQUIRE(
        holds(bytes, file, nameOffset + layout::kShortNameFieldAt, layout::kShortNameSize, shortName));

    // Loaded again, the renamed record is listed under its new name (unless it now reads as a
    // dummy), and every other record as before.
    if (!before.ok() || !onRecord)
        return;
    const auto after = loadTeamLists(ExactCopy(bytes));
    FUZZ_REQUIRE(after.ok());
    const auto others = [&](const QList<TeamEntry>& teams) {
        QList<TeamEntry> rest;
        for (const TeamEntry& team : teams)
            if (team.nameOffset != nameOffset)
                rest.append(team);
        return rest;
    };
    FUZZ_REQUIRE(others(after->teams) == others(before->teams));
    // The short-name table is read from bytes a rename keeps.
    FUZZ_REQUIRE(after->shortNames == before->shortNames);
    const bool listed = std::any_of(after->teams.begin(), after->teams.end(), [&](const TeamEntry& team) {
        return team.nameOffset == nameOffset && team.name == name;
    });
    FUZZ_REQUIRE(listed == !name.startsWith(u"DUMMY"));
}

// A rename of a listed team, paired entry included: refused with the bytes as they were, or the
// lists read back are the ones it gives, with that team's new names.
void checkRenameTeam(const QByteArray& file, const sb::Result<TeamLists>& before, FuzzedDataProvider& in)
{
    if (!before.ok() || before->teams.isEmpty())
        return;
    const qsizetype row = in.ConsumeIntegralInRange<qsizetype>(0, before->teams.size() - 1);
    const QString name = fuzz_values::text(in, 74);
    const QString shortName = fuzz_values::text(in, 4);
    QByteArray bytes = file;
    TeamLists lists = *before;
    // The rename refuses exactly what the validator finds, the first of it.
    const sb::FieldErrors refusals = sb::team::checkRename(file, *before, row, name, shortName);
    const auto renamed = sb::team::renameTeam(bytes, lists, row, name, shortName);
    FUZZ_REQUIRE(refusals.isEmpty() == renamed.ok());
    if (!renamed) {
        FUZZ_REQUIRE(bytes == file && lists.teams == before->teams && !renamed.error().reason.isEmpty());
        FUZZ_REQUIRE(refusals.front().field == renamed.error().field &&
                     refusals.front().reason == renamed.error().reason);
        return;
    }
    const auto after = loadTeamLists(ExactCopy(bytes));
    FUZZ_REQUIRE(after.ok() && after->teams == lists.teams && after->shortNames == lists.shortNames);
    FUZZ_REQUIRE(lists.teams[row].name == name);
    FUZZ_REQUIRE(row >= lists.shortNames.size() || lists.shortNames[row].shortName == shortName);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t mode = data[0];
    const std::uint8_t* body = mode % 4 == 0 ? data : data + 1;
    const std::size_t bodySize = mode % 4 == 0 ? size : size - 1;
    const qsizetype length = lengthFor(mode, size);
    if (bodySize == 0 && length > 0)
        return 0;

    const auto file = repeatedFile(body, bodySize, std::size_t(length));
    const QByteArrayView view(file.get(), length);
    const auto lists = loadTeamLists(view);
    checkLoad(view, lists);

    // Change name works on a copy that it may grow nothing of; its names come from the input.
    FuzzedDataProvider in(body, bodySize);
    checkChangeName(view.toByteArray(), lists, in);
    checkRenameTeam(view.toByteArray(), lists, in);
    return 0;
}

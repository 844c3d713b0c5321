#include "demo_teams.h"

#include "demo_random.h"
#include "demo_text.h"
#include "demo_words.h"

#include "format/little_endian.h"
#include "format/team_layout.h"
#include "format/team_table.h"

#include <algorithm>
#include <array>

namespace sb::sample {

namespace {

namespace L = team::layout;

// The tables overlap: short-name entries lie across the team records, some of them inside a
// record's slot 0. Record 165's slot 0 begins exactly where entry 183 does, so that record is a
// dummy whose "DUMMY" doubles as entry 183 ("DUM", gap "M", identifier 'Y' = 89); the entry
// falls among the spare short names, which no team is paired with.
constexpr int kSharedRecord = 165;
constexpr int kSharedEntry = 183;
constexpr qint16 kSharedEntryId = 'Y';
static_assert(L::nameOffset(kSharedRecord) == L::shortNameEntryOffset(kSharedEntry));

// The free "edit" slots at the end of the team table, and two dummy short names.
constexpr bool isDummyRecord(int record)
{
    return record == kSharedRecord || record >= 181;
}
constexpr bool isDummyEntry(int entry)
{
    return entry == 77 || entry == 120;
}
// For each record, the first byte of slot 0 that a short-name entry takes, by the rule Change name
// keeps to: its name must end before it. The dummy short names are put in first, as of a dummy
// only its short name is read (entry 77's identifier would lie in record 70's slot 0).
std::array<qint64, L::kTeamCount> nameRoom()
{
    QByteArray dummies(L::kTeamTableEnd, '\0');
    for (int e = 0; e < L::kShortNameEntryCount; ++e)
        if (isDummyEntry(e))
            putText(dummies, L::shortNameEntryOffset(e) + L::kShortNameAt, L::kShortNameSize,
                    QString::fromLatin1(L::kDummyShortName), CodePage::Ansi);
    std::array<qint64, L::kTeamCount> room;
    for (int r = 0; r < L::kTeamCount; ++r)
        room[std::size_t(r)] = team::nameRoom(dummies, L::nameOffset(r)).value_or(L::kNameSlotSize + 1);
    return room;
}

QList<words::TeamName> namePool(TeamVariant variant)
{
    if (variant == TeamVariant::Nations)
        return words::nationNames();
    QList<words::TeamName> pool = words::clubNames();
    DemoRandom random(0x5EA5'0032);
    for (qsizetype i = pool.size() - 1; i > 0; --i)
        pool.swapItemsAt(i, qsizetype(random.next() % quint64(i + 1)));
    return pool;
}

qint16 teamIdFor(TeamVariant variant, int position)
{
    const bool spare = position >= kListedTeams;
    const int base = variant == TeamVariant::Clubs ? (spare ? 900 : 101) : (spare ? 20000 : 10000);
    return qint16(base + (spare ? position - kListedTeams : position));
}

// The listed team records' names in record order, each fitting the room its slot 0 leaves.
QList<words::TeamName> recordNames(TeamVariant variant)
{
    QList<words::TeamName> pool = namePool(variant);
    const auto room = nameRoom();
    QList<words::TeamName> names;
    for (int r = 0; r < L::kTeamCount; ++r) {
        if (isDummyRecord(r))
            continue;
        for (qsizetype i = 0; i < pool.size(); ++i) {
            if (pool[i].name.size() < room[r]) {
                names.append(pool.takeAt(i));
                break;
            }
        }
    }
    Q_ASSERT(names.size() == kListedTeams);
    return names;
}

} // namespace

QList<DemoTeam> demoTeams(TeamVariant variant)
{
    const QList<words::TeamName> names = recordNames(variant);
    const QList<words::TeamName> spares = words::spareShortNames();
    QList<DemoTeam> teams;
    for (int e = 0; e < L::kShortNameEntryCount; ++e) {
        if (isDummyEntry(e))
            continue;
        const int position = int(teams.size());
        if (e == kSharedEntry)
            teams.append({QString(), QStringLiteral("DUM"), kSharedEntryId});
        else if (position < kListedTeams)
            teams.append({names[position].name, names[position].shortName, teamIdFor(variant, position)});
        else
            teams.append(
                {QString(), spares[position - kListedTeams].shortName, teamIdFor(variant, position)});
    }
    Q_ASSERT(teams.size() == kListedShortNames);
    return teams;
}

QByteArray teamFile(TeamVariant variant)
{
    const QList<DemoTeam> teams = demoTeams(variant);
    QByteArray file(L::kTeamTableEnd, '\0');

    int listed = 0;
    for (int r = 0; r < L::kTeamCount; ++r) {
        const qint64 n = L::nameOffset(r);
        const bool dummy = isDummyRecord(r);
        const QString name = dummy ? QString::fromLatin1(L::kDummyTeamPrefix) : teams[listed].name;
        for (int slot = 0; slot < L::kNameSlotCount; ++slot)
            putText(file, L::slotOffset(n, slot), L::kNameSlotSize, name, CodePage::Ansi);
        if (!dummy)
            putText(file, n + L::kShortNameFieldAt, L::kShortNameSize, teams[listed++].shortName,
                    CodePage::Ansi);
    }

    // The short names go in last: where they cross a name slot, the slot gives way.
    int position = 0;
    for (int e = 0; e < L::kShortNameEntryCount; ++e) {
        const qint64 s = L::shortNameEntryOffset(e);
        if (isDummyEntry(e)) {
            putText(file, s + L::kShortNameAt, L::kShortNameSize, QString::fromLatin1(L::kDummyShortName),
                    CodePage::Ansi);
            continue;
        }
        const DemoTeam& team = teams[position++];
        if (e == kSharedEntry)
            continue;
        putText(file, s + L::kShortNameAt, L::kShortNameSize, team.shortName, CodePage::Ansi);
        file[s + L::kShortNameSize] = '\0';
        le::putI16(file, s + L::kTeamIdAt, team.teamId);
    }
    return file;
}

} // namespace sb::sample

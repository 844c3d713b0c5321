/*
 * Builds the unpacked player file in one zero-filled buffer: a record for each player first, then
 * the roster table, which names squads by player identifier. One fixed-seed DemoRandom runs
 * through the players in index order and then through the rosters, so each draw is part of the
 * result: adding, dropping or moving one changes the values drawn after it. Fixed player indexes
 * carry the edge cases, laid over the drawn values. Records and rosters both take their
 * identifiers from playerId, which keeps the two halves in step.
 */
#include "sample_data.h"

#include "demo_random.h"
#include "demo_teams.h"
#include "demo_text.h"
#include "demo_words.h"

#include "format/ability_table.h"
#include "format/little_endian.h"
#include "format/player_layout.h"
#include "format/position_codes.h"
#include "format/roster_table.h"
#include "format/team_layout.h"

#include <QSet>

#include <algorithm>
#include <numeric>
#include <vector>

namespace sb::sample {

namespace {

namespace P = player::layout;
namespace R = team::roster_layout;

// Steers the position code, goalkeeper skills, stopper flags, long-throw chance and build, so a
// player's values fit together.
enum class Role
{
    Goalkeeper,
    Defender,
    Midfielder,
    Forward
};

// Club p's squad is players 32p .. 32p + 31, so the place in the squad gives the role.
Role roleOf(int player)
{
    // The places split into 3 goalkeepers, 10 defenders, 11 midfielders and 8 forwards. Player 45
    // is at place 13 (45 % 32), the first midfielder of the second squad.
    const int place = player % R::kSlotCount;
    return place < 3    ? Role::Goalkeeper
           : place < 13 ? Role::Defender
           : place < 24 ? Role::Midfielder
                        : Role::Forward;
}

// Every code the position table lists, and one it does not.
std::vector<int> everyPositionCode()
{
    std::vector<int> codes;
    for (const player::PositionCode& position : player::kPositionCodes)
        for (int i = 0; i < position.shownCount; ++i)
            codes.push_back(position.shownCodes[std::size_t(i)]);
    // Kept last, so the final player of the forced run in writePlayer is the one with the unlisted
    // code.
    codes.push_back(200);
    return codes;
}

// Repeats in the lists are weights, as pick gives each element the same chance: code 0 fills 7 of
// the 10 goalkeeper elements, so about 70% of the goalkeepers drawn here get it.
int positionCodeFor(Role role, DemoRandom& random)
{
    static const int goalkeepers[] = {0, 0, 0, 0, 0, 0, 0, 4, 8, 12};
    static const int defenders[] = {48, 48, 48, 48, 32, 65, 65, 65, 64, 66, 50, player::kWingBackCode,
                                    96, 98};
    static const int midfielders[] = {81,  81,  80,  82,  113, 113, 113, 112, 114,
                                      129, 129, 128, 130, 145, 145, 144, 146};
    static const int forwards[] = {160, 160, 177, 177, 176, 179, 192, 192, 192, 178, 193};
    switch (role) {
    case Role::Goalkeeper:
        return random.pick(goalkeepers);
    case Role::Defender:
        return random.pick(defenders);
    case Role::Midfielder:
        return random.pick(midfielders);
    case Role::Forward:
        break;
    }
    return random.pick(forwards);
}

// The ability byte whose flag registers the position shown for a code, if any.
int registeringAbility(int code)
{
    const auto entry = player::positionEntryFor(code);
    // An unlisted code has no entry. The -1 matches no ability index in writePlayer, so such a
    // player gets no registered position from his code.
    if (!entry)
        return -1;
    const auto& registered = player::kPositionCodes[std::size_t(*entry)].registered;
    for (std::size_t i = 0; i < player::kAbilityBytes.size(); ++i)
        if (player::kAbilityBytes[i].flag == registered)
            return int(i);
    return -1;
}

// Two first names, the surname and more surnames joined on, cut to the whole field.
QString fullNameFilling(const QString& surname, DemoRandom& random)
{
    QString name =
        random.pick(words::firstNames()) + u' ' + random.pick(words::firstNames()) + u' ' + surname;
    // Surnames are added until the text is at least as long as the field, then left() cuts it to
    // exactly that length, so no closing zero follows the name.
    while (name.size() < P::kNameSize)
        name += u'-' + random.pick(words::surnames());
    return name.left(P::kNameSize);
}

// The end is exclusive: the byte at "to" keeps its value, so a range may stop right where a field
// begins.
void putNoise(QByteArray& file, qint64 from, qint64 to, DemoRandom& random)
{
    for (qint64 at = from; at < to; ++at)
        file[at] = char(random.between(0, 15));
}

// Offsets count from the name field, not from the start of the record, and the buffer must already
// reach all of them. The fields go in first and the noise last.
void writePlayer(QByteArray& file, int k, qint32 id, DemoRandom& random)
{
    // Built on the first call and kept for the later ones. It takes no draws, so it doesn't
    // disturb the sequence.
    static const std::vector<int> forcedCodes = everyPositionCode();
    const qint64 n = P::nameOffset(k);
    const Role role = roleOf(k);
    const bool keeper = role == Role::Goalkeeper;

    le::putI32(file, n + P::kIdentifierAt, id);

    // Names: a few fill the whole field, and long surnames fill the shirt-name field.
    const bool fillsField = k == 7 || k == 777 || k == 3333 || k == 5000;
    // Besides the four field-filling players, every 61st from 17 on (17, 78, 139 and so on) gets a
    // long surname, picked by index and not by a draw.
    const bool longSurname = fillsField || k % 61 == 17;
    const QString surname = longSurname ? words::longSurnames()[k % words::longSurnames().size()]
                                        : random.pick(words::surnames());
    const QString name =
        fillsField ? fullNameFilling(surname, random) : random.pick(words::firstNames()) + u' ' + surname;
    putText(file, n + P::kNameAt, P::kNameSize, name, CodePage::CentralEuropean);
    putText(file, n + P::kShirtNameAt, P::kShirtNameSize, surname.toUpper(), CodePage::CentralEuropean);

    le::putU8(file, n + P::kSpacingAt, quint8(random.between(1, 4) - P::kSpacingBias));
    // About 70% get 0, 19.5% get 1 (65% of the other 30%) and the rest a value from 2 to 17. The
    // draws are made for the fixed players below as well, whose result is then overwritten.
    int foot = random.chance(70) ? 0 : random.chance(65) ? 1 : random.between(2, 17);
    if (k >= 50 && k <= 67)
        foot = k - 50; // every foot byte the view decodes
    if (k == 68)
        foot = 20; // and one it does not
    le::putU8(file, n + P::kFootAt, quint8(foot));

    // From player 100 on, each takes the next code of the forced list, whatever his role. The
    // index is signed, so a player below 100 gives a negative number and falls through to a drawn
    // code.
    const qsizetype forced = k - 100;
    const int code = forced >= 0 && forced < qsizetype(forcedCodes.size()) ? forcedCodes[std::size_t(forced)]
                                                                           : positionCodeFor(role, random);
    le::putU8(file, n + P::kPositionAt, quint8(code));

    // Ratings, each with its flag: registered positions in the first twelve, special abilities after.
    const int registered = registeringAbility(code);
    // One player in five may register a second position. It can land on the one his code already
    // registers, which changes nothing.
    const int extraPosition = random.chance(20) ? random.between(0, 11) : -1;
    // A shared base keeps one player's ratings near each other. With -15 to 12 added they run from
    // 30 to 97 before the clamp, so its lower bound of 25 is never reached while its upper one can
    // be.
    const int base = random.between(45, 85);
    bool oneOnOneStopper = false;
    for (int a = 0; a < P::kAbilityCount; ++a) {
        int rating = std::clamp(base + random.between(-15, 12), 25, P::kHighestPlainRating);
        if (a == P::kAbilityCount - 1) // goalkeeper skills
            rating = keeper ? random.between(70, 95) : random.between(10, 40);
        bool flag = a == registered || a == extraPosition;
        // From index 12 on this replaces the position test above. The short-circuit means an
        // outfield player takes no draw for the one-on-one ability.
        if (a >= 12)
            flag =
                a == int(player::kOneOnOneStopperAbility) ? keeper && random.chance(30) : random.chance(12);
        if (a == int(player::kOneOnOneStopperAbility))
            oneOnOneStopper = flag;
        // Rating and flag share the byte by addition, so a plain rating has to stay below
        // P::kFlagValue for the two to be told apart.
        le::putU8(file, n + P::kFirstAbilityAt + a, quint8(rating + (flag ? P::kFlagValue : 0)));
    }

    int special = 0;
    for (int bit = 0; bit < 6; ++bit)
        if (random.chance(10))
            special |= 1 << bit;
    // One result sets both the bit in the special byte and the mark in the byte of its own, so
    // these two places agree for each player.
    const bool penaltyStopper = keeper && random.chance(30);
    if (penaltyStopper)
        special |= 1 << player::kPenaltyStopperBit;
    // "1-On-1 Stopper" is kept in two places; two players carry it in one of them only.
    if ((oneOnOneStopper && k != 301) || k == 300)
        special |= 0x80;
    // Player 301 is a midfielder (301 % 32 is 13), so the loop left his flag off and it is added
    // here, while the condition above keeps 0x80 out of his special byte. The test matters because
    // the flag is added, not or-ed: a second addition would spoil the rating. Player 300 is the
    // reverse case, with 0x80 alone.
    if (k == 301 && !oneOnOneStopper)
        le::putU8(file, n + P::kFirstAbilityAt + qint64(player::kOneOnOneStopperAbility),
                  quint8(le::u8(file, n + P::kFirstAbilityAt + qint64(player::kOneOnOneStopperAbility)) +
                         P::kFlagValue));
    le::putU8(file, n + P::kSpecialAt, quint8(special));
    le::putU8(file, n + P::kPenaltyStopperAt,
              quint8(random.between(0, 34) + (penaltyStopper ? P::kPenaltyStopperMark : 0)));
    const bool longThrow = random.chance(role == Role::Defender ? 8 : 1);
    le::putU8(file, n + P::kLongThrowAt, quint8(random.between(0, 60) + (longThrow ? P::kFlagValue : 0)));

    int height = keeper ? random.between(183, 200) : random.between(165, 196);
    // Weight follows height: 183 cm gives 78, and 72 to 86 after the spread. The shortest players
    // could come to 54, which the clamp raises to 60.
    int weight = std::clamp(height - 105 + random.between(-6, 8), 60, P::kHighestWeight);
    // One weight byte above what the format gives a weight, as a file may hold: the editor shows
    // it and keeps it as it is.
    if (k == 200) {
        // Set after the clamp, which would pull the weight back down to P::kHighestWeight.
        height = 199;
        weight = 104;
    }
    le::putU8(file, n + P::kHeightAt, quint8(height - P::kHeightBias));
    le::putU8(file, n + P::kWeightAt, quint8(weight));

    const int linkKind = random.between(0, 99);
    // The low four bits of 0xD810 are zero, so the OR gives 0xD810 to 0xD81F for 92% of players.
    // Another 5% get zero and the last 3% any 16-bit value.
    const quint16 link = linkKind < 92   ? quint16(0xD810 | random.between(0, 15))
                         : linkKind < 97 ? quint16(0)
                                         : quint16(random.between(0, 0xFFFF));
    le::putU16(file, n + P::kFaceLinkAt, link);
    le::putI16(file, n + P::kFaceIndexAt, qint16(random.between(0, 1400)));
    le::putI16(file, n + P::kHairIndexAt, qint16(random.between(0, 700)));
    le::putU8(file, n + P::kAgeAt, quint8(random.between(17, 38) - P::kAgeBias));

    // Bytes the editor never uses still carry something, as a real file's do.
    putNoise(file, n - 46, n, random);
    // Noise is written after the fields, so these ranges must miss each of them. A field added to
    // this function needs its bytes taken out of the range that covers them; the last two ranges
    // step around the age byte in this way.
    putNoise(file, n + 68, n + 72, random);
    putNoise(file, n + 98, n + 100, random);
    putNoise(file, n + 103, n + 110, random);
    putNoise(file, n + 118, n + P::kAgeAt, random);
    putNoise(file, n + P::kAgeAt + 1, n + 178, random);
}

qint32 playerId(int k, PlayerIds ids)
{
    // Record 40 has identifier 1040 and record 6440 normally 7440; with SharedPair the second
    // becomes 1040 too.
    return 1000 + (ids == PlayerIds::SharedPair && k == kDuplicatePlayerB ? kDuplicatePlayerA : k);
}

// Keeps a team's identifier together with its squad, so the shuffle in rosters moves whole teams.
struct Roster
{
    qint32 teamId;
    std::array<team::RosterSlot, R::kSlotCount> rosterSlots;
};

std::vector<int> shirtNumbers(DemoRandom& random)
{
    // All of 1 to 99 are shuffled and the caller takes them from the front, so no number occurs
    // twice in a squad.
    std::vector<int> numbers(99);
    std::iota(numbers.begin(), numbers.end(), 1);
    for (std::size_t i = numbers.size() - 1; i > 0; --i)
        std::swap(numbers[i], numbers[std::size_t(random.next() % (i + 1))]);
    // Number 1 trades places with whatever came first, which gives it to slot 0, a goalkeeper in
    // the club squads.
    std::swap(*std::find(numbers.begin(), numbers.end(), 1), numbers[0]);
    return numbers;
}

std::vector<Roster> rosters(DemoRandom& random, PlayerIds ids)
{
    std::vector<Roster> result;
    QSet<qint32> seen;
    for (TeamVariant variant : {TeamVariant::Clubs, TeamVariant::Nations}) {
        const QList<DemoTeam> teams = demoTeams(variant);
        for (qsizetype t = 0; t < teams.size(); ++t) {
            // Both variants list the shared dummy entry with identifier 89, so the second one is
            // skipped before it takes any draws and each team has one roster.
            if (seen.contains(teams[t].teamId))
                continue;
            seen.insert(teams[t].teamId);
            Roster roster{teams[t].teamId, {}};
            const std::vector<int> numbers = shirtNumbers(random);
            QSet<int> picked;
            for (int j = 0; j < R::kSlotCount; ++j) {
                int player = int(t) * R::kSlotCount + j;
                if (variant == TeamVariant::Nations) {
                    // A nation draws from all players, so one may be in a club and in several
                    // nations; drawing again keeps him from filling two slots of the same nation.
                    do
                        player = random.between(0, int(P::kPlayerCount) - 1);
                    while (picked.contains(player));
                    picked.insert(player);
                }
                roster.rosterSlots[std::size_t(j)] = {playerId(player, ids), quint8(numbers[std::size_t(j)])};
            }
            // The first club carries two odd cases: an identifier no player has in slot 7, and
            // slot 2's player again in slot 30. This has to follow the loop, which fills those
            // slots.
            if (variant == TeamVariant::Clubs && t == 0) {
                roster.rosterSlots[7].playerId = kUnknownPlayerId;
                roster.rosterSlots[30].playerId = roster.rosterSlots[2].playerId;
            }
            result.push_back(roster);
        }
    }
    // The table keeps no order; a team's record is found by its identifier.
    for (std::size_t i = result.size() - 1; i > 0; --i)
        std::swap(result[i], result[std::size_t(random.next() % (i + 1))]);
    return result;
}

} // namespace

QByteArray playerFile(PlayerIds ids)
{
    // The roster table gets room for as many records as there are players, far more than there are
    // teams, and the records after the last roster stay zero.
    QByteArray file(R::kTableOffset + R::kRecordSize * P::kPlayerCount, '\0');
    DemoRandom random(0x5EA5'0025);
    for (int k = 0; k < int(P::kPlayerCount); ++k)
        writePlayer(file, k, playerId(k, ids), random);

    // Drawn from the same generator after the last player, so a change to the draws in writePlayer
    // alters the rosters too.
    const std::vector<Roster> table = rosters(random, ids);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const qint64 r = R::recordOffset(qint64(i));
        le::putI32(file, r + R::kTeamIdAt, table[i].teamId);
        for (int j = 0; j < R::kSlotCount; ++j) {
            le::putI32(file, r + R::playerIdAt(j), table[i].rosterSlots[std::size_t(j)].playerId);
            le::putU8(file, r + R::shirtNumberAt(j), table[i].rosterSlots[std::size_t(j)].shirtNumber);
        }
    }
    return file;
}

} // namespace sb::sample

/*
 * Checks how team names and short names are read from a team file's bytes and how a rename writes
 * them back. The loader gives two lists, team names and short names with team identifiers, and
 * drops the dummies from each. changeName overwrites twelve name slots of one record and its short
 * name field; renameTeam also updates the paired entry of the short name table and the loaded
 * lists. The two tables overlap in the file, so the later tests watch that a rename spoils neither
 * an entry lying in a name slot nor a name that runs on into an entry.
 */
#include "format/team_layout.h"
#include "format/team_table.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <algorithm>

namespace {

using namespace sb::team;
namespace L = sb::team::layout;

// A whole team file of zeros: 200 records with empty names and 201 short names with identifier 0.
QByteArray emptyTeamFile()
{
    return QByteArray(L::kTeamTableEnd, '\0');
}

// Writes just the given bytes, with no zero after them and no look at the file's end, so the
// caller must pick a place where they fit.
void putBytes(QByteArray& file, qint64 at, QByteArrayView bytes)
{
    std::copy(bytes.begin(), bytes.end(), file.begin() + at);
}

void putSlot0(QByteArray& file, int record, QByteArrayView bytes)
{
    putBytes(file, L::nameOffset(record), bytes);
}
void putShortName(QByteArray& file, int entry, QByteArrayView bytes)
{
    putBytes(file, L::shortNameEntryOffset(entry), bytes);
}
void putTeamId(QByteArray& file, int entry, quint8 low, quint8 high)
{
    file[L::shortNameEntryOffset(entry) + L::kTeamIdAt] = char(low);
    file[L::shortNameEntryOffset(entry) + L::kTeamIdAt + 1] = char(high);
}

TeamLists load(const QByteArray& file)
{
    auto lists = loadTeamLists(file);
    // EXPECT with an empty result to fall back on, because an ASSERT cannot be used in a function
    // that returns a value.
    EXPECT_TRUE(lists.ok()) << (lists.ok() ? "" : lists.error().toStdString());
    return lists.ok() ? *lists : TeamLists{};
}

TEST(TeamLoader, ListsEveryRecordOfAnEmptyFileInOrder)
{
    const TeamLists lists = load(emptyTeamFile());
    ASSERT_EQ(lists.teams.size(), 200);
    ASSERT_EQ(lists.shortNames.size(), 201);
    EXPECT_EQ(lists.teams[0], (TeamEntry{QString(), 80}));
    EXPECT_EQ(lists.teams[1].nameOffset, 1468);
    // Records are 1468 - 80 = 1388 bytes apart, so record 199 starts at 80 + 199 * 1388 = 276292.
    EXPECT_EQ(lists.teams[199].nameOffset, 276292);
    // Entry 0 lies at 1448, before the second name at 1468: the short name table runs through the
    // same stretch of file as the names.
    EXPECT_EQ(lists.shortNames[0], (ShortNameEntry{QString(), 0, 1448}));
}

struct DummyCase
{
    const char* bytes;
    bool skipped;
};

TEST(TeamLoader, DummyTeamRuleIsAnExactCaseSensitivePrefix)
{
    // A record is skipped when its name starts with exactly these five letters, whatever follows.
    // Other case, a leading blank or a different fifth letter keeps it.
    const DummyCase cases[] = {
        {"DUMMY", true},  {"DUMMY FC", true}, {"DUMMYDUMMY", true}, {"dummy", false},
        {"Dummy", false}, {"DUMM", false},    {" DUMMY", false},    {"DUMMx", false},
    };
    for (const DummyCase& c : cases) {
        QByteArray file = emptyTeamFile();
        putSlot0(file, 0, c.bytes);
        const TeamLists lists = load(file);
        SCOPED_TRACE(c.bytes);
        if (c.skipped) {
            EXPECT_EQ(lists.teams.size(), 199);
            // With record 0 skipped the list starts with record 1, which keeps its own offset.
            EXPECT_EQ(lists.teams[0].nameOffset, 1468);
        } else {
            EXPECT_EQ(lists.teams.size(), 200);
            EXPECT_EQ(lists.teams[0], (TeamEntry{QString::fromLatin1(c.bytes), 80}));
        }
    }
}

TEST(TeamLoader, DummyShortNameRuleComparesAllThreeBytes)
{
    // A shorter text leaves zeros in the rest of the field, so DM is compared as D, M and zero,
    // and is kept.
    const DummyCase cases[] = {
        {"DMY", true}, {"DM", false}, {"DMX", false}, {"dmy", false}, {"D", false}, {"MY", false},
    };
    for (const DummyCase& c : cases) {
        QByteArray file = emptyTeamFile();
        putShortName(file, 0, c.bytes);
        // Different identifiers show which entry heads the list after a skip.
        putTeamId(file, 0, 7, 0);
        putTeamId(file, 1, 8, 0);
        const TeamLists lists = load(file);
        SCOPED_TRACE(c.bytes);
        if (c.skipped) {
            EXPECT_EQ(lists.shortNames.size(), 200);
            EXPECT_EQ(lists.shortNames[0], (ShortNameEntry{QString(), 8, L::shortNameEntryOffset(1)}));
        } else {
            EXPECT_EQ(lists.shortNames.size(), 201);
            EXPECT_EQ(lists.shortNames[0], (ShortNameEntry{QString::fromLatin1(c.bytes), 7, 1448}));
        }
    }
}

TEST(TeamLoader, TeamIdentifiersAreSignedLittleEndian)
{
    // The second byte is the high one: 0x10, 0x27 is 0x2710 = 10000, and 0x00, 0x80 is 0x8000,
    // which as a signed number is -32768.
    const struct
    {
        quint8 low, high;
        qint16 id;
    } cases[] = {
        {0xFF, 0xFF, -1}, {0x10, 0x27, 10000}, {0x00, 0x80, -32768}, {0xFF, 0x7F, 32767}, {0x01, 0x00, 1}};
    QByteArray file = emptyTeamFile();
    for (int i = 0; i < int(std::size(cases)); ++i)
        putTeamId(file, i, cases[i].low, cases[i].high);
    const TeamLists lists = load(file);
    for (int i = 0; i < int(std::size(cases)); ++i)
        EXPECT_EQ(lists.shortNames[i].teamId, cases[i].id) << "entry " << i;
}

TEST(TeamLoader, DummiesShortenEachGroupOnItsOwn)
{
    QByteArray file = emptyTeamFile();
    putSlot0(file, 0, "DUMMY");
    putSlot0(file, 57, "DUMMY 2");
    putSlot0(file, 199, "DUMMY");
    putSlot0(file, 1, "Second");
    putShortName(file, 3, "DMY");
    putShortName(file, 200, "DMY");
    putShortName(file, 199, "LST");
    const TeamLists lists = load(file);
    // Three of the 200 teams and two of the 201 short names are dummies, and each list loses only
    // its own. The last of each table is among them, so the lists end with record 198 and entry
    // 199.
    ASSERT_EQ(lists.teams.size(), 197);
    ASSERT_EQ(lists.shortNames.size(), 199);
    EXPECT_EQ(lists.teams[0], (TeamEntry{QStringLiteral("Second"), 1468}));
    EXPECT_EQ(lists.teams.last().nameOffset, L::nameOffset(198));
    EXPECT_EQ(lists.shortNames.last().shortName, QStringLiteral("LST"));
}

TEST(TeamLoader, NameIsSlot0UpToItsFirstZeroInTheAnsiCodePage)
{
    QByteArray file = emptyTeamFile();
    // Fills slot 0 to its last byte, so that only the 70-byte limit can end the name.
    const QByteArray full(70, 'A');
    putSlot0(file, 0, full);
    putBytes(file, L::slotOffset(80, 1), "spill");          // slot 1 follows slot 0 without a zero between
    // The length 13 is given because the array would otherwise end at the zero, and the junk
    // behind it would not reach the file.
    putSlot0(file, 1, QByteArray("Atl\xE9tico\0junk", 13)); // é in Windows-1252; the loader stops at the zero
    putShortName(file, 0, "K\xD6L");
    putBytes(file, L::nameOffset(2) + L::kShortNameFieldAt, "XYZ"); // not read by the loader
    const TeamLists lists = load(file);
    EXPECT_EQ(lists.teams[0].name, QString(70, u'A'));
    EXPECT_EQ(lists.teams[1].name, QStringLiteral("Atlético"));
    EXPECT_EQ(lists.teams[2].name, QString());
    EXPECT_EQ(lists.shortNames[0].shortName, QStringLiteral("KÖL"));
}

TEST(TeamLoader, TooShortFileIsAnErrorGivingBothLengths)
{
    // The last name starts at 276292 and takes 70 bytes, so loading needs 276362 bytes; the last
    // size here is one short of that.
    for (qint64 size : {qint64(0), qint64(1000), L::kLoaderReadEnd - 1}) {
        const auto lists = loadTeamLists(QByteArray(size, '\0'));
        ASSERT_FALSE(lists.ok()) << size;
        EXPECT_TRUE(lists.error().contains(QString::number(size))) << lists.error().toStdString();
        EXPECT_TRUE(lists.error().contains(QStringLiteral("276362"))) << lists.error().toStdString();
    }
    // The loader reads no further than slot 0 of the last record, so a file that ends there is
    // accepted.
    EXPECT_TRUE(loadTeamLists(QByteArray(L::kLoaderReadEnd, '\0')).ok());
}

// A team file whose every byte differs from zero, so any byte written or left shows.
QByteArray patternedFile()
{
    QByteArray file(L::kTeamTableEnd, '\0');
    // i % 251 is at most 250, so the values run from 1 to 251 and never reach zero. A cycle of 251
    // is out of step with the 70-byte slots, so bytes taken from the wrong slot show too.
    for (qsizetype i = 0; i < file.size(); ++i)
        file[i] = char(1 + i % 251);
    return file;
}

// What Change name must leave: the name in the twelve written slots, the short name in its field.
QByteArray expectedAfterRename(QByteArray file, qint64 n, const QByteArray& name, const QByteArray& shortName)
{
    for (int slot : {0, 1, 2, 3, 4, 7, 8, 9, 10, 11, 14, 15}) {
        // Zeros pad the name to the whole slot, so nothing of a longer old name remains.
        const QByteArray field = name + QByteArray(70 - name.size(), '\0');
        putBytes(file, n + 70 * slot, field);
    }
    // 1120 is 16 * 70, right behind slot 15.
    putBytes(file, n + 1120, shortName + QByteArray(3 - shortName.size(), '\0'));
    return file;
}

TEST(ChangeName, WritesTwelveSlotsAndTheShortNameFieldByteForByte)
{
    // The rows cover both ends, an empty name and one that fills all 70 bytes, and a letter that
    // takes one byte in Windows-1252.
    const struct
    {
        QString name, shortName;
        QByteArray nameBytes, shortBytes;
    } cases[] = {
        {QStringLiteral("Polonia"), QStringLiteral("POL"), "Polonia", "POL"},
        {QString(), QStringLiteral("AB"), "", "AB"},
        {QString(70, u'x'), QString(), QByteArray(70, 'x'), ""},
        {QStringLiteral("Atlético"), QStringLiteral("ATM"), "Atl\xE9tico", "ATM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // In these records no short name entry lies in the bytes a rename writes, so the expected
        // file needs no exception for one. Entry 0 is 1368 bytes into record 0, past the 1123
        // bytes up to the end of the short name field, and record 199 lies behind the last entry.
        for (int record : {0, 1, 199}) {
            const qint64 n = L::nameOffset(record);
            QByteArray file = patternedFile();
            const QByteArray expected = expectedAfterRename(file, n, c.nameBytes, c.shortBytes);
            ASSERT_TRUE(changeName(file, n, c.name, c.shortName).ok());
            EXPECT_EQ(file, expected) << "record " << record;
        }
    }
}

TEST(ChangeName, LeavesSlots5_6_12_13AsTheyWere)
{
    QByteArray file = patternedFile();
    const QByteArray before = file;
    const qint64 n = L::nameOffset(3);
    ASSERT_TRUE(changeName(file, n, QStringLiteral("Polonia"), QStringLiteral("POL")).ok());
    for (int slot : {5, 6, 12, 13})
        EXPECT_EQ(file.mid(n + 70 * slot, 70), before.mid(n + 70 * slot, 70)) << "slot " << slot;
}

TEST(ChangeName, WorksOnTheSpanReadFromTheNameOffset)
{
    QByteArray file = patternedFile();
    const qint64 n = L::nameOffset(5);
    QByteArray span = file.mid(n, L::kRenameSpanSize);
    // The record starts at 0 in the span, and the last argument tells where the span lies in the
    // file. Entry 5 of the short name table falls inside record 5, and its bytes can be spared
    // only when that position is known.
    ASSERT_TRUE(changeName(span, 0, QStringLiteral("Rapid"), QStringLiteral("RAP"), n).ok());
    ASSERT_TRUE(changeName(file, n, QStringLiteral("Rapid"), QStringLiteral("RAP")).ok());
    EXPECT_EQ(span, file.mid(n, L::kRenameSpanSize));
}

TEST(ChangeName, KeepsTheShortNameEntriesThatLieInItsSlots)
{
    // The two tables overlap: entry 5 lies in slot 9 of record 5, entry 19 at byte 20 of record
    // 18's slot 0, which the loader reads as the name.
    const qint64 entry5 = L::shortNameEntryOffset(5);
    const qint64 n5 = L::nameOffset(5);
    ASSERT_EQ((entry5 - n5) / 70, 9);
    QByteArray file = patternedFile();
    const QByteArray before = file;
    ASSERT_TRUE(changeName(file, n5, QString(70, u'x'), QStringLiteral("XXX")).ok());
    // The six bytes of the entry start 18 bytes into slot 9. They must stay, while the new name
    // fills the 18 bytes before them and the 46 after them.
    EXPECT_EQ(file.mid(entry5, 6), before.mid(entry5, 6));
    EXPECT_EQ(file.mid(n5 + 70 * 9, entry5 - n5 - 70 * 9), QByteArray(int(entry5 - n5 - 70 * 9), 'x'));
    EXPECT_EQ(file.mid(entry5 + 6, n5 + 70 * 10 - entry5 - 6),
              QByteArray(int(n5 + 70 * 10 - entry5 - 6), 'x'));
    EXPECT_EQ(loadTeamLists(file)->shortNames, loadTeamLists(before)->shortNames);

    const qint64 n18 = L::nameOffset(18);
    ASSERT_EQ(sb::team::nameRoom(before, n18), L::shortNameEntryOffset(19) - n18);
    // The room is the number of bytes from the start of the name to an entry inside slot 0. Where
    // no entry lies there, as in record 0, the result is nullopt.
    ASSERT_EQ(sb::team::nameRoom(before, n18), 20);
    EXPECT_EQ(sb::team::nameRoom(before, L::nameOffset(0)), std::nullopt);
    QByteArray fits = before;
    // Of the 20 bytes before the entry the last must hold the ending zero, or the loader would
    // read on into the entry. That leaves 19 characters.
    ASSERT_TRUE(changeName(fits, n18, QString(19, u'y'), QStringLiteral("YYY")).ok());
    const auto lists = loadTeamLists(fits);
    EXPECT_EQ(lists->shortNames, loadTeamLists(before)->shortNames);
    // Searched by offset, since a place in the list equals the record number only while no dummy
    // before it was skipped.
    EXPECT_TRUE(std::any_of(lists->teams.begin(), lists->teams.end(), [&](const sb::team::TeamEntry& t) {
        return t.nameOffset == n18 && t.name == QString(19, u'y');
    }));
    QByteArray tooLong = before;
    const auto refused = changeName(tooLong, n18, QString(20, u'y'), QStringLiteral("YYY"));
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().field, sb::team::kTeamNameField);
    EXPECT_TRUE(refused.error().reason.contains(QStringLiteral("at most 19 characters for this team")))
        << refused.error().reason.toStdString();
    EXPECT_EQ(tooLong, before);
}

TEST(ChangeName, RefusesBadInputAndWritesNothing)
{
    // box is the field the refusal must name, and accepts is a piece of its reason. The letters Ł
    // and ź have no byte in Windows-1252. QStringLiteral takes its length from the literal, so a
    // zero in the middle stays part of the string.
    const struct
    {
        QString name, shortName, box, accepts;
    } cases[] = {
        {QString(71, u'x'), QStringLiteral("ABC"), QStringLiteral("team_name"), QStringLiteral("70")},
        {QStringLiteral("Polonia"), QStringLiteral("ABCD"), QStringLiteral("short_name"),
         QStringLiteral("3")},
        {QStringLiteral("Łódź"), QStringLiteral("LKS"), QStringLiteral("team_name"),
         QStringLiteral("code page (Windows-1252)")},
        {QStringLiteral("Lodz"), QStringLiteral("ŁKS"), QStringLiteral("short_name"),
         QStringLiteral("code page (Windows-1252)")},
        {QStringLiteral("Pol\0nia"), QStringLiteral("POL"), QStringLiteral("team_name"),
         QStringLiteral("zero")},
        {QStringLiteral("Polonia"), QStringLiteral("P\0L"), QStringLiteral("short_name"),
         QStringLiteral("zero")},
        // The name is checked before the short name is looked at, and neither is written.
        {QString(71, u'x'), QStringLiteral("ABCD"), QStringLiteral("team_name"), QStringLiteral("70")},
    };
    for (const auto& c : cases) {
        QByteArray file = patternedFile();
        const QByteArray before = file;
        // The code page is passed explicitly, so the refusal of Ł does not hang on the default
        // one.
        const auto refused =
            changeName(file, L::nameOffset(1), c.name, c.shortName, 0, sb::CodePage::Western);
        ASSERT_FALSE(refused.ok()) << c.name.toStdString();
        EXPECT_EQ(QString::fromLatin1(refused.error().field.data(), qsizetype(refused.error().field.size())),
                  c.box);
        EXPECT_TRUE(refused.error().reason.contains(c.accepts)) << refused.error().reason.toStdString();
        // Holds for a bad short name too, so both texts must be checked before the first name slot
        // is written.
        EXPECT_EQ(file, before);
    }
}

TEST(ChangeName, RefusesARecordOutsideTheBuffer)
{
    // The middle offset is the first at which the span runs one byte past the end of the table.
    for (qint64 n : {qint64(-1), L::kTeamTableEnd - L::kRenameSpanSize + 1, L::kTeamTableEnd}) {
        QByteArray file = patternedFile();
        const QByteArray before = file;
        EXPECT_FALSE(changeName(file, n, QStringLiteral("A"), QStringLiteral("B")).ok()) << n;
        EXPECT_EQ(file, before);
    }
    // The start is valid here, but the buffer is one byte too small for the span.
    QByteArray span(L::kRenameSpanSize - 1, '\1');
    EXPECT_FALSE(changeName(span, 0, QStringLiteral("A"), QStringLiteral("B")).ok());
}

} // namespace

namespace {

TEST(RenameTeam, WritesThePairedShortNameEntryUnlessItWouldChangeAnotherTeam)
{
    // Entry 19 lies at byte 20 of record 18's slot 0; both groups list every record, so team 19
    // pairs with entry 19.
    const qint64 n18 = L::nameOffset(18);
    const qint64 entry19 = L::shortNameEntryOffset(19);
    ASSERT_EQ(entry19 - n18, 20);
    QByteArray file = emptyTeamFile();
    putShortName(file, 19, "ABC");
    // Loaded once the short name is in place, because renameTeam works from these lists and they
    // must match the file it is given.
    TeamLists lists = load(file);
    QByteArray renamed = file;
    // 19 is an index into the lists. Team 18's name is still empty and ends well before byte 20,
    // so changing the entry there alters no other name.
    ASSERT_TRUE(renameTeam(renamed, lists, 19, QStringLiteral("Legia"), QStringLiteral("LEG")).ok());
    EXPECT_EQ(renamed.mid(entry19, 3), QByteArray("LEG"));
    EXPECT_EQ(load(renamed).shortNames[19].shortName, QStringLiteral("LEG"));
    // renameTeam updates the given lists as well as the bytes, so they equal a fresh load.
    EXPECT_EQ(load(renamed).teams, lists.teams);
    EXPECT_EQ(lists.shortNames[19].shortName, QStringLiteral("LEG"));

    // A name of team 18 that runs on into the entry would change with it: refused, nothing written.
    putSlot0(file, 18, QByteArray(20, 'A'));
    // The bytes were changed without going through renameTeam, so the lists must be read again.
    lists = load(file);
    ASSERT_EQ(lists.teams[18].name, QString(20, u'A') + QStringLiteral("ABC"));
    renamed = file;
    const auto refused = renameTeam(renamed, lists, 19, QStringLiteral("Legia"), QStringLiteral("LEG"));
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().field, kShortNameField);
    EXPECT_TRUE(refused.error().reason.contains(QStringLiteral("team 18")))
        << refused.error().reason.toStdString();
    // The slots of team 19's own name are unchanged as well, so the clash must be found before
    // anything is written.
    EXPECT_EQ(renamed, file);
}

} // namespace

/*
 * Tests the generated demo game folder at three levels: the player and team files as bytes in
 * memory, the folder written to disk, and the generator program run as a process. The in-memory
 * cases share one player file and one club file, built once for the suite, and read them back
 * through the format readers, so generator and readers have to agree. The folder cases compare
 * what lies on disk with freshly generated bytes, which works because generation gives the same
 * bytes at each call. Cases that write do so inside a temporary folder of their own.
 */
#include "tools/sample-data/demo_teams.h"
#include "tools/sample-data/sample_data.h"

#include "format/player_layout.h"
#include "format/player_table.h"
#include "format/position_codes.h"
#include "format/roster_table.h"
#include "format/team_table.h"
#include "found_roster.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>

#include <zlib.h>

#include <vector>

namespace {

namespace P = sb::player::layout;

// Inflates a zlib stream whose unpacked size the caller already knows. An empty result stands for
// each kind of failure: a damaged stream, output that does not fit into `size` bytes, or output
// shorter than that. Compared with a file that is not empty, such a result fails the test.
QByteArray unpack(const QByteArray& packed, qsizetype size)
{
    QByteArray bytes(size, '\0');
    // zlib reads the room in the buffer from `length` and writes back the number of bytes it
    // produced, so a stream that ends early can be told from a full one afterwards.
    uLongf length = uLongf(size);
    const int status = uncompress(reinterpret_cast<Bytef*>(bytes.data()), &length,
                                  reinterpret_cast<const Bytef*>(packed.constData()), uLong(packed.size()));
    return status == Z_OK && qsizetype(length) == size ? bytes : QByteArray();
}

// Builds the two files once for the whole suite. The cases read them and do not change them, so no
// case depends on which one ran before it.
class SampleData : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_players = new QByteArray(sb::sample::playerFile());
        s_clubs = new QByteArray(sb::sample::teamFile(sb::sample::TeamVariant::Clubs));
    }
    static void TearDownTestSuite()
    {
        delete s_players;
        delete s_clubs;
    }
    // Owned by the set-up and tear-down pair above, so they may be dereferenced only while a case
    // of this suite runs.
    static QByteArray* s_players;
    static QByteArray* s_clubs;
};
QByteArray* SampleData::s_players = nullptr;
QByteArray* SampleData::s_clubs = nullptr;

TEST_F(SampleData, IsTheSameOnEveryRun)
{
    // Both files are generated a second time and compared with the suite's copies, so a random or
    // time-dependent byte in the generator shows up here.
    EXPECT_EQ(sb::sample::playerFile(), *s_players);
    EXPECT_EQ(sb::sample::teamFile(sb::sample::TeamVariant::Clubs), *s_clubs);
    // In numbers, 1,470,676 + 1,057,800 = 2,528,476 bytes for the players, and 80 + 277,600 =
    // 277,680 bytes for the clubs.
    EXPECT_EQ(s_players->size(), 1'470'676 + 164 * 6450);
    EXPECT_EQ(s_clubs->size(), 80 + 1388 * 200);
}

TEST_F(SampleData, PlayerTableWalksWithCentralEuropeanNamesIntact)
{
    const auto table = sb::player::readPlayerTable(*s_players);
    ASSERT_TRUE(table.ok()) << table.error().toStdString();
    ASSERT_EQ(table->size(), 6450);

    // All names are pooled into one string, since each of the letters looked for below has to
    // occur somewhere, not in a particular record. A letter lost in a conversion typically turns
    // into a question mark, which is why each name is checked for one.
    QString allNames;
    int fullNames = 0, fullShirtNames = 0;
    QSet<qint32> ids;
    int repeatedIds = 0;
    for (const auto& entry : *table) {
        allNames += entry.name + entry.shirtName;
        EXPECT_FALSE(entry.name.contains(u'?')) << entry.name.toStdString();
        // The comparison adds 0 or 1, so this counts the names that are exactly as long as the
        // layout's size for them, the edge at which a reader could cut off or run past the last
        // letter.
        fullNames += entry.name.size() == P::kNameSize;
        fullShirtNames += entry.shirtName.size() == P::kShirtNameSize;
        if (ids.contains(entry.id))
            ++repeatedIds;
        ids.insert(entry.id);
    }
    for (QChar letter : QStringLiteral("čłőşžŁŽŞĘű"))
        EXPECT_TRUE(allNames.contains(letter)) << QString(letter).toStdString();
    EXPECT_GE(fullNames, 3);
    EXPECT_GE(fullShirtNames, 3);
    EXPECT_EQ(repeatedIds, 0);
}

// Two records of one identifier only when asked; the rest of the file is the same.
TEST_F(SampleData, TwoPlayersShareAnIdentifierOnlyWhenAsked)
{
    const QByteArray shared = sb::sample::playerFile(sb::sample::PlayerIds::SharedPair);
    const auto table = sb::player::readPlayerTable(shared);
    ASSERT_TRUE(table.ok());
    const auto unique = sb::player::readPlayerTable(*s_players);
    ASSERT_TRUE(unique.ok());
    QSet<qint32> ids;
    for (const auto& entry : *table)
        ids.insert(entry.id);
    // Two records with one identifier leave the set one smaller than the table: 6450 records would
    // give 6449 distinct identifiers.
    EXPECT_EQ(ids.size(), table->size() - 1);
    EXPECT_EQ((*table)[sb::sample::kDuplicatePlayerA].id, (*table)[sb::sample::kDuplicatePlayerB].id);
    // In the default file the same two records differ, so it is the option that makes them equal
    // and not the demo data itself.
    EXPECT_NE((*unique)[sb::sample::kDuplicatePlayerA].id, (*unique)[sb::sample::kDuplicatePlayerB].id);
    EXPECT_EQ(shared.size(), s_players->size());
}

TEST_F(SampleData, EveryPositionCodeAndAnUnlistedOneOccur)
{
    QSet<int> codes;
    // The position byte is taken from the raw file, relative to the record's name, so the set
    // holds what is stored and not what a reader makes of it. The cast to quint8 matters where
    // char is signed: the code 200 would otherwise be collected as -56 and never be found.
    for (qint64 k = 0; k < P::kPlayerCount; ++k)
        codes.insert(quint8(s_players->at(P::nameOffset(k) + P::kPositionAt)));
    // The loop over a position's codes ends at shownCount and not at the length of shownCodes, so
    // entries past the count are not demanded of the file.
    for (const auto& position : sb::player::kPositionCodes)
        for (int i = 0; i < position.shownCount; ++i)
            EXPECT_TRUE(codes.contains(position.shownCodes[std::size_t(i)]))
                << position.shownCodes[std::size_t(i)];
    EXPECT_TRUE(codes.contains(200));
}

TEST_F(SampleData, TeamFilesLoadWithTheirDummiesLeftOut)
{
    for (auto variant : {sb::sample::TeamVariant::Clubs, sb::sample::TeamVariant::Nations}) {
        const auto lists = sb::team::loadTeamLists(sb::sample::teamFile(variant));
        ASSERT_TRUE(lists.ok()) << lists.error().toStdString();
        // The counts are asserted before the names, so a dummy that the loader let through fails
        // here too, even if it bore another name than the ones looked for below.
        ASSERT_EQ(lists->teams.size(), sb::sample::kListedTeams);
        ASSERT_EQ(lists->shortNames.size(), sb::sample::kListedShortNames);
        for (const auto& team : lists->teams) {
            EXPECT_FALSE(team.name.isEmpty());
            EXPECT_FALSE(team.name.startsWith(QStringLiteral("DUMMY")));
            EXPECT_FALSE(team.name.contains(u'?')) << team.name.toStdString();
        }
        for (const auto& entry : lists->shortNames)
            EXPECT_NE(entry.shortName, QStringLiteral("DMY"));
    }
    // What is read back is what was meant, where the short-name entries cross name slots too.
    for (auto variant : {sb::sample::TeamVariant::Clubs, sb::sample::TeamVariant::Nations}) {
        const auto lists = sb::team::loadTeamLists(sb::sample::teamFile(variant));
        const auto planned = sb::sample::demoTeams(variant);
        for (qsizetype k = 0; k < lists->shortNames.size(); ++k) {
            // Names are compared only while k is inside the team list. The short-name list has a
            // count of its own, and indexing teams with a k past its end would read out of bounds;
            // short names and team ids are compared for each entry.
            if (k < lists->teams.size()) {
                EXPECT_EQ(lists->teams[k].name, planned[k].name) << k;
            }
            EXPECT_EQ(lists->shortNames[k].shortName, planned[k].shortName) << k;
            EXPECT_EQ(lists->shortNames[k].teamId, planned[k].teamId) << k;
        }
    }
    const auto clubs = sb::team::loadTeamLists(*s_clubs);
    const auto nations = sb::team::loadTeamLists(sb::sample::teamFile(sb::sample::TeamVariant::Nations));
    // A different first name shows that the variant reaches the contents, and that the checks
    // above did not read one list twice.
    EXPECT_NE(clubs->teams[0].name, nations->teams[0].name);
}

TEST_F(SampleData, FirstListedTeamHasARosterWithAnUnknownAndARepeatedPlayer)
{
    const auto lists = sb::team::loadTeamLists(*s_clubs);
    const auto table = sb::player::readPlayerTable(*s_players);
    ASSERT_TRUE(lists.ok() && table.ok());
    // The team id comes from the club file and the roster from the player file, so this passes
    // only if the two generated files agree about ids.
    const auto record = sbtest::findRoster(*s_players, lists->shortNames[0].teamId, table->size());
    ASSERT_TRUE(record.has_value());

    // The ids keep the table's order, so a position in this vector is also the player's index in
    // the table.
    std::vector<qint32> ids;
    for (const auto& entry : *table)
        ids.push_back(entry.id);
    const auto entries = sb::team::rosterEntries(record->rosterSlots, ids);
    EXPECT_EQ(entries.size(), 31); // 32 slots, one of them unknown
    QSet<qsizetype> players;
    for (const auto& entry : entries) {
        players.insert(entry.playerIndex);
        EXPECT_GE(entry.shirtNumber, 1);
        EXPECT_LE(entry.shirtNumber, 99);
    }
    EXPECT_EQ(players.size(), 30); // and one player in two slots

    // Every listed team of both files has a roster of known players.
    for (auto variant : {sb::sample::TeamVariant::Clubs, sb::sample::TeamVariant::Nations}) {
        const auto teams = sb::team::loadTeamLists(sb::sample::teamFile(variant));
        for (const auto& entry : teams->shortNames) {
            const auto roster = sbtest::findRoster(*s_players, entry.teamId, table->size());
            ASSERT_TRUE(roster.has_value()) << entry.teamId;
            // At least 31 and not 32, because the first club's roster loses the slot with the
            // unknown player, as counted above.
            EXPECT_GE(sb::team::rosterEntries(roster->rosterSlots, ids).size(), 31) << entry.teamId;
        }
    }
}

TEST(SampleDataFolder, WritesPackedFilesAndOnRequestTheirWorkingCopies)
{
    sbtest::TempFolder folder;
    // Only the path is formed here; the folder does not exist yet, so writeGameFolder has to make
    // it.
    const QString out = folder.file(QStringLiteral("demo"));
    ASSERT_TRUE(sb::sample::writeGameFolder(out, true).ok());
    const struct
    {
        const char* name;
        QByteArray bytes;
    } files[] = {
        {"unnamed_25.bin", sb::sample::playerFile()},
        {"unnamed_32.bin", sb::sample::teamFile(sb::sample::TeamVariant::Clubs)},
        {"unnamed_11.bin", sb::sample::teamFile(sb::sample::TeamVariant::Nations)},
        {"scoreboard.bin", sb::sample::scoreboardFile()},
    };
    for (const auto& file : files) {
        const QString path = out + u'/' + QLatin1String(file.name);
        const QByteArray packed = sbtest::readFile(path);
        ASSERT_GE(packed.size(), 2) << file.name;
        EXPECT_EQ(quint8(packed[0]), 0x78) << file.name; // a zlib header
        // With the expected size passed in, unpack gives nothing when the length differs, so this
        // one comparison covers both length and contents.
        EXPECT_EQ(unpack(packed, file.bytes.size()), file.bytes) << file.name;
        EXPECT_EQ(sbtest::readFile(path + QStringLiteral(".unzlib")), file.bytes) << file.name;
    }

    // A second folder is needed, as the first already holds the working copies whose absence is
    // checked here.
    const QString plain = folder.file(QStringLiteral("plain"));
    ASSERT_TRUE(sb::sample::writeGameFolder(plain, false).ok());
    EXPECT_TRUE(QFile::exists(plain + QStringLiteral("/unnamed_25.bin")));
    EXPECT_FALSE(QFile::exists(plain + QStringLiteral("/unnamed_25.bin.unzlib")));
}

// A link planted in the folder under a demo file's name is replaced by the file; what it led to is
// left as it was.
TEST(SampleDataFolder, ALinkInTheFolderIsReplacedNeverWrittenThrough)
{
    if (const auto why = sbtest::linksUnavailable())
        GTEST_SKIP() << why->toStdString();
    sbtest::TempFolder folder;
    const QString out = folder.file(QStringLiteral("demo"));
    // The folder is made beforehand, since a link can be planted only in a folder that exists.
    ASSERT_TRUE(QDir().mkpath(out));
    const QString victim = folder.write(QStringLiteral("victim"), "keep me");
    const QString nowhere = folder.file(QStringLiteral("nowhere"));
    // Two kinds of link are planted. Writing through one to an existing file would change "keep
    // me"; writing through the one to a missing path would create `nowhere`. The packed file and
    // its working copy each get a link, as both are written.
    ASSERT_TRUE(sbtest::plantLink(victim, out + QStringLiteral("/unnamed_25.bin")));
    ASSERT_TRUE(sbtest::plantLink(victim, out + QStringLiteral("/unnamed_25.bin.unzlib")));
    ASSERT_TRUE(sbtest::plantLink(nowhere, out + QStringLiteral("/unnamed_32.bin")));
    ASSERT_TRUE(sb::sample::writeGameFolder(out, true).ok());
    EXPECT_EQ(sbtest::readFile(victim), "keep me");
    EXPECT_FALSE(QFileInfo::exists(nowhere));
    for (const char* name : {"unnamed_25.bin", "unnamed_25.bin.unzlib", "unnamed_32.bin"}) {
        const QFileInfo written(out + u'/' + QLatin1String(name));
        // isFile follows a link to its target, so a link to the victim left in place would pass
        // it; the link itself has to be ruled out separately.
        EXPECT_FALSE(written.isSymLink()) << name;
        EXPECT_TRUE(written.isFile()) << name;
    }
    EXPECT_EQ(sbtest::readFile(out + QStringLiteral("/unnamed_25.bin.unzlib")), sb::sample::playerFile());
}

TEST(SampleDataFolder, ReportsAFolderItCannotMake)
{
    sbtest::TempFolder folder;
    // A plain file stands where the parent folder would have to be, so "file/sub" cannot be made
    // by any user, whatever their permissions.
    const QString blocker = folder.write(QStringLiteral("file"), "x");
    const auto written = sb::sample::writeGameFolder(blocker + QStringLiteral("/sub"), false);
    ASSERT_FALSE(written.ok());
    EXPECT_TRUE(written.error().contains(QStringLiteral("sub"))) << written.error().toStdString();
}

// The outcome of one run. An exitCode of -1 means the process did not exit normally, which matches
// neither the 0 nor the 2 that the cases expect.
struct GeneratorRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the demo generator in `folder` (or the current one).
GeneratorRun generator(const QStringList& arguments, const QString& folder = {})
{
    QProcess process;
    process.setWorkingDirectory(folder);
    // The program is given by its path in binDir, so it does not have to be on the search path.
    process.start(QDir(sbtest::binDir()).filePath(QStringLiteral("sb-sample-data")), arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The program writes into the folder it is given, letters outside the system's code page
// included (Windows gives them only to a program that reads its wide command line), and says
// which folder that was.
TEST(SampleDataProgram, WritesIntoTheFolderNamedAndPrintsIt)
{
    sbtest::TempFolder temp;
    const QString folder = temp.file(QStringLiteral("Gry \u0141\u00f3d\u017a/Pro Evo")); // Gry Łódź
    const GeneratorRun run = generator({QDir::toNativeSeparators(folder)});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath(QStringLiteral("unnamed_25.bin"))));
    // The listing must hold exactly this one name. A folder name garbled on its way through the
    // command line would appear here as another folder.
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Gry \u0141\u00f3d\u017a")});
    EXPECT_EQ(run.out.trimmed(), QStringLiteral("sb-sample-data: wrote the demo game folder %1")
                                     .arg(QDir::toNativeSeparators(QFileInfo(folder).absoluteFilePath())));
}

TEST(SampleDataProgram, HelpAndUsage)
{
    const GeneratorRun help = generator({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* part : {"OUTDIR", "--unpacked", "--shared-id", "Prints the folder it wrote"})
        EXPECT_TRUE(help.out.contains(QString::fromUtf8(part))) << help.out.toStdString();

    const struct
    {
        QStringList arguments;
        const char* says;
    } cases[] = {
        {{}, "no folder given"},
        {{QStringLiteral("a"), QStringLiteral("b")}, "unexpected argument \"b\""},
        {{QStringLiteral("--bogus"), QStringLiteral("a")}, "bogus"},
    };
    // Each case runs with an empty folder as its working directory, so that a relative "a" taken
    // for the output folder by mistake would land there and be seen by the last check.
    for (const auto& c : cases) {
        sbtest::TempFolder temp;
        const GeneratorRun run = generator(c.arguments, temp.path());
        EXPECT_EQ(run.exitCode, 2) << c.says;
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.says))) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("--help"))) << run.err.toStdString();
        EXPECT_TRUE(QDir(temp.path()).isEmpty()) << c.says; // nothing written
    }
}

} // namespace

#include "team_window_fixture.h"

using namespace sbtest;

namespace {

struct RenameCase
{
    const char* label;
    int row;
    qint64 nameOffset;
    QString name;
    QString shortName;
    QByteArray nameBytes;
    QByteArray shortBytes;
};

TEST_F(TeamWindowTest, ChangeNameWritesTheTwelveSlotsAndTheShortNameFieldOnly)
{
    openLoaded(TeamFile{}.bytes());
    const QByteArray seventy = QByteArray("ABCDEFGHIJ").repeated(7);
    const RenameCase cases[] = {
        {"7 and 3 characters", 0, 80, QStringLiteral("Arsenal"), QStringLiteral("ARS"), "Arsenal", "ARS"},
        {"empty name, 2-character short name", 1, 1468, QString(), QStringLiteral("AB"), "", "AB"},
        {"70 characters, empty short name", 199, 276292, QString::fromLatin1(seventy), QString(), seventy,
         ""},
        {"ANSI letters", 5, nameOffset(5), QStringLiteral("Atlético"), QStringLiteral("ATÉ"), "Atl\xe9tico",
         "AT\xc9"},
    };
    for (const RenameCase& c : cases) {
        SCOPED_TRACE(c.label);
        QByteArray expected = readFile(workingCopy());
        for (int slot : kWrittenSlots)
            expected.replace(c.nameOffset + 70 * slot, 70, field(c.nameBytes, 70));
        expected.replace(c.nameOffset + 1120, 3, field(c.shortBytes, 3));
        const QByteArray before = readFile(workingCopy());

        rename(c.row, c.name, c.shortName);
        const QByteArray after = readFile(workingCopy());
        EXPECT_EQ(after, expected);
        for (int slot : kKeptSlots)
            EXPECT_EQ(after.mid(c.nameOffset + 70 * slot, 70), before.mid(c.nameOffset + 70 * slot, 70));
        EXPECT_EQ(list()->item(c.row)->text(), c.name);
        EXPECT_EQ(window->document().teamName(c.row), c.name);
        EXPECT_EQ(window->document().lists().shortNames[c.row].shortName, c.shortName);
    }
    EXPECT_TRUE(recorder.log->warned.isEmpty());

    // A new load reads the names back from slot 0 and the short names from their own table.
    ASSERT_TRUE(window->document().load().ok());
    EXPECT_EQ(window->document().teamName(0), QStringLiteral("Arsenal"));
    EXPECT_EQ(window->document().teamName(5), QStringLiteral("Atlético"));
    EXPECT_EQ(window->document().lists().shortNames[0].shortName,
              QString::fromLatin1(TeamFile::shortName(0)));
}

TEST_F(TeamWindowTest, ChangeNameOfATeamWithoutShortNamePartnerKeepsTheShortNameList)
{
    openLoaded(TeamFile{{}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {}}.bytes());
    const auto shortNames = window->document().lists().shortNames;
    ASSERT_EQ(shortNames.size(), 191);
    QByteArray expected = readFile(workingCopy());
    for (int slot : kWrittenSlots)
        expected.replace(nameOffset(195) + 70 * slot, 70, field("Rovers", 70));
    expected.replace(nameOffset(195) + 1120, 3, field("ROV", 3));

    rename(195, QStringLiteral("Rovers"), QStringLiteral("ROV"));
    EXPECT_EQ(readFile(workingCopy()), expected);
    EXPECT_EQ(list()->item(195)->text(), QStringLiteral("Rovers"));
    EXPECT_EQ(window->document().lists().shortNames, shortNames);
    EXPECT_TRUE(recorder.log->warned.isEmpty());
}

TEST_F(TeamWindowTest, ChangeNameRefusesWithoutSelectionOrWithACharacterOutsideTheCodePage)
{
    openLoaded(TeamFile{}.bytes());
    const QByteArray before = readFile(workingCopy());

    get<QLineEdit>("nazivigraca")->setText(QStringLiteral("Nobody"));
    get<QPushButton>("promjena_imena")->click();
    ASSERT_EQ(recorder.log->warned.size(), 1);
    EXPECT_TRUE(recorder.log->warned.last().contains(QStringLiteral("Select a team")));

    rename(4, QStringLiteral("Čukarički"), QStringLiteral("CUK"));
    ASSERT_EQ(recorder.log->warned.size(), 2);
    EXPECT_TRUE(recorder.log->warned.last().contains(QStringLiteral("Team Name:")));
    EXPECT_TRUE(recorder.log->warned.last().contains(QStringLiteral("Č")));

    rename(4, QStringLiteral("Cukaricki"), QStringLiteral("ČUK"));
    ASSERT_EQ(recorder.log->warned.size(), 3);
    EXPECT_TRUE(recorder.log->warned.last().contains(QStringLiteral("Short Name:")));
    for (const QString& message : recorder.log->warned.mid(1))
        EXPECT_TRUE(message.contains(QStringLiteral("Nothing was written"))) << message.toStdString();

    EXPECT_EQ(readFile(workingCopy()), before);
    EXPECT_EQ(list()->item(4)->text(), QStringLiteral("Team 4"));
}

} // namespace

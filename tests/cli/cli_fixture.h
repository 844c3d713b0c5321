#pragma once

// squadbench-cli end to end: the real program run on a packed demo game folder of the test's own.
#include "format/player_record.h"
#include "sheets/csv_table.h"
#include "storage/packed_file.h"
#include "temp_folder.h"
#include "tools/sample-data/sample_data.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>

struct CliRun
{
    int exitCode = -1;
    QString out;
    QString err;
    QByteArray rawOut;
};

// The fields of player record `record` as `playerFile` holds them.
sb::player::PlayerFields playerFields(const QByteArray& playerFile, qint64 record);

// The program as built.
QString builtProgram();

// Has `process` run as `user` when the tests run as root, so that file permissions hold.
void runAs(QProcess& process, const char* user);

// Runs the program (the one built, unless another is given), as `user` where runAs() says.
CliRun cli(const QStringList& arguments, const char* user = nullptr, const QString& program = {});

// Whether `user` can run `program` at all: a precondition, so it expects nothing.
bool canRun(const QString& program, const char* user);

// Every file of the folder and its bytes, to show that a failed command wrote nothing.
QMap<QString, QByteArray> snapshot(const QString& folder);

class Cli : public ::testing::Test
{
protected:
    sbtest::TempFolder temp;
    QString game = temp.file(QStringLiteral("game"));
    QString players = QDir(game).filePath(QStringLiteral("unnamed_25.bin"));
    QString teams = QDir(game).filePath(QStringLiteral("unnamed_32.bin"));

    void SetUp() override { ASSERT_TRUE(sb::sample::writeGameFolder(game, false)); }

    QByteArray unpacked(const QString& path) const
    {
        return sb::unpackStream(sbtest::readFile(path), path).value();
    }
    // The exported sheet with one cell changed.
    QString editedSheet(const QString& what, int row, const QString& column, const QString& text) const
    {
        const QString sheet = temp.file(what + QStringLiteral(".csv"));
        EXPECT_EQ(cli({"export", what, game, "-o", sheet}).exitCode, 0);
        auto table = *sb::csv::readTable(sbtest::readFile(sheet));
        table.rows[row][table.header.indexOf(column)] = text;
        sbtest::writeFile(sheet, sb::csv::writeTable(table.header, table.rows));
        return sheet;
    }
};

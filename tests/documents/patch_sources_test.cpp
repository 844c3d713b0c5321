// Where the editor makes a patch from: two game folders' packed files, and the season's original of
// a data file (its .bak, or the file itself while nothing has been saved over it).
#include "documents/patch_input.h"
#include "documents/patch_sources.h"
#include "season_update.h"
#include "storage/packed_file.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

using namespace sbtest;

// Writes both data files packed, under the names the patch code is later asked for, and returns
// the folder's path. The folder lies inside `temp`, so `temp` must outlive each use of that path.
QString packedFolder(const TempFolder& temp, const QString& name, const Files& files)
{
    const QString path = temp.file(name);
    QDir().mkpath(path);
    writeFile(QDir(path).filePath("unnamed_25.bin"), *sb::pack(files.players));
    writeFile(QDir(path).filePath("unnamed_32.bin"), *sb::pack(files.teams));
    return path;
}

TEST(PatchSources, TwoFoldersGiveThePatchOfTheirFilesInTheFormAskedFor)
{
    const TempFolder temp;
    const Files base = demo();
    const QString from = packedFolder(temp, "base", base);
    const QString to = packedFolder(temp, "new", season(base));
    // Each form goes the whole way round: the patch is made, written to disk and read back in the
    // same form, so the 9 changes counted at making must also be the 9 found at reading, with none
    // refused.
    for (const auto form : {sb::sheet::SheetForm::Csv, sb::sheet::SheetForm::Workbook}) {
        const auto made = sb::patchBetweenFolders(from, to, "unnamed_32.bin", kPage, form);
        ASSERT_TRUE(made) << made.error().toStdString();
        EXPECT_EQ(made->changes, 9);
        const QString path = temp.write(form == sb::sheet::SheetForm::Csv ? "p.csv" : "p.xlsx", made->sheet);
        const auto read = sb::PatchInput::read(path, form);
        ASSERT_TRUE(read) << read.error().toStdString();
        EXPECT_EQ(read->changes().size(), 9);
        EXPECT_TRUE(read->refusals().isEmpty());
    }
    // A folder that was not created gives an error naming it, not an empty patch.
    const auto missing = sb::patchBetweenFolders(from, temp.file("nowhere"), "unnamed_32.bin", kPage,
                                                 sb::sheet::SheetForm::Csv);
    ASSERT_FALSE(missing);
    EXPECT_TRUE(missing.error().contains("nowhere")) << missing.error().toStdString();
}

TEST(PatchSources, TheOriginalIsTheBackupOnceOneIsKeptElseTheFileItself)
{
    const TempFolder temp;
    const Files base = demo();
    const Files now = season(base);
    const QString file = temp.write("unnamed_25.bin", *sb::pack(now.players));
    // With no .bak beside it, the file's own unpacked bytes are the original.
    EXPECT_EQ(*sb::originalOf(file, sb::FileKind::Player), now.players);
    temp.write("unnamed_25.bin.bak", *sb::pack(base.players));
    // The file has not been touched since the check above; the .bak alone turns the answer from
    // the season's players to the base ones.
    EXPECT_EQ(*sb::originalOf(file, sb::FileKind::Player), base.players);
    // A backup that cannot be unpacked is a failure. Falling back to the file would pass off
    // already changed bytes as the original.
    temp.write("unnamed_25.bin.bak", "not packed");
    EXPECT_FALSE(sb::originalOf(file, sb::FileKind::Player));
}

} // namespace

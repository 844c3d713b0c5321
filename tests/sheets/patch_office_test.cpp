// A patch workbook opened and saved again by LibreOffice, as a modder checks his update in a
// spreadsheet before he shares it, applies as it did before.
#include "office_programs.h"
#include "season_update.h"
#include "sheets/csv_table.h"
#include "sheets/sheet_form.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace {

using namespace sbtest;

TEST(PatchOffice, AWorkbookSavedAgainByLibreOfficeAppliesTheSame)
{
    SB_NEEDS_PROGRAM(soffice, "soffice");
    const Files base = demo();
    Files now = season(base);
    // Texts a spreadsheet would take for a number or a formula unless its cells say text.
    editPlayers(now, "Index,Player ID,Name on shirt,Player Name\n2,1002,007,'=Kos\n");
    const auto made = sb::patch::makePatch(base.folder(), now.folder());
    ASSERT_TRUE(made);
    const auto book =
        sb::sheet::sheetInForm(sb::patch::writePatch(made->changes), sb::sheet::SheetKind::Patch,
                               {sb::sheet::SheetForm::Workbook}, QDateTime::currentDateTimeUtc());
    ASSERT_TRUE(book) << book.error().toStdString();

    const TempFolder folder;
    const auto saved = throughLibreOffice(soffice, {{QStringLiteral("season-2027.xlsx"), *book}},
                                          QStringLiteral("xlsx"), folder.path());
    ASSERT_TRUE(saved) << saved.error().toStdString();
    const auto input = sb::sheet::SheetInput::read(saved->front().second, sb::sheet::SheetForm::Workbook,
                                                   sb::sheet::SheetKind::Patch);
    ASSERT_TRUE(input) << input.error().toStdString();
    const auto read = sb::patch::readPatch(input->rows());
    ASSERT_TRUE(read) << read.error().toStdString();
    ASSERT_TRUE(read->checked.ok()) << sb::sheet::refusalLine(read->checked.refusals.front()).toStdString();
    ASSERT_EQ(read->changes.size(), made->changes.size());
    for (qsizetype i = 0; i < made->changes.size(); ++i) {
        // A workbook's text cell needs no guard against formulas, which CSV's carries.
        EXPECT_EQ(sb::csv::readText(read->changes[i].old).toStdString(),
                  sb::csv::readText(made->changes[i].old).toStdString())
            << i;
        EXPECT_EQ(sb::csv::readText(read->changes[i].now).toStdString(),
                  sb::csv::readText(made->changes[i].now).toStdString())
            << i;
    }
    const Files result = applied(base, planOf(read->changes, base));
    EXPECT_TRUE(result.players == now.players);
    EXPECT_TRUE(result.teams == now.teams);
}

} // namespace

// The sheet dialogs as a user meets them: the forms on offer, in order, and the file and form that
// the chosen filter and the typed name give.
#include "sheets/workbook_writer.h"
#include "temp_folder.h"
#include "windows/sheet_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// These strings are compared whole with the dialog's filter list and are also passed to
// selectNameFilter, so their wording must match the dialog's character for character.
const QString kWorkbook = QStringLiteral("Excel workbook (*.xlsx)");
const QString kCsv = QStringLiteral("CSV (*.csv)");
const QString kSemicolons = QStringLiteral("CSV, cells separated by semicolons (*.csv)");

// Holds copies, so the test can still check them after the dialog has closed and is gone.
struct Shown
{
    QStringList filters;
    QString selectedFilter;
    QString folder;
    QStringList selectedFiles;
};

// Answers the next file dialog with `answer` once it shows, keeping what it showed first.
void whenShown(Shown& shown, const std::function<void(QFileDialog&)>& answer)
{
    // Must be queued before the dialog is opened: the call that opens it blocks in its own modal
    // event loop, and a timer of zero fires only once that loop runs. `shown` is held by reference
    // and must outlive the call; `answer` is copied, since the caller's temporary is gone by then.
    QTimer::singleShot(0, [&shown, answer] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Taken before `answer` runs, because choosing a filter or a file changes the same
        // properties.
        shown = {dialog->nameFilters(), dialog->selectedNameFilter(), dialog->directory().absolutePath(),
                 dialog->selectedFiles()};
        answer(*dialog);
    });
}

TEST(SheetDialogs, TheExportDialogOffersTheWorkbookFirstAndGivesTheFormChosen)
{
    if (!sb::sheet::workbooksAvailable())
        GTEST_SKIP() << "this build has no workbooks";
    sbtest::TempFolder folder;
    const QString suggested = folder.file(QStringLiteral("players"));
    const struct
    {
        // A reference is enough here, since each filter named in the table is a constant of this
        // file and outlives the loop.
        const QString& filter;
        const char* typed; // none: cancel
        const char* path;
        bool semicolons;
    } cases[] = {
        {kWorkbook, "season", "season.xlsx", false},
        {kCsv, "season", "season.csv", false},
        {kSemicolons, "season", "season.csv", true},
        {kWorkbook, "season.csv", "season.csv", false}, // a typed extension stays
        {kSemicolons, "season.txt", "season.txt", true},
        {kWorkbook, nullptr, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter.toStdString() + " " + (c.typed ? c.typed : "cancel"));
        Shown shown;
        whenShown(shown, [&c](QFileDialog& dialog) {
            dialog.selectNameFilter(c.filter);
            if (!c.typed)
                return dialog.reject();
            dialog.selectFile(QString::fromUtf8(c.typed));
            // QFileDialog makes accept() protected while QDialog has it public; the call is
            // virtual, so the cast still runs the file dialog's own accept().
            static_cast<QDialog&>(dialog).accept(); // as the dialog's own button does
        });
        const sb::SheetChoice choice = sb::chooseSheetToWrite(nullptr, QStringLiteral("Export"), suggested);
        EXPECT_EQ(shown.filters, (QStringList{kWorkbook, kCsv, kSemicolons}));
        EXPECT_EQ(shown.selectedFilter, kWorkbook);
        // The suggestion "players" carries no extension, so the ".xlsx" shown here comes from the
        // filter selected at the start.
        EXPECT_EQ(shown.selectedFiles, QStringList{suggested + QStringLiteral(".xlsx")});
        // For "season" under the semicolon filter this expects season.csv in the temporary folder.
        // A cancelled dialog must give an empty path.
        EXPECT_EQ(choice.path, *c.path ? folder.file(QString::fromUtf8(c.path)) : QString());
        EXPECT_EQ(choice.semicolons, c.semicolons);
    }
}

TEST(SheetDialogs, TheImportDialogOffersEveryFormItReadsInTheSuggestedFolder)
{
    if (!sb::sheet::workbooksAvailable())
        GTEST_SKIP() << "this build has no workbooks";
    sbtest::TempFolder folder;
    const QString sheet = folder.write(QStringLiteral("season.csv"), "Index,Player ID\r\n");
    Shown shown;
    whenShown(shown, [&](QFileDialog& dialog) {
        dialog.selectFile(sheet);
        static_cast<QDialog&>(dialog).accept();
    });
    const sb::SheetChoice choice =
        sb::chooseSheetToRead(nullptr, QStringLiteral("Import"), folder.file(QStringLiteral("players")));
    EXPECT_EQ(shown.filters, (QStringList{kWorkbook, kCsv, QStringLiteral("All files (*)")}));
    // Compared as QDir and not as text, so two spellings of the same folder still count as equal.
    EXPECT_EQ(QDir(shown.folder), QDir(folder.path()));
    EXPECT_EQ(choice.path, sheet);
    EXPECT_FALSE(choice.semicolons);
}

} // namespace

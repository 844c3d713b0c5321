// The team file's code page switched with a rename typed and not applied: Apply writes it in the
// new page, or says that the page stays; the names that read differently after a switch are
// counted; a letter the page lacks names the page that has it.
#include "documents/team_document.h"
#include "format/code_page.h"
#include "team_window_fixture.h"

#include <QAction>

using namespace sbtest;

namespace {

const QString kLodz = QStringLiteral("\u0141KS \u0141\u00f3d\u017a"); // ŁKS Łódź

class CodePageSwitch : public TeamWindowTest
{
protected:
    void SetUp() override
    {
        TeamFile file;
        file.names[3] = "Olympique \xc5rhus"; // Å in Windows-1252, Ĺ in Windows-1250
        openLoaded(file.bytes());
    }
    void choosePage(const char* key)
    {
        QAction* page = window->findChild<QAction*>(QStringLiteral("mnuCodePage_%1").arg(QLatin1String(key)));
        ASSERT_NE(page, nullptr) << key;
        page->trigger();
    }
    void type(int row, const QString& name)
    {
        list()->setCurrentRow(row);
        get<QLineEdit>("nazivigraca")->setText(name);
    }
    QByteArray slotZero(int record) { return readFile(workingCopy()).mid(nameOffset(record), 70); }
};

TEST_F(CodePageSwitch, ApplyWritesTheTypedNameInTheNewPage)
{
    type(0, kLodz);
    recorder.log->replies = {QMessageBox::Apply};
    choosePage("central-european");
    EXPECT_EQ(window->document().codePage(), sb::CodePage::CentralEuropean);
    EXPECT_TRUE(recorder.log->warned.isEmpty()) << recorder.log->warned.join(u'\n').toStdString();
    EXPECT_EQ(slotZero(0), field(sb::encodeText(kLodz, sb::CodePage::CentralEuropean).value(), 70));
    EXPECT_EQ(window->document().teamName(0), kLodz);
    // The switch's effect on the names already there, the rename aside: one line.
    ASSERT_EQ(recorder.log->informed.size(), 1);
    EXPECT_EQ(recorder.log->informed.first(),
              QStringLiteral("1 name of the team file reads differently in the Central European code page "
                             "(Windows-1250): \"Olympique \u00c5rhus\" \u2192 \"Olympique \u0139rhus\"."));
}

TEST_F(CodePageSwitch, ARenameTheNewPageRefusesKeepsThePageAndTheTyping)
{
    choosePage("central-european");
    recorder.log->informed.clear();
    const QByteArray before = readFile(workingCopy());
    type(0, kLodz);
    recorder.log->replies = {QMessageBox::Apply};
    choosePage("western");
    EXPECT_EQ(window->document().codePage(), sb::CodePage::CentralEuropean);
    ASSERT_EQ(recorder.log->warned.size(), 1);
    EXPECT_TRUE(recorder.log->warned.first().endsWith(QStringLiteral(
        "Nothing was written. The team file code page stays Central European (Windows-1250).")))
        << recorder.log->warned.first().toStdString();
    EXPECT_TRUE(recorder.log->informed.isEmpty());
    EXPECT_EQ(readFile(workingCopy()), before);
    EXPECT_EQ(get<QLineEdit>("nazivigraca")->text(), kLodz);
    EXPECT_TRUE(window->findChild<QAction*>(QStringLiteral("mnuCodePage_central-european"))->isChecked());
}

TEST_F(CodePageSwitch, ALetterThePageLacksNamesThePageThatHoldsIt)
{
    struct Case
    {
        const char* name;
        QString typed;
        QString told; // empty: no page has it
    };
    const Case cases[] = {
        {"Polish letters", kLodz,
         QStringLiteral("the Central European code page (Windows-1250) has it: choose that page")},
        {"a letter of neither page", QStringLiteral("\u0416ilina"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.log->warned.clear();
        type(1, c.typed);
        get<QPushButton>("promjena_imena")->click();
        ASSERT_EQ(recorder.log->warned.size(), 1);
        const QString& warning = recorder.log->warned.first();
        EXPECT_EQ(warning.contains(QStringLiteral(" has it: choose that page")), !c.told.isEmpty())
            << warning.toStdString();
        if (!c.told.isEmpty()) {
            EXPECT_TRUE(warning.contains(c.told)) << warning.toStdString();
        }
    }
}

} // namespace

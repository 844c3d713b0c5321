/*
 * Pins the sentences that tell a user how an action ended: refused, failed, without effect, or
 * stopped among several saves. Each test hands a helper an action, a reason or a file and compares
 * the whole returned string, so capitals, full stops and closing words are checked together. The
 * closing words come from the helpers, and the inputs carry only the bare action and reason.
 */
#include "wording/message_text.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// One full stop between the parts and at the end, whatever full stop the reason brought.
TEST(MessageText, WordsTheActionAndTheReasonOnce)
{
    struct Case
    {
        // With an empty action the reason opens the sentence and its first letter is raised: "the
        // roster" becomes "The roster". After an action the reason keeps its small letter.
        const char* action;
        // A full stop and line end at the close of the reason are dropped before the ending is
        // added, so "denied.\r\n" gives "denied. Nothing was written." Full stops inside, as in
        // "No. 2", stay.
        const char* reason;
        const char* notWritten;
        const char* failed;
    };
    const Case cases[] = {
        {"Import players", "the file is empty; it needs a header row",
         "Import players: the file is empty; it needs a header row. Nothing was written.",
         "Import players: the file is empty; it needs a header row."},
        {"Export teams", "C:\\t.csv: cannot be opened: Access is denied.\r\n",
         "Export teams: C:\\t.csv: cannot be opened: Access is denied. Nothing was written.",
         "Export teams: C:\\t.csv: cannot be opened: Access is denied."},
        {"", "the roster of Ajax has no unused place left",
         "The roster of Ajax has no unused place left. Nothing was written.",
         "The roster of Ajax has no unused place left."},
        {"", "No. 2 is already worn by P in the roster of T",
         "No. 2 is already worn by P in the roster of T. Nothing was written.",
         "No. 2 is already worn by P in the roster of T."},
        // A file's name or a relative path at the start keeps its case.
        {"", "unnamed_25.bin is still being unpacked",
         "unnamed_25.bin is still being unpacked. Nothing was written.",
         "unnamed_25.bin is still being unpacked."},
        {"", "game/unnamed_25.bin is read-only", "game/unnamed_25.bin is read-only. Nothing was written.",
         "game/unnamed_25.bin is read-only."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sb::notWrittenText(QString::fromUtf8(c.action), QString::fromUtf8(c.reason)),
                  QString::fromUtf8(c.notWritten));
        // The same inputs without the closing "Nothing was written.": failedText makes no claim
        // about what reached the disk.
        EXPECT_EQ(sb::failedText(QString::fromUtf8(c.action), QString::fromUtf8(c.reason)),
                  QString::fromUtf8(c.failed));
    }
}

TEST(MessageText, SaysWhenAnActionChangedNothing)
{
    EXPECT_EQ(sb::nothingChangedText(QStringLiteral("Paste 4 cells"),
                                     QStringLiteral("the cells hold these values already.")),
              QStringLiteral("Nothing changed: Paste 4 cells: the cells hold these values already."));
}

// A save that stopped says that the data file is as it was, after the reason, once.
TEST(MessageText, AFailedSaveNamesTheDataFileItLeftAsItWas)
{
    const QString file = QStringLiteral("/g/unnamed_25.bin");
    // The helper shows the path with the platform's separators, so the expected text converts it
    // too; a plain "/g/unnamed_25.bin" would not match on Windows.
    EXPECT_EQ(
        sb::notReplacedText(QStringLiteral("the compressor tool cannot pack it: No space left on device."),
                            file),
        QStringLiteral("The compressor tool cannot pack it: No space left on device. %1 was left as it was.")
            .arg(QDir::toNativeSeparators(file)));
}

// Each ending once, after a reason whatever full stop it brought.
TEST(MessageText, EachEndingComesOnceFromTheHelper)
{
    const QString file = QDir::toNativeSeparators(QStringLiteral("/g/unnamed_25.bin"));
    // Each pair is a helper's result and the text expected of it. severalSavesText picks its
    // ending by the list: an empty one gives "Nothing was saved.", two names give "Saved before
    // it: a.bin, b.bin." The optional second argument of briefNotWrittenText goes between the
    // semicolon and "nothing written", followed by a comma.
    const std::pair<QString, QString> cases[] = {
        {sb::notOpenedText(QStringLiteral("Take the lock over"),
                           QStringLiteral("the lock file x cannot be read.")),
         QStringLiteral("Take the lock over: the lock file x cannot be read. Nothing was opened.")},
        {sb::refusedLinesText(QStringLiteral("Paste 2 cells"), {QStringLiteral("a"), QStringLiteral("b")}),
         QStringLiteral("Paste 2 cells was refused:\na\nb\nNothing was written.")},
        {sb::notOverwrittenText(QStringLiteral("/g/unnamed_25.bin")),
         QStringLiteral("%1 was not overwritten; it was left as it was.").arg(file)},
        {sb::severalSavesText(QStringLiteral("It failed."), {}),
         QStringLiteral("It failed. Nothing was saved.")},
        {sb::severalSavesText(QStringLiteral("It failed."),
                              {QStringLiteral("a.bin"), QStringLiteral("b.bin")}),
         QStringLiteral("It failed. Saved before it: a.bin, b.bin.")},
        {sb::briefNotWrittenText(QStringLiteral("3 cells refused")),
         QStringLiteral("3 cells refused; nothing written.")},
        {sb::briefNotWrittenText(QStringLiteral("1 player would change"), QStringLiteral("dry run")),
         QStringLiteral("1 player would change; dry run, nothing written.")},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

} // namespace

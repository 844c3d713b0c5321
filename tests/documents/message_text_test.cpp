/*
 * Checks the sentences built from an action and a reason, comparing whole strings, so a change in
 * punctuation or capitals fails here. A table of cases drives the two refusal texts with the same
 * inputs, and a separate test covers the text for an action that changed nothing.
 */
#include "documents/message_text.h"

#include <gtest/gtest.h>

namespace {

// One full stop between the parts and at the end, whatever full stop the reason brought.
TEST(MessageText, WordsTheActionAndTheReasonOnce)
{
    struct Case
    {
        const char* action;
        const char* reason;
        // The two expected texts differ only in the closing "Nothing was written.", which
        // failedText leaves out.
        const char* notWritten;
        const char* failed;
    };
    // The second reason brings its own full stop and a CRLF, and both must collapse into one full
    // stop. With an empty action there is no colon and the reason's first letter is raised, "the
    // roster" becoming "The roster"; the stop inside "No. 2" stays.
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
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sb::notWrittenText(QString::fromUtf8(c.action), QString::fromUtf8(c.reason)),
                  QString::fromUtf8(c.notWritten));
        EXPECT_EQ(sb::failedText(QString::fromUtf8(c.action), QString::fromUtf8(c.reason)),
                  QString::fromUtf8(c.failed));
    }
}

TEST(MessageText, SaysWhenAnActionChangedNothing)
{
    // The reason already ends in a full stop, which must not be doubled.
    EXPECT_EQ(sb::nothingChangedText(QStringLiteral("Paste 4 cells"),
                                     QStringLiteral("the cells hold these values already.")),
              QStringLiteral("Nothing changed: Paste 4 cells: the cells hold these values already."));
}

} // namespace

// The one line a code page switch says of the names already in the team file.
#include "documents/code_page_switch_note.h"

#include <gtest/gtest.h>

namespace {

// Builds the lists from texts alone. The numbers beside them are 0 in every list, so two lists
// differ only in their names.
sb::team::TeamLists lists(const QStringList& names, const QStringList& shortNames)
{
    sb::team::TeamLists out;
    for (const QString& name : names)
        out.teams.append({name, 0});
    for (const QString& shortName : shortNames)
        out.shortNames.append({shortName, 0, 0});
    return out;
}

TEST(CodePageSwitchNote, CountsTheNamesThatReadDifferently)
{
    // The byte C5 is Å in Windows-1252 and Ĺ in Windows-1250, which is the change the cases below
    // imitate. "Wisła" stays the same throughout, so a letter outside ASCII does not count by
    // itself.
    const sb::team::TeamLists before = lists(
        {QStringLiteral("Olympique \u00c5rhus"), QStringLiteral("Wis\u0142a"), QStringLiteral("Aston Villa")},
        {QStringLiteral("\u00c5RH"), QStringLiteral("AVL")});
    struct Case
    {
        const char* name;
        sb::team::TeamLists after;
        // The whole note, compared exactly; empty when no name differs, so that a switch without
        // effect says nothing.
        QString note;
    };
    // The wording depends on the count: one difference is quoted in full after a colon, while two
    // take the plural and "such as" with a single example. In the case "one" the short name ÅRH is
    // left unchanged to keep the count at 1.
    const Case cases[] = {
        {"none", before, QString()},
        {"one",
         lists({QStringLiteral("Olympique \u0139rhus"), QStringLiteral("Wis\u0142a"),
                QStringLiteral("Aston Villa")},
               {QStringLiteral("\u00c5RH"), QStringLiteral("AVL")}),
         QStringLiteral(
             "1 name of the team file reads differently in the Central European code page (Windows-1250): "
             "\"Olympique \u00c5rhus\" \u2192 \"Olympique \u0139rhus\".")},
        // Short names count too; the first that differs is the example.
        {"a name and a short name",
         lists({QStringLiteral("Olympique \u0139rhus"), QStringLiteral("Wis\u0142a"),
                QStringLiteral("Aston Villa")},
               {QStringLiteral("\u0139RH"), QStringLiteral("AVL")}),
         QStringLiteral("2 names of the team file read differently in the Central European code page "
                        "(Windows-1250), such as \"Olympique \u00c5rhus\" \u2192 \"Olympique \u0139rhus\".")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sb::namesReadDifferentlyNote(before, c.after, sb::CodePage::CentralEuropean), c.note);
    }
}

} // namespace

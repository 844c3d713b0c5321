#pragma once

#include "format/code_page.h"
#include "format/field_change.h"
#include "format/field_error.h"
#include "format/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace sb::team {

// A listed team record: its name (slot 0) and its name offset N.
struct TeamEntry
{
    QString name;
    qint64 nameOffset = 0;

    friend bool operator==(const TeamEntry&, const TeamEntry&) = default;
};

// A listed short-name entry: the short name, its team identifier, and where the entry begins (S).
struct ShortNameEntry
{
    QString shortName;
    qint16 teamId = 0;
    qint64 entryOffset = 0;

    friend bool operator==(const ShortNameEntry&, const ShortNameEntry&) = default;
};

// The two groups of lists, dummies left out. Entry k of one group belongs to entry k of the other
// by position only; their lengths may differ.
struct TeamLists
{
    QList<TeamEntry> teams;
    QList<ShortNameEntry> shortNames;
};

// Reads both tables from the whole team working copy, its texts in `page`. A copy too short to
// hold them is an error and gives no lists at all.
Result<TeamLists> loadTeamLists(QByteArrayView teamFile, CodePage page = CodePage::Ansi);

// Each team identifier of the short-name table with the name listed at its place, the first place
// where an identifier stands more than once.
QHash<qint32, QString> teamNamesById(const TeamLists& lists);

// Writes the name into the name slots Change name owns and the short name into the short-name
// field of the record whose name offset is nameOffset. Everything is checked before the first
// byte changes: on a refusal (the first, when there are several) the bytes are as they were.
// `bytesAt` is the file offset of bytes[0]: it works on the whole file (bytesAt 0) or on a span
// of it that holds the record; an entry whose short name lies before the span counts as no dummy.
// The short-name table's entries that lie in the slots keep their bytes (short name, gap and
// identifier), and a name that would run into one in slot 0 is refused (see nameRoom()).
// A refusal names the field (kTeamNameField, kShortNameField; none for a record outside the bytes).
inline constexpr std::string_view kTeamNameField = "team_name";
inline constexpr std::string_view kShortNameField = "short_name";
Result<void, FieldError> changeName(QByteArray& bytes, qint64 nameOffset, QStringView name,
                                    QStringView shortName, qint64 bytesAt = 0,
                                    CodePage page = CodePage::Ansi);

// What a rename changes: the team name, then the short name, each when it differs.
FieldChanges renameChanges(const QString& oldName, const QString& oldShortName, const QString& name,
                           const QString& shortName);

// Every refusal of Change name for team `row` of `lists` on the whole team file, in one pass: at
// most one for each field, in the order the checks run; none when renameTeam() would write. A
// name or short name that would make the record or the entry a dummy is refused (it would leave
// the list, and every later team would pair with another's entry), and so is a short name with
// which the lists would read back otherwise than with this team's name and short name (its
// entry lies in another team's name). A refusal with no field is a team outside the list.
FieldErrors checkRename(QByteArrayView teamFile, const TeamLists& lists, qsizetype row, const QString& name,
                        const QString& shortName, CodePage page = CodePage::Ansi);

// Change name for team `row` of `lists` on the whole team file: changeName() on its record, and
// the short name into the short-name entry paired with it as well, whose text the lists show.
// When checkRename() finds a refusal, the first is given and the bytes are as they were; on
// success `lists` holds the new name and short name.
Result<void, FieldError> renameTeam(QByteArray& teamFile, TeamLists& lists, qsizetype row,
                                    const QString& name, const QString& shortName,
                                    CodePage page = CodePage::Ansi);

// Where the first bytes of a short-name entry that the loader reads lie in the slot 0 of the
// record at recordNameOffset, counted from the record's name offset; none when its slot 0 holds
// none. A name must end before them. (Of a dummy entry only its short name is read.)
std::optional<qint64> nameRoom(QByteArrayView teamFile, qint64 recordNameOffset);

} // namespace sb::team

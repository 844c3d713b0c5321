#pragma once

#include "format/ability_block.h"
#include "format/player_record.h"
#include "format/result.h"
#include "sheets/player_sheet.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The player sheet's columns, shared by its export and its import: the names, the lists of flags
// by their words, and a record's cells.
namespace sb::player::columns {

extern const QString kNameColumn;
extern const QString kShirtNameColumn;
extern const QString kAgeColumn;
extern const QString kHeightColumn;
extern const QString kWeightColumn;
extern const QString kPositionColumn;
extern const QString kFootColumn;
extern const QString kSpacingColumn;
extern const QString kRegisteredColumn;
extern const QString kSpecialColumn;
extern const QString kFaceColumn;
extern const QString kHairColumn;
extern const QString kRight;
extern const QString kLeft;
// An empty list is written as this word, since an empty cell leaves the field as it is.
extern const QString kNone;

// A column holding a list of flags by their words: the registered positions, the special
// abilities. The words are made QString once, as reading a sheet compares them in every row.
struct BoxList
{
    std::vector<Flag> flags;
    QStringList words;
    QString accepted; // what the column accepts, for a refusal

    std::optional<qsizetype> find(QStringView word) const
    {
        for (qsizetype i = 0; i < words.size(); ++i)
            if (word.compare(words[i], Qt::CaseInsensitive) == 0)
                return i;
        return std::nullopt;
    }
    QString text(const CheckStates& checks, QChar separator) const
    {
        QStringList names;
        for (std::size_t i = 0; i < flags.size(); ++i)
            if (checks.isChecked(flags[i]))
                names.append(words[qsizetype(i)]);
        return names.isEmpty() ? kNone : names.join(separator);
    }
};

// The registered positions in the order of the position combo, whose words they share.
const BoxList& registeredList();
// Every special ability that has a place in the record, in the order of the flags.
const BoxList& specialList();
// The words for the position combo's entries, by entry.
const QStringList& positionWords();
// What the Position and Foot columns accept, as a refusal of theirs says it.
QString positionAccepted();
QString footAccepted();

// A record as the sheet shows it.
struct Record
{
    PlayerFields fields;
    AbilityValues abilities;
};

// The span of a record of a whole player file; fails when the file is too short or there is no
// such record.
Result<QByteArrayView> recordSpan(QByteArrayView file, qint64 record);
// The span has a whole record's length.
Record decodeRecord(QByteArrayView span);

// The sheet's columns in order: Index and Player ID, the details, the ratings, the two lists,
// face and hair (the roster columns come from elsewhere).
enum Column : qsizetype
{
    IndexCell,
    IdCell,
    NameCell,
    ShirtNameCell,
    AgeCell,
    HeightCell,
    WeightCell,
    PositionCell,
    FootCell,
    SpacingCell,
    FirstRatingCell,
    RegisteredCell = FirstRatingCell + layout::kAbilityCount,
    SpecialCell,
    FaceCell,
    HairCell,
    RecordCellCount
};

// The column whose cell a field takes its value from: each detail, face, hair and rating its own,
// a flag its list's, the special-ability sum the special abilities'; Index for none (the record as
// a whole).
Column columnOf(std::string_view field);

// The field whose value a column holds, the other way round (the special abilities give their
// sum's); none for Index, Player ID and the registered positions.
std::optional<std::string_view> fieldOf(qsizetype column);

// The number a column of numbers holds for record `record`; none for a column of words.
std::optional<qint64> numberOf(const Record& r, qint64 record, qsizetype column);
// One cell of a record (Index to Hair), as export writes it.
QString cellOf(const Record& r, qint64 record, qsizetype column);
// The cells of a record, Index to Hair.
QStringList cellsOf(const Record& r, qint64 record);
QList<CellChange> cellChanges(const Record& before, const Record& after);

} // namespace sb::player::columns

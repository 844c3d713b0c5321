/*
 * Maps a player record to the columns of the player sheet and back to the names of its fields. The
 * Column values serve as positions in the header, so header, cell texts and comparisons must keep
 * one order. numberOf and cellOf make a cell from a decoded record, and cellChanges compares two
 * records column by column through them. The word lists are built at first use and then shared.
 */
#include "sheets/player_columns.h"

#include "format/position_codes.h"
#include "sheets/csv_table.h"
#include "sheets/row_reader.h"
#include "sheets/sheet_words.h"

namespace sb::player {

using namespace layout;

const QString kIndexColumn = QStringLiteral("Index");
// A reference to the shared name, not a copy, so it does not matter which file's globals are set
// up first.
const QString& kIdColumn = sheet::kPlayerIdColumn;
const QString kTeamsColumn = QStringLiteral("Teams");
const QString kNumbersColumn = QStringLiteral("Shirt numbers");

namespace columns {

const QString kNameColumn = QStringLiteral("Player Name");
const QString kShirtNameColumn = QStringLiteral("Name on shirt");
const QString kAgeColumn = QStringLiteral("Age");
const QString kHeightColumn = QStringLiteral("Height");
const QString kWeightColumn = QStringLiteral("Weight");
const QString kPositionColumn = QStringLiteral("Position");
const QString kFootColumn = QStringLiteral("Foot");
const QString kSpacingColumn = QStringLiteral("Spacing");
const QString kRegisteredColumn = QStringLiteral("Registered positions");
const QString kSpecialColumn = QStringLiteral("Special abilities");
const QString kFaceColumn = QStringLiteral("Face");
const QString kHairColumn = QStringLiteral("Hair");
const QString kRight = QStringLiteral("Right");
const QString kLeft = QStringLiteral("Left");
const QString kNone = QStringLiteral("none");

namespace {

// The words are made from the flags in the same order, so a place in one list is the same place in
// the other.
BoxList boxList(std::vector<Flag> flags)
{
    BoxList list{std::move(flags), {}, {}};
    for (const Flag flag : list.flags)
        list.words.append(flagWord(flag));
    return list;
}

} // namespace

const BoxList& registeredList()
{
    static const BoxList list = [] {
        std::vector<Flag> flags;
        for (const PositionCode& position : kPositionCodes)
            flags.push_back(position.registered);
        BoxList l = boxList(std::move(flags));
        // Set after boxList has run, since the text lists the words.
        l.accepted = QStringLiteral("accepts positions separated by blanks (%1), or %2")
                         .arg(l.words.join(u' '), kNone);
        return l;
    }();
    return list;
}

const BoxList& specialList()
{
    static const BoxList list = [] {
        std::vector<Flag> flags;
        // Flags below kRegisteredPositionCount are the registered positions, which have their own
        // list. Penalties is left out because the player file has no place for it, as the accepted
        // text tells the user.
        for (std::size_t i = kRegisteredPositionCount; i < kFlagCount; ++i)
            if (Flag(i) != Flag::Penalties)
                flags.push_back(Flag(i));
        BoxList l = boxList(std::move(flags));
        l.accepted = QStringLiteral("accepts special abilities separated by \";\" (%1), or %2; \"%3\" has no "
                                    "place in the player file")
                         .arg(l.words.join(QStringLiteral("; ")), kNone, flagWord(Flag::Penalties));
        return l;
    }();
    return list;
}

// The words follow the order of kPositionCodes, which lets positionText index them with the entry
// that positionEntryFor finds.
const QStringList& positionWords()
{
    static const QStringList words = registeredList().words;
    return words;
}

QString positionAccepted()
{
    return QStringLiteral("accepts a position (%1) or a position code one of them shows (%2)")
        .arg(positionWords().join(u' '), shownCodesText());
}

QString footAccepted()
{
    return QStringLiteral("accepts %1 or %2").arg(kRight, kLeft);
}

// The size is checked against the end of the whole table, so once the record number is in range
// the slice cannot run past the file. The result is a view into `file` and must not outlive its
// bytes.
Result<QByteArrayView> recordSpan(QByteArrayView file, qint64 record)
{
    if (file.size() < kPlayerTableEnd)
        return fail(QStringLiteral("the player file holds %1 bytes; the player table needs %2")
                        .arg(file.size())
                        .arg(kPlayerTableEnd));
    if (record < 0 || record >= kPlayerCount)
        return fail(QStringLiteral("there is no player record %1").arg(record));
    return file.sliced(spanStart(nameOffset(record)), kSpanLength);
}

Record decodeRecord(QByteArrayView span)
{
    // The span has a whole record's length, so neither decoder can fail.
    return {decodePlayer(span).value(), decodeAbilities(span).value()};
}

namespace {

// A code without an entry is shown as its number, so an unusual value stays visible instead of
// turning into a blank.
QString positionText(int code)
{
    const auto entry = positionEntryFor(code);
    return entry ? positionWords()[*entry] : QString::number(code);
}

// A foot that was not decoded gives an empty cell, not one of the two words.
QString footText(const std::optional<Foot>& foot)
{
    if (!foot)
        return QString();
    return *foot == Foot::Left ? kLeft : kRight;
}

} // namespace

// Gives nothing for the columns that hold text. Position is one of these although it is stored as
// a code, so cellOf can show its word.
std::optional<qint64> numberOf(const Record& r, qint64 record, qsizetype column)
{
    const PlayerFields& f = r.fields;
    switch (column) {
    case IndexCell:
        // The record does not know its own place in the table, so the caller's number is given
        // back.
        return record;
    case IdCell:
        return f.id;
    case AgeCell:
        return f.age;
    case HeightCell:
        return f.height;
    case WeightCell:
        return f.weight;
    case SpacingCell:
        return f.spacing;
    case FaceCell:
        return faceNumber(f.faceIndex);
    case HairCell:
        return hairNumber(f.hairIndex);
    default:
        // The ratings are one unbroken run of columns before Registered positions: column
        // FirstRatingCell + 2 reads ratings[2].
        if (column >= FirstRatingCell && column < RegisteredCell)
            return r.abilities.ratings[std::size_t(column - FirstRatingCell)];
        return std::nullopt;
    }
}

QString cellOf(const Record& r, qint64 record, qsizetype column)
{
    // Numbers are tried first, so the switch below needs only the text columns. A column neither
    // knows gives an empty cell.
    if (const auto number = numberOf(r, record, column))
        return QString::number(*number);
    switch (column) {
    case NameCell:
        // Names are guarded for the sheet; cellChanges takes the guard off again with
        // csv::readText.
        return csv::guardText(r.fields.name);
    case ShirtNameCell:
        return csv::guardText(r.fields.shirtName);
    case PositionCell:
        return positionText(r.fields.positionCode);
    case FootCell:
        return footText(r.fields.foot);
    case RegisteredCell:
        return registeredList().text(r.abilities.checks, u' ');
    case SpecialCell:
        return specialList().text(r.abilities.checks, u';');
    default:
        return QString();
    }
}

// The fields whose values a column of their own holds.
constexpr std::pair<Column, std::string_view> kFieldColumns[] = {
    {NameCell, kNameField},          {ShirtNameCell, kShirtNameField}, {AgeCell, kAgeField},
    {HeightCell, kHeightField},      {WeightCell, kWeightField},       {PositionCell, kPositionCodeField},
    {SpacingCell, kSpacingField},    {FaceCell, kFaceField},           {HairCell, kHairField},
    {SpecialCell, kSpecialSumField},
};

// Tries the single fields, then the ratings, then the flags, many of which share one column. An
// unknown key gives IndexCell, which no field maps to and so can stand for no match.
Column columnOf(std::string_view field)
{
    for (const auto& [column, key] : kFieldColumns)
        if (key == field)
            return column;
    for (std::size_t i = 0; i < kAbilityBytes.size(); ++i)
        if (kAbilityBytes[i].key == field)
            return Column(FirstRatingCell + qsizetype(i));
    // Flags are numbered with the registered positions first, so this one comparison chooses
    // between the two columns.
    if (const auto flag = flagOfKey(field))
        return std::size_t(*flag) < kRegisteredPositionCount ? RegisteredCell : SpecialCell;
    return IndexCell;
}

// Not a full inverse of columnOf: the key of a special ability leads to SpecialCell, but that
// column leads back to kSpecialSumField. Index, ID, Foot and Registered positions give nothing.
std::optional<std::string_view> fieldOf(qsizetype column)
{
    for (const auto& [c, key] : kFieldColumns)
        if (c == column)
            return key;
    if (column >= FirstRatingCell && column < RegisteredCell)
        return kAbilityBytes[std::size_t(column - FirstRatingCell)].key;
    return std::nullopt;
}

QStringList cellsOf(const Record& r, qint64 record)
{
    QStringList cells;
    cells.reserve(playerSheetHeader().size());
    // Stops at RecordCellCount, so the Teams and Shirt numbers columns at the end of the header
    // are not filled; a record holds neither. The reserve above leaves room for them.
    for (qsizetype column = 0; column < RecordCellCount; ++column)
        cells.append(cellOf(r, record, column));
    return cells;
}

// Whether a column shows the same for both; the values are compared before any text is made.
namespace {

bool sameCell(const Record& a, const Record& b, qsizetype column)
{
    const PlayerFields& x = a.fields;
    const PlayerFields& y = b.fields;
    switch (column) {
    case IndexCell:
        // The record number is not part of what is compared.
        return true;
    case IdCell:
        return x.id == y.id;
    case NameCell:
        return x.name == y.name;
    case ShirtNameCell:
        return x.shirtName == y.shirtName;
    case AgeCell:
        return x.age == y.age;
    case HeightCell:
        return x.height == y.height;
    case WeightCell:
        return x.weight == y.weight;
    case FootCell:
        return x.foot == y.foot;
    case SpacingCell:
        return x.spacing == y.spacing;
    case FaceCell:
        return x.faceIndex == y.faceIndex;
    case HairCell:
        return x.hairIndex == y.hairIndex;
    case PositionCell:
        // Equal codes settle it, but different codes may still show the same word, so those go on
        // to the comparison of texts.
        if (x.positionCode == y.positionCode)
            return true;
        break;
    case RegisteredCell:
    case SpecialCell:
        // Both columns are drawn from the same checks. When these differ, only the texts tell
        // which of the two columns has changed.
        if (a.abilities.checks == b.abilities.checks)
            return true;
        break;
    default:
        // Takes whatever is left for a rating, so a new column that is not a rating needs its own
        // case above or the index runs out of the array.
        return a.abilities.ratings[std::size_t(column - FirstRatingCell)] ==
               b.abilities.ratings[std::size_t(column - FirstRatingCell)];
    }
    // Record number 0 does for both, as the Index column has returned already.
    return cellOf(a, 0, column) == cellOf(b, 0, column);
}

} // namespace

QList<CellChange> cellChanges(const Record& before, const Record& after)
{
    QList<CellChange> changes;
    // Starts after Index. Texts are made only for columns that differ, and are reported as a
    // reader sees them, without the sheet's guard.
    for (qsizetype column = IdCell; column < RecordCellCount; ++column)
        if (!sameCell(before, after, column))
            changes.append({playerSheetHeader()[column], csv::readText(cellOf(before, 0, column)),
                            csv::readText(cellOf(after, 0, column))});
    return changes;
}

} // namespace columns

using namespace columns;

const QStringList& playerSheetHeader()
{
    static const QStringList header = [] {
        QStringList names{kIndexColumn,  kIdColumn,     kNameColumn,     kShirtNameColumn, kAgeColumn,
                          kHeightColumn, kWeightColumn, kPositionColumn, kFootColumn,      kSpacingColumn};
        for (std::size_t i = 0; i < kAbilityBytes.size(); ++i)
            names.append(ratingColumnHeader(i));
        names << kRegisteredColumn << kSpecialColumn << kFaceColumn << kHairColumn;
        // Checked in debug builds, before Teams and Shirt numbers are added, because those two lie
        // beyond the cells a record fills.
        Q_ASSERT(names.size() == RecordCellCount);
        names << kTeamsColumn << kNumbersColumn;
        return names;
    }();
    return header;
}

QList<CellChange> cellChanges(QByteArrayView before, QByteArrayView after)
{
    // A span that fails the check gives an empty list, which a caller cannot tell from two equal
    // records. The check must come first because decodeRecord unwraps its results unchecked.
    if (!checkSpan(before) || !checkSpan(after))
        return {};
    return cellChanges(decodeRecord(before), decodeRecord(after));
}

} // namespace sb::player

/*
 * Turns the player table into a CSV sheet with one row per record, and an edited sheet back into a
 * list of byte changes. Export decodes each record's span, makes its cells in column order and
 * adds the teams and shirt numbers from a roster index. Import finds the record a row names,
 * starts from the values it holds, lays the filled cells over them and runs the encoders on a copy
 * of the span. A row with a refusal contributes no change, and the file's own bytes are never
 * written here. The header, the Column enumeration and the cell functions must keep the same
 * order.
 */
#include "format/player_sheet.h"

#include "format/ability_block.h"
#include "format/csv_table.h"
#include "format/numbers.h"
#include "format/player_record.h"
#include "format/position_codes.h"
#include "format/roster_table.h"
#include "format/table_text.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

namespace sb::player {

using namespace layout;

// The column names are also the keys by which import finds its cells, so a sheet written under an
// old name no longer matches after a renaming.
const QString kIndexColumn = QStringLiteral("Index");
const QString kIdColumn = QStringLiteral("Player ID");
// Teams and shirt numbers come from the roster table and are written by export; importPlayers()
// does not read them back.
const QString kTeamsColumn = QStringLiteral("Teams");
const QString kNumbersColumn = QStringLiteral("Shirt numbers");

namespace {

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
// Written in this form by footText() and compared without regard to case on import.
const QString kRight = QStringLiteral("Right");
const QString kLeft = QStringLiteral("Left");
// An empty list is written as this word, since an empty cell leaves the field as it is.
const QString kNone = QStringLiteral("none");

// A column holding a list of boxes by their captions: the registered positions, the special
// abilities. The captions are made QString once, as reading a sheet compares them in every row.
struct BoxList
{
    // Boxes, numbers and captions run in parallel: one index means the same box in all three.
    std::vector<CheckBoxInfo> boxes;
    std::vector<int> numbers; // each box's number, so that no name is parsed per row
    QStringList captions;
    QString accepted; // what the column accepts, for a refusal

    // The whole caption has to match apart from case, so the caller trims the text first. The
    // result indexes the parallel lists.
    std::optional<qsizetype> find(QStringView caption) const
    {
        for (qsizetype i = 0; i < captions.size(); ++i)
            if (caption.compare(captions[i], Qt::CaseInsensitive) == 0)
                return i;
        return std::nullopt;
    }
    // Names come out in the list's order, whatever order a sheet had them in, so equal checks give
    // equal text. The separator has to be the one readAbilities() splits this column by.
    QString text(const CheckStates& checks, QChar separator) const
    {
        QStringList names;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (checks.isChecked(numbers[i]))
                names.append(captions[qsizetype(i)]);
        return names.isEmpty() ? kNone : names.join(separator);
    }
};

// Leaves `accepted` empty, because the callers build that text from the finished captions.
BoxList boxList(std::vector<CheckBoxInfo> boxes)
{
    // The vector is moved in first, and the loop then reads list.boxes; the parameter no longer
    // holds the boxes.
    BoxList list{std::move(boxes), {}, {}, {}};
    for (const CheckBoxInfo& box : list.boxes) {
        list.numbers.push_back(checkNumber(box.name));
        list.captions.append(tableText(box.caption));
    }
    return list;
}

// The registered positions in the order of the position combo, whose captions they share.
const BoxList& registeredList()
{
    // Built once on first use. Walking kPositionCodes in order makes a place in this list also an
    // index into that table, which positionByCaption() and positionText() rely on.
    static const BoxList list = [] {
        std::vector<CheckBoxInfo> boxes;
        for (const PositionCode& position : kPositionCodes)
            boxes.push_back(position.registered);
        BoxList l = boxList(std::move(boxes));
        // Both arguments are replaced in one pass, so a percent sign in a caption is not taken for
        // a placeholder.
        l.accepted = QStringLiteral("accepts positions separated by blanks (%1), or %2")
                         .arg(l.captions.join(u' '), kNone);
        return l;
    }();
    return list;
}

// Every special-ability box that has a place in the record, in the options frame's order.
const BoxList& specialList()
{
    static const BoxList list = [] {
        std::vector<CheckBoxInfo> boxes(kSpecialLeftColumn.begin(), kSpecialLeftColumn.end());
        // The penalties box is skipped because the record cannot keep it; the refusal text below
        // tells the user so.
        for (const CheckBoxInfo& box : kSpecialRightColumn)
            if (box.name != kPenaltiesBox.name)
                boxes.push_back(box);
        BoxList l = boxList(std::move(boxes));
        l.accepted = QStringLiteral("accepts special abilities separated by \";\" (%1), or %2; \"%3\" has no "
                                    "place in the player file")
                         .arg(l.captions.join(QStringLiteral("; ")), kNone, tableText(kPenaltiesBox.caption));
        return l;
    }();
    return list;
}

// The position combo's captions, by entry.
const QStringList& positionCaptions()
{
    static const QStringList captions = registeredList().captions;
    return captions;
}

// One record fully decoded. Import keeps it unchanged beside the edits, as the measure of what was
// edited and the source for restoring refused fields.
struct Record
{
    PlayerFields fields;
    AbilityValues abilities;
};

// The view borrows the file's bytes and is valid as long as they are. Record 1 has its name at
// 310, so its span covers bytes 260 to 487.
Result<QByteArrayView> recordSpan(QByteArrayView file, qint64 record)
{
    // Asks for the whole table, not just this record: 32 + 228 * 6450 = 1470632 bytes. Once record
    // 0 has been accepted, any index within the table is too, and callers then dereference the
    // result unchecked.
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

// A code that no entry shows is written as its number, which readDetails() accepts, so such a code
// survives export and import.
QString positionText(int code)
{
    const auto entry = positionEntryFor(code);
    return entry ? positionCaptions()[*entry] : QString::number(code);
}

QString footText(const std::optional<Foot>& foot)
{
    // The empty cell makes import leave the foot byte as it is, so a byte the view does not decode
    // is kept.
    if (!foot)
        return QString();
    return *foot == Foot::Left ? kLeft : kRight;
}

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
    // The 26 rating columns have no names of their own. They take 10 to 35 and are handled by the
    // default branches of the switches below.
    FirstRatingCell,
    // 10 + 26 = 36; the lists, face and hair follow up to 39.
    RegisteredCell = FirstRatingCell + layout::kAbilityCount,
    SpecialCell,
    FaceCell,
    HairCell,
    // 40 columns come from the record itself; the header has two more for the rosters.
    RecordCellCount
};

// The column must be below RecordCellCount, as whatever has no case is taken for a rating. The
// record number matters for the index column alone.
QString cellText(const Record& r, qint64 record, qsizetype column)
{
    const PlayerFields& f = r.fields;
    switch (column) {
    case IndexCell:
        return QString::number(record);
    case IdCell:
        return QString::number(f.id);
    case NameCell:
        // Names are free text and are guarded for the sheet; readers take the guard off again with
        // csv::readText().
        return csv::guardText(f.name);
    case ShirtNameCell:
        return csv::guardText(f.shirtName);
    case AgeCell:
        return QString::number(f.age);
    case HeightCell:
        return QString::number(f.height);
    case WeightCell:
        return QString::number(f.weight);
    case PositionCell:
        return positionText(f.positionCode);
    case FootCell:
        return footText(f.foot);
    case SpacingCell:
        return QString::number(f.spacing);
    // The registered positions are split at blanks on import, the special abilities at semicolons.
    case RegisteredCell:
        return registeredList().text(r.abilities.checks, u' ');
    case SpecialCell:
        return specialList().text(r.abilities.checks, u';');
    case FaceCell:
        return QString::number(faceNumber(f.faceIndex));
    case HairCell:
        return QString::number(hairNumber(f.hairIndex));
    default:
        // Column 10 is rating 0 and column 35 is rating 25.
        return QString::number(r.abilities.ratings[std::size_t(column - FirstRatingCell)]);
    }
}

QStringList cellsOf(const Record& r, qint64 record)
{
    QStringList cells;
    // Reserves room for the two roster cells that exportPlayers() appends as well.
    cells.reserve(playerSheetHeader().size());
    for (qsizetype column = 0; column < RecordCellCount; ++column)
        cells.append(cellText(r, record, column));
    return cells;
}

// Whether a column shows the same for both; the values are compared before any text is made.
bool sameCell(const Record& a, const Record& b, qsizetype column)
{
    const PlayerFields& x = a.fields;
    const PlayerFields& y = b.fields;
    switch (column) {
    case IndexCell:
        // The two are states of one record, so its index cannot differ.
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
        // Different codes can show the same position, so unequal codes still go on to the
        // comparison of texts.
        if (x.positionCode == y.positionCode)
            return true;
        break;
    case RegisteredCell:
    case SpecialCell:
        // Unequal checks may differ just in the other list, in which case this column's text is
        // the same and no change is reported for it.
        if (a.abilities.checks == b.abilities.checks)
            return true;
        break;
    default:
        return a.abilities.ratings[std::size_t(column - FirstRatingCell)] ==
               b.abilities.ratings[std::size_t(column - FirstRatingCell)];
    }
    // The 0 stands in for the record number, which the columns that get this far do not show.
    return cellText(a, 0, column) == cellText(b, 0, column);
}

// Starts after the index column. The texts are unguarded, so a name is reported as the record
// holds it and not as the sheet spells it.
QList<FieldChange> fieldChanges(const Record& before, const Record& after)
{
    QList<FieldChange> changes;
    for (qsizetype column = IdCell; column < RecordCellCount; ++column)
        if (!sameCell(before, after, column))
            changes.append({playerSheetHeader()[column], csv::readText(cellText(before, 0, column)),
                            csv::readText(cellText(after, 0, column))});
    return changes;
}

// Gives text such as Age "25" -> "26". The three values are put in together, so a percent sign in
// a player's name does no harm to the rest.
QString changesText(const QList<FieldChange>& changes)
{
    QStringList parts;
    for (const FieldChange& change : changes)
        parts.append(QStringLiteral("%1 \"%2\" -> \"%3\"").arg(change.column, change.before, change.after));
    return parts.join(QStringLiteral(", "));
}

// The reader of one row: its non-empty cells, and the refusals of its cells.
class RowReader
{
public:
    // Keeps references to the columns, the row and the refusals, so the reader must not outlive
    // the call that handles the row.
    RowReader(const sheet::Columns& columns, const QStringList& row, int sheetRow, sheet::Refusals& refusals)
        : m_columns(columns), m_row(row), m_sheetRow(sheetRow), m_refusals(refusals)
    {
    }

    // A missing cell and an empty one both give none, and the caller then leaves the field as it
    // is.
    std::optional<QString> cell(const QString& column) const
    {
        auto text = m_columns.cell(m_row, column);
        if (!text || text->isEmpty())
            return std::nullopt;
        return text;
    }
    // For refusals and the index cell, where a missing cell may count as empty text.
    QString text(const QString& column) const { return m_columns.cell(m_row, column).value_or(QString()); }
    void refuse(const QString& column, const QString& accepted)
    {
        // Records the cell's text as it stands in the sheet, so the user can find it again.
        m_refusals.append({m_sheetRow, column, text(column), accepted});
    }
    // A number cell; the target keeps the shown value when the cell is empty or refused.
    template <class T> void number(const QString& column, T shown, double& target, bool& edited)
    {
        const auto text = cell(column);
        if (!text)
            return;
        // A cell that is no number is refused here; whether the field can take the number is left
        // to the encoder.
        const auto value = sheet::cellNumber(*text);
        if (!value) {
            refuse(column, value.error());
            return;
        }
        target = *value;
        // Once set, the flag stays set, as several cells share it. Retyping the shown number does
        // not set it, so a sheet exported and imported unchanged starts no encoder.
        edited = edited || *value != double(shown);
    }

private:
    const sheet::Columns& m_columns;
    const QStringList& m_row;
    int m_sheetRow;
    sheet::Refusals& m_refusals;
};

// The list is built from kPositionCodes in order, so the place found there picks the matching
// table entry.
std::optional<const PositionCode*> positionByCaption(QStringView text)
{
    const auto entry = registeredList().find(text);
    return entry ? std::optional(&kPositionCodes[std::size_t(*entry)]) : std::nullopt;
}

// What a row asks for, starting from what the record holds.
struct RowEdits
{
    PlayerEdits details;
    // The three flags choose which encoders run. A part without an edit is not encoded at all, and
    // its bytes stay untouched.
    bool detailsEdited = false;
    AbilityEdits abilities;
    bool abilitiesEdited = false;
    // File numbers as the user sees them, not the indexes the record stores.
    double face = 0;
    double hair = 0;
    // One flag for face and hair together, since encodeRelink() writes both along with the link
    // word.
    bool relinkEdited = false;
};

// The starting point of a row: cells left empty keep these values, and keepField() returns to them
// after a refusal.
RowEdits shownEdits(const Record& r)
{
    RowEdits e;
    const PlayerFields& f = r.fields;
    // Filled by position, so the order must be that of the members of PlayerEdits: position code,
    // spacing, age, foot, weight, height after the names. Two swapped numbers would compile.
    e.details = {f.name,        f.shirtName, double(f.positionCode), double(f.spacing),
                 double(f.age), f.foot,      double(f.weight),       double(f.height)};
    for (std::size_t i = 0; i < kAbilityBytes.size(); ++i)
        e.abilities.ratings[i] = r.abilities.ratings[i];
    e.abilities.checks = r.abilities.checks;
    // Derived from the checks, and so computed again in readAbilities() once the list cells have
    // changed them.
    e.abilities.specialSum = specialSum(r.abilities.checks);
    e.face = faceNumber(f.faceIndex);
    e.hair = hairNumber(f.hairIndex);
    return e;
}

// Lays the detail cells over the edits. A refused cell leaves its field at the shown value, and
// reading goes on so that one import reports as many refusals as it can.
void readDetails(RowReader& reader, const Record& r, RowEdits& e)
{
    const PlayerFields& f = r.fields;
    // Pairs each text column with its shown value and its target, so both names take the same
    // path.
    for (const auto& [column, shown, target] :
         {std::tuple{&kNameColumn, &f.name, &e.details.name},
          std::tuple{&kShirtNameColumn, &f.shirtName, &e.details.shirtName}})
        if (const auto text = reader.cell(*column)) {
            *target = csv::readText(*text);
            // Compared after the guard is off; otherwise a guarded but unchanged name would count
            // as an edit.
            e.detailsEdited = e.detailsEdited || *target != *shown;
        }
    reader.number(kAgeColumn, f.age, e.details.age, e.detailsEdited);
    reader.number(kHeightColumn, f.height, e.details.height, e.detailsEdited);
    reader.number(kWeightColumn, f.weight, e.details.weight, e.detailsEdited);
    reader.number(kSpacingColumn, f.spacing, e.details.spacing, e.detailsEdited);

    if (const auto text = reader.cell(kPositionColumn)) {
        // As in the position combo: an entry that already shows the stored code keeps that code.
        if (const auto position = positionByCaption(text->trimmed())) {
            if (!(*position)->shows(f.positionCode))
                e.details.positionCode = (*position)->storedCode;
        } else if (const auto code = sb::sheet::cellNumber(*text)) {
            // A number is taken here as a position code without a check of its value;
            // encodePlayer() decides whether the record accepts it.
            e.details.positionCode = *code;
        } else {
            reader.refuse(kPositionColumn, QStringLiteral("accepts a position (%1) or a position code from 0 "
                                                          "to 255")
                                               .arg(positionCaptions().join(u' ')));
        }
        // Comparing the codes covers each branch above: a refused cell, or an entry that already
        // shows the stored code, leaves both equal.
        e.detailsEdited = e.detailsEdited || e.details.positionCode != f.positionCode;
    }

    if (const auto text = reader.cell(kFootColumn)) {
        const QString foot = text->trimmed();
        if (foot.compare(kRight, Qt::CaseInsensitive) == 0)
            e.details.foot = Foot::Right;
        else if (foot.compare(kLeft, Qt::CaseInsensitive) == 0)
            e.details.foot = Foot::Left;
        else
            reader.refuse(kFootColumn, QStringLiteral("accepts %1 or %2").arg(kRight, kLeft));
        e.detailsEdited = e.detailsEdited || e.details.foot != f.foot;
    }
}

// A list cell: the boxes it names, all of them checked and the others cleared; "none" clears
// them all. An unknown name refuses the cell.
void readList(RowReader& reader, const QString& column, const QStringList& names, const BoxList& list,
              CheckStates& checks)
{
    // The names are gathered here first, so that an unknown one can refuse the cell before any
    // check has changed. A name given twice counts once.
    std::vector<bool> named(list.boxes.size(), false);
    // The word for an empty list counts only when it stands alone; next to other names it is
    // looked up as a caption.
    if (!(names.size() == 1 && names.front().compare(kNone, Qt::CaseInsensitive) == 0))
        for (const QString& name : names) {
            const auto at = list.find(name);
            if (!at) {
                reader.refuse(column, QStringLiteral("has \"%1\"; %2").arg(name, list.accepted));
                return;
            }
            named[std::size_t(*at)] = true;
        }
    // Touches the boxes of this list alone, so the two list columns do not disturb each other's
    // checks.
    for (std::size_t i = 0; i < list.boxes.size(); ++i)
        checks.setChecked(list.numbers[i], named[i]);
}

void readAbilities(RowReader& reader, const Record& r, RowEdits& e)
{
    // The same captions as in the header, made once; a rating cell is found by its caption.
    static const QStringList captions = [] {
        QStringList names;
        for (const AbilityByte& ability : kAbilityBytes)
            names.append(tableText(ability.caption));
        return names;
    }();
    for (std::size_t i = 0; i < kAbilityBytes.size(); ++i)
        reader.number(captions[qsizetype(i)], r.abilities.ratings[i], e.abilities.ratings[i],
                      e.abilitiesEdited);

    // simplified() trims the cell and turns runs of blanks into single ones, so extra blanks
    // between positions give no empty names.
    if (const auto text = reader.cell(kRegisteredColumn))
        readList(reader, kRegisteredColumn, text->simplified().split(u' '), registeredList(),
                 e.abilities.checks);
    if (const auto text = reader.cell(kSpecialColumn)) {
        QStringList names;
        // Pieces are trimmed and empty ones dropped, so both "A;B" and "A; B;" give the two names
        // A and B.
        for (const QString& piece : text->split(u';'))
            if (!piece.trimmed().isEmpty())
                names.append(piece.trimmed());
        readList(reader, kSpecialColumn, names, specialList(), e.abilities.checks);
    }
    // Has to follow both list cells, as the sum is made from the final checks.
    e.abilities.specialSum = specialSum(e.abilities.checks);
    // Compared with the record's checks, so naming the same boxes in another order is no edit.
    e.abilitiesEdited = e.abilitiesEdited || !(e.abilities.checks == r.abilities.checks);
}

// Translates the box an encoder names in a refusal into the column the user has to look at.
const QString& columnOfBox(std::string_view box)
{
    static const QHash<QString, QString> columns = [] {
        QHash<QString, QString> map{
            {tableText(kNameBox), kNameColumn},
            {tableText(kShirtNameBox), kShirtNameColumn},
            {tableText(kPositionCodeBox), kPositionColumn},
            {tableText(kSpacingBox), kSpacingColumn},
            {tableText(kAgeBox), kAgeColumn},
            {tableText(kWeightBox), kWeightColumn},
            {tableText(kHeightBox), kHeightColumn},
            {tableText(kFaceBox), kFaceColumn},
            {tableText(kHairBox), kHairColumn},
            {tableText(kLongThrowBox.name), kSpecialColumn},
            {tableText(kSpecialSumBox), kSpecialColumn},
        };
        for (const AbilityByte& ability : kAbilityBytes)
            map.insert(tableText(ability.box), tableText(ability.caption));
        return map;
    }();
    // Static, because the function returns a reference. A box without a column gives an empty
    // column name.
    static const QString none;
    const auto it = columns.constFind(tableText(box));
    return it == columns.constEnd() ? none : *it;
}

// Puts a refused field back to what the record holds, so the next try finds the next refusal.
bool keepField(std::string_view box, const Record& r, RowEdits& e)
{
    const PlayerFields& f = r.fields;
    // Made from the decoded record and not from the edits, so it holds none of the values typed in
    // this row.
    const RowEdits shown = shownEdits(r);
    if (box == kNameBox)
        e.details.name = f.name;
    else if (box == kShirtNameBox)
        e.details.shirtName = f.shirtName;
    else if (box == kPositionCodeBox)
        e.details.positionCode = shown.details.positionCode;
    else if (box == kSpacingBox)
        e.details.spacing = shown.details.spacing;
    else if (box == kAgeBox)
        e.details.age = shown.details.age;
    else if (box == kWeightBox)
        e.details.weight = shown.details.weight;
    else if (box == kHeightBox)
        e.details.height = shown.details.height;
    else if (box == kFaceBox)
        e.face = shown.face;
    else if (box == kHairBox)
        e.hair = shown.hair;
    else if (box == kLongThrowBox.name)
        e.abilities.checks.setChecked(kLongThrowBox, r.abilities.checks.isChecked(kLongThrowBox));
    else {
        for (std::size_t i = 0; i < kAbilityBytes.size(); ++i)
            if (box == kAbilityBytes[i].box) {
                e.abilities.ratings[i] = shown.abilities.ratings[i];
                return true;
            }
        // The name matches no field that can be put back, so encodeAll() gives up instead of
        // trying the same values again.
        return false;
    }
    return true;
}

// Runs one encoder until it accepts, refusing and restoring each field it names.
template <class Encode>
void encodeAll(QByteArray& span, RowReader& reader, const Record& r, RowEdits& e, Encode encode)
{
    // Remembers the fields already refused. Each round either returns or adds a new name, which
    // ends the loop, and no field is reported twice.
    std::vector<std::string_view> refused;
    for (;;) {
        // Each try works on a fresh copy, so the span changes only when an encoder has accepted
        // everything.
        QByteArray attempt = span;
        const EncodeOutcome error = encode(attempt);
        if (!error) {
            span = std::move(attempt);
            return;
        }
        // A field refused even as the record holds it cannot be put right here: stop at it.
        if (std::find(refused.begin(), refused.end(), error->box) != refused.end())
            return;
        refused.push_back(error->box);
        // The refusal alone already keeps the row from being applied; the further tries serve to
        // find the other values that would be refused.
        reader.refuse(columnOfBox(error->box), error->reason);
        if (!keepField(error->box, r, e))
            return;
    }
}

// Checks the row's Index and Player ID; the record it names, or none.
std::optional<qint64> rowRecord(RowReader& reader, QByteArrayView file, std::optional<Record>& decoded)
{
    // The index picks the record and the ID confirms it. On success `decoded` holds that record,
    // which saves the caller from decoding it again.
    const auto index = sheet::cellIndex(reader.text(kIndexColumn), kPlayerCount);
    if (!index) {
        reader.refuse(kIndexColumn, QStringLiteral("needs the record index of the player, from 0 to %1, as "
                                                   "export wrote it")
                                        .arg(kPlayerCount - 1));
        return std::nullopt;
    }
    const qint64 record = *index;
    // Dereferenced unchecked: importPlayers() has already tested the file's length, and the index
    // has been held to the table.
    decoded = decodeRecord(*recordSpan(file, record));
    const qint32 id = decoded->fields.id;
    const auto idText = reader.cell(kIdColumn);
    // An empty ID cell becomes a failure like an unreadable one, and both are refused as not
    // matching.
    const auto given = idText ? sb::sheet::cellNumber(*idText) : sb::fail(QString());
    // A double holds any 32-bit integer exactly, so this comparison has no rounding. It keeps a
    // row from changing a record that holds another player.
    if (!given || *given != double(id)) {
        reader.refuse(
            kIdColumn,
            QStringLiteral("does not match record %1, which holds player ID %2").arg(record).arg(id));
        return std::nullopt;
    }
    return record;
}

} // namespace

// The first 40 names are indexed by Column, also by fieldChanges(), so a column added here needs
// its place in the enumeration and in both switches.
const QStringList& playerSheetHeader()
{
    static const QStringList header = [] {
        QStringList names{kIndexColumn,  kIdColumn,     kNameColumn,     kShirtNameColumn, kAgeColumn,
                          kHeightColumn, kWeightColumn, kPositionColumn, kFootColumn,      kSpacingColumn};
        for (const AbilityByte& ability : kAbilityBytes)
            names.append(tableText(ability.caption));
        names << kRegisteredColumn << kSpecialColumn << kFaceColumn << kHairColumn;
        // Stands before the roster columns are added, since RecordCellCount does not include them.
        Q_ASSERT(names.size() == RecordCellCount);
        names << kTeamsColumn << kNumbersColumn;
        return names;
    }();
    return header;
}

// Lists the teams and shirt numbers of each player by ID, as exportPlayers() needs them.
RosterIndex rosterIndex(QByteArrayView playerFile, const team::TeamLists& teams)
{
    QHash<qint32, QString> teamNames;
    // The first short name with a given team ID wins. Entry k of the short names goes with entry k
    // of the teams; where there is no such team the name is empty and the ID is shown instead.
    for (qsizetype k = 0; k < teams.shortNames.size(); ++k)
        if (!teamNames.contains(teams.shortNames[k].teamId))
            teamNames.insert(teams.shortNames[k].teamId,
                             k < teams.teams.size() ? teams.teams[k].name : QString());
    RosterIndex index;
    QSet<qint32> shownTeams;
    // As far as the roster view searches: as many records as the player list has entries.
    for (const team::RosterRecord& record : team::readRosterTable(playerFile, kPlayerCount)) {
        if (shownTeams.contains(record.teamId))
            continue; // a later record of the same team is never shown
        shownTeams.insert(record.teamId);
        QString name = teamNames.value(record.teamId);
        if (name.isEmpty())
            name = QStringLiteral("team ID %1").arg(record.teamId);
        QSet<qint32> listed;
        for (const team::RosterSlot& slot : record.rosterSlots) {
            // A player listed twice in one team is entered once, with the shirt number of the
            // first slot.
            if (listed.contains(slot.playerId))
                continue;
            listed.insert(slot.playerId);
            // Creates the entry at the player's first team. Name and number are added together, so
            // the two lists stay equally long.
            RosterPlaces& places = index[slot.playerId];
            places.teams.append(name);
            places.numbers.append(slot.shirtNumber);
        }
    }
    return index;
}

// Gives the 40 cells of the record itself, without the two roster cells.
Result<QStringList> playerCells(QByteArrayView playerFile, qint64 record)
{
    const auto span = recordSpan(playerFile, record);
    if (!span)
        return span.takeError();
    return cellsOf(decodeRecord(*span), record);
}

Result<QByteArray> exportPlayers(QByteArrayView playerFile, const RosterIndex& rosters)
{
    // One test of the file's length, so the loop can dereference every span without a check.
    if (const auto span = recordSpan(playerFile, 0); !span)
        return span.takeError();
    csv::TableWriter sheet(playerSheetHeader(), kPlayerCount);
    for (qint64 k = 0; k < kPlayerCount; ++k) {
        const Record r = decodeRecord(*recordSpan(playerFile, k));
        QStringList cells = cellsOf(r, k);
        const auto places = rosters.constFind(r.fields.id);
        if (places == rosters.constEnd()) {
            // A player in no roster still gets both cells, so that the row is as wide as the
            // header.
            cells << QString() << QString();
        } else {
            QStringList numbers;
            for (int n : places->numbers)
                numbers.append(QString::number(n));
            // The nth number belongs to the nth team: teams A and B with numbers 7 and 10 give the
            // cells "A;B" and "7 10".
            QStringList teams;
            for (const QString& team : places->teams)
                teams.append(csv::guardText(team));
            cells << teams.join(u';') << numbers.join(u' ');
        }
        sheet.appendRow(cells);
    }
    return sheet.take();
}

// Returns the byte changes, the refusals and a description of each changed record; applying the
// changes is up to the caller.
Result<sheet::ImportOutcome> importPlayers(QByteArrayView playerFile, QByteArrayView csv)
{
    if (const auto span = recordSpan(playerFile, 0); !span)
        return span.takeError();
    // A copy of the header, so that taking out the roster columns leaves the shared one whole.
    QStringList expected = playerSheetHeader();
    expected.removeAll(kTeamsColumn);
    expected.removeAll(kNumbersColumn);
    // The sheet row that first named each record, for refusing a second row on the same one.
    QHash<qint64, int> rowOfRecord;
    const auto importRow = [&](const sheet::Columns& columns, const QStringList& row, int sheetRow,
                               sheet::ImportOutcome& outcome) {
        RowReader reader(columns, row, sheetRow, outcome.refusals);
        std::optional<Record> decoded;
        const auto record = rowRecord(reader, playerFile, decoded);
        if (!record)
            return;
        if (const auto earlier = rowOfRecord.constFind(*record); earlier != rowOfRecord.constEnd()) {
            reader.refuse(
                kIndexColumn,
                QStringLiteral("names record %1 again; row %2 already does").arg(*record).arg(*earlier));
            return;
        }
        // Entered before the cells are read, so a later row for this record is refused even when
        // this one fails.
        rowOfRecord.insert(*record, sheetRow);

        const QByteArrayView span = *recordSpan(playerFile, *record);
        const Record& r = *decoded;
        RowEdits e = shownEdits(r);
        // The refusals of all rows go into one list, so the count before this row is needed to
        // tell its own from earlier ones.
        const qsizetype refusedBefore = outcome.refusals.size();
        readDetails(reader, r, e);
        readAbilities(reader, r, e);
        reader.number(kFaceColumn, faceNumber(r.fields.faceIndex), e.face, e.relinkEdited);
        reader.number(kHairColumn, hairNumber(r.fields.hairIndex), e.hair, e.relinkEdited);

        // An own copy of the span's bytes. The encoders below work on it in turn, and it is
        // compared with the file's bytes at the end.
        QByteArray edited = span.toByteArray();
        if (e.detailsEdited)
            encodeAll(edited, reader, r, e, [&](QByteArray& s) { return encodePlayer(s, e.details); });
        if (e.abilitiesEdited)
            encodeAll(edited, reader, r, e, [&](QByteArray& s) { return encodeAbilities(s, e.abilities); });
        if (e.relinkEdited) {
            // The link as the record stores it now; encodeRelink() carries its fourth character
            // over to the new link.
            const QString link = linkText(r.fields.faceLink);
            encodeAll(edited, reader, r, e,
                      [&](QByteArray& s) { return encodeRelink(s, link, e.face, e.hair); });
        }
        // A single refused cell drops the whole row. A row whose edits lead to the same bytes is
        // not counted as a change either.
        if (outcome.refusals.size() > refusedBefore || edited == span)
            return;
        // The last argument places the span in the file, so the changes carry file positions:
        // record 1 starts at 260.
        sheet::appendChanges(outcome.changes, span, edited, spanStart(nameOffset(*record)));
        ++outcome.changedRecords;
        outcome.changed.append(QStringLiteral("player %1 \"%2\" (ID %3): %4")
                                   .arg(*record)
                                   .arg(r.fields.name)
                                   .arg(r.fields.id)
                                   .arg(changesText(fieldChanges(r, decodeRecord(edited)))));
    };
    return sheet::importRows(csv, expected, {kTeamsColumn, kNumbersColumn}, importRow);
}

QList<FieldChange> fieldChanges(QByteArrayView before, QByteArrayView after)
{
    // decodeRecord() dereferences its results unchecked, so an unsuitable span has to be turned
    // away before it.
    if (spanProblem(before) || spanProblem(after))
        return {};
    return fieldChanges(decodeRecord(before), decodeRecord(after));
}

} // namespace sb::player

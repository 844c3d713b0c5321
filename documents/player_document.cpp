/*
 * Keeps the player list, the one shown record and the roster in step with the unpacked working
 * copy on disk. Load fills the list and roster from one whole read; showing a row reads its span
 * from the file again. An edit reads that span, encodes the new values into a copy and takes the
 * bytes that differ as a pending step with file offsets. Once a step is written,
 * refreshAfterWrite() brings the records and roster it touched back into memory.
 */
#include "documents/player_document.h"

#include "documents/freed_pages.h"
#include "documents/player_list_model.h"
#include "documents/tool_bridge.h"
#include "format/player_changes.h"
#include "format/player_layout.h"
#include "format/player_table.h"
#include "format/roster_table.h"
#include "storage/working_copy.h"
#include "wording/action_names.h"
#include "wording/change_text.h"
#include "wording/field_captions.h"
#include "wording/message_text.h"
#include "wording/step_names.h"

#include <QDir>
#include <QStringList>

#include <algorithm>

namespace sb {

namespace {

using namespace sb::player;

using action::kApplyAbilities;
using action::kApplyChanges;
using action::kRelink;

} // namespace

PlayerDocument::PlayerDocument(const QString& toolPath, QObject* parent,
                               std::shared_ptr<FileInstaller> installer)
    : FileDocument(toolPath, FileKind::Player, std::move(installer), parent),
      m_players(new PlayerListModel(this))
{
}

PlayerDocument::~PlayerDocument() = default;

// What belonged to the former file goes before the unpacking starts, so it is gone even if
// startUnpack() fails.
Result<void> PlayerDocument::open(const QString& dataFile)
{
    m_players->clear();
    readRoster({});
    forgetShown();
    return startUnpack(dataFile);
}

void PlayerDocument::emptyList()
{
    m_players->clear();
}

void PlayerDocument::dropShown()
{
    m_players->clear();
    forgetShown();
}

Result<void> PlayerDocument::readyToLoad() const
{
    if (!hasDataFile())
        return fail(failedText(
            QStringLiteral("Load"),
            QStringLiteral("no player file has been chosen; choose unnamed_25.bin with File, Open")));
    return unpackReady(QStringLiteral("Load"));
}

// A Load that is not ready returns with everything left as it was; past that check, a failure
// leaves the list and the shown record empty.
Result<void> PlayerDocument::load()
{
    if (auto ready = readyToLoad(); !ready)
        return ready;
    // The shown player goes first, as what follows his row (the roster's number box) reads the
    // list. The list is emptied only when Load fails: a Load that succeeds resets it once.
    forgetShown();
    const auto failed = [this](const QString& message) -> Result<void> {
        m_players->clear();
        readRoster({});
        return fail(message);
    };
    if (auto unpacked = beginLoad(QStringLiteral("Load")); !unpacked)
        return failed(unpacked.error());
    if (auto read = readWorkingCopy(); !read)
        return failed(read.error());
    returnFreedPages();
    return {};
}

Result<void> PlayerDocument::readWorkingCopy()
{
    // The file's buffer is freed on return, before its pages are given back.
    const QString path = workingCopyPath();
    const auto file = WorkingCopy(path).readAll();
    if (!file)
        return fail(failedText(QStringLiteral("Load"), file.error()));
    auto table = readPlayerTable(*file);
    if (!table)
        return fail(failedText(QStringLiteral("Load"),
                               QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), table.error())));
    // Reached only once the table has parsed, so a file refused above is neither stamped nor
    // listed.
    stampWorkingCopy();
    m_players->setEntries(std::move(table).value());
    readRoster(*file);
    return {};
}

Result<void> PlayerDocument::showRow(int row)
{
    // A row outside the list also drops the record shown before, so no later edit goes to a player
    // the caller has left.
    if (row < 0 || row >= m_players->count()) {
        forgetShown();
        return fail(failedText({}, QStringLiteral("there is no player %1 in the list").arg(row)));
    }
    const PlayerListEntry& entry = m_players->entry(row);
    return showRecord(entry.nameOffset, row);
}

// `row` is absent when a record is known just by its offset, which then serves as its name in
// messages. The span is read and checked before m_shown is replaced; a failure clears m_shown and
// does not keep the former record.
Result<void> PlayerDocument::showRecord(qint64 nameOffset, std::optional<int> row)
{
    const QString name = row ? m_players->entry(*row).name : QString::number(nameOffset);
    auto span = readShownRecord(ShownPlayer{workingCopyPath(), nameOffset});
    if (span)
        if (auto whole = checkSpan(*span); !whole)
            span = whole.takeError();
    if (!span) {
        forgetShown();
        return fail(failedText(QStringLiteral("Showing %1").arg(name), span.error()));
    }
    m_shown = ShownRecord{nameOffset, row, {}, {}, {}};
    m_shown->setSpan(std::move(span).value());
    emit shownChanged();
    return {};
}

void PlayerDocument::forgetShown()
{
    if (!m_shown)
        return;
    m_shown.reset();
    emit shownChanged();
}

// Reads the file again and does not use the span in m_shown, so an edit starts from the bytes now
// on disk.
Result<QByteArray> PlayerDocument::readShownSpan(const QString& action) const
{
    std::optional<ShownPlayer> player;
    if (m_shown)
        player = ShownPlayer{workingCopyPath(), m_shown->nameOffset};
    auto span = readShownRecord(player);
    if (!span)
        return fail(notWrittenText(action, span.error()));
    return span;
}

// `encode` works on a copy, so a value it refuses ends the edit with nothing written. Otherwise
// the two spans are compared, and values that encode to the same bytes give an empty step, which
// counts as success without a write.
EditResult PlayerDocument::editShown(const QString& action,
                                     const std::function<Result<void, FieldError>(QByteArray& span)>& encode)
{
    auto before = readShownSpan(action);
    if (!before)
        return before.takeError();
    QByteArray after = *before;
    if (auto encoded = encode(after); !encoded)
        return encoded.takeError();
    if (auto written = writePendingStep(shownStep(action, *before, after)); !written)
        return written.takeError();
    return {};
}

// The roster's step is worked out first but not written yet, so a refused number or a refused
// field leaves both places as they were.
EditResult PlayerDocument::applyDetails(const PlayerEdits& edits, std::optional<int> shirtNumber,
                                        std::optional<qint32> rosterTeam)
{
    const std::optional<qint32> playerId = shownPlayerId();
    PendingStep number;
    if (shirtNumber) {
        if (!playerId || !rosterTeam)
            return fail(
                notWrittenText(kApplyChanges, QStringLiteral("no team's roster is shown, so the number in "
                                                             "the box \"%1\" has no place to go")
                                                  .arg(fieldCaption(team::kShirtNumberField))));
        auto step = shirtNumberStep(*rosterTeam, *playerId, *shirtNumber);
        if (!step)
            return fail(notWrittenText(kApplyChanges, step.error()));
        number = std::move(step).value();
    }

    auto before = readShownSpan(kApplyChanges);
    if (!before)
        return before.takeError();
    QByteArray after = *before;
    if (auto encoded = encodePlayer(after, edits); !encoded)
        return encoded.takeError();
    PendingStep details = shownStep(kApplyChanges, *before, after);
    // At most one part changes bytes here: with the number unchanged the details are written (or
    // nothing, if they are empty too), otherwise the number alone under its own name.
    if (number.after.isEmpty() || details.after.isEmpty()) {
        if (auto written = writePendingStep(number.after.isEmpty() ? details : number); !written)
            return written.takeError();
        return {};
    }
    // The record's and the roster's changes of one press are one step of the history.
    QStringList told;
    if (!details.detail.isEmpty())
        told << details.detail;
    told << QStringLiteral("%1: %2").arg(number.name, number.detail);
    // `number` has bytes only if a shirt number was given, and that branch has checked playerId,
    // so it can be read here. Before and after bytes are joined in the same order, record first,
    // to keep them paired.
    const PendingStep both{kApplyChanges, step::named(kApplyChanges, playerName(*playerId)),
                           told.join(QStringLiteral("; ")), details.before + number.before,
                           details.after + number.after};
    if (auto written = writePendingStep(both); !written)
        return written.takeError();
    return {};
}

EditResult PlayerDocument::applyAbilities(const AbilityEdits& edits)
{
    return editShown(kApplyAbilities, [&](QByteArray& span) { return encodeAbilities(span, edits); });
}

EditResult PlayerDocument::relink(double faceNumber, double hairNumber)
{
    // The span is read whole, so its link word is there to read.
    return editShown(kRelink, [&](QByteArray& span) {
        const auto fields = decodePlayer(span);
        return encodeRelink(span, fields ? linkText(fields->faceLink) : QString(), faceNumber, hairNumber);
    });
}

namespace {

// Whether `encode` refuses the shown span (it answers false) or changes a byte of it.
template <class Encode> bool encodesOtherBytes(const std::optional<ShownRecord>& shown, Encode encode)
{
    if (!shown)
        return false;
    QByteArray after = shown->span;
    if (!encode(after))
        return true;
    return after != shown->span;
}

} // namespace

// Works on the span held in memory, as the other two overloads do, so asking reads no file and
// leaves the shown record unchanged.
bool PlayerDocument::differsFromShown(const PlayerEdits& edits) const
{
    return encodesOtherBytes(m_shown, [&](QByteArray& span) { return encodePlayer(span, edits).ok(); });
}

bool PlayerDocument::differsFromShown(const AbilityEdits& edits) const
{
    return encodesOtherBytes(m_shown, [&](QByteArray& span) { return encodeAbilities(span, edits).ok(); });
}

bool PlayerDocument::differsFromShown(double faceNumber, double hairNumber) const
{
    return encodesOtherBytes(m_shown, [&](QByteArray& span) {
        return encodeRelink(span, linkText(m_shown->fields.faceLink), faceNumber, hairNumber).ok();
    });
}

// Needs a shown record, whose offset turns places in the span into places in the file. `before`
// gets the old bytes under the ranges in `after`. An empty `after` means no change, and then name
// and detail stay empty.
PlayerDocument::PendingStep PlayerDocument::shownStep(const QString& action, const QByteArray& before,
                                                      const QByteArray& after) const
{
    PendingStep step{action, {}, {}, {}, {}};
    const qint64 spanStart = layout::spanStart(m_shown->nameOffset);
    step.after = changedBytes(before, after, spanStart);
    step.before = bytesUnder(step.after, before, spanStart);
    if (step.after.isEmpty())
        return step;
    const auto fields = decodePlayer(after);
    step.name = step::named(action, fields ? fields->name : QString());
    step.detail = changeText(player::playerChanges(before, after));
    return step;
}

Result<void> PlayerDocument::writePendingStep(const PendingStep& step)
{
    if (step.after.isEmpty())
        return {};
    if (auto written = writeEdit(step.name, step.detail, step.before, step.after, reshowStep()); !written)
        return fail(notWrittenText(step.action, written.error()));
    // This refresh takes the new bytes into the list and the shown record without shownChanged;
    // the callback handed to writeEdit() is the one that emits it.
    refreshAfterWrite(step.after, false);
    return {};
}

Result<void> PlayerDocument::writeChangesStep(const QString& name, const QString& detail,
                                              const ByteChanges& after)
{
    return writeChanges(name, detail, after, reshowStep());
}

StepRefresh PlayerDocument::reshowStep()
{
    // The callback holds a plain pointer to this document, so it must not be called once the
    // document is gone.
    return [this](const ByteChanges& written) { refreshAfterWrite(written, true); };
}

void PlayerDocument::refreshAfterWrite(const ByteChanges& written, bool reshow)
{
    using namespace layout;
    QList<qint64> records;
    bool rosterTouched = false;
    for (const ByteChange& change : written) {
        const qint64 end = change.offset + change.bytes.size();
        // `end` is one past the last byte, so a change that starts before the roster table and
        // runs into it counts too.
        rosterTouched = rosterTouched || end > kRosterTableOffset;
        if (end <= kFirstSpanStart)
            continue;
        // A change can touch several records. With a stride of S, two bytes at kFirstSpanStart + S
        // - 1 give first = (S - 1) / S = 0 and last = S / S = 1. A change past the last player's
        // record gets a first above the clamped last, so the loop adds nothing.
        const qint64 first = std::max<qint64>(0, (change.offset - kFirstSpanStart) / kRecordStride);
        const qint64 last = std::min<qint64>(kPlayerCount - 1, (end - 1 - kFirstSpanStart) / kRecordStride);
        for (qint64 k = first; k <= last; ++k)
            if (records.isEmpty() || records.last() != k)
                records.append(k);
    }

    // A few records are read one by one; an import of many reads the file once.
    constexpr qsizetype kMostReadOneByOne = 16;
    const WorkingCopy copy(workingCopyPath());
    std::optional<QByteArray> whole;
    // 16 records are still read singly, 17 read the whole file; if that read fails, `whole` stays
    // empty and the loop reads singly after all.
    if (records.size() > kMostReadOneByOne)
        if (auto file = copy.readAll())
            whole = std::move(file).value();
    bool shownTouched = false;
    for (const qint64 k : std::as_const(records)) {
        const qint64 n = nameOffset(k);
        QByteArray span;
        if (whole && spanStart(n) + kSpanLength <= whole->size()) {
            span = whole->mid(spanStart(n), kSpanLength);
        } else if (auto read = copy.read(spanStart(n), kSpanLength)) {
            span = std::move(read).value();
        } else {
            continue;
        }
        // The list can hold fewer rows than the file has records, as after it was cleared; the
        // shown record is updated either way.
        if (k < m_players->count())
            m_players->setEntry(int(k), readPlayerEntry(span, n));
        if (m_shown && m_shown->nameOffset == n) {
            m_shown->setSpan(span);
            shownTouched = true;
        }
    }
    // Emitted after the loop, so listeners find the list and the shown record already updated.
    if (!records.isEmpty())
        emit recordsRewritten(records);
    if (shownTouched && reshow)
        emit shownChanged();
    if (rosterTouched)
        refreshRoster(written);
}

} // namespace sb

#include "documents/player_document.h"

#include "documents/change_text.h"
#include "documents/player_list_model.h"
#include "documents/shown_record.h"
#include "documents/tool_bridge.h"
#include "format/player_layout.h"
#include "format/player_sheet.h"
#include "format/player_table.h"
#include "format/working_copy.h"

#include <QDir>

#include <algorithm>

namespace sb {

namespace {

using namespace sb::player;

const QString kApplyChanges = QStringLiteral("Apply Changes");
const QString kApplyAbilities = QStringLiteral("Apply Abilities");
const QString kRelink = QStringLiteral("Relink");

// The bytes that differ between a span as read and as encoded, as one change at the span's place.
ByteChanges changesOf(qint64 spanStart, QByteArrayView before, QByteArrayView after, ByteChanges& old)
{
    const auto range = changedRange(before, after);
    if (!range)
        return {};
    old = {{spanStart + range->offset, before.sliced(range->offset, range->length).toByteArray()}};
    return {{spanStart + range->offset, after.sliced(range->offset, range->length).toByteArray()}};
}

} // namespace

PlayerDocument::PlayerDocument(const QString& toolPath, QObject* parent,
                               std::shared_ptr<FileInstaller> installer)
    : FileDocument(toolPath, FileKind::Player, std::move(installer), parent),
      m_players(new PlayerListModel(this))
{
}

PlayerDocument::~PlayerDocument() = default;

Result<void> PlayerDocument::open(const QString& dataFile)
{
    m_players->clear();
    readRoster({});
    forgetShown();
    return startUnpack(dataFile);
}

void PlayerDocument::openReadOnly(const QString& dataFile, const LockHolder& holder)
{
    m_players->clear();
    forgetShown();
    FileDocument::openReadOnly(dataFile, holder);
}

Result<void> PlayerDocument::load()
{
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
    if (!hasDataFile())
        return failed(
            QStringLiteral("Load: no player file has been chosen; choose unnamed_25.bin with File, Open."));

    const QString path = workingCopyPath();
    const auto file = WorkingCopy(path).readAll();
    if (!file)
        return failed(QStringLiteral("Load: %1").arg(file.error()));
    auto table = readPlayerTable(*file);
    if (!table)
        return failed(QStringLiteral("Load: %1: %2").arg(QDir::toNativeSeparators(path), table.error()));
    stampWorkingCopy();
    m_players->setEntries(std::move(table).value());
    readRoster(*file);
    emit loaded();
    return {};
}

Result<void> PlayerDocument::showRow(int row)
{
    if (row < 0 || row >= m_players->count()) {
        forgetShown();
        return fail(QStringLiteral("There is no player %1 in the list.").arg(row));
    }
    const PlayerListEntry& entry = m_players->entry(row);
    return showRecord(entry.nameOffset, row);
}

Result<void> PlayerDocument::showRecord(qint64 nameOffset, std::optional<int> row)
{
    const QString name = row ? m_players->entry(*row).name : QString::number(nameOffset);
    auto span =
        readShownRecord(ShownPlayer{workingCopyPath(), nameOffset}, QStringLiteral("Showing %1").arg(name));
    if (span && spanProblem(*span))
        span = fail(QStringLiteral("Showing %1: %2").arg(name, *spanProblem(*span)));
    if (!span) {
        forgetShown();
        return span.takeError();
    }
    m_shown = ShownRecord{nameOffset, row, std::move(span).value()};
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

Result<QByteArray> PlayerDocument::readShownSpan(const QString& action) const
{
    std::optional<ShownPlayer> player;
    if (m_shown)
        player = ShownPlayer{workingCopyPath(), m_shown->nameOffset};
    return readShownRecord(player, action);
}

EditOutcome PlayerDocument::editShown(const QString& action,
                                      const std::function<EncodeOutcome(QByteArray& span)>& encode)
{
    auto before = readShownSpan(action);
    if (!before)
        return before.takeError();
    QByteArray after = *before;
    if (auto refused = encode(after))
        return *refused;
    return writeShown(action, *before, after);
}

EditOutcome PlayerDocument::applyChanges(const PlayerEdits& edits)
{
    return editShown(kApplyChanges, [&](QByteArray& span) { return encodePlayer(span, edits); });
}

EditOutcome PlayerDocument::applyAbilities(const AbilityEdits& edits)
{
    return editShown(kApplyAbilities, [&](QByteArray& span) { return encodeAbilities(span, edits); });
}

EditOutcome PlayerDocument::relink(double faceNumber, double hairNumber)
{
    // The span is read whole, so its link word is there to read.
    return editShown(kRelink, [&](QByteArray& span) {
        const auto fields = decodePlayer(span);
        return encodeRelink(span, fields ? linkText(fields->faceLink) : QString(), faceNumber, hairNumber);
    });
}

namespace {

template <class Encode> bool encodesOtherBytes(const std::optional<ShownRecord>& shown, Encode encode)
{
    if (!shown)
        return false;
    QByteArray after = shown->span;
    if (encode(after))
        return true;
    return after != shown->span;
}

} // namespace

bool PlayerDocument::wouldChange(const PlayerEdits& edits) const
{
    return encodesOtherBytes(m_shown,
                             [&](QByteArray& span) { return encodePlayer(span, edits).has_value(); });
}

bool PlayerDocument::refuses(const PlayerEdits& edits) const
{
    if (!m_shown)
        return false;
    QByteArray after = m_shown->span;
    return encodePlayer(after, edits).has_value();
}

bool PlayerDocument::wouldChange(const AbilityEdits& edits) const
{
    return encodesOtherBytes(m_shown,
                             [&](QByteArray& span) { return encodeAbilities(span, edits).has_value(); });
}

bool PlayerDocument::wouldChange(double faceNumber, double hairNumber) const
{
    return encodesOtherBytes(m_shown, [&](QByteArray& span) {
        const auto fields = decodePlayer(span);
        return !fields || encodeRelink(span, linkText(fields->faceLink), faceNumber, hairNumber).has_value();
    });
}

EditOutcome PlayerDocument::writeShown(const QString& action, const QByteArray& before,
                                       const QByteArray& after)
{
    const qint64 start = layout::spanStart(m_shown->nameOffset);
    ByteChanges old;
    const ByteChanges changes = changesOf(start, before, after, old);
    if (changes.isEmpty())
        return {};
    const auto fields = decodePlayer(after);
    const QString name = QStringLiteral("%1: %2").arg(action, fields ? fields->name : QString());
    if (auto written = writeEdit(name, playerChangeText(before, after), old, changes); !written)
        return fail(QStringLiteral("%1: %2").arg(action, written.error()));
    refreshAfterWrite(changes, false);
    return {};
}

Result<QByteArray> PlayerDocument::exportSheet(const team::TeamLists& teams) const
{
    const auto file = WorkingCopy(workingCopyPath()).readAll();
    if (!file)
        return file.takeError();
    return exportPlayers(*file, rosterIndex(*file, teams));
}

Result<sheet::ImportOutcome> PlayerDocument::checkImport(QByteArrayView csv) const
{
    const auto file = WorkingCopy(workingCopyPath()).readAll();
    if (!file)
        return file.takeError();
    return importPlayers(*file, csv);
}

Result<void> PlayerDocument::applyImport(const sheet::ImportOutcome& import)
{
    if (import.changes.isEmpty())
        return {};
    const QString name = QStringLiteral("Import players: %1 changed").arg(import.changedRecords);
    if (auto written = writeChanges(name, import.changed.join(u'\n'), import.changes); !written)
        return written;
    refreshAfterWrite(import.changes, true);
    return {};
}

void PlayerDocument::stepWritten(const ByteChanges& written)
{
    refreshAfterWrite(written, true);
}

void PlayerDocument::refreshAfterWrite(const ByteChanges& written, bool reshow)
{
    using namespace layout;
    QList<qint64> records;
    bool rosterTouched = false;
    for (const ByteChange& change : written) {
        const qint64 end = change.offset + change.bytes.size();
        rosterTouched = rosterTouched || end > kRosterTableOffset;
        if (end <= kFirstSpanStart)
            continue;
        const qint64 first = std::max<qint64>(0, (change.offset - kFirstSpanStart) / kRecordStride);
        const qint64 last = std::min<qint64>(kPlayerCount - 1, (end - 1 - kFirstSpanStart) / kRecordStride);
        for (qint64 k = first; k <= last; ++k)
            if (records.isEmpty() || records.last() != k)
                records.append(k);
    }

    // A few records are read one by one; an import of many reads the file once.
    const WorkingCopy copy(workingCopyPath());
    std::optional<QByteArray> whole;
    if (records.size() > 16)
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
        if (k < m_players->count())
            m_players->setEntry(int(k), readPlayerEntry(span, n));
        if (m_shown && m_shown->nameOffset == n) {
            m_shown->span = span;
            shownTouched = true;
        }
    }
    if (shownTouched && reshow)
        emit shownChanged();
    if (rosterTouched)
        refreshRoster(written);
}

} // namespace sb

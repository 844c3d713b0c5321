#pragma once

#include "format/byte_change.h"
#include "format/roster_table.h"
#include "format/team_layout.h"

#include <QSet>

#include <array>

// The slots of one roster record as the squad edits (roster_edit.h) take them apart and put them
// back: which are used, and the bytes an edited set of slots changes.
namespace sb::team::roster_slots {

using Slots = SlotArray;

inline bool isUsed(const RosterSlot& slot, const QSet<qint32>& loadedIds)
{
    return loadedIds.contains(slot.playerId);
}

// -1 when no slot of the record is used.
int lastUsedSlot(const RosterSlots& rosterSlots, const QSet<qint32>& loadedIds);

// The runs of bytes that differ between the record as read and as edited.
ByteChanges changesTo(const RosterRecord& record, const Slots& edited);

// The slots for which `taken` holds taken out: the later slots move up and the freed slots at
// the end get `unused`.
template <class Taken>
Slots withoutTaken(const RosterSlots& rosterSlots, Taken taken, const RosterSlot& unused)
{
    Slots edited;
    edited.fill(unused);
    int kept = 0;
    for (int j = 0; j < roster_layout::kSlotCount; ++j)
        if (!taken(j))
            edited[kept++] = rosterSlots[j];
    return edited;
}

} // namespace sb::team::roster_slots

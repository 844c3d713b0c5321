/*
 * Passes the pieces of an archive member from an unpacking thread to one reader through a ring of
 * four slots. Two counters that only grow, guarded by the mutex, say which slots are full; the
 * slot contents themselves are used outside the lock.
 */
#include "sheets/piece_feed.h"

#include <cstring>

namespace sb::sheet {

// The thread starts here and uses the other members at once, so m_thread has to stay the last one
// declared.
PieceFeed::PieceFeed(ZipArchive::Member& member) : m_member(member), m_thread([this] { unpack(); }) {}

PieceFeed::~PieceFeed()
{
    {
        std::lock_guard lock(m_mutex);
        m_ending = true;
    }
    // Wakes an unpacker waiting for a slot; without this the join would never return.
    m_changed.notify_all();
    m_thread.join();
}

void PieceFeed::unpack()
{
    for (;;) {
        {
            // A slot is free once the reader has moved past it: the one it holds stays untouched.
            std::unique_lock lock(m_mutex);
            // With 5 filled and 2 taken, three pieces wait and the reader still holds a fourth
            // slot, so the unpacker waits.
            m_changed.wait(lock, [this] { return m_ending || m_filled - m_taken < kSlots - 1; });
            if (m_ending)
                return;
        }
        Slot& slot = m_slots[std::size_t(m_filled % kSlots)];
        const auto piece = m_member.next();
        bool done = true;
        if (!piece) {
            slot.error = piece.error();
        } else {
            const qsizetype passed = m_guard.pass(*piece);
            slot.bytes.resize(passed);
            if (passed > 0)
                std::memcpy(slot.bytes.data(), piece->data(), std::size_t(passed));
            slot.last = piece->isEmpty();
            slot.verdict = m_guard.verdict();
            done = slot.last || slot.verdict != MarkupGuard::Verdict::Pass;
        }
        {
            std::lock_guard lock(m_mutex);
            // Counting the slot only after it is filled is what hands it over to the reader.
            ++m_filled;
        }
        m_changed.notify_all();
        if (done)
            return;
    }
}

PieceFeed::Piece PieceFeed::next()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_filled > m_taken; });
    // Moving m_taken on frees the slot before this one, not this one, so the returned views stay
    // valid.
    const Slot& slot = m_slots[std::size_t(m_taken % kSlots)];
    ++m_taken;
    lock.unlock();
    m_changed.notify_all();
    return {slot.bytes, slot.last, slot.verdict, slot.error};
}

} // namespace sb::sheet

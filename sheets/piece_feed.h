#pragma once

#include "sheets/markup_guard.h"
#include "sheets/zip_archive.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace sb::sheet {

// A member of an archive unpacked in a thread of its own, a few pieces ahead of the one reading it,
// so that unpacking and reading take turns on two cores instead of one. Each piece has passed the
// markup guard; the member is unpacked no further than the guard lets it.
class PieceFeed
{
public:
    struct Piece
    {
        QByteArrayView bytes;
        bool last = false;                                         // the member's end: no piece follows
        MarkupGuard::Verdict verdict = MarkupGuard::Verdict::Pass; // and when not Pass, none follows either
        QString error;                                             // the member could not be unpacked on
    };

    // `member` is unpacked by the feed alone until the feed is gone.
    explicit PieceFeed(ZipArchive::Member& member);
    PieceFeed(const PieceFeed&) = delete;
    PieceFeed& operator=(const PieceFeed&) = delete;
    ~PieceFeed();

    // The next piece, which stays as it is until the next call. Not called again after a piece that
    // is the last, stops the guard or holds an error.
    Piece next();

private:
    struct Slot
    {
        QByteArray bytes;
        bool last = false;
        MarkupGuard::Verdict verdict = MarkupGuard::Verdict::Pass;
        QString error;
    };
    static constexpr int kSlots = 4;

    void unpack();

    ZipArchive::Member& m_member;
    MarkupGuard m_guard;
    std::array<Slot, kSlots> m_slots;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    qint64 m_filled = 0;   // slots filled by the unpacking thread, ever
    qint64 m_taken = 0;    // slots handed to the reader, ever; the last one is still in use
    bool m_ending = false; // the reader wants no more
    std::thread m_thread;
};

} // namespace sb::sheet

#include "sheets/markup_guard.h"

#include <algorithm>
#include <cstring>

namespace sb::sheet {

qsizetype MarkupGuard::pass(QByteArrayView bytes)
{
    if (m_verdict != Verdict::Pass)
        return 0;
    const char* const data = bytes.data();
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size; ++i) {
        // Most bytes lie in runs of text and tags: leap to the next '<' within the run's bound, then
        // take that byte as any other.
        if (m_state == State::Run) {
            const qsizetype room = std::min(size - i, kLongestXmlRun - m_run);
            const void* open = room > 0 ? std::memchr(data + i, '<', std::size_t(room)) : nullptr;
            const qsizetype skipped = open ? static_cast<const char*>(open) - (data + i) : room;
            if (skipped > 0) {
                m_run += skipped;
                i += skipped;
                m_before = skipped > 1 ? data[i - 2] : m_last;
                m_last = data[i - 1];
                if (i == size)
                    break;
            }
        }
        const char c = data[i];
        switch (m_state) {
        case State::Run:
            if (c == '<') {
                m_state = State::Open;
                m_run = 0;
            }
            break;
        case State::Open:
            m_state = c == '!' ? State::Bang : c == '?' ? State::Instruction : State::Run;
            break;
        case State::Bang:
            if (c != '-' && c != '[') {
                m_verdict = Verdict::DocumentType;
                return i;
            }
            m_state = c == '-' ? State::Comment : State::Cdata;
            break;
        case State::Comment:
            endsWith(c, '-', '-');
            break;
        case State::Cdata:
            endsWith(c, ']', ']');
            break;
        case State::Instruction:
            endsWith(c, '\0', '?');
            break;
        }
        m_before = m_last;
        m_last = c;
        if (++m_run > kLongestXmlRun) {
            m_verdict = Verdict::LongRun;
            return i;
        }
    }
    return bytes.size();
}

} // namespace sb::sheet

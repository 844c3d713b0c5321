#pragma once

#include <QByteArrayView>

namespace sb::sheet {

// The longest run of bytes without markup that a part may hold: Excel's longest cell (32,767
// characters) fits, written in the widest escapes it uses (_x000D_ for one character).
inline constexpr qsizetype kLongestXmlRun = 256 * 1024;

// Watches the bytes on their way to the XML reader, which holds a token whole until it ends: each
// run from one '<' to the next, and each comment, CDATA section and processing instruction, stays
// within kLongestXmlRun. A document type declaration is no part of a workbook, and its entities
// could multiply a small part's text, so the bytes stop before one.
class MarkupGuard
{
public:
    enum class Verdict
    {
        Pass,
        LongRun,
        DocumentType
    };

    // How many of `bytes` may go on to the reader; once fewer than all, none ever again.
    qsizetype pass(QByteArrayView bytes);
    Verdict verdict() const { return m_verdict; }

private:
    enum class State
    {
        Run,
        Open,
        Bang,
        Comment,
        Cdata,
        Instruction
    };
    // A section ends at '>' after `first` (none for '\0') and `second`.
    void endsWith(char c, char first, char second)
    {
        if (c == '>' && m_last == second && (first == '\0' || m_before == first)) {
            m_state = State::Run;
            m_run = 0;
        }
    }

    State m_state = State::Run;
    qsizetype m_run = 0;
    char m_before = '\0';
    char m_last = '\0';
    Verdict m_verdict = Verdict::Pass;
};

} // namespace sb::sheet

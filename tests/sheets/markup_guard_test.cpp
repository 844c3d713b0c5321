// The guard in front of a workbook's XML reader passes the same bytes however the unpacking cuts
// them into pieces, up to the last byte its bound allows.
#include "sheets/markup_guard.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <string>

namespace {

using sb::sheet::kLongestXmlRun;
using sb::sheet::MarkupGuard;

struct Passed
{
    qsizetype bytes = 0;
    MarkupGuard::Verdict verdict = MarkupGuard::Verdict::Pass;
};

// The bytes the guard lets through when `text` comes in pieces of `piece` bytes.
Passed passedInPieces(const QByteArray& text, qsizetype piece)
{
    MarkupGuard guard;
    Passed passed;
    for (qsizetype at = 0; at < text.size(); at += piece) {
        const QByteArrayView bytes = QByteArrayView(text).sliced(at, std::min(piece, text.size() - at));
        const qsizetype through = guard.pass(bytes);
        passed.bytes += through;
        if (through < bytes.size())
            break;
    }
    passed.verdict = guard.verdict();
    return passed;
}

TEST(MarkupGuard, StopsAtTheFirstByteBeyondItsBoundWhereverThePiecesEnd)
{
    // A run counts from its '<' on: "<t>" and the letters after it.
    const QByteArray open = "<worksheet><t>";
    const qsizetype letters = kLongestXmlRun - 3;
    const QByteArray longest = open + QByteArray(letters, 'x') + "</t></worksheet>";
    const QByteArray tooLong = open + QByteArray(letters + 1, 'x') + "</t></worksheet>";
    const QByteArray comment = "<a><!--" + QByteArray(kLongestXmlRun, '<') + "-->";
    const QByteArray cdata = "<a><![CDATA[<<>>]]></a>";
    const QByteArray commentEnded = "<a><!--" + QByteArray(kLongestXmlRun - 10, '<') + "--><b>" +
                                    QByteArray(kLongestXmlRun - 3, 'y') + "<c/></a>";
    const struct
    {
        const char* name;
        QByteArray text;
        Passed expected;
    } cases[] = {
        {"a run of the longest length", longest, {longest.size(), MarkupGuard::Verdict::Pass}},
        {"a run one byte longer", tooLong, {open.size() - 3 + kLongestXmlRun, MarkupGuard::Verdict::LongRun}},
        {"a comment past the bound, its '<' no markup",
         comment,
         {3 + kLongestXmlRun, MarkupGuard::Verdict::LongRun}},
        {"runs within the bound after a comment",
         commentEnded,
         {commentEnded.size(), MarkupGuard::Verdict::Pass}},
        {"a document type",
         "<?xml version=\"1.0\"?><!DOCTYPE a><a/>",
         {23, MarkupGuard::Verdict::DocumentType}},
        {"a CDATA section", cdata, {cdata.size(), MarkupGuard::Verdict::Pass}},
    };
    for (const auto& c : cases) {
        for (const qsizetype piece :
             {qsizetype(1), qsizetype(7), qsizetype(4096), qsizetype(64 * 1024), c.text.size()}) {
            SCOPED_TRACE(std::string(c.name) + ", in pieces of " + std::to_string(piece));
            const Passed passed = passedInPieces(c.text, piece);
            EXPECT_EQ(passed.bytes, c.expected.bytes);
            EXPECT_EQ(passed.verdict, c.expected.verdict);
        }
    }
}

} // namespace

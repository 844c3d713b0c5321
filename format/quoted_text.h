#pragma once

#include <QString>
#include <QStringView>

namespace sb {

// How much of a long text a message quotes.
constexpr qsizetype kQuotedLength = 40;

// The start of a text for a message: a long paste is cut at `longest` characters and ends in
// "…", so the message stays readable; a shorter text is quoted whole.
inline QString quotedStart(QStringView text, qsizetype longest = kQuotedLength)
{
    return text.size() <= longest ? text.toString() : text.left(longest).toString() + u'…';
}

} // namespace sb

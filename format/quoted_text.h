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

// A text on one line for a message: each control character shown by its picture (Unicode's
// Control Pictures, U+2400 onwards for U+0000 to U+001F, U+2421 for delete), so that a name
// holding one can neither break the line nor drive a terminal.
inline QString withControlPictures(QString text)
{
    constexpr char16_t kFirstControlPicture = 0x2400;
    constexpr char16_t kDeletePicture = 0x2421;
    for (QChar& c : text)
        if (c.unicode() < u' ')
            c = QChar(char16_t(kFirstControlPicture + c.unicode()));
        else if (c.unicode() == 0x7F)
            c = QChar(kDeletePicture);
    return text;
}

} // namespace sb

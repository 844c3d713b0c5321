#pragma once

#include "format/code_page.h"

#include <QByteArray>
#include <QString>

#include <algorithm>

namespace sb::sample {

// Writes a text field: the text's bytes cut to the width, then zeros to its end. The word lists
// are all within their code pages; a slip shows as '?' in the data, which the tests catch.
inline void putText(QByteArray& bytes, qint64 at, qint64 width, const QString& text, CodePage page)
{
    auto encoded = encodeText(text, page);
    QByteArray field = encoded ? *encoded : QByteArray(text.size(), '?');
    field.truncate(width);
    char* start = bytes.data() + at;
    std::copy(field.cbegin(), field.cend(), start);
    std::fill(start + field.size(), start + width, '\0');
}

} // namespace sb::sample

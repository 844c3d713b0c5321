#pragma once

#include <QString>

#include <string_view>

namespace sb::player {

// The tables keep identifiers and words as Latin-1 string views; messages and widgets want QString.
inline QString tableText(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

} // namespace sb::player

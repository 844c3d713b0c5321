#include "documents/player_search.h"

namespace sb::player {

namespace {

constexpr char16_t fold(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

// Compares without building a folded copy of every name.
bool equalFolded(QStringView name, QStringView foldedText)
{
    if (name.size() != foldedText.size())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i)
        if (fold(name[i].unicode()) != foldedText[i].unicode())
            return false;
    return true;
}

} // namespace

QString foldLetters(QStringView text)
{
    QString folded(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        folded[i] = QChar(fold(text[i].unicode()));
    return folded;
}

SearchOutcome searchPlayers(const QList<PlayerListEntry>& players, QStringView text)
{
    const QString folded = foldLetters(text);
    for (int i = 0; i < int(players.size()); ++i)
        if (equalFolded(players[i].name, folded))
            return {i, i + 1};
    return {std::nullopt, int(players.size())};
}

} // namespace sb::player

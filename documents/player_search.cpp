#include "documents/player_search.h"

#include "documents/player_table_model.h"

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

SearchOutcome searchNames(int count, const std::function<QStringView(int)>& nameAt, QStringView text,
                          std::optional<int> shown)
{
    const QString folded = foldLetters(text);
    for (int i = 0; i < count; ++i)
        if (equalFolded(nameAt(i), folded))
            return {i, true, i + 1};
    // Every name contains the empty text, so stepping through them would find nothing useful.
    if (folded.isEmpty())
        return {std::nullopt, false, count};
    // A part of a name is found as the player table's "Ignore accents" finds it: "dusan" finds
    // "Dušan", "lodz" finds "ŁKS Łódź".
    const QString bare = withoutAccents(text.toString());
    const int from = shown && *shown >= 0 && *shown < count ? *shown + 1 : 0;
    for (int step = 0; step < count; ++step) {
        const int i = (from + step) % count;
        if (withoutAccents(nameAt(i).toString()).contains(bare))
            return {i, false, count};
    }
    return {std::nullopt, false, count};
}

QString nothingFoundMessage(const QString& kind, QStringView text)
{
    if (text.isEmpty())
        return QStringLiteral("Search: type a %1 name, or a part of one, into the search box first.")
            .arg(kind);
    // Both values go in with one arg() call, so a typed %1 is left as it is.
    return QStringLiteral("Search: no %1 name is or contains \"%2\".").arg(kind, text.toString());
}

} // namespace sb::player

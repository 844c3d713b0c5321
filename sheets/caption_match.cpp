#include "sheets/caption_match.h"

#include <algorithm>
#include <vector>

namespace sb::sheet {

namespace {

// Letter case and blanks do not count.
QString folded(const QString& caption)
{
    QString out;
    for (QChar c : caption)
        if (!c.isSpace())
            out += c;
    return out.toCaseFolded();
}

// The letters changed, added, dropped or swapped with their neighbour to make one text the other
// (optimal string alignment), given up once it passes `most`.
qsizetype slips(const QString& a, const QString& b, qsizetype most)
{
    if (std::abs(a.size() - b.size()) > most)
        return most + 1;
    const qsizetype columns = b.size() + 1;
    const auto width = std::size_t(columns);
    std::vector<qsizetype> before(width), previous(width), row(width);
    for (qsizetype j = 0; j < columns; ++j)
        previous[std::size_t(j)] = j;
    for (qsizetype i = 1; i <= a.size(); ++i) {
        row[0] = i;
        qsizetype least = row[0];
        for (qsizetype j = 1; j < columns; ++j) {
            const auto at = std::size_t(j);
            const qsizetype changed = a[i - 1] == b[j - 1] ? 0 : 1;
            row[at] = std::min({previous[at] + 1, row[at - 1] + 1, previous[at - 1] + changed});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                row[at] = std::min(row[at], before[at - 2] + 1);
            least = std::min(least, row[at]);
        }
        if (least > most)
            return most + 1;
        std::swap(before, previous);
        std::swap(previous, row);
    }
    return previous[std::size_t(b.size())];
}

} // namespace

std::optional<QString> resembledCaption(const QString& caption, const QStringList& known)
{
    const QString mine = folded(caption);
    if (mine.isEmpty())
        return std::nullopt;
    for (const QString& candidate : known) {
        const QString theirs = folded(candidate);
        // Two slips in a caption of six letters or more, one in a shorter one.
        const qsizetype most = std::min<qsizetype>(2, theirs.size() / 3);
        if (slips(mine, theirs, most) <= most)
            return candidate;
    }
    return std::nullopt;
}

} // namespace sb::sheet

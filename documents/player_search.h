#pragma once

#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

namespace sb::player {

// Letter case of A to Z only: accented capitals and every other character stay as they are.
QString foldLetters(QStringView text);

struct SearchOutcome
{
    std::optional<int> match;
    bool wholeName = false; // the match's whole name equals the text; otherwise it contains it
    int examined = 0;       // rows looked at, the match included: the progress bar's value
};

// The search of both windows' search boxes: the first row whose whole name equals the text, case
// of A-Z aside; when none does, the first row after `shown` whose name contains the text, case
// and accents aside, going round to the start and ending with `shown` itself, so that pressing
// Search again steps through the names that contain it. An empty text finds only an empty name.
SearchOutcome searchNames(int count, const std::function<QStringView(int)>& nameAt, QStringView text,
                          std::optional<int> shown);

// What a search box says when nothing is found; `kind` is e.g. "player".
QString nothingFoundMessage(const QString& kind, QStringView text);

} // namespace sb::player

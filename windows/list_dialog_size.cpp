/*
 * Turns the measured text of a list into a dialog size, each side held between a fixed minimum and
 * a share of the screen.
 */
#include "windows/list_dialog_size.h"

#include <algorithm>

namespace sb {

namespace {

constexpr int kFrameRoom = 80;        // margins, the box's frame and its scroll bar
constexpr int kReadableColumns = 120; // characters of a row that reads well
constexpr int kNarrowest = 640;
constexpr int kLowest = 240;

} // namespace

int readableListWidth(const QFontMetrics& metrics)
{
    return metrics.averageCharWidth() * kReadableColumns + kFrameRoom;
}

QSize listDialogSize(const QFontMetrics& metrics, const QStringList& lines, const QRect& screen)
{
    int longest = 0;
    for (const QString& line : lines)
        longest = std::max(longest, metrics.horizontalAdvance(line));
    const int widest = std::min(screen.width() * 9 / 10, readableListWidth(metrics));
    // std::clamp needs its upper bound to be no less than the lower one, so the minimum wins on a
    // small screen: 600 pixels wide allow 540, which is raised to 640.
    const int width = std::clamp(longest + kFrameRoom, kNarrowest, std::max(kNarrowest, widest));
    const int height = std::clamp(int(lines.size()) * metrics.lineSpacing() + 160, kLowest,
                                  std::max(kLowest, screen.height() * 7 / 10));
    return {width, height};
}

} // namespace sb

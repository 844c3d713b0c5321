/*
 * Reads and writes a TableLayout through a QSettings object that works inside the group
 * playerTable. The size is a single value, while the widths and the sort keys are arrays whose
 * entries carry a caption under the key column. Both functions use the same key constants, so what
 * one writes the other finds again.
 */
#include "windows/player_table_layout.h"

#include <QSettings>

namespace sb::player {

namespace {

// The INI file in the user's settings folder that the team code page is kept in too.
struct Settings : QSettings
{
    Settings() : QSettings(IniFormat, UserScope, QStringLiteral("squadbench"), QStringLiteral("squadbench"))
    {
        // The group stays open for the object's life, so the key size is stored as
        // playerTable/size.
        beginGroup(QStringLiteral("playerTable"));
    }
};

const QString kSize = QStringLiteral("size");
const QString kWidths = QStringLiteral("columnWidths");
const QString kSort = QStringLiteral("sort");
const QString kColumn = QStringLiteral("column");
const QString kWidth = QStringLiteral("width");
const QString kDescending = QStringLiteral("descending");

} // namespace

TableLayout rememberedTableLayout()
{
    Settings settings;
    TableLayout layout;
    layout.size = settings.value(kSize).toSize();
    // A missing array counts 0 entries, so the loop is skipped and the widths stay empty.
    const int widths = settings.beginReadArray(kWidths);
    for (int i = 0; i < widths; ++i) {
        settings.setArrayIndex(i);
        bool ok = false;
        const int width = settings.value(kWidth).toInt(&ok);
        // A hand-edited file's nonsense is no width.
        if (ok && width > 0 && width < 10000)
            layout.widths.insert(settings.value(kColumn).toString(), width);
    }
    settings.endArray();
    const int keys = settings.beginReadArray(kSort);
    for (int i = 0; i < keys; ++i) {
        settings.setArrayIndex(i);
        layout.sort.append({settings.value(kColumn).toString(),
                            settings.value(kDescending).toBool() ? Qt::DescendingOrder : Qt::AscendingOrder});
    }
    settings.endArray();
    return layout;
}

void rememberTableLayout(const TableLayout& layout)
{
    Settings settings;
    settings.setValue(kSize, layout.size);
    // beginWriteArray drops no old entries: after five widths, writing two would leave entries 3
    // to 5 in the file.
    settings.remove(kWidths);
    settings.beginWriteArray(kWidths, int(layout.widths.size()));
    int i = 0;
    for (auto at = layout.widths.cbegin(); at != layout.widths.cend(); ++at, ++i) {
        settings.setArrayIndex(i);
        settings.setValue(kColumn, at.key());
        settings.setValue(kWidth, at.value());
    }
    settings.endArray();
    settings.remove(kSort);
    settings.beginWriteArray(kSort, int(layout.sort.size()));
    for (i = 0; i < layout.sort.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(kColumn, layout.sort[i].first);
        settings.setValue(kDescending, layout.sort[i].second == Qt::DescendingOrder);
    }
    settings.endArray();
}

} // namespace sb::player

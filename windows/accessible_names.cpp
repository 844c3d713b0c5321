/*
 * Finds controls by object name among the window's descendants and skips names that match none, so
 * callers set object names first.
 */
#include "windows/accessible_names.h"

#include "format/table_text.h"

#include <QCoreApplication>
#include <QWidget>

namespace sb {

void nameControls(QWidget* window, std::span<const AccessibleName> names)
{
    for (const AccessibleName& named : names)
        if (auto* control = window->findChild<QWidget*>(player::tableText(named.control)))
            control->setAccessibleName(QCoreApplication::translate("AccessibleName", named.name.data()));
}

} // namespace sb

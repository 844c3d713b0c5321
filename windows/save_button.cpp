#include "windows/save_button.h"

#include "documents/tool_bridge.h"
#include "windows/prompts.h"

#include <QAbstractButton>
#include <QWidget>

namespace sb {

void wireSaveButton(QAbstractButton* button, ToolBridge* bridge, QWidget* window, const Prompts& prompts)
{
    QObject::connect(button, &QAbstractButton::clicked, bridge, &ToolBridge::save);
    QObject::connect(bridge, &ToolBridge::savingChanged, button, &QWidget::setDisabled);
    QObject::connect(bridge, &ToolBridge::saveFinished, window,
                     [window, inform = prompts.inform, warn = prompts.warn](bool ok, const QString& message) {
                         if (ok)
                             inform(window, message);
                         else
                             warn(window, message);
                     });
}

} // namespace sb

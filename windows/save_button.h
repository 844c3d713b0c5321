#pragma once

class QAbstractButton;
class QWidget;

namespace sb {

class ToolBridge;
struct Prompts;

// SAVE as both windows have it: a press starts the bridge's save, the button is disabled while the
// save is under way, and the outcome ("DONE!" or the reason it failed) is shown over the window.
void wireSaveButton(QAbstractButton* button, ToolBridge* bridge, QWidget* window, const Prompts& prompts);

} // namespace sb

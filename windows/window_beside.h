#pragma once

class QWidget;

namespace sb {

// Puts `window`, not yet shown, beside the shown window `owner`, where it hides neither the
// owner's menu bar nor its title: to its side where the screen has room, else below its menu bar.
void placeBeside(QWidget* window, const QWidget* owner);

} // namespace sb

#pragma once

class QWidget;

namespace sb {

// While `cover` is shown, the controls it lies over (its siblings and what they hold) take no
// focus, so that Tab never moves into a box the user cannot see and types into it unseen; they
// take it again when it hides.
void keepFocusOffCovered(QWidget* cover);

} // namespace sb

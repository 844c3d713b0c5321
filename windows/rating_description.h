#pragma once

class QLineEdit;
class QString;

namespace sb::player {

// Says in the rating box's accessible description what its colour shows ("Attack 81, very good"),
// for those who cannot tell the colours apart or do not see them, now and at every change of its
// text; and, while the box is marked, the reason its tool tip gives, which the description would
// otherwise hide from a screen reader.
void followRatingDescription(QLineEdit* box, const QString& caption);

} // namespace sb::player

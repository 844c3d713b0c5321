#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace sb::player {

// What the hair box shows once the face box holds `faceText`: the hair file that goes with that
// face file, 3574 files after it.
// None when the text is not a typed number (a typo, an empty box) or too large to be finite,
// which leaves the hair as it is.
std::optional<QString> hairTextForFace(QStringView faceText);

} // namespace sb::player

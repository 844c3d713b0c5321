#include "format/face_hair.h"

#include "format/numbers.h"
#include "format/player_layout.h"

#include <cmath>

namespace sb::player {

namespace {
// The face and hair numbers are the record's indexes plus their biases, so a face's own hair
// (index for index) lies the difference of the biases after it.
constexpr int kHairAfterFace = layout::kHairNumberBias - layout::kFaceNumberBias;
} // namespace

std::optional<QString> hairTextForFace(QStringView faceText)
{
    const auto face = typedNumber(faceText);
    if (!face || !std::isfinite(*face))
        return std::nullopt;
    return numberText(*face + kHairAfterFace);
}

} // namespace sb::player

#pragma once

#include "format/ability_table.h"
#include "format/player_record.h"
#include "format/result.h"

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <optional>

// The ability block (N + 72 .. N + 102) of a record span, between its bytes and the
// ratings and flags.
namespace sb::player {

// The sum of the special-ability weights; its number becomes the special-ability byte.
inline constexpr std::string_view kSpecialSumField = "special_sum";

// Which flags are set.
class CheckStates
{
public:
    bool isChecked(Flag flag) const { return m_checked[std::size_t(flag)]; }
    void setChecked(Flag flag, bool checked) { m_checked[std::size_t(flag)] = checked; }

    friend bool operator==(const CheckStates&, const CheckStates&) = default;

private:
    std::array<bool, kFlagCount> m_checked{};
};

// One ability byte: 0..99 is the rating with the flag clear; above that the flag is set and the
// rating is the byte less 128 (so 100..127, which mean nothing, show as -28..-1).
struct Rating
{
    int value;
    bool flag;
};
constexpr Rating decodeRating(quint8 byte)
{
    return byte <= layout::kHighestPlainRating ? Rating{byte, false}
                                               : Rating{byte - layout::kFlagValue, true};
}
// The byte for a typed rating, rounded half to even, whatever the flag: a rating of
// ranges::kRating. A byte the record already holds is written back as it is when the rating and
// the flag are the ones it shows, even when it lies outside that range (100..127, 228..255).
std::optional<quint8> encodeRating(double rating, bool flag, std::optional<quint8> stored = std::nullopt);

struct AbilityValues
{
    std::array<int, layout::kAbilityCount> ratings{}; // in the order of kAbilityBytes
    CheckStates checks;
};

// Fails when the span is shorter than a record.
sb::Result<AbilityValues> decodeAbilities(QByteArrayView span);

// The sum of the weights of the set bit-stored flags, as the view keeps it.
int specialSum(const CheckStates& checks);

struct AbilityEdits
{
    std::array<double, layout::kAbilityCount> ratings{}; // in the order of kAbilityBytes
    CheckStates checks;
    double specialSum = 0; // the sum the view keeps
};

// Every value of `edits` the record in `span` cannot take, in the order they are checked: the
// ratings in kRatingCheckOrder, the sum, then the long-throw flag (whether its byte can be
// cleared). None when it can take them all; a span shorter than a record is refused as a whole.
FieldErrors checkAbilities(QByteArrayView span, const AbilityEdits& edits);

// Writes N + 72 .. N + 97 and N + 100 .. N + 102 into `span` when checkAbilities() refuses
// nothing; otherwise the first refusal, and `span` is as it was. N + 98 and N + 99 are never
// touched.
Result<void, FieldError> encodeAbilities(QByteArray& span, const AbilityEdits& edits);

} // namespace sb::player

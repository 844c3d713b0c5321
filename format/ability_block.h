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
// rating is the byte less 128 (so 100..127 give -28..-1).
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
// The byte for a typed rating, rounded half to even; none unless the byte reads back as the
// same rating and flag.
std::optional<quint8> encodeRating(double rating, bool flag);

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

// Checks every rating, the sum and the long-throw flag, then writes N + 72 .. N + 97 and
// N + 100 .. N + 102 into `span`; N + 98 and N + 99 are never touched.
[[nodiscard]] EncodeOutcome encodeAbilities(QByteArray& span, const AbilityEdits& edits);

} // namespace sb::player

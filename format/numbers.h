#pragma once

#include "format/result.h"

#include <QStringView>

#include <optional>

namespace sb {

// The value of the number at the start of a text: an optional sign, digits, an optional decimal
// point with digits, an optional exponent ("e" or "d"), blanks skipped anywhere ("1 2" is 12).
// The first other character ends the number; a text that does not start with a number counts
// as 0. Always a '.' decimal point, whatever the locale; too large gives an infinity.
double leadingNumber(QStringView text);

// A number typed into a box, read strictly so that a typo never becomes a value. Blanks at
// both ends are dropped; what is left must be, as a whole, an optional sign, digits with an
// optional fraction after a '.' (".5" and "5." count), and an optional exponent of "e" or "E",
// an optional sign and digits. Blanks inside ("2 5"), a decimal comma ("12,5"), a unit ("80kg"),
// letters for digits ("15OO") and an empty text are errors, which quote the text and say what a
// number is (typedNumberRule()). An accepted text has the value leadingNumber() gives it.
Result<double> typedNumber(QStringView text);
// What a typed number may look like, for messages: "digits with an optional sign, ...".
QString typedNumberRule();

// Nearest whole number, a half going to the even neighbour (12.5 -> 12, 13.5 -> 14).
double roundHalfEven(double value);

// Rounds and checks the range; the error names the range. NaN and infinities are errors too;
// nothing is ever wrapped.
Result<qint64> toWhole(double value, qint64 lowest, qint64 highest);
Result<quint8> toByte(double value);
Result<qint16> toInt16(double value);

// Hexadecimal text to a number: each character's digit (0-9, A-F in either case; any other
// character adds nothing but keeps its place) times 16 to the power of its place from the right.
// No value when the result does not fit a signed 32-bit integer.
std::optional<qint32> hexToDec(QStringView text);

// Decimal text as the editor shows numbers: no blanks, no leading zeros, '-' when negative.
QString numberText(double value);

} // namespace sb

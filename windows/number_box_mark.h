#pragma once

#include "format/field_error.h"
#include "format/result.h"

#include <QString>

#include <string_view>

class QLineEdit;

// Number boxes read their text strictly: a typo is marked while the box holds it, and refused
// when a button reads the box, so it never becomes a value.
namespace sb {

// Whether an empty box is a fault: it is where the box's number is written.
enum class EmptyBox
{
    NeedsValue,
    Allowed
};

// Marks `box` as holding a text it cannot take, with `reason` as its tooltip; an empty reason
// takes the mark away and gives the box its tooltip from before back. The mark is a red frame along the box's
// edge, so the background, a rating's colour for instance, stays in view.
void setBoxMarked(QLineEdit* box, const QString& reason);
bool isBoxMarked(const QLineEdit* box);

// Keeps the mark in step with the text: set while it is not a number (an empty text only once
// the user has emptied the box), taken away as soon as it is one again.
void followTypedNumber(QLineEdit* box, EmptyBox empty = EmptyBox::NeedsValue);

// The number `box` holds; a text that is not a number (an empty one too) is refused in the words
// of the encoders' refusals, naming `field`, and the box is marked.
Result<double, FieldError> readNumberBox(QLineEdit* box, std::string_view field);

// The message for a refused value (see sb::player::refusedMessage), which quotes the text of
// `box`, when the value came from one, and marks the box with it.
QString refuseBox(const QString& action, const FieldError& refused, const QString& caption, QLineEdit* box);

} // namespace sb

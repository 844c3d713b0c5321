#pragma once

#include <QList>
#include <QString>

#include <string_view>

namespace sb {

// A value a field refused: the field's identifier and what the field accepts, e.g.
// {"age", "accepts ages from -17 to 238"}; the caller names the field in its own words. A refusal
// with no field is about the record as a whole (a buffer too short to be one). Nothing was changed.
struct FieldError
{
    std::string_view field;
    QString reason;
    // Another field the reason names, as "%1" (the flag that bounds a rating); the caller puts
    // that field's name there in its own words.
    std::string_view named = {};

    QString reasonNaming(const QString& namedField) const
    {
        return named.empty() ? reason : reason.arg(namedField);
    }
};

// Every refusal of one edit, in the order its fields are checked.
using FieldErrors = QList<FieldError>;

} // namespace sb

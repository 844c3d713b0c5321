#pragma once

#include "format/player_record.h"
#include "format/result.h"

#include <optional>

namespace sb {

// What an edit of a document gave: written (or nothing to write), a value refused (the field and
// why: the window words it with the box's caption), or another failure with its message.
class [[nodiscard]] EditOutcome
{
public:
    EditOutcome() = default;
    EditOutcome(player::FieldError refused) : m_refused(std::move(refused)) {}
    EditOutcome(Error error) : m_error(std::move(error)) {}

    bool ok() const { return !m_refused && !m_error; }
    explicit operator bool() const { return ok(); }
    const std::optional<player::FieldError>& refused() const { return m_refused; }
    const std::optional<Error>& error() const { return m_error; }

private:
    std::optional<player::FieldError> m_refused;
    std::optional<Error> m_error;
};

} // namespace sb

#pragma once

#include "format/field_error.h"
#include "format/result.h"

#include <variant>

namespace sb {

// Why an edit of a document wrote nothing: a value a field refused (the window words it with the
// field's caption and marks its box), or another failure, already a sentence for the user.
class EditError
{
public:
    EditError(FieldError refused) : m_error(std::move(refused)) {}
    EditError(Error failure) : m_error(std::move(failure)) {}

    // The refused field and why; none for another failure.
    const FieldError* refused() const { return std::get_if<FieldError>(&m_error); }
    // The message of another failure; none for a refused value.
    const Error* failure() const { return std::get_if<Error>(&m_error); }

    // What the window tells the user: a refused value in the words `wordRefusal` gives it (with
    // the field's caption), another failure as it is.
    template <class WordRefusal> Error message(WordRefusal wordRefusal) const
    {
        if (const FieldError* error = refused())
            return fail(wordRefusal(*error));
        return *failure();
    }

private:
    std::variant<FieldError, Error> m_error;
};

// Written (or nothing to write), or why not.
using EditResult = Result<void, EditError>;

} // namespace sb

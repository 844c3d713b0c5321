#pragma once

#include <QString>

#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace sb {

// An expected failure: a sentence for the user, naming the file or box and the reason.
struct Error
{
    QString message;
};

inline Error fail(QString message)
{
    return Error{std::move(message)};
}

// A value, or why there is none. With the plain Error, error() is its message, the one thing
// callers want of it; with any other error type it is the error itself.
template <class T, class E = Error> class [[nodiscard]] Result
{
public:
    Result(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    Result(E error) : m_state(std::in_place_index<1>, std::move(error)) {}
    // An error that converts to E (an Error or a FieldError where E holds either).
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, E> && std::is_convertible_v<F, E> &&
             !std::is_convertible_v<F, T>) Result(F&& error)
        : Result(E(std::forward<F>(error)))
    {
    }

    bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T& value() const& { return std::get<0>(m_state); }
    T& value() & { return std::get<0>(m_state); }
    T&& value() && { return std::get<0>(std::move(m_state)); }
    const T& operator*() const& { return value(); }
    const T* operator->() const { return &value(); }

    const QString& error() const requires std::is_same_v<E, Error> { return std::get<1>(m_state).message; }
    const E& error() const requires(!std::is_same_v<E, Error>) { return std::get<1>(m_state); }
    E takeError() const { return std::get<1>(m_state); }

private:
    std::variant<T, E> m_state;
};

// Done, or why not.
template <class E> class [[nodiscard]] Result<void, E>
{
public:
    Result() = default;
    Result(E error) : m_error(std::move(error)) {}
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, E> && std::is_convertible_v<F, E>) Result(F&& error)
        : m_error(E(std::forward<F>(error)))
    {
    }

    bool ok() const { return !m_error.has_value(); }
    explicit operator bool() const { return ok(); }

    const QString& error() const requires std::is_same_v<E, Error>
    {
        Q_ASSERT(m_error.has_value());
        return m_error->message;
    }
    const E& error() const requires(!std::is_same_v<E, Error>)
    {
        Q_ASSERT(m_error.has_value());
        return *m_error;
    }
    E takeError() const
    {
        Q_ASSERT(m_error.has_value());
        return *m_error;
    }

private:
    std::optional<E> m_error;
};

} // namespace sb

#pragma once
// A reader's answer: the value, or where and why the input was refused.
#include <cstddef>
#include <string>
#include <utility>
#include <variant>

namespace Platform {

struct ParseError {
    // What kind of fault it is, for callers that answer each kind in their own way.
    enum class Code {
        Malformed,  // the bytes do not fit the layout
        Unreadable, // the file could not be read at all
    };

    std::size_t offset = 0; // byte offset in the input where the fault was found
    std::string field;      // what was being read ("station record 17")
    std::string expected;   // what the layout wants there ("16 bytes, found 7")
    Code code = Code::Malformed;

    std::string message() const { return field + ": expected " + expected; }
};

template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : m_value(std::move(value)) {}
    Result(ParseError error) : m_value(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(m_value); }
    explicit operator bool() const { return ok(); }
    const T& value() const& { return std::get<T>(m_value); }
    T& value() & { return std::get<T>(m_value); }
    T&& value() && { return std::get<T>(std::move(m_value)); }
    const ParseError& error() const { return std::get<ParseError>(m_value); }
    const T* operator->() const { return &value(); }
    const T& operator*() const { return value(); }

private:
    std::variant<T, ParseError> m_value;
};

} // namespace Platform

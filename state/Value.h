#pragma once
// A program-wide field that, as on the old platform, starts empty and may then hold text
// or a number. Empty reads as "" and as 0; text reads as a number by its leading digits.
#include "platform/Numbers.h"

#include <string>
#include <string_view>
#include <variant>

namespace State {

class Value {
public:
    Value() = default;
    Value(double number) : m_value(number) {}
    Value(int number) : m_value(static_cast<double>(number)) {}
    Value(std::string text) : m_value(std::move(text)) {}
    Value(const char* text) : m_value(std::string(text)) {}

    bool isEmpty() const { return std::holds_alternative<std::monostate>(m_value); }
    bool isNumber() const { return std::holds_alternative<double>(m_value); }
    bool isText() const { return std::holds_alternative<std::string>(m_value); }

    // 0 when empty; the number at the start of the text when text.
    double number() const
    {
        if (const auto* n = std::get_if<double>(&m_value))
            return *n;
        if (const auto* t = std::get_if<std::string>(&m_value))
            return Platform::numberAtStart(*t);
        return 0.0;
    }

    // "" when empty; a number as its plain digits ("258").
    std::string text() const
    {
        if (const auto* t = std::get_if<std::string>(&m_value))
            return *t;
        if (const auto* n = std::get_if<double>(&m_value))
            return Platform::plainNumberText(*n);
        return {};
    }

    friend bool operator==(const Value&, const Value&) = default;

private:
    std::variant<std::monostate, std::string, double> m_value;
};

} // namespace State

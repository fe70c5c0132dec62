#pragma once
// Typed value of the object model: an item's current value, a default value,
// a range bound or a constant of a condition.
#include <cstdint>
#include <string>

#include "ZVXPBE15StdLibCOM/Export.h"

class ZVX_OM_API CDDCommonVariant {
public:
    enum class Type : uint8_t { Empty, Int, Unsigned, Bool, Float, Double, String };

    CDDCommonVariant() = default;
    CDDCommonVariant(int value) : m_type(Type::Int), m_int(value) {}              // NOLINT
    CDDCommonVariant(unsigned value) : m_type(Type::Unsigned), m_unsigned(value) {}  // NOLINT
    CDDCommonVariant(bool value) : m_type(Type::Bool), m_bool(value) {}           // NOLINT
    CDDCommonVariant(float value) : m_type(Type::Float), m_double(value) {}       // NOLINT
    CDDCommonVariant(double value) : m_type(Type::Double), m_double(value) {}     // NOLINT
    CDDCommonVariant(const char* text) : m_type(Type::String), m_string(text ? text : "") {}  // NOLINT
    // The object model's 32-bit "long".
    static CDDCommonVariant fromLong(int32_t value) { return CDDCommonVariant(static_cast<int>(value)); }

    CDDCommonVariant(const CDDCommonVariant&) = default;
    CDDCommonVariant& operator=(const CDDCommonVariant&) = default;
    virtual ~CDDCommonVariant();  // defined in the library: its vtable lives there

    Type getType() const { return m_type; }
    bool isEmpty() const { return m_type == Type::Empty; }
    bool isNumeric() const;

    int32_t getInt() const;
    int32_t getLong() const { return getInt(); }
    uint32_t getUnsigned() const;
    bool getBool() const;
    float getFloat() const { return static_cast<float>(getDouble()); }
    double getDouble() const;
    const std::string& getString() const { return m_string; }

    // Values compare by number across int, unsigned, bool, float and double;
    // two strings compare by their bytes. An empty value, or a string against
    // a number, is equal to nothing and greater than nothing.
    friend ZVX_OM_API bool operator==(const CDDCommonVariant& a, const CDDCommonVariant& b);
    friend ZVX_OM_API bool operator!=(const CDDCommonVariant& a, const CDDCommonVariant& b);
    friend ZVX_OM_API bool operator>(const CDDCommonVariant& a, const CDDCommonVariant& b);

    // Arithmetic: a float or double operand gives a double result; two
    // integral operands (int, unsigned or bool) give an int while the exact
    // result fits into 32 bits as an int (-2^31 to 2^31-1), and otherwise the
    // double nearest to it, never a wrapped value: 0u - 1u is the int -1,
    // 4294967295u + 1u the double 4294967296. Negation follows the same rule.
    // An empty or string operand gives an empty result.
    friend ZVX_OM_API CDDCommonVariant operator+(const CDDCommonVariant& a, const CDDCommonVariant& b);
    friend ZVX_OM_API CDDCommonVariant operator-(const CDDCommonVariant& a, const CDDCommonVariant& b);
    friend ZVX_OM_API CDDCommonVariant operator*(const CDDCommonVariant& a, const CDDCommonVariant& b);
    CDDCommonVariant operator-() const;

private:
    Type m_type = Type::Empty;
    int32_t m_int = 0;
    uint32_t m_unsigned = 0;
    bool m_bool = false;
    double m_double = 0.0;
    std::string m_string;
};

/*
 * Implements the conversions, comparisons and arithmetic of CDDCommonVariant. Getters convert from
 * whichever type is held, truncating and clamping floating values. Operators share the helpers in
 * the anonymous namespace: integral operands (Int, Unsigned, Bool) are widened to 64 bits and
 * computed exactly, and the result comes back as an int when it fits and as a double otherwise. A
 * Float or Double operand makes the whole operation floating.
 */
#include "ZVXPBE15StdLibCOM/CDDCommonVariant.h"

#include <cmath>
#include <limits>

namespace {

bool isIntegral(CDDCommonVariant::Type t) {
    return t == CDDCommonVariant::Type::Int || t == CDDCommonVariant::Type::Unsigned ||
           t == CDDCommonVariant::Type::Bool;
}

// Widens the three integral kinds to int64_t; any other type yields 0, but callers check
// isIntegral first.
int64_t integralValue(const CDDCommonVariant& v) {
    switch (v.getType()) {
        case CDDCommonVariant::Type::Int: return v.getInt();
        case CDDCommonVariant::Type::Unsigned: return v.getUnsigned();
        case CDDCommonVariant::Type::Bool: return v.getBool() ? 1 : 0;
        default: return 0;
    }
}

// An exact integral result: an int while it fits into one, else the nearest
// double.
CDDCommonVariant fromWide(int64_t value) {
    // Example: Int 2147483647 plus Int 1 gives 2147483648, above INT32_MAX, so it comes back as
    // the double 2147483648.0; Unsigned 3000000000 plus 0 also comes back as a double.
    if (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max())
        return CDDCommonVariant(static_cast<int>(value));
    return CDDCommonVariant(static_cast<double>(value));
}

uint64_t magnitude(int64_t value) {
    // Subtracts in unsigned arithmetic so negating the most negative value cannot overflow; -5
    // gives 5.
    return value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

// Integral operands lie between INT32_MIN and UINT32_MAX, so a sum, a
// difference or a negation is exact in 64 signed bits. A product's magnitude
// stays below 2^64 and is exact in 64 unsigned bits, though it may not fit
// into 64 signed ones (UINT32_MAX * UINT32_MAX).
CDDCommonVariant product(int64_t x, int64_t y) {
    // Example: UINT32_MAX * UINT32_MAX has magnitude 18446744065119617025, above INT64_MAX, so the
    // result is the nearest double; -3 * 4 has magnitude 12 and returns the int -12.
    const uint64_t m = magnitude(x) * magnitude(y);
    const bool negative = (x < 0) != (y < 0);
    if (m <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
        return fromWide(negative ? -static_cast<int64_t>(m) : static_cast<int64_t>(m));
    const double nearest = static_cast<double>(m);
    return CDDCommonVariant(negative ? -nearest : nearest);
}

template <typename IntOp, typename DoubleOp>
CDDCommonVariant arithmetic(const CDDCommonVariant& a, const CDDCommonVariant& b, IntOp intOp,
                            DoubleOp doubleOp) {
    // An Empty or String operand gives a default-constructed variant rather than an error.
    if (!a.isNumeric() || !b.isNumeric()) return {};
    if (isIntegral(a.getType()) && isIntegral(b.getType())) return intOp(integralValue(a), integralValue(b));
    // Any Float or Double operand turns both sides into doubles: Int 2 + Double 0.5 gives a
    // variant built from 2.5.
    return CDDCommonVariant(doubleOp(a.getDouble(), b.getDouble()));
}

// Three-way numeric comparison; false when the values cannot be compared.
bool compare(const CDDCommonVariant& a, const CDDCommonVariant& b, int& order) {
    using T = CDDCommonVariant::Type;
    // Strings compare only with strings; the compare result is clamped to -1, 0 or 1.
    if (a.getType() == T::String && b.getType() == T::String) {
        order = a.getString().compare(b.getString());
        order = order < 0 ? -1 : (order > 0 ? 1 : 0);
        return true;
    }
    if (!a.isNumeric() || !b.isNumeric()) return false;
    // Integral pairs compare exactly in 64 bits, so Unsigned 4294967295 is above Int -1 and Bool
    // true equals Int 1.
    if (isIntegral(a.getType()) && isIntegral(b.getType())) {
        const int64_t x = integralValue(a), y = integralValue(b);
        order = x < y ? -1 : (x > y ? 1 : 0);
        return true;
    }
    const double x = a.getDouble(), y = b.getDouble();
    // NaN is unordered, so any comparison with it returns false.
    if (std::isnan(x) || std::isnan(y)) return false;
    order = x < y ? -1 : (x > y ? 1 : 0);
    return true;
}

}  // namespace

CDDCommonVariant::~CDDCommonVariant() = default;

bool CDDCommonVariant::isNumeric() const {
    return m_type != Type::Empty && m_type != Type::String;
}

int32_t CDDCommonVariant::getInt() const {
    switch (m_type) {
        case Type::Int: return m_int;
        case Type::Unsigned: return static_cast<int32_t>(m_unsigned);
        case Type::Bool: return m_bool ? 1 : 0;
        case Type::Float:
        // Truncated toward zero, then clamped: 3.9 gives 3, -3.9 gives -3, 1e10 gives INT32_MAX,
        // NaN gives 0.
        case Type::Double: {
            if (std::isnan(m_double)) return 0;
            const double t = std::trunc(m_double);
            if (t <= static_cast<double>(std::numeric_limits<int32_t>::min()))
                return std::numeric_limits<int32_t>::min();
            if (t >= static_cast<double>(std::numeric_limits<int32_t>::max()))
                return std::numeric_limits<int32_t>::max();
            return static_cast<int32_t>(t);
        }
        default: return 0;
    }
}

uint32_t CDDCommonVariant::getUnsigned() const {
    switch (m_type) {
        case Type::Unsigned: return m_unsigned;
        case Type::Float:
        case Type::Double: {
            // Negative, zero and NaN values give 0, so -0.5 gives 0; values at or above UINT32_MAX
            // clamp to it.
            if (std::isnan(m_double) || m_double <= 0.0) return 0;
            const double t = std::trunc(m_double);
            if (t >= static_cast<double>(std::numeric_limits<uint32_t>::max()))
                return std::numeric_limits<uint32_t>::max();
            return static_cast<uint32_t>(t);
        }
        // Int and Bool go through getInt and a modular cast: Int -1 gives 4294967295, String and
        // Empty give 0.
        default: return static_cast<uint32_t>(getInt());
    }
}

bool CDDCommonVariant::getBool() const {
    switch (m_type) {
        case Type::Bool: return m_bool;
        case Type::Int: return m_int != 0;
        case Type::Unsigned: return m_unsigned != 0;
        case Type::Float:
        case Type::Double: return m_double != 0.0;
        // A string is true when non-empty; NaN compares unequal to 0.0, so a NaN double is true.
        case Type::String: return !m_string.empty();
        default: return false;
    }
}

double CDDCommonVariant::getDouble() const {
    switch (m_type) {
        case Type::Int: return m_int;
        case Type::Unsigned: return m_unsigned;
        case Type::Bool: return m_bool ? 1.0 : 0.0;
        case Type::Float:
        case Type::Double: return m_double;
        default: return 0.0;
    }
}

// Both == and != return false for an incomparable pair, so Int 5 against a String is neither equal
// nor unequal.
bool operator==(const CDDCommonVariant& a, const CDDCommonVariant& b) {
    int order = 0;
    return compare(a, b, order) && order == 0;
}

bool operator!=(const CDDCommonVariant& a, const CDDCommonVariant& b) {
    int order = 0;
    return compare(a, b, order) && order != 0;
}

bool operator>(const CDDCommonVariant& a, const CDDCommonVariant& b) {
    int order = 0;
    return compare(a, b, order) && order > 0;
}

CDDCommonVariant operator+(const CDDCommonVariant& a, const CDDCommonVariant& b) {
    return arithmetic(a, b, [](int64_t x, int64_t y) { return fromWide(x + y); },
                      [](double x, double y) { return x + y; });
}

CDDCommonVariant operator-(const CDDCommonVariant& a, const CDDCommonVariant& b) {
    return arithmetic(a, b, [](int64_t x, int64_t y) { return fromWide(x - y); },
                      [](double x, double y) { return x - y; });
}

CDDCommonVariant operator*(const CDDCommonVariant& a, const CDDCommonVariant& b) {
    return arithmetic(a, b, product, [](double x, double y) { return x * y; });
}

CDDCommonVariant CDDCommonVariant::operator-() const {
    if (!isNumeric()) return {};
    // Integral negation is exact: Int INT32_MIN negates to 2147483648 and so comes back as a
    // double; Bool true gives -1.
    if (isIntegral(m_type)) return fromWide(-integralValue(*this));
    return CDDCommonVariant(-m_double);
}

#include "refshell/TypedValue.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "refshell/CodeNames.h"
#include "refshell/LanguageText.h"
#include "refshell/Windows1252.h"

namespace refshell {

namespace {

bool isWholeType(enumDDVariableType type) {
    return type == eDDInteger || type == eDDUnsigned || type == eDDEnumerated || type == eDDBitEnumerated ||
           type == eDDIndex;
}

// The size in bytes: the type's, else the object model's 4 (a value holds
// 32 bits at most).
int32_t wholeSize(const CDDType& type) {
    const int32_t size = type.getSize().value_or(4);
    return size < 1 || size > 4 ? 4 : size;
}

struct Range {
    int64_t low;
    int64_t high;
};

Range wholeRange(const CDDType& type) {
    const int bits = 8 * wholeSize(type);
    if (type.getType() == eDDInteger) return {-(int64_t{1} << (bits - 1)), (int64_t{1} << (bits - 1)) - 1};
    return {0, (int64_t{1} << bits) - 1};
}

bool isFloat(const CDDType& type) { return type.getType() == eDDFloat && type.getSize().value_or(4) == 4; }

std::optional<int64_t> wholeNumber(const std::string& text) {
    int64_t number = 0;
    const char* end = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), end, number);
    if (text.empty() || ec != std::errc() || p != end) return std::nullopt;
    return number;
}

bool isAllDigits(const std::string& text) {
    if (text.empty()) return false;
    for (std::size_t i = text[0] == '-' ? 1 : 0; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return text != "-";
}

// "a, b and c"
std::string listed(const std::vector<int64_t>& numbers) {
    std::string list;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        list += (i == 0 ? "" : i + 1 == numbers.size() ? " and " : ", ") + std::to_string(numbers[i]);
    return list;
}

// An enumerated variable's codes as listed, each taken as it is whatever the
// range of the variable's size.
bool isListed(const CDDType& type, int64_t number) {
    for (const CDDEnumerator& e : type.enumerators().items())
        if (e.getValue() == number) return true;
    return false;
}

// The listed codes outside the range of the variable's size (negative ones),
// and the whole numbers in the range that have the same bytes as one of them
// (4294966296 for -1000 in 4 bytes): such a number is refused, since the
// device could not tell it from the code.
struct CodesOutside {
    std::vector<int64_t> codes;
    std::vector<int64_t> sameBytes;
};

CodesOutside codesOutside(const CDDType& type) {
    const Range range = wholeRange(type);
    CodesOutside out;
    for (const CDDEnumerator& e : type.enumerators().items()) {
        const int64_t code = e.getValue();
        if (code >= range.low && code <= range.high) continue;
        out.codes.push_back(code);
        const int64_t bytes = code + range.high + 1;  // the same bytes read without a sign
        if (code < 0 && bytes >= 0 && !isListed(type, bytes)) out.sameBytes.push_back(bytes);
    }
    return out;
}

// A whole number as its variable holds it: an integer variable's as int,
// any other's as unsigned, but a negative code an enumerated variable lists
// as int, exactly as listed.
CDDCommonVariant wholeValue(int64_t number, const CDDType& type) {
    if (type.getType() == eDDInteger || number < 0) return CDDCommonVariant(static_cast<int>(number));
    return CDDCommonVariant(static_cast<unsigned>(number));
}

// A code typed for an enumerated variable: one it lists, or another in the
// range of its size unless it has the bytes of a listed code.
CDDCommonVariant enumeratedNumber(int64_t number, const std::string& typed, const CDDType& type) {
    if (isListed(type, number)) return wholeValue(number, type);
    const Range range = wholeRange(type);
    if (number < range.low || number > range.high) throw ValueRefused(typed + " is out of range");
    const int64_t code = number - range.high - 1;
    if (isListed(type, code))
        throw ValueRefused(typed + " has the " + std::to_string(wholeSize(type)) + " bytes of the code " +
                           std::to_string(code));
    return wholeValue(number, type);
}

// The enumerator whose description, or one language's text of it, is
// `typed`.
CDDCommonVariant enumeratorValue(const std::string& typed, const CDDType& type) {
    std::string text;
    try {
        text = windows1252(typed);
    } catch (const std::invalid_argument&) {
        throw ValueRefused("'" + typed + "' is no code and no enumerator's text");
    }
    std::vector<int64_t> codes;
    for (const CDDEnumerator& e : type.enumerators().items()) {
        const std::string description = e.getDescription().str();
        bool named = description == text;
        for (const LanguageText& t : languageTexts(description))
            named = named || (!t.text.empty() && t.text == text);  // an empty text names nothing
        if (named) codes.push_back(e.getValue());
    }
    if (codes.empty()) throw ValueRefused("'" + typed + "' is no code and no enumerator's text");
    if (codes.size() > 1) throw ValueRefused("'" + typed + "' is ambiguous: it is the text of codes " + listed(codes));
    return wholeValue(codes.front(), type);
}

// The number a text reads as, rounded once to the nearest value of type T.
// from_chars reports a text whose nearest value is infinite, or zero though
// the text is not zero, as out of range (and leaves `number` as it was); a
// nearest value below the normal range but not zero is read as it is.
template <typename T>
CDDCommonVariant nearestNumber(const std::string& typed) {
    T number{};
    const char* end = typed.data() + typed.size();
    const auto [p, ec] = std::from_chars(typed.data(), end, number);
    if (typed.empty() || p != end || (ec != std::errc() && ec != std::errc::result_out_of_range))
        throw ValueRefused("'" + typed + "' is not a number");
    if (ec == std::errc::result_out_of_range) throw ValueRefused(typed + " is out of range");
    return CDDCommonVariant(number);
}

// "... a number is held as its nearest float, and must be 0 or round to one
// from 1e-45 to 3.4028235e+38 in size": the bounds in their shortest form.
template <typename T>
std::string numberRange(const char* name) {
    const auto shortest = [](T value) {
        char text[64];
        const auto result = std::to_chars(text, text + sizeof text, value);
        return std::string(text, result.ptr);
    };
    return std::string(", which takes a number, inf, -inf or nan; a number is held as its nearest ") + name +
           ", and must be 0 or round to one from " + shortest(std::numeric_limits<T>::denorm_min()) + " to " +
           shortest(std::numeric_limits<T>::max()) + " in size";
}

CDDCommonVariant textValue(const std::string& typed, const CDDType& type) {
    std::string text;
    try {
        text = windows1252(typed);
    } catch (const std::invalid_argument& e) {
        throw ValueRefused(e.what());
    }
    if (type.getSize() && text.size() > static_cast<std::size_t>(*type.getSize()))
        throw ValueRefused("'" + typed + "' has " + std::to_string(text.size()) + " characters");
    return CDDCommonVariant(text.c_str());
}

}  // namespace

CDDCommonVariant typedValue(const std::string& typed, const CDDType& type) {
    const enumDDVariableType code = type.getType();
    if (code == eDDFloat || code == eDDDouble)
        return isFloat(type) ? nearestNumber<float>(typed) : nearestNumber<double>(typed);
    if (code == eDDString) return textValue(typed, type);
    if (!isWholeType(code)) throw ValueRefused("ddshell does not know the type code " + std::to_string(code));
    const std::optional<int64_t> number = wholeNumber(typed);
    if (number && code == eDDEnumerated) return enumeratedNumber(*number, typed, type);
    if (number) {
        const Range range = wholeRange(type);
        if (*number < range.low || *number > range.high) throw ValueRefused(typed + " is out of range");
        return wholeValue(*number, type);
    }
    if (isAllDigits(typed)) throw ValueRefused(typed + " is out of range");  // beyond 64 bits
    if (code == eDDEnumerated) return enumeratorValue(typed, type);
    throw ValueRefused("'" + typed + "' is not a whole number");
}

std::string whatItTakes(const CDDType& type) {
    const enumDDVariableType code = type.getType();
    const char* name = typeName(code);
    std::string out = std::string(name ? name : "unknown") + " (type code " + std::to_string(code) + ")";
    if (type.getSize()) {
        const int32_t size = *type.getSize();
        out += " of " + std::to_string(size) + (code == eDDString ? " characters" : size == 1 ? " byte" : " bytes");
    }
    if (code == eDDFloat || code == eDDDouble)
        return out + (isFloat(type) ? numberRange<float>("float") : numberRange<double>("double"));
    if (code == eDDString) return out + ", which takes any text of Windows-1252 characters that fits";
    if (!isWholeType(code)) return out + ", which ddshell cannot give a value";
    const Range range = wholeRange(type);
    out += ", which takes a whole number from " + std::to_string(range.low) + " to " + std::to_string(range.high);
    if (code != eDDEnumerated) return out;
    out += " (a code, listed or not)";
    const CodesOutside outside = codesOutside(type);
    if (!outside.codes.empty()) {
        out += std::string(outside.codes.size() == 1 ? ", its code " : ", its codes ") + listed(outside.codes);
        if (!outside.sameBytes.empty())
            out += " (not " + listed(outside.sameBytes) + ", the same " + std::to_string(wholeSize(type)) + " bytes)";
        out += ",";
    }
    out += " or an enumerator's text, whole or in one language";
    const auto& list = type.enumerators().items();
    if (list.empty()) return out + "; it lists no enumerators";
    out += "; its codes:";
    for (std::size_t i = 0; i < list.size(); ++i)
        out += (i == 0 ? " " : ", ") + std::to_string(list[i].getValue()) + " \"" +
               utf8(englishText(list[i].getDescription().str())) + "\"";
    return out;
}

}  // namespace refshell

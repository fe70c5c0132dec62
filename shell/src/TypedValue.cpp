#include "refshell/TypedValue.h"

#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "refshell/CodeNames.h"
#include "refshell/Report.h"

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

// The texts of an enumerator's description: the whole, and each language's
// text of "|en|text|de|text...".
std::vector<std::string> descriptionTexts(const std::string& description) {
    std::vector<std::string> texts{description};
    if (description.empty() || description[0] != '|') return texts;
    std::vector<std::string> parts;
    for (std::size_t start = 1;;) {
        const std::size_t bar = description.find('|', start);
        parts.push_back(description.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    if (parts.size() % 2 != 0) return texts;  // not language, text pairs
    for (std::size_t i = 1; i < parts.size(); i += 2)
        if (!parts[i].empty()) texts.push_back(parts[i]);  // an empty text names nothing
    return texts;
}

// The English text of a description (UTF-8): its "en" text, else the whole.
std::string englishText(const std::string& description) {
    const std::size_t at = description.rfind("|en|", 0) == 0 ? 0 : description.find("|en|");
    if (description.empty() || description[0] != '|' || at == std::string::npos) return utf8(description);
    const std::size_t start = at + 4;
    const std::size_t end = description.find('|', start);
    return utf8(description.substr(start, end == std::string::npos ? std::string::npos : end - start));
}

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

CDDCommonVariant wholeValue(int64_t number, const CDDType& type) {
    if (type.getType() == eDDInteger) return CDDCommonVariant(static_cast<int>(number));
    return CDDCommonVariant(static_cast<unsigned>(number));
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
    std::vector<int32_t> codes;
    for (const CDDEnumerator& e : type.enumerators().items()) {
        for (const std::string& t : descriptionTexts(e.getDescription().str())) {
            if (t == text) {
                codes.push_back(e.getValue());
                break;
            }
        }
    }
    if (codes.empty()) throw ValueRefused("'" + typed + "' is no code and no enumerator's text");
    if (codes.size() > 1) {
        std::string list;
        for (std::size_t i = 0; i < codes.size(); ++i)
            list += (i == 0 ? "" : i + 1 == codes.size() ? " and " : ", ") + std::to_string(codes[i]);
        throw ValueRefused("'" + typed + "' is ambiguous: it is the text of codes " + list);
    }
    return CDDCommonVariant(static_cast<unsigned>(codes.front()));
}

CDDCommonVariant numberValue(const std::string& typed, const CDDType& type) {
    double number = 0;
    const char* end = typed.data() + typed.size();
    const auto [p, ec] = std::from_chars(typed.data(), end, number);
    if (typed.empty() || p != end || (ec != std::errc() && ec != std::errc::result_out_of_range))
        throw ValueRefused("'" + typed + "' is not a number");
    if (ec == std::errc::result_out_of_range) throw ValueRefused(typed + " is out of range");
    if (!isFloat(type)) return CDDCommonVariant(number);
    if (std::isfinite(number) && std::abs(number) > FLT_MAX) throw ValueRefused(typed + " is out of range");
    return CDDCommonVariant(static_cast<float>(number));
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
    if (code == eDDFloat || code == eDDDouble) return numberValue(typed, type);
    if (code == eDDString) return textValue(typed, type);
    if (!isWholeType(code)) throw ValueRefused("ddshell does not know the type code " + std::to_string(code));
    const std::optional<int64_t> number = wholeNumber(typed);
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
    if (code == eDDFloat || code == eDDDouble) {
        out += ", which takes a number, inf, -inf or nan";
        if (isFloat(type)) out += " (a finite one of at most 3.40282e+38 in size)";
        return out;
    }
    if (code == eDDString) return out + ", which takes any text of Windows-1252 characters that fits";
    if (!isWholeType(code)) return out + ", which ddshell cannot give a value";
    const Range range = wholeRange(type);
    out += ", which takes a whole number from " + std::to_string(range.low) + " to " + std::to_string(range.high);
    if (code != eDDEnumerated) return out;
    out += " (a code, listed or not) or an enumerator's text, whole or in one language";
    const auto& list = type.enumerators().items();
    if (list.empty()) return out + "; it lists no enumerators";
    out += "; its codes:";
    for (std::size_t i = 0; i < list.size(); ++i)
        out += (i == 0 ? " " : ", ") + std::to_string(list[i].getValue()) + " \"" +
               englishText(list[i].getDescription().str()) + "\"";
    return out;
}

}  // namespace refshell

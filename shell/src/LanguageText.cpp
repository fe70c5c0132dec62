/*
 * Splits a text shaped "untagged|xx|text|yy|text" into per-language parts, each code being two
 * lowercase letters. It then picks the English part, falling back to the untagged part or the
 * whole text.
 */
#include "refshell/LanguageText.h"

namespace refshell {

namespace {

bool isLanguageCode(std::string_view code) {
    return code.size() == 2 && code[0] >= 'a' && code[0] <= 'z' && code[1] >= 'a' && code[1] <= 'z';
}

}  // namespace

std::vector<LanguageText> languageTexts(std::string_view text) {
    std::vector<std::string_view> parts;  // untagged, then code and text by turns
    for (std::size_t start = 0;;) {
        const std::size_t bar = text.find('|', start);
        parts.push_back(text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    // Fewer than three parts, or an even count, means codes and texts don't pair up. For example,
    // "a|en|b" gives {"", "a"} and {"en", "b"}, while "en|b" has two parts and gives an empty
    // list.
    if (parts.size() < 3 || parts.size() % 2 == 0) return {};
    std::vector<LanguageText> texts;
    if (!parts[0].empty()) texts.push_back({"", std::string(parts[0])});
    for (std::size_t i = 1; i < parts.size(); i += 2) {
        if (!isLanguageCode(parts[i])) return {};
        texts.push_back({std::string(parts[i]), std::string(parts[i + 1])});
    }
    return texts;
}

std::string englishText(std::string_view text) {
    const std::vector<LanguageText> texts = languageTexts(text);
    for (const LanguageText& t : texts)
        if (t.language == "en") return t.text;
    // With no "en" part the leading untagged text is used, and a text that didn't parse is
    // returned whole.
    if (!texts.empty() && texts.front().language.empty()) return texts.front().text;
    return std::string(text);
}

}  // namespace refshell

#pragma once
// The module's multi-language texts (Windows-1252 bytes): one text for each
// language, each after a bar, its two-letter language code and a bar, as in
// "|en|Yes|de|Ja|fr|Oui". The first segment may carry no language code, as in
// "No Refresh|de|keine Aktualisierung": its text counts as one language's
// text. Any other text is plain, one text for every language ("mbar").
#include <string>
#include <string_view>
#include <vector>

namespace refshell {

struct LanguageText {
    std::string language;  // empty for the untagged first segment
    std::string text;
};

// Each language's text of a multi-language text, in order; the untagged
// first segment when it is not empty. None for a plain text.
std::vector<LanguageText> languageTexts(std::string_view text);

// The text messages show: the English one, else the untagged first segment,
// else the whole text.
std::string englishText(std::string_view text);

}  // namespace refshell

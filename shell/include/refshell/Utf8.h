#pragma once
// Valid UTF-8, as the shell reads the bytes it shows and the text typed for
// the module: no overlong forms, no surrogates, nothing beyond U+10FFFF.
#include <cstddef>
#include <string_view>

namespace refshell {

// The length of the valid UTF-8 sequence that starts at text[i], 0 if none
// does.
std::size_t utf8SequenceAt(std::string_view text, std::size_t i);
bool isValidUtf8(std::string_view text);

}  // namespace refshell

#pragma once
// The module's texts are Windows-1252 bytes; the shell shows and takes text
// as UTF-8.
#include <string>

namespace refshell {

// Windows-1252 bytes to UTF-8: the module's texts. Every byte keeps a
// character of its own, so distinct texts stay distinct: the five bytes
// Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the C1
// controls of the same numbers.
std::string utf8(const std::string& windows1252);
// UTF-8 to Windows-1252 bytes: text typed for the module. Throws
// std::invalid_argument, saying why, for text that is not valid UTF-8 or
// holds a character Windows-1252 has no byte for.
std::string windows1252(const std::string& utf8);

}  // namespace refshell

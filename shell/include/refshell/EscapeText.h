#pragma once
// Bytes made safe for a terminal, readable back exactly.
#include <string>
#include <string_view>

namespace refshell {

// Text for the terminal, from bytes that may hold anything (typed values,
// paths, registry names and data, messages): valid UTF-8 is shown as it is,
// except that each byte of a control character (C0 0x00-0x1F, DEL 0x7F, C1
// U+0080-U+009F, which UTF-8 writes C2 80 to C2 9F) and each byte that is not
// part of valid UTF-8 is shown as \xHH (upper-case hex), and a backslash as
// \\. So every \ in the output starts an escape, and the bytes can be read
// back exactly. In a quoted list item (`inQuotes`) a double quote is \x22.
std::string escapeText(std::string_view bytes, bool inQuotes = false);

}  // namespace refshell

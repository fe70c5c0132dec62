/*
 * Turns arbitrary bytes into printable text. Valid UTF-8 characters pass through, while invalid
 * bytes and control characters become \xHH escapes. Backslashes are doubled, and inside quotes a
 * double quote becomes \x22; utf8SequenceAt gives each sequence's length.
 */
#include "refshell/EscapeText.h"

#include <algorithm>

#include "refshell/Utf8.h"

namespace refshell {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

void appendEscaped(std::string& out, unsigned char byte) {
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0F];
}

// Whether the valid UTF-8 sequence at text[i] (of n bytes) is a control
// character: C0, DEL or C1.
bool isControl(std::string_view text, std::size_t i, std::size_t n) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (n == 1) return lead < 0x20 || lead == 0x7F;
    // C1 controls U+0080..U+009F are encoded as C2 80..C2 9F, so a C2 lead with a second byte
    // below A0 marks one.
    return n == 2 && lead == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
}

}  // namespace

std::string escapeText(std::string_view bytes, bool inQuotes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t n = utf8SequenceAt(bytes, i);
        // A length of 0 marks a byte that starts no valid sequence, so it is escaped alone and the
        // loop advances one byte. A control's bytes are all escaped, so U+0085 becomes "\xC2\x85".
        if (n == 0 || isControl(bytes, i, n)) {
            for (std::size_t k = 0; k < std::max<std::size_t>(n, 1); ++k)
                appendEscaped(out, static_cast<unsigned char>(bytes[i + k]));
            i += std::max<std::size_t>(n, 1);
        } else if (bytes[i] == '\\') {
            out += "\\\\";
            ++i;
        } else if (inQuotes && bytes[i] == '"') {
            appendEscaped(out, '"');
            ++i;
        } else {
            out.append(bytes, i, n);
            i += n;
        }
    }
    return out;
}

}  // namespace refshell

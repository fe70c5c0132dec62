/*
 * Converts between Windows-1252 bytes and UTF-8 using the single kHigh table for bytes 0x80 to
 * 0x9F; every other byte maps to the code point of the same number. utf8 never fails: a byte with
 * no table entry becomes the code point of its own number. windows1252 decodes each UTF-8 sequence
 * with utf8SequenceAt and throws std::invalid_argument that names either the bad byte and its
 * offset or the code point that has no byte.
 */
#include "refshell/Windows1252.h"

#include <cstdio>
#include <iterator>
#include <stdexcept>

#include "refshell/Utf8.h"

namespace refshell {

namespace {

// Windows-1252: bytes below 0x80 and from 0xA0 on are the code points of the
// same number; these are the code points of 0x80 to 0x9F, 0 where
// Windows-1252 has no character. Both directions read this one table.
constexpr char16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The Windows-1252 byte of a code point, -1 when it has none.
int windows1252Byte(char32_t cp) {
    // Code points 0x80 to 0x9F are reached only through the table, so U+0081, which has no entry,
    // returns -1.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (std::size_t k = 0; k < std::size(kHigh); ++k)
        if (kHigh[k] != 0 && kHigh[k] == cp) return static_cast<int>(0x80 + k);
    return -1;
}

}  // namespace

std::string utf8(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        char32_t cp = c;
        // Unassigned bytes keep cp equal to the byte, e.g. 0x81 becomes U+0081, encoded as C2 81.
        if (c >= 0x80 && c < 0xA0 && kHigh[c - 0x80] != 0) cp = kHigh[c - 0x80];
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

std::string windows1252(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = utf8SequenceAt(text, i);
        const auto lead = static_cast<unsigned char>(text[i]);
        char name[64];
        if (n == 0) {
            // The offset counts bytes of the UTF-8 input.
            std::snprintf(name, sizeof name, "byte 0x%02X at offset %zu", static_cast<unsigned>(lead), i);
            throw std::invalid_argument(std::string("not valid UTF-8 (") + name + ")");
        }
        // The lead keeps its low bits, 0x1F, 0x0F or 0x07 for lengths 2, 3 or 4; for example C3 A9
        // gives (0x03 << 6) | 0x29 = 0xE9, which is written out as byte 0xE9.
        char32_t cp = n == 1 ? lead : lead & (0x7Fu >> n);
        for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
        const int byte = windows1252Byte(cp);
        if (byte < 0) {
            // %04X prints at least four digits, so a four-byte sequence shows as, for example,
            // U+1F600.
            std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(cp));
            throw std::invalid_argument("\"" + text.substr(i, n) + "\" (" + name +
                                        ") has no Windows-1252 character");
        }
        out += static_cast<char>(byte);
        i += n;
    }
    return out;
}

}  // namespace refshell

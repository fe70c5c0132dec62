#include "refshell/LosslessJson.h"

#include <cmath>
#include <stdexcept>

#include "refshell/EscapeText.h"
#include "refshell/Utf8.h"

namespace refshell {

namespace {

constexpr char kLowerHex[] = "0123456789abcdef";

}  // namespace

json bytesJson(std::string_view bytes) {
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        hex += kLowerHex[b >> 4];
        hex += kLowerHex[b & 0x0F];
    }
    // Two lowercase hex digits per byte, high nibble first: bytes 0x0A 0xFF give "0aff".
    return json{{"bytes", hex}};
}

const char* nonFiniteName(double number) {
    if (std::isnan(number)) return "nan";
    // NaN is tested first because it compares false with zero; any other non-finite value is an
    // infinity signed by its comparison.
    return number < 0 ? "-inf" : "inf";
}

json losslessJson(const json& value) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        return isValidUtf8(text) ? value : bytesJson(text);
    }
    if (value.is_number_float() && !std::isfinite(value.get<double>()))
        return json{{"number", nonFiniteName(value.get<double>())}};
    if (value.is_array()) {
        json out = json::array();
        for (const auto& v : value) out.push_back(losslessJson(v));
        return out;
    }
    if (value.is_object()) {
        json out = json::object();
        for (const auto& [key, v] : value.items()) {
            // A key cannot be wrapped the way a value is, so a non-UTF-8 key throws
            // std::logic_error with the key escaped for the message.
            if (!isValidUtf8(key)) throw std::logic_error("a JSON key that is not UTF-8: " + escapeText(key));
            out[key] = losslessJson(v);
        }
        return out;
    }
    return value;
}

std::string jsonText(const json& result) {
    const std::string dumped = losslessJson(result).dump(2);
    // The text is valid UTF-8 and these characters occur only inside strings.
    std::string out;
    out.reserve(dumped.size());
    for (std::size_t i = 0; i < dumped.size(); ++i) {
        const auto c = static_cast<unsigned char>(dumped[i]);
        unsigned code = 0;
        if (c == 0x7F) {
            code = 0x7F;
        } else if (c == 0xC2 && i + 1 < dumped.size() && static_cast<unsigned char>(dumped[i + 1]) < 0xA0) {
            code = static_cast<unsigned char>(dumped[++i]);
        } else {
            out += dumped[i];
            continue;
        }
        out += "\\u00";
        out += kLowerHex[code >> 4];
        out += kLowerHex[code & 0x0F];
    }
    return out;
}

}  // namespace refshell

#include "refshell/TextPrinter.h"

#include <cmath>

#include "refshell/EscapeText.h"
#include "refshell/LosslessJson.h"

namespace refshell {

namespace {

bool isCode(const json& v) {
    return v.is_object() && v.size() == 2 && v.contains("code") && v["code"].is_number() && v.contains("name") &&
           (v["name"].is_string() || v["name"].is_null());
}

bool isReference(const json& v) {
    return v.is_object() && v.size() == 2 && v.contains("id") && v.contains("name") && v["name"].is_string();
}

// An item with its value: {"item": reference, "value": ...}.
bool isItemValue(const json& v) {
    return v.is_object() && v.size() == 2 && v.contains("item") && isReference(v["item"]) && v.contains("value") &&
           !v["value"].is_structured();
}

// What shows on one line: a scalar, a code or a reference.
bool isAtom(const json& v) { return !v.is_structured() || isCode(v) || isReference(v); }

// An atom as printHuman shows it: a code with its name beside it, a
// reference as the item's name with its id beside it; a string in a list is
// quoted.
std::string scalarText(const json& value, bool inList) {
    if (isCode(value)) {
        const std::string code = value["code"].dump();
        return value["name"].is_null() ? code : code + " (" + escapeText(value["name"].get<std::string>()) + ")";
    }
    if (isReference(value)) {  // the id when there is one
        const std::string name = scalarText(value["name"], inList);
        return value["id"].is_null() ? name : name + " (" + value["id"].dump() + ")";
    }
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        return inList ? "\"" + escapeText(text, true) + "\"" : escapeText(text);
    }
    if (value.is_number_float() && !std::isfinite(value.get<double>())) return nonFiniteName(value.get<double>());
    return value.dump();
}

}  // namespace

void printHuman(const json& value, std::string& out, int indent) {
    const std::string pad(static_cast<std::size_t>(indent) * 2, ' ');
    if (value.is_object()) {
        // An object with a code and its name (a type) shows them on one line.
        const bool coded = value.contains("code") && value.contains("name") && value["code"].is_number() &&
                           (value["name"].is_string() || value["name"].is_null());
        for (const auto& [key, v] : value.items()) {
            if (coded && key == "name") continue;
            if (coded && key == "code") {
                out += pad + "code: " + scalarText(json{{"code", v}, {"name", value["name"]}}, false) + "\n";
            } else if (!isAtom(v) && !v.empty()) {
                out += pad + escapeText(key) + ":\n";
                printHuman(v, out, indent + 1);
            } else {
                out += pad + escapeText(key) + ": " + scalarText(v, false) + "\n";
            }
        }
    } else if (value.is_array()) {
        bool flat = true;
        bool itemValues = true;
        for (const auto& v : value) {
            flat = flat && isAtom(v);
            itemValues = itemValues && isItemValue(v);
        }
        if (flat) {
            std::string line = "[";
            for (const auto& v : value) line += (line.size() > 1 ? ", " : "") + scalarText(v, true);
            out += pad + line + "]\n";
            return;
        }
        if (itemValues) {  // NAME: VALUE, a line each
            for (const auto& v : value)
                out += pad + escapeText(v["item"]["name"].get<std::string>()) + ": " + scalarText(v["value"], false) +
                       "\n";
            return;
        }
        for (const auto& v : value) {
            out += pad + "-\n";
            printHuman(v, out, indent + 1);
        }
    } else {
        out += pad + scalarText(value, false) + "\n";
    }
}

}  // namespace refshell

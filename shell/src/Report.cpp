/*
 * Turns device-description objects, types and values into JSON and into indented text for reports.
 * Text taken from definitions is treated as Windows-1252 and converted to UTF-8 by utf8;
 * windows1252 converts it back, failing on characters it cannot encode. utf8SequenceAt is the one
 * UTF-8 validator, shared by escapeText, losslessJson and windows1252. objectJson builds a tree
 * per object kind from two-key reference objects {id, name} and code objects, which printHuman
 * recognises so it can print each on one line. losslessJson and jsonText make any json printable
 * without loss: strings that are not UTF-8 become {"bytes": hex} and non-finite numbers become
 * {"number": name}.
 */
#include "refshell/Report.h"

#include "refshell/CodeNames.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <stdexcept>
#include <utility>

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
    // For example, U+00E9 gives byte 0xE9 straight away; any other code point is searched in
    // kHigh, where a match at index k gives byte 0x80 + k and zero entries are holes that are
    // skipped.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (std::size_t k = 0; k < std::size(kHigh); ++k)
        if (kHigh[k] != 0 && kHigh[k] == cp) return static_cast<int>(0x80 + k);
    return -1;
}

}  // namespace

// Each input byte is one code point. A byte from 0x80 to 0x9F whose table entry is 0 keeps its own
// value, a C1 control. Example: 0xE9 gives 0xC0|(0xE9>>6) = 0xC3, then 0x80|(0xE9&0x3F) = 0xA9.
// Since code points come from a byte or from a char16_t, at most three bytes are needed.
std::string utf8(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        char32_t cp = c;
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

namespace {

// The length of the valid UTF-8 sequence that starts at text[i], 0 if none
// does (no overlong forms, surrogates or code points beyond U+10FFFF).
std::size_t utf8SequenceAt(std::string_view text, std::size_t i) {
    // Requires i < text.size(), because the lead byte is read unchecked.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    // low and high narrow the second byte. After E0 it must be at least A0 and after F0 at least
    // 90, which rejects overlong forms; after ED it must be at most 9F, which rejects surrogates;
    // after F4 it must be at most 8F, which caps the result at U+10FFFF.
    unsigned char low = 0x80;  // the range of the second byte
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        // Stray continuation bytes, C0, C1 and F5 to FF can never start a sequence.
        return 0;
    }
    // The length test comes first, so byte(i + 1) is never read past the end. Example: ED A0 80
    // fails here because A0 > 9F.
    if (i + length > text.size() || byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    return length;
}

}  // namespace

namespace {

constexpr char kHex[] = "0123456789ABCDEF";
constexpr char kLowerHex[] = "0123456789abcdef";

// Example: 0x1B is appended as "\x1B", in uppercase hex.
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
    // U+0080 to U+009F are encoded as C2 80 to C2 9F, so a two-byte sequence led by C2 with a
    // second byte below A0 is a C1 control.
    return n == 2 && lead == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
}

}  // namespace

// Valid, printable UTF-8 is copied as is. Each invalid byte and each byte of a control character
// becomes \xHH. A backslash is doubled so that escapes cannot be confused with text, and '"'
// becomes \x22 only when inQuotes is set. Example: "a<TAB>b" gives "a\x09b", and U+0085 gives
// "\xC2\x85".
std::string escapeText(std::string_view bytes, bool inQuotes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t n = utf8SequenceAt(bytes, i);
        if (n == 0 || isControl(bytes, i, n)) {
            for (std::size_t k = 0; k < std::max<std::size_t>(n, 1); ++k)
                appendEscaped(out, static_cast<unsigned char>(bytes[i + k]));
            // An invalid byte advances by one, so a bad lead byte never swallows the valid text
            // after it.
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

// Example: "A\xFF" gives {"bytes": "41ff"}, two lowercase hex digits per byte.
json bytesJson(std::string_view bytes) {
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        hex += kLowerHex[b >> 4];
        hex += kLowerHex[b & 0x0F];
    }
    return json{{"bytes", hex}};
}

namespace {

bool isValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = utf8SequenceAt(text, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

const char* nonFiniteName(double number) {
    if (std::isnan(number)) return "nan";
    return number < 0 ? "-inf" : "inf";
}

}  // namespace

// Works recursively through arrays and objects. Integers, booleans, null and finite floats are
// returned unchanged. A key that is not UTF-8 cannot be wrapped like a value, so it throws
// instead.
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

// Decodes each UTF-8 sequence and maps it to one byte. It throws invalid_argument naming the byte
// and offset for invalid UTF-8, or naming the character and its U+ form when Windows-1252 has no
// byte for it.
std::string windows1252(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = utf8SequenceAt(text, i);
        const auto lead = static_cast<unsigned char>(text[i]);
        char name[64];
        if (n == 0) {
            std::snprintf(name, sizeof name, "byte 0x%02X at offset %zu", static_cast<unsigned>(lead), i);
            throw std::invalid_argument(std::string("not valid UTF-8 (") + name + ")");
        }
        // The lead byte's payload mask is 0x7F >> n: 0x1F, 0x0F or 0x07. Example: C3 A9 gives
        // (0xC3 & 0x1F) = 3, then (3 << 6) | 0x29 = 0xE9, which is byte 0xE9.
        char32_t cp = n == 1 ? lead : lead & (0x7Fu >> n);
        for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
        const int byte = windows1252Byte(cp);
        if (byte < 0) {
            std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(cp));
            throw std::invalid_argument("\"" + text.substr(i, n) + "\" (" + name +
                                        ") has no Windows-1252 character");
        }
        out += static_cast<char>(byte);
        i += n;
    }
    return out;
}

json kindJson(int32_t kind) {
    const char* name = kindName(kind);
    // A kind without a name becomes JSON null.
    return name ? json(name) : json(nullptr);
}

// Typed style wraps a value as {"int": 5}, and plain style gives just 5. Empty is null in both
// styles. Float and Double are both read through getDouble but keep separate tags, and strings
// pass through utf8.
json valueJson(const CDDCommonVariant& value, ValueStyle style) {
    const auto typed = [style](const char* type, json plain) {
        return style == ValueStyle::Typed ? json{{type, std::move(plain)}} : plain;
    };
    switch (value.getType()) {
        case CDDCommonVariant::Type::Empty: return nullptr;
        case CDDCommonVariant::Type::Int: return typed("int", value.getInt());
        case CDDCommonVariant::Type::Unsigned: return typed("unsigned", value.getUnsigned());
        case CDDCommonVariant::Type::Bool: return typed("bool", value.getBool());
        case CDDCommonVariant::Type::Float: return typed("float", value.getDouble());
        case CDDCommonVariant::Type::Double: return typed("double", value.getDouble());
        case CDDCommonVariant::Type::String: return typed("string", utf8(value.getString()));
    }
    // Reached only for a type value outside the listed cases.
    return nullptr;
}

json referenceJson(const CDDDefinition& definition) {
    // Exactly these two keys, which is the shape isReference looks for.
    return {{"id", definition.getID()}, {"name", utf8(definition.getName().str())}};
}

// Lists the numbers of the set bits in ascending order; for example, mask 0x5 gives [0, 2].
json classBits(uint32_t mask) {
    json bits = json::array();
    for (int n = 0; n < 32; ++n)
        if ((mask >> n) & 1u) bits.push_back(n);
    return bits;
}

namespace {

// The list must not be null; objectJson checks before each call.
json listJson(const CDDDefinitionList* list) {
    json names = json::array();
    for (const CDDDefinition& d : list->items()) names.push_back(referenceJson(d));
    return names;
}

json setJson(const CDDDefinitionSet* set) {
    json names = json::array();
    for (const CDDDefinition& d : set->items()) names.push_back(referenceJson(d));
    return names;
}

json dataItemsJson(const CDDDataItemList* list) {
    json names = json::array();
    for (const CDDDataItem& item : list->items()) {
        const auto& def = item.reference().getDefinition();
        // A reference without a definition becomes null, so positions in the list are kept.
        names.push_back(def ? referenceJson(*def) : json(nullptr));
    }
    return names;
}

}  // namespace

json typeJson(const CDDType& type, ValueStyle style) {
    // t starts as a code object and gains optional keys only where the type sets them. With those
    // extra keys isCode fails, yet printHuman's own code-and-name check still prints its code on
    // one line.
    json t = codeJson(type.getType(), typeName(type.getType()));
    if (type.getSize()) t["size"] = *type.getSize();
    if (type.getScalingFactor()) t["scalingFactor"] = *type.getScalingFactor();
    if (type.getDisplayFormat()) t["displayFormat"] = utf8(type.getDisplayFormat()->str());
    if (type.getEditFormat()) t["editFormat"] = utf8(type.getEditFormat()->str());
    if (type.getMaxRangeNo()) t["maxRangeNo"] = *type.getMaxRangeNo();
    if (!type.getMinValues().empty()) {
        json mins = json::array();
        // Each bound is a {range, value} pair, in the order the type gives them.
        for (const auto& [range, v] : type.getMinValues()) mins.push_back({{"range", range}, {"value", valueJson(v, style)}});
        t["min"] = mins;
    }
    if (!type.getMaxValues().empty()) {
        json maxs = json::array();
        for (const auto& [range, v] : type.getMaxValues()) maxs.push_back({{"range", range}, {"value", valueJson(v, style)}});
        t["max"] = maxs;
    }
    if (type.getDefaultValue()) t["default"] = valueJson(*type.getDefaultValue(), style);
    if (type.getMaxEnumIndex()) t["maxEnumIndex"] = *type.getMaxEnumIndex();
    if (type.enumerators().GetCount() > 0) {
        json list = json::array();
        for (const CDDEnumerator& e : type.enumerators().items())
            list.push_back({{"code", e.getValue()},
                            {"description", utf8(e.getDescription().str())},
                            {"help", utf8(e.getHelp().str())}});
        t["enumerators"] = list;
    }
    if (type.getMaxBitEnumIndex()) t["maxBitEnumIndex"] = *type.getMaxBitEnumIndex();
    if (type.bitEnumerators().GetCount() > 0) {
        json list = json::array();
        for (const CDDBitEnumerator& e : type.bitEnumerators().items())
            list.push_back({{"code", e.getValue()},
                            {"description", utf8(e.getDescription().str())},
                            {"help", utf8(e.getHelp().str())}});
        t["bitEnumerators"] = list;
    }
    return t;
}

// Common fields come first. The first dynamic_cast that succeeds decides which kind-specific
// fields are added. An object that matches none gets only the common fields and
// attributesAvailable.
json objectJson(const CDDObject& object, ValueStyle style) {
    const CDDDefinition& definition = *object.getcDefinition();
    json j;
    j["id"] = definition.getID();
    j["name"] = utf8(definition.getName().str());
    j["kind"] = kindJson(definition.getKind());
    if (object.getLabel()) j["label"] = utf8(object.getLabel()->str());
    if (object.getHelp()) j["help"] = utf8(object.getHelp()->str());

    if (const auto* variable = dynamic_cast<const CDDVariable*>(&object)) {
        j["classBits"] = classBits(variable->variableClass().getMask());
        json handling = json::array();
        // Handling entries are listed write first, then read, and only those the variable has.
        for (const enumDDVariableHandlingType h : {eDDHandlingWrite, eDDHandlingRead})
            if (variable->getHandling(h)) handling.push_back(codeJson(h, handlingName(h)));
        j["handling"] = handling;
        if (variable->getTypeInfo()) j["type"] = typeJson(*variable->getTypeInfo(), style);
        if (variable->getConstantUnit()) j["constantUnit"] = utf8(variable->getConstantUnit()->str());
        if (variable->getPreEditActions()) j["preEditActions"] = listJson(variable->getPreEditActions());
        if (variable->getPostEditActions()) j["postEditActions"] = listJson(variable->getPostEditActions());
        if (variable->getPostReadActions()) j["postReadActions"] = listJson(variable->getPostReadActions());
        if (variable->getPostWriteActions()) j["postWriteActions"] = listJson(variable->getPostWriteActions());
    } else if (const auto* command = dynamic_cast<const CDDCommand*>(&object)) {
        if (command->getSlot()) j["slot"] = command->getSlot()->getSlot();
        if (command->getIndex()) j["index"] = command->getIndex()->getIndex();
        if (command->getBlock()) j["block"] = referenceJson(*command->getBlock()->getcDefinition());
        if (const auto operation = command->getOperation())
            j["operation"] = codeJson(*operation, operationName(*operation));
        if (command->getTransactionSet()) {
            json transactions = json::array();
            for (const CDDTransaction& t : command->getTransactionSet()->items()) {
                json entry{{"number", t.getNumber()}};
                // Null marks a missing request or reply, as distinct from an empty list.
                entry["request"] = t.getRequest() ? dataItemsJson(t.getRequest()) : json(nullptr);
                entry["reply"] = t.getReply() ? dataItemsJson(t.getReply()) : json(nullptr);
                transactions.push_back(entry);
            }
            j["transactions"] = transactions;
        }
    } else if (const auto* menu = dynamic_cast<const CDDMenu*>(&object)) {
        if (const auto access = menu->getAccess()) j["access"] = codeJson(*access, accessName(*access));
        if (menu->getMenuItems()) {
            json entries = json::array();
            for (const CDDMenuItem& item : menu->getMenuItems()->items())
                entries.push_back({{"item", referenceJson(item.getItem())},
                                   {"qualified", item.getQualification(eDDMenuItemQualified)}});
            j["entries"] = entries;
        }
        if (menu->getPreReadActions()) j["preReadActions"] = listJson(menu->getPreReadActions());
        if (menu->getPostReadActions()) j["postReadActions"] = listJson(menu->getPostReadActions());
        if (menu->getPreWriteActions()) j["preWriteActions"] = listJson(menu->getPreWriteActions());
        if (menu->getPostWriteActions()) j["postWriteActions"] = listJson(menu->getPostWriteActions());
    } else if (const auto* method = dynamic_cast<const CDDMethod*>(&object)) {
        j["classBits"] = classBits(method->methodClass().getMask());
        if (const auto access = method->getAccess()) j["access"] = codeJson(*access, accessName(*access));
        if (method->getValidity()) j["validity"] = *method->getValidity();
    } else if (const auto* refresh = dynamic_cast<const CDDRefresh*>(&object)) {
        if (refresh->getReread()) j["reread"] = setJson(refresh->getReread());
        if (refresh->getChanged()) j["changed"] = setJson(refresh->getChanged());
    } else if (const auto* unit = dynamic_cast<const CDDUnit*>(&object)) {
        if (unit->getUnit()) j["unit"] = referenceJson(*unit->getUnit());
        if (unit->getReread()) j["dependents"] = setJson(unit->getReread());
    } else if (const auto* collection = dynamic_cast<const CDDCollection*>(&object)) {
        if (collection->getMemberSet()) {
            json members = json::array();
            for (const CDDMember& m : collection->getMemberSet()->items())
                members.push_back({{"key", utf8(m.getKey().str())},
                                   {"item", m.getDefinition() ? referenceJson(*m.getDefinition()) : json(nullptr)},
                                   {"description", utf8(m.getDescription().str())},
                                   {"help", utf8(m.getHelp().str())}});
            j["members"] = members;
        }
    } else if (const auto* array = dynamic_cast<const CDDItemArray*>(&object)) {
        if (array->getElementSet()) {
            json elements = json::array();
            for (const auto& [index, e] : array->getElementSet()->items())
                elements.push_back({{"index", index},
                                    {"item", e.getDefinition() ? referenceJson(*e.getDefinition()) : json(nullptr)},
                                    {"description", utf8(e.getDescription().str())},
                                    {"help", utf8(e.getHelp().str())}});
            j["elements"] = elements;
        }
    } else if (const auto* block = dynamic_cast<const CDDBlock*>(&object)) {
        j["blockKind"] = codeJson(block->getBlockKind(), blockKindName(block->getBlockKind()));
        if (const auto type = block->getType()) j["blockType"] = codeJson(*type, blockTypeName(*type));
        if (block->getNumber()) j["number"] = *block->getNumber();
    }
    // Added for every kind, last, after the kind-specific fields.
    j["attributesAvailable"] = object.getAttributesAvailable();
    return j;
}

namespace {

bool isCode(const json& v) {
    // Requires exactly two keys, so a type object with extra fields is not treated as an atom.
    return v.is_object() && v.size() == 2 && v.contains("code") && v["code"].is_number() && v.contains("name") &&
           (v["name"].is_string() || v["name"].is_null());
}

bool isReference(const json& v) {
    return v.is_object() && v.size() == 2 && v.contains("id") && v.contains("name") && v["name"].is_string();
}

// An item with its value: {"item": reference, "value": ...}.
bool isItemValue(const json& v) {
    // The value must be a scalar; a structured value is printed as a normal object instead.
    return v.is_object() && v.size() == 2 && v.contains("item") && isReference(v["item"]) && v.contains("value") &&
           !v["value"].is_structured();
}

// What shows on one line: a scalar, a code or a reference.
bool isAtom(const json& v) { return !v.is_structured() || isCode(v) || isReference(v); }

// An atom as printHuman shows it: a code with its name beside it, a
// reference as the item's name with its id beside it; a string in a list is
// quoted.
std::string scalarText(const json& value, bool inList) {
    // Examples: {"code": 3, "name": "X"} gives "3 (X)", and {"id": 7, "name": "P"} gives "P (7)".
    // In a list, a string is quoted and any '"' inside it is escaped.
    if (isCode(value)) {
        const std::string code = value["code"].dump();
        return value["name"].is_null() ? code : code + " (" + escapeText(value["name"].get<std::string>()) + ")";
    }
    if (isReference(value)) {  // the id when there is one
        // Recurses on the name, so it is escaped like any string.
        const std::string name = scalarText(value["name"], inList);
        return value["id"].is_null() ? name : name + " (" + value["id"].dump() + ")";
    }
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        return inList ? "\"" + escapeText(text, true) + "\"" : escapeText(text);
    }
    // Non-finite numbers get the same names losslessJson uses.
    if (value.is_number_float() && !std::isfinite(value.get<double>())) return nonFiniteName(value.get<double>());
    return value.dump();
}

}  // namespace

void printHuman(const json& value, std::string& out, int indent) {
    // Each indent level adds two spaces. An empty array or object is not an atom but still prints
    // inline, as "[]" or "{}" through dump.
    const std::string pad(static_cast<std::size_t>(indent) * 2, ' ');
    if (value.is_object()) {
        // An object with a code and its name (a type) shows them on one line.
        const bool coded = value.contains("code") && value.contains("name") && value["code"].is_number() &&
                           (value["name"].is_string() || value["name"].is_null());
        for (const auto& [key, v] : value.items()) {
            if (coded && key == "name") continue;
            if (coded && key == "code") {
                // The code line rebuilds a two-key code object so it can reuse scalarText.
                // Example: {"code": 4, "name": "float", "size": 4} gives "code: 4 (float)" and
                // then "size: 4".
                out += pad + "code: " + scalarText(json{{"code", v}, {"name", value["name"]}}, false) + "\n";
            } else if (!isAtom(v) && !v.empty()) {
                out += pad + escapeText(key) + ":\n";
                printHuman(v, out, indent + 1);
            } else {
                out += pad + escapeText(key) + ": " + scalarText(v, false) + "\n";
            }
        }
    } else if (value.is_array()) {
        // An empty array passes both tests and prints as "[]".
        bool flat = true;
        bool itemValues = true;
        for (const auto& v : value) {
            flat = flat && isAtom(v);
            itemValues = itemValues && isItemValue(v);
        }
        if (flat) {
            std::string line = "[";
            // line.size() > 1 means something already follows "[", so a separator goes before
            // every element but the first.
            for (const auto& v : value) line += (line.size() > 1 ? ", " : "") + scalarText(v, true);
            out += pad + line + "]\n";
            return;
        }
        if (itemValues) {  // NAME: VALUE, a line each
            // Example: [{"item": {"id": 1, "name": "P"}, "value": 2}] prints "P: 2". Such entries
            // are not atoms, so this case is only reached when flat is false.
            for (const auto& v : value)
                out += pad + escapeText(v["item"]["name"].get<std::string>()) + ": " + scalarText(v["value"], false) +
                       "\n";
            return;
        }
        // A mixed array prints each element under its own "-" line, one level deeper.
        for (const auto& v : value) {
            out += pad + "-\n";
            printHuman(v, out, indent + 1);
        }
    } else {
        out += pad + scalarText(value, false) + "\n";
    }
}

}  // namespace refshell

#pragma once
// JSON views of what the shell holds: ddshell's output, which the golden
// tests keep too.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "ZVXPBE15StdLibCOM/ZVXPBE15StdLibCOM.h"

namespace refshell {

using json = nlohmann::ordered_json;

// Windows-1252 bytes to UTF-8: the module's texts. Every byte keeps a
// character of its own, so distinct texts stay distinct: the five bytes
// Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the C1
// controls of the same numbers, as Windows converts them.
std::string utf8(const std::string& windows1252);
// UTF-8 to Windows-1252 bytes: text typed for the module. Throws
// std::invalid_argument, saying why, for text that is not valid UTF-8 or
// holds a character Windows-1252 has no byte for.
std::string windows1252(const std::string& utf8);

// Text for the terminal, from bytes that may hold anything (typed values,
// paths, registry names and data, messages): valid UTF-8 is shown as it is,
// except that each byte of a control character (C0 0x00-0x1F, DEL 0x7F, C1
// U+0080-U+009F, which UTF-8 writes C2 80 to C2 9F) and each byte that is not
// part of valid UTF-8 is shown as \xHH (upper-case hex), and a backslash as
// \\. So every \ in the output starts an escape, and the bytes can be read
// back exactly. In a quoted list item (`inQuotes`) a double quote is \x22.
std::string escapeText(std::string_view bytes, bool inQuotes = false);

// The result as ddshell prints it with --json. The result's strings are bytes
// and its numbers may be non-finite; the JSON is lossless and holds only
// valid UTF-8:
// - a string that is valid UTF-8 is a JSON string; any other is the object
//   {"bytes": "<hex>"} (two lower-case hex digits per byte);
// - a number that is not finite is the object {"number": "inf"}, "-inf" or
//   "nan" (never null, which is no value);
// - DEL and the C1 controls are written as \u escapes, as JSON already writes
//   C0 controls, so the output holds no raw control character.
// Object keys must be valid UTF-8 (std::logic_error otherwise).
std::string jsonText(const json& result);
// The result with those strings and numbers replaced as jsonText shows them.
json losslessJson(const json& result);
// {"bytes": "<hex>"}: bytes shown as bytes whatever they hold (binary data).
json bytesJson(std::string_view bytes);

// An item's kind by name (null for a kind the object model does not name).
json kindJson(int32_t kind);
// How a value shows: as the JSON value alone (ddshell), or typed, as
// {"int": 5}, {"unsigned": 5}, {"float": 0.5}, {"double": 0.5}, {"bool":
// true}, {"string": "text"}, so that values that JSON alone shows alike
// (5 held as int or as unsigned, a float and a double of one value) differ.
// No value is null in both.
enum class ValueStyle { Plain, Typed };
json valueJson(const CDDCommonVariant& value, ValueStyle style = ValueStyle::Plain);
// A reference to an item: {"id": ..., "name": ...}.
json referenceJson(const CDDDefinition& definition);
// A variable's type: its code and name, and what else the type holds.
json typeJson(const CDDType& type, ValueStyle style = ValueStyle::Plain);
// Everything an item object holds.
json objectJson(const CDDObject& object, ValueStyle style = ValueStyle::Plain);
// Sorted class numbers of a mask.
json classBits(uint32_t mask);
// Indented "key: value" lines, keys and strings passed through escapeText,
// numbers that are not finite as inf, -inf and nan; a list of scalars on one
// line, its strings quoted.
void printHuman(const json& value, std::string& out, int indent = 0);

}  // namespace refshell

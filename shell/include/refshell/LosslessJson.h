#pragma once
// ddshell's JSON text: lossless whatever bytes and numbers a result holds.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace refshell {

using json = nlohmann::ordered_json;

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
// "inf", "-inf" or "nan": a number that is not finite, as JSON and text show
// it.
const char* nonFiniteName(double number);

}  // namespace refshell

#pragma once
// ddshell's text output of a result: what it prints without --json.
#include <string>

#include <nlohmann/json.hpp>

namespace refshell {

using json = nlohmann::ordered_json;

// Indented "key: value" lines, keys and strings passed through escapeText,
// numbers that are not finite as inf, -inf and nan; a list of scalars on one
// line, its strings quoted; a code as "4 (enumerated)", a reference as
// "StatusLocking (766)", a list of items with their values as "NAME: VALUE"
// lines.
void printHuman(const json& value, std::string& out, int indent = 0);

}  // namespace refshell

#pragma once
// JSON views of what the shell holds, for ddshell.
#include <string>

#include <nlohmann/json.hpp>

#include "ZVXPBE15StdLibCOM/ZVXPBE15StdLibCOM.h"

namespace refshell {

using json = nlohmann::ordered_json;

// Windows-1252 bytes to UTF-8.
std::string utf8(const std::string& windows1252);
std::string kindName(enumDDObjectKind kind);
json valueJson(const CDDCommonVariant& value);
json definitionJson(const CDDDefinition& definition);
// Everything an item object holds.
json objectJson(const CDDObject& object);
// Sorted class numbers of a mask.
json classBits(uint32_t mask);
// Indented "key: value" lines.
void printHuman(const json& value, std::string& out, int indent = 0);

}  // namespace refshell

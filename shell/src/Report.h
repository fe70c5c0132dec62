#pragma once
// JSON views of what the shell holds, for ddshell.
#include <string>

#include <nlohmann/json.hpp>

#include "ZVXPBE15StdLibCOM/ZVXPBE15StdLibCOM.h"

namespace refshell {

using json = nlohmann::ordered_json;

// Windows-1252 bytes to UTF-8: the module's texts.
std::string utf8(const std::string& windows1252);
// UTF-8 to Windows-1252 bytes: text typed for the module. Throws
// std::invalid_argument, saying why, for text that is not valid UTF-8 or
// holds a character Windows-1252 has no byte for.
std::string windows1252(const std::string& utf8);
// Bytes that are not valid UTF-8 (a path can hold any) as JSON can carry them:
// each byte outside a valid UTF-8 sequence becomes the four characters \xHH
// (upper-case hex); valid text is unchanged.
std::string escapeInvalidUtf8(const std::string& bytes);
// A copy with every string and key passed through escapeInvalidUtf8, ready
// for dump().
json withValidUtf8(const json& value);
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

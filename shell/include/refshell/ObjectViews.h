#pragma once
// JSON views of what the shell holds: every object-model class an answer can
// hold (items, values, types, references), as ddshell shows them and the
// golden tests keep them.
#include <cstdint>

#include <nlohmann/json.hpp>

#include "ZVXPBE15StdLibCOM/ZVXPBE15StdLibCOM.h"

namespace refshell {

using json = nlohmann::ordered_json;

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

}  // namespace refshell

#pragma once
// A check of the unit items' tables, made when the module is compiled.
#include <span>
#include <string_view>

#include "items/VariableFamily.h"

namespace dtm {

// Every string default of the device data and the user-unit texts fills its
// variable's size exactly: the device pads its texts to their full length.
constexpr bool stringDefaultsFillTheirSize(std::span<const VariableRow> rows) {
    for (const VariableRow& row : rows)
        if (row.defaultValue.kind == Value::Kind::String &&
            std::string_view(row.defaultValue.text).size() != static_cast<std::size_t>(row.size))
            return false;
    return true;
}

}  // namespace dtm

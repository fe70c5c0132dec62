#pragma once
// Variable attribute callbacks. Every variable is one row of a table; one
// interpreter sets its attributes in the order every variable callback
// follows:
//   label ("" first, then the text), help ("" twice-style: "" then the text),
//   class bits (after the reset), handling, type, size, scaling factor and
//   default formats, the device-description or main-line format, range,
//   default value, constant unit ("" then the text), enumerators or bit
//   enumerators, edit actions, attributes available.
// Attributes that follow other items' current values (write handling,
// main-line formats, unit range tables, ranges from edit-limit variables,
// isOnline-dependent edit actions) are data too: every item occurrence is one
// fresh lookup, in the order the step makes it.
//
// Rows are written with designated initialisers; a field left out takes the
// "not set" value below.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "ZVXPBE15StdLibCOM/DDEnums.h"

namespace dtm {

// A constant value: a default value or a range bound.
struct Constant {
    enum class Kind : uint8_t { None, Int, Double, String };
    Kind kind = Kind::None;
    int32_t integer = 0;
    double real = 0.0;
    const char* text = nullptr;
};
constexpr Constant noValue() { return {}; }
constexpr Constant integer(int32_t v) { return {Constant::Kind::Int, v, 0.0, nullptr}; }
constexpr Constant real(double v) { return {Constant::Kind::Double, 0, v, nullptr}; }
constexpr Constant text(const char* v) { return {Constant::Kind::String, 0, 0.0, v}; }

enum class LabelForm : uint8_t {
    Twice,      // putLabel(""), then putLabel(label) (label may be "")
    OnceEmpty,  // putLabel("") only (the identification variables)
};

enum class HandlingForm : uint8_t {
    None,         // neither the reset nor any handling
    ReadOnly,     // read
    ReadWrite,    // read, then write
    Conditional,  // write then read while `writeCondition` holds, read alone otherwise
};

enum class FormatForm : uint8_t {
    None,             // not a numeric type: no scaling factor, formats or range number
    DefaultOnly,      // the default format ("%G", "%d", "%u") for display and edit
    EditThenDisplay,  // then the device-description format, edit first
    DisplayThenEdit,  // then the module's own format, display first
    DisplayOnly,      // then the format for display alone
    Mainline,         // then the main-line format rule (see `mainline`)
};

// The main-line format rule: edit, then display format follow a decimals item
// (values 0 to 5), tested in `order` (one lookup per test).
struct MainlineRule {
    const char* item;
    int32_t order[6];
};

// A float range chosen by a unit variable: the looked-up code is mapped to its
// position in the unit variable's enumerator list; the case at that position
// gives the bound, any other value the else bound. The unit variable is read
// once for the minimum and once for the maximum.
struct UnitRangeTable {
    const char* unitVariable;
    std::span<const int32_t> unitCodes;  // the unit variable's enumerator values, in list order
    std::span<const double> minimums;  // by list position
    std::span<const double> maximums;
    double elseMinimum;
    double elseMaximum;
};

enum class RangeForm : uint8_t {
    None,        // numeric without a range: putMaxRangeNo(-1)
    Constant,    // range 0 from `minimum` and `maximum`
    EditLimits,  // range 0 from the current values of `lowerLimit` and `upperLimit`
    UnitTable,   // range 0 from `unitTable`
};

// An enumerator, offered always, or while `condition` holds (its lookups
// made just before the entry), or, with `withPrevious`, under the very test
// of the entry before it (no lookup of its own).
struct EnumeratorRow {
    int32_t value;
    const char* description;
    const char* help = "";
    const char* condition = nullptr;
    bool withPrevious = false;
};

struct BitEnumeratorRow {
    int32_t bit;
    const char* description;
};

// One entry of an edit-action list: the method, or, where `offline` is set,
// `offline` while isOnline is 0 and `method` otherwise (one lookup).
struct ActionRow {
    const char* method;
    const char* offline = nullptr;
};

enum class ActionList : uint8_t { PreEdit, PostEdit, PostRead, PostWrite };

struct ActionListRow {
    ActionList list;
    std::span<const ActionRow> entries;
};

// Deviations from the usual order that change which lookups come first.
enum OrderFlags : uint8_t {
    kMaximumFirst = 1,             // the range's maximum before its minimum
    kHandlingAfterEnumerators = 2, // class bits and handling after the enumerators
};

struct VariableRow {
    int32_t id;
    const char* name;
    LabelForm labelForm = LabelForm::Twice;
    const char* label = "";
    const char* help = nullptr;  // null: no help set at all
    std::initializer_list<int32_t> classBits = {};
    HandlingForm handling = HandlingForm::None;
    const char* writeCondition = nullptr;  // a condition formula (see core/Formula.h)
    enumDDVariableType type = eDDFloat;
    int32_t size = 0;  // 0: no size set (floats)
    FormatForm formats = FormatForm::None;
    const char* format = nullptr;  // the device-description format, without "%"
    MainlineRule mainline = {};
    RangeForm range = RangeForm::None;
    Constant minimum = {};
    Constant maximum = {};
    const char* lowerLimit = nullptr;
    const char* upperLimit = nullptr;
    const UnitRangeTable* unitTable = nullptr;
    Constant defaultValue = {};
    const char* constantUnit = nullptr;
    int32_t maxEnumIndex = 0;
    std::initializer_list<EnumeratorRow> enumerators = {};
    std::initializer_list<BitEnumeratorRow> bitEnumerators = {};
    std::initializer_list<ActionListRow> actions = {};
    uint8_t order = 0;
};

}  // namespace dtm

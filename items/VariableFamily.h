#pragma once
// Variable attribute callbacks. Every variable is one row of a table; one
// interpreter sets its attributes in the order every variable callback
// follows:
//   label ("" first, then the text), help ("" then the text), class bits
//   (after the reset; the bits are the catalogue's class mask), handling,
//   type (the catalogue's type code), size, scaling factor and default
//   formats, the device-description or main-line formats, range, default
//   value, constant unit ("" then the text), enumerators or bit enumerators,
//   edit actions, attributes available.
// Attributes that follow other items' current values (write handling,
// main-line formats, ranges from other items or unit tables, conditional and
// selector-chosen enumerators, isOnline-dependent edit actions) are data too:
// every item occurrence is one fresh lookup, in the order the step makes it.
//
// Rows are written with designated initialisers; a field left out takes the
// "not set" value below. Each table is checked when the module is compiled
// (checkVariableRows): the fields of a row must fit its catalogue type.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "ZVXPBE15StdLibCOM/DDEnums.h"
#include "core/Catalog.h"
#include "core/Formula.h"

namespace dtm {

// A value a row gives: a constant (default value, range bound), or the
// current value of another item (a range bound), passed on unchanged.
struct Value {
    enum class Kind : uint8_t { None, Int, Double, String, Item };
    Kind kind = Kind::None;
    int32_t integer = 0;
    double real = 0.0;
    const char* text = nullptr;
    VariableId item = {};
};
constexpr Value integer(int32_t v) { return {.kind = Value::Kind::Int, .integer = v}; }
constexpr Value real(double v) { return {.kind = Value::Kind::Double, .real = v}; }
constexpr Value text(const char* v) { return {.kind = Value::Kind::String, .text = v}; }
// The current value of a variable, one lookup where the bound is set.
constexpr Value valueOf(VariableId item) { return {.kind = Value::Kind::Item, .item = item}; }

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
// (values 0 to 5), tested in `order` (one lookup per test): ".kf" for the
// value k, "%G" when no test holds.
struct MainlineRule {
    VariableId item;
    int32_t order[6];
};

// An enumerator, offered always, or while `condition` holds (its lookups
// made just before the entry), or, with `withPrevious`, under the very test
// of the entry before it (no lookup of its own).
struct EnumeratorRow {
    int32_t value;
    const char* description;
    const char* help = "";
    Condition condition = {};
    bool withPrevious = false;
};
using EnumeratorList = std::span<const EnumeratorRow>;

// The position of a looked-up code in a list: the first enumerator whose
// value it equals, -1 when it equals none (a value that is no whole code, an
// empty value). Tables that key their cases on list positions map the code
// with it.
int32_t positionOf(const CDDCommonVariant& code, EnumeratorList list);
// The same for a code a method body reads from its runtime (getIntValue).
int32_t positionOf(int32_t code, EnumeratorList list);

// A whole enumerator list chosen by the current value of a selector: one
// lookup, compared with the case keys in order; the first that matches adds
// its list, none adds nothing.
struct EnumeratorCase {
    int32_t key;
    EnumeratorList list;
};
struct EnumeratorSelect {
    VariableId selector;
    std::span<const EnumeratorCase> cases;
};

struct BitEnumeratorRow {
    int32_t bit;
    const char* description;
};

// A unit range table: the bounds of a float in the unit that a unit variable
// holds. Its rows are keyed by the positions of the unit list the table
// refers to: row i holds the bounds for the unit at position i (written with
// that unit's code), and the rows may stop before the list does. The looked-up
// code is mapped to its position in the list; a code that is not listed, or a
// position without a row, takes the else bounds. (A table keyed on codes reads
// the same: its rows are its list's codes in list order.)
struct UnitBound {
    int32_t code;
    double minimum;
    double maximum;
};
struct UnitRangeTable {
    EnumeratorList units;
    std::initializer_list<UnitBound> rows;
    double elseMinimum;
    double elseMaximum;
};

// A two-level table: a unit-list selector chooses the table, then the unit
// chooses the bound in it. Per bound, the selector is read once and compared
// with the case keys; on a match the unit is read once and looked up in that
// case's table. When no case matches, the bound is the integer 1 and the unit
// is not read.
struct NestedRangeCase {
    int32_t key;
    const UnitRangeTable* table;
};

// The point margin rule: per bound, the span between a lower and an upper
// reference value widened by `factor` of its width: maximum = upper + factor
// x |upper - lower|, minimum = lower - factor x |upper - lower|, computed
// with the object model's value arithmetic and passed on as computed (an
// inverted pair gives a minimum above the maximum).
// Per bound: when there is a guard and it does not hold, the bound is the
// double guardMinimum or guardMaximum. Otherwise the selector (when there is
// one) is read once and picks the pair of the first matching key, else the
// default pair; then the lower and upper items are read and compared (upper >
// lower), and read again, followed by the bound's own item (upper for the
// maximum, lower for the minimum).
struct MarginPair {
    int32_t key;
    VariableId lower;
    VariableId upper;
};
struct MarginRule {
    Condition guard = {};
    double guardMinimum = 0.0;
    double guardMaximum = 0.0;
    VariableId selector = {};
    std::initializer_list<MarginPair> pairs = {};
    VariableId lower;
    VariableId upper;
    double factor;
};

enum class RangeForm : uint8_t {
    None,       // numeric without a range: putMaxRangeNo(-1)
    Bounds,     // minimum and maximum, each a constant or another item's current value
    UnitTable,  // by the unit that `unit` holds (UnitRangeTable)
    Nested,     // by the unit-list selector, then the unit (NestedRangeCase)
    Margin,     // the point margin rule (MarginRule)
};

struct Range {
    RangeForm form = RangeForm::None;
    Value minimum = {};
    Value maximum = {};
    VariableId selector = {};  // Nested: the unit-list selector
    VariableId unit = {};      // UnitTable, Nested: the unit variable
    const UnitRangeTable* table = nullptr;
    std::span<const NestedRangeCase> cases = {};
    const MarginRule* margin = nullptr;
};
constexpr Range bounds(Value minimum, Value maximum) {
    return {.form = RangeForm::Bounds, .minimum = minimum, .maximum = maximum};
}
constexpr Range unitRange(VariableId unit, const UnitRangeTable& table) {
    return {.form = RangeForm::UnitTable, .unit = unit, .table = &table};
}
constexpr Range nestedRange(VariableId selector, VariableId unit, std::span<const NestedRangeCase> cases) {
    return {.form = RangeForm::Nested, .selector = selector, .unit = unit, .cases = cases};
}
constexpr Range marginRange(const MarginRule& rule) { return {.form = RangeForm::Margin, .margin = &rule}; }

// An edit-action list: groups of methods in order. A group without a
// condition adds its methods; a group with one tests it (its lookups made
// where the group stands) and adds `then` while it holds, `otherwise` when it
// does not. A list is handed over even when it comes out empty.
struct ActionGroup {
    Condition when = {};
    std::initializer_list<MethodId> then = {};
    std::initializer_list<MethodId> otherwise = {};
};

enum class ActionList : uint8_t { PreEdit, PostEdit, PostRead, PostWrite };
inline constexpr std::size_t kActionListCount = static_cast<std::size_t>(ActionList::PostWrite) + 1;

struct ActionListRow {
    ActionList list;
    std::initializer_list<ActionGroup> groups;
};

// Deviations from the usual order that change which lookups come first.
enum OrderFlags : uint8_t {
    kMaximumFirst = 1,  // the range's maximum before its minimum
    kHandlingLate = 2,  // handling after the range and the enumerators
};

struct VariableRow {
    VariableId item;
    LabelForm labelForm = LabelForm::Twice;
    const char* label = "";
    const char* help = nullptr;  // null: no help set at all
    HandlingForm handling = HandlingForm::None;
    Condition writeCondition = {};
    int32_t size = 0;  // 0: no size set (floats)
    FormatForm formats = FormatForm::None;
    const char* format = nullptr;         // the device-description format, without "%"
    const char* displayFormat = nullptr;  // EditThenDisplay: a display format of its own
    MainlineRule mainline = {};
    Range range = {};
    Value defaultValue = {};
    const char* constantUnit = nullptr;
    int32_t maxEnumIndex = 0;
    std::initializer_list<EnumeratorRow> enumerators = {};
    EnumeratorList enumeratorList = {};         // a shared list, added before `enumerators`
    EnumeratorSelect enumeratorSelect = {};     // a list chosen by a selector
    std::initializer_list<BitEnumeratorRow> bitEnumerators = {};
    std::initializer_list<ActionListRow> actions = {};
    uint8_t order = 0;
};

// --- Checks of the rows, made when the module is compiled ------------------

// Reports a row whose fields do not fit together. At run time it throws
// std::invalid_argument naming the item and the fault; when the module is
// compiled, reaching it is the compile error.
[[noreturn]] void variableRowError(int32_t id, const char* what);

namespace detail {

constexpr bool isNumericType(int32_t type) {
    return type == eDDFloat || type == eDDDouble || type == eDDInteger || type == eDDUnsigned;
}

constexpr void checkConstant(const VariableRow& row, const Value& v, int32_t type, const char* what) {
    switch (v.kind) {
        case Value::Kind::None: variableRowError(row.item.id, what);
        case Value::Kind::Int:
            if (type != eDDInteger && type != eDDUnsigned && type != eDDEnumerated && type != eDDBitEnumerated)
                variableRowError(row.item.id, what);
            return;
        case Value::Kind::Double:
            if (type != eDDFloat && type != eDDDouble) variableRowError(row.item.id, what);
            return;
        case Value::Kind::String:
            if (type != eDDString || !v.text) variableRowError(row.item.id, what);
            return;
        case Value::Kind::Item:
            if (!v.item) variableRowError(row.item.id, what);
            return;
    }
}

// (The tables are reached through their pointers without a test for null:
// the range helpers always give one, and a null pointer would not compile.)
constexpr void checkUnitTable(const VariableRow& row, const UnitRangeTable& table) {
    if (table.rows.size() > table.units.size()) variableRowError(row.item.id, "a unit table with more rows than units");
    std::size_t position = 0;
    for (const UnitBound& bound : table.rows)
        if (bound.code != table.units[position++].value)
            variableRowError(row.item.id, "a unit table row out of its list's order");
}

constexpr void checkRange(const VariableRow& row, int32_t type) {
    const Range& range = row.range;
    if (range.form != RangeForm::None && (!isNumericType(type) || row.formats == FormatForm::None))
        variableRowError(row.item.id, "a range on a variable without numeric formats");
    switch (range.form) {
        case RangeForm::None:
            if (row.order & kMaximumFirst) variableRowError(row.item.id, "an order of bounds without a range");
            return;
        case RangeForm::Bounds:
            checkConstant(row, range.minimum, type, "a minimum that does not fit the type");
            checkConstant(row, range.maximum, type, "a maximum that does not fit the type");
            return;
        case RangeForm::UnitTable:
            if (type != eDDFloat || !range.unit) variableRowError(row.item.id, "a unit table needs a float and its unit");
            checkUnitTable(row, *range.table);
            return;
        case RangeForm::Nested:
            if (type != eDDFloat || !range.selector || !range.unit || range.cases.empty())
                variableRowError(row.item.id, "a nested table needs a float, its selector, unit and cases");
            for (const NestedRangeCase& c : range.cases) checkUnitTable(row, *c.table);
            return;
        case RangeForm::Margin:
            if (type != eDDFloat || !range.margin->lower || !range.margin->upper)
                variableRowError(row.item.id, "a margin rule needs a float and its reference pair");
            return;
    }
}

constexpr void checkFormats(const VariableRow& row, int32_t type) {
    if (!isNumericType(type)) {
        if (row.formats != FormatForm::None) variableRowError(row.item.id, "formats on a type that has none");
        return;
    }
    switch (row.formats) {
        case FormatForm::None: variableRowError(row.item.id, "a numeric variable without its default formats");
        case FormatForm::DefaultOnly:
        case FormatForm::Mainline:
            if (row.format) variableRowError(row.item.id, "a format that its format form does not use");
            break;
        case FormatForm::EditThenDisplay:
        case FormatForm::DisplayThenEdit:
        case FormatForm::DisplayOnly:
            if (!row.format) variableRowError(row.item.id, "a format form without its format");
            break;
    }
    if (row.displayFormat && row.formats != FormatForm::EditThenDisplay)
        variableRowError(row.item.id, "a display format of its own outside edit-then-display");
    if ((row.formats == FormatForm::Mainline) != static_cast<bool>(row.mainline.item))
        variableRowError(row.item.id, "a main-line item without the main-line form, or the reverse");
}

constexpr void checkEnumerators(const VariableRow& row, int32_t type) {
    const bool enumerators = row.enumerators.size() || !row.enumeratorList.empty() || row.enumeratorSelect.selector;
    if (type != eDDEnumerated && (enumerators || row.maxEnumIndex))
        variableRowError(row.item.id, "enumerators on a variable that is not enumerated");
    if (type != eDDBitEnumerated && row.bitEnumerators.size())
        variableRowError(row.item.id, "bit enumerators on a variable that is not bit-enumerated");
    if (row.enumeratorSelect.selector && row.enumeratorSelect.cases.empty())
        variableRowError(row.item.id, "an enumerator select without cases");
    bool first = true;
    for (const EnumeratorRow& e : row.enumerators) {
        if (e.withPrevious && (first || e.condition)) variableRowError(row.item.id, "an enumerator with no test to share");
        first = false;
    }
}

constexpr void checkVariableRow(const VariableRow& row) {
    if (!hasKind(row.item.id, eDDVariable)) variableRowError(row.item.id, "not a variable of the catalogue");
    const int32_t type = catalogRow(row.item.id).typeCode;
    if ((type == eDDFloat) != (row.size == 0)) variableRowError(row.item.id, "a size for a float, or none for another type");
    if ((row.handling == HandlingForm::Conditional) != static_cast<bool>(row.writeCondition))
        variableRowError(row.item.id, "a write condition without conditional handling, or the reverse");
    if (row.labelForm == LabelForm::OnceEmpty && row.label[0] != '\0')
        variableRowError(row.item.id, "a label text that is never set");
    checkFormats(row, type);
    checkRange(row, type);
    if (row.defaultValue.kind == Value::Kind::Item) variableRowError(row.item.id, "a default that is not a constant");
    if (row.defaultValue.kind != Value::Kind::None)
        checkConstant(row, row.defaultValue, type, "a default value that does not fit the type");
    checkEnumerators(row, type);
    for (const ActionListRow& list : row.actions) {
        std::size_t given = 0;
        for (const ActionListRow& other : row.actions) given += other.list == list.list;
        if (given > 1) variableRowError(row.item.id, "an edit-action list given twice");
    }
    for (const ActionListRow& list : row.actions)
        for (const ActionGroup& group : list.groups)
            if (!group.when && group.otherwise.size())
                variableRowError(row.item.id, "methods for a failed test without a test");
}

}  // namespace detail

// Checks every row of a table and that no item has two rows; true when all
// hold (see variableRowError otherwise).
constexpr bool checkVariableRows(std::span<const VariableRow> rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        detail::checkVariableRow(rows[i]);
        for (std::size_t j = 0; j < i; ++j)
            if (rows[j].item == rows[i].item) variableRowError(rows[i].item.id, "a second row for the item");
    }
    return true;
}

}  // namespace dtm

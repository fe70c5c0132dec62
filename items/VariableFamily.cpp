/*
 * Answers the shell's request for a variable's attributes from a static VariableRow.
 * variableCallback makes one VariableCallback per request, and run() works through the label and
 * help, the class bits, the handling, a type with its formats, range and enumerators, and the
 * edit-action lists. Values of other variables are looked up through the CalculationView in a
 * fixed order of steps, and each lookup that picks a table entry reports the position taken to
 * DTM_TABLE_CHOICE. positionOf turns a unit code into its position in an enumerator list, and a
 * unit range table uses that position as its row index.
 */
#include "items/VariableFamily.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/CalculationView.h"
#include "items/ItemFamilies.h"

// Which way a table chosen by value went passes through this hook: the table
// (a unit range table, a nested table's cases, a main-line rule, an
// enumerator select's cases, a margin rule) and the position of the row,
// case, order entry or pair taken, -1 for its other way. The module's build
// leaves it empty; the condition-coverage test compiles this file again with
// a hook that notes every choice.
#ifndef DTM_TABLE_CHOICE
#define DTM_TABLE_CHOICE(table, choice) (static_cast<void>(table), static_cast<void>(choice))
#endif

namespace dtm {

// Names the variable by its catalogue name when the id is in the catalogue, otherwise by the
// number itself.
void variableRowError(int32_t id, const char* what) {
    const CatalogRow* item = findItem(id);
    throw std::invalid_argument("variable row " + (item ? std::string(item->name) : std::to_string(id)) + ": " +
                                what);
}

// Linear search in which the first equal value wins. In kPressureUnits, code 1137 gives position
// 2, and a code not listed gives -1.
int32_t positionOf(const CDDCommonVariant& code, EnumeratorList list) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (code == CDDCommonVariant(static_cast<int>(list[i].value))) return static_cast<int32_t>(i);
    return -1;
}

int32_t positionOf(int32_t code, EnumeratorList list) {
    return positionOf(CDDCommonVariant(static_cast<int>(code)), list);
}

namespace {

// The class-mask bit positions copied onto the variable, in the order they are set; mask bits not
// listed here are never set.
constexpr int32_t kClassBitsInOrder[] = {9, 11, 2, 12, 14, 10, 13, 15, 16, 18};

// None and Item give an empty variant; bound reads Item values through a lookup instead.
CDDCommonVariant constantValue(const Value& v) {
    switch (v.kind) {
        case Value::Kind::Int: return CDDCommonVariant(static_cast<int>(v.integer));
        case Value::Kind::Double: return CDDCommonVariant(v.real);
        case Value::Kind::String: return CDDCommonVariant(v.text);
        case Value::Kind::None:
        case Value::Kind::Item: break;
    }
    return {};
}

// Only these types receive formats and a range in run().
bool isNumeric(enumDDVariableType type) {
    return type == eDDFloat || type == eDDDouble || type == eDDInteger || type == eDDUnsigned;
}

// Every type other than integer and unsigned, floats included, defaults to %G.
const char* defaultFormat(enumDDVariableType type) {
    switch (type) {
        case eDDInteger: return "%d";
        case eDDUnsigned: return "%u";
        default: return "%G";
    }
}

class VariableCallback {
public:
    // The type code and class mask come from the catalogue row once, when the callback is built.
    VariableCallback(const CalculationView& calc, int32_t context, CDDVariable& variable, const VariableRow& row)
        : m_calc(calc), m_context(context), m_variable(variable), m_row(row),
          m_type(static_cast<enumDDVariableType>(catalogRow(row.item.id).typeCode)),
          m_classMask(catalogRow(row.item.id).classMask) {}

    // The lookups are made in the order of the steps; what depends on them
    // (the type with its formats, range and enumerators, the handling, the
    // edit-action lists) is built apart and handed to the variable once the
    // last lookup is made. So nothing of the variable is held across a call
    // to the shell: a request that the shell makes meanwhile for the same
    // object (and that replaces its type) leaves nothing to write into, and
    // the request that finishes last sets what the variable keeps.
    void run() {
        setLabelAndHelp();
        setClassBits();
        bool writable = false;
        // kHandlingLate moves the write condition's lookups from here to just after the
        // enumerators, which changes the order in which the shell sees the lookups.
        if (!(m_row.order & kHandlingLate)) writable = isWritable();
        auto type = std::make_unique<CDDType>(m_type);
        // A size of zero or less keeps the type's own size.
        if (m_row.size > 0) type->putSize(m_row.size);
        if (isNumeric(m_type) && m_row.formats != FormatForm::None) setFormatsAndRange(*type);
        if (m_type == eDDEnumerated) type->putMaxEnumIndex(m_row.maxEnumIndex);
        if (m_type == eDDBitEnumerated) type->putMaxBitEnumIndex(0);
        // An Item default becomes an empty variant through constantValue.
        if (m_row.defaultValue.kind != Value::Kind::None) type->putDefaultValue(constantValue(m_row.defaultValue));
        addEnumerators(*type);
        if (m_row.order & kHandlingLate) writable = isWritable();
        ActionLists actions = buildActions();

        setHandling(writable);
        m_variable.setTypeInfo(type.release());
        // Written twice, empty first, in the same way as the label and help.
        if (m_row.constantUnit) {
            m_variable.putConstantUnit("");
            m_variable.putConstantUnit(m_row.constantUnit);
        }
        for (std::size_t list = 0; list < kActionListCount; ++list)
            if (actions[list]) setActionList(static_cast<ActionList>(list), std::move(actions[list]));
        m_variable.putAttributesAvailable(true);
    }

private:
    // May return null for an absent value; callers go through lookupCopy or check for null.
    const CDDCommonVariant* lookup(int32_t id) { return lookupValue(m_calc, m_context, id, m_list); }
    // A lookup copied into a value of its own; an absent value is empty.
    CDDCommonVariant lookupCopy(VariableId item) {
        const CDDCommonVariant* value = lookup(item.id);
        return value ? *value : CDDCommonVariant();
    }
    bool holds(const Condition& condition) { return dtm::holds(condition, m_calc, m_context, m_list); }

    void setLabelAndHelp() {
        m_variable.putLabel("");
        // Only LabelForm::Twice puts the row's label over the empty one; every other form leaves
        // the label empty.
        if (m_row.labelForm == LabelForm::Twice) m_variable.putLabel(m_row.label);
        if (m_row.help) {
            m_variable.putHelp("");
            m_variable.putHelp(m_row.help);
        }
    }

    // The variable's own bits are those of its catalogue class mask (bit 1,
    // which the reset leaves alone, aside).
    void setClassBits() {
        clearVariableClassBits(m_variable.getClass());
        for (int32_t bit : kClassBitsInOrder)
            if ((m_classMask >> bit) & 1u) m_variable.getClass()->putClassInfo(bit, true);
    }

    // Whether a conditional write access holds (its lookups made here).
    bool isWritable() { return m_row.handling == HandlingForm::Conditional && holds(m_row.writeCondition); }

    void setHandling(bool writable) {
        // With no handling form, the variable's existing handling is not cleared.
        if (m_row.handling == HandlingForm::None) return;
        clearVariableHandling(&m_variable);
        switch (m_row.handling) {
            case HandlingForm::ReadOnly: m_variable.putHandling(eDDHandlingRead, true); break;
            case HandlingForm::ReadWrite:
                m_variable.putHandling(eDDHandlingRead, true);
                m_variable.putHandling(eDDHandlingWrite, true);
                break;
            // Conditional always grants read and grants write only when the condition held at the
            // time of its lookup.
            case HandlingForm::Conditional:
                if (writable) m_variable.putHandling(eDDHandlingWrite, true);
                m_variable.putHandling(eDDHandlingRead, true);
                break;
            case HandlingForm::None: break;
        }
    }

    CStrPP mainlineFormat() {
        CStrPP format("%G");
        // Each order entry looks the selector up again, and the first entry equal to it wins. If
        // the selector holds 3 and 3 is in the order, the format is ".3f"; if no entry matches,
        // "%G" stays and -1 is reported.
        int chosen = -1;
        for (std::size_t i = 0; i < std::size(m_row.mainline.order); ++i) {
            const int32_t decimals = m_row.mainline.order[i];
            const CDDCommonVariant* value = lookup(m_row.mainline.item.id);
            if (value && *value == CDDCommonVariant(static_cast<int>(decimals))) {
                format = ("." + std::to_string(decimals) + "f").c_str();
                chosen = static_cast<int>(i);
                break;
            }
        }
        DTM_TABLE_CHOICE(&m_row.mainline, chosen);
        return format;
    }

    void setFormatsAndRange(CDDType& type) {
        type.putScalingFactor(1.0);
        type.putDisplayFormat(defaultFormat(m_type));
        type.putEditFormat(defaultFormat(m_type));
        // 0 names the single range at index 0; -1 means the type has no range.
        type.putMaxRangeNo(m_row.range.form == RangeForm::None ? -1 : 0);
        switch (m_row.formats) {
            case FormatForm::EditThenDisplay:
                type.putEditFormat(m_row.format);
                // A null displayFormat falls back to the edit format.
                type.putDisplayFormat(m_row.displayFormat ? m_row.displayFormat : m_row.format);
                break;
            case FormatForm::DisplayThenEdit:
                type.putDisplayFormat(m_row.format);
                type.putEditFormat(m_row.format);
                break;
            case FormatForm::DisplayOnly: type.putDisplayFormat(m_row.format); break;
            case FormatForm::Mainline:
                // Called once for each format, so the selector is looked up for each of them.
                type.putEditFormat(mainlineFormat());
                type.putDisplayFormat(mainlineFormat());
                break;
            case FormatForm::None:
            case FormatForm::DefaultOnly: break;
        }
        if (m_row.range.form == RangeForm::None) return;
        // kMaximumFirst only changes which bound's lookups are made first.
        if (m_row.order & kMaximumFirst) {
            type.putMaxValues(0, bound(false));
            type.putMinValues(0, bound(true));
        } else {
            type.putMinValues(0, bound(true));
            type.putMaxValues(0, bound(false));
        }
    }

    CDDCommonVariant bound(bool minimum) {
        const Range& range = m_row.range;
        switch (range.form) {
            case RangeForm::Bounds: {
                const Value& v = minimum ? range.minimum : range.maximum;
                return v.kind == Value::Kind::Item ? lookupCopy(v.item) : constantValue(v);
            }
            case RangeForm::UnitTable: return unitBound(*range.table, range.unit, minimum);
            case RangeForm::Nested: return nestedBound(range, minimum);
            case RangeForm::Margin: return marginBound(*range.margin, minimum);
            case RangeForm::None: break;
        }
        return {};
    }

    // The bound of the row at the unit's list position, the else bound when
    // the value is no listed code or its position has no row.
    CDDCommonVariant unitBound(const UnitRangeTable& table, VariableId unit, bool minimum) {
        // The unit is read once for each bound. With kPressureRange, bar (1137) is at position 2
        // and gives -100000.00000000001 to 100000.00000000001. An unlisted code, or any position
        // in a table with no rows such as kEasyOutputRange, takes the else bounds.
        const int32_t position = positionOf(lookupCopy(unit), table.units);
        if (position >= 0 && static_cast<std::size_t>(position) < table.rows.size()) {
            DTM_TABLE_CHOICE(&table, position);
            const UnitBound& row = table.rows.begin()[position];
            return CDDCommonVariant(minimum ? row.minimum : row.maximum);
        }
        DTM_TABLE_CHOICE(&table, -1);
        return CDDCommonVariant(minimum ? table.elseMinimum : table.elseMaximum);
    }

    CDDCommonVariant nestedBound(const Range& range, bool minimum) {
        // Every case shares the range's unit; only the table differs. When no case key matches,
        // both bounds are the integer 1.
        const CDDCommonVariant selector = lookupCopy(range.selector);
        for (std::size_t i = 0; i < range.cases.size(); ++i) {
            const NestedRangeCase& c = range.cases[i];
            if (selector == CDDCommonVariant(static_cast<int>(c.key))) {
                DTM_TABLE_CHOICE(range.cases.data(), static_cast<int>(i));
                return unitBound(*c.table, range.unit, minimum);
            }
        }
        DTM_TABLE_CHOICE(range.cases.data(), -1);
        return CDDCommonVariant(1);
    }

    CDDCommonVariant marginBound(const MarginRule& rule, bool minimum) {
        // A guard that fails gives its constants, and none of the bound variables is looked up.
        if (rule.guard && !holds(rule.guard))
            return CDDCommonVariant(minimum ? rule.guardMinimum : rule.guardMaximum);
        VariableId lower = rule.lower, upper = rule.upper;
        // A selector that matches no pair keeps the rule's own lower and upper variables.
        if (rule.selector) {
            const CDDCommonVariant selector = lookupCopy(rule.selector);
            int chosen = -1;
            for (std::size_t i = 0; i < rule.pairs.size(); ++i) {
                const MarginPair& pair = rule.pairs.begin()[i];
                if (selector == CDDCommonVariant(static_cast<int>(pair.key))) {
                    lower = pair.lower;
                    upper = pair.upper;
                    chosen = static_cast<int>(i);
                    break;
                }
            }
            DTM_TABLE_CHOICE(&rule, chosen);
        }
        // lower and upper are each read twice and the chosen end a third time, five lookups in
        // all. With lower 0, upper 100 and factor 0.1, the distance is 100 and the margin 10,
        // giving -10 and 110. With lower 100 and upper 0, the distance is still 100, giving 90 and
        // 10.
        const CDDCommonVariant lowerTest = lookupCopy(lower);
        const CDDCommonVariant upperTest = lookupCopy(upper);
        const bool ascending = upperTest > lowerTest;
        const CDDCommonVariant factor(rule.factor);
        const CDDCommonVariant low = lookupCopy(lower);
        const CDDCommonVariant high = lookupCopy(upper);
        const CDDCommonVariant own = lookupCopy(minimum ? lower : upper);
        const CDDCommonVariant distance = ascending ? high - low : -high + low;
        const CDDCommonVariant margin = distance * factor;
        return minimum ? own - margin : own + margin;
    }

    void addEnumerator(CDDType& type, const EnumeratorRow& e) {
        CDDEnumerator enumerator;
        enumerator.putValue(e.value);
        enumerator.putDescription(e.description);
        enumerator.putHelp(e.help);
        // Appended, so the set keeps the order of the calls.
        type.getEnumeratorSet()->Add(enumerator, -1, -1);
    }

    void addEnumerators(CDDType& type) {
        // Order of the set: the fixed list, then the conditional rows, then the selected list,
        // then the bit enumerators.
        for (const EnumeratorRow& e : m_row.enumeratorList) addEnumerator(type, e);
        bool offered = true;
        for (const EnumeratorRow& e : m_row.enumerators) {
            // A row with a condition sets offered, a plain row resets it to true, and a
            // withPrevious row without a condition follows the last decision. So after a row whose
            // condition fails, a following withPrevious row is skipped as well.
            if (e.condition)
                offered = holds(e.condition);
            else if (!e.withPrevious)
                offered = true;
            if (offered) addEnumerator(type, e);
        }
        if (const EnumeratorSelect& select = m_row.enumeratorSelect; select.selector) {
            const CDDCommonVariant selector = lookupCopy(select.selector);
            int chosen = -1;
            for (std::size_t i = 0; i < select.cases.size(); ++i) {
                const EnumeratorCase& c = select.cases[i];
                // Only the first matching case's list is added; if no case matches, nothing is
                // added and -1 is reported.
                if (selector == CDDCommonVariant(static_cast<int>(c.key))) {
                    for (const EnumeratorRow& e : c.list) addEnumerator(type, e);
                    chosen = static_cast<int>(i);
                    break;
                }
            }
            DTM_TABLE_CHOICE(select.cases.data(), chosen);
        }
        for (const BitEnumeratorRow& b : m_row.bitEnumerators) {
            CDDBitEnumerator bit(b.bit);
            bit.putDescription(b.description);
            bit.putHelp("");
            // Each bit gets a fresh empty CDDDefinition held by m_list as its method.
            bit.putMethod(*m_list.adopt(new CDDDefinition));
            type.getBitEnumeratorSet()->Add(bit, -1, -1);
        }
    }

    // The edit-action lists of the row by list (each given once at most),
    // each built whole before any is handed over (a lookup may throw
    // meanwhile). A list the row gives is handed over even when empty.
    using ActionLists = std::array<std::unique_ptr<CDDDefinitionList>, kActionListCount>;

    ActionLists buildActions() {
        ActionLists built;
        for (const ActionListRow& list : m_row.actions) {
            auto definitions = std::make_unique<CDDDefinitionList>();
            for (const ActionGroup& group : list.groups) {
                // A group without a condition always takes its then methods; otherwise the
                // condition picks then or otherwise.
                const bool held = !group.when || holds(group.when);
                for (MethodId method : held ? group.then : group.otherwise)
                    definitions->Add(m_calc.definitionOf(method), -1, -1);
            }
            // A second row for the same list would replace the first one's definitions.
            built[static_cast<std::size_t>(list.list)] = std::move(definitions);
        }
        return built;
    }

    void setActionList(ActionList list, std::unique_ptr<CDDDefinitionList> definitions) {
        switch (list) {
            // Ownership of the list passes to the variable through the raw pointer.
            case ActionList::PreEdit: m_variable.setPreEditActions(definitions.release()); break;
            case ActionList::PostEdit: m_variable.setPostEditActions(definitions.release()); break;
            case ActionList::PostRead: m_variable.setPostReadActions(definitions.release()); break;
            case ActionList::PostWrite: m_variable.setPostWriteActions(definitions.release()); break;
        }
    }

    const CalculationView& m_calc;
    int32_t m_context;
    CDDVariable& m_variable;
    // Refers to the registry's row, which lives as long as the registry.
    const VariableRow& m_row;
    enumDDVariableType m_type;
    uint32_t m_classMask;
    // The temporary objects of this request: lookups and the bit enumerators' methods.
    CTempObjectList m_list;
};

CDDObject* variableCallback(CalculationView& calc, int32_t context, CDDObject* object, const void* data) {
    auto* variable = static_cast<CDDVariable*>(object);
    // A fresh callback object for each request, so no lookup state is carried from one request to
    // the next.
    VariableCallback(calc, context, *variable, *static_cast<const VariableRow*>(data)).run();
    return variable;
}

}  // namespace

void addVariables(std::span<const VariableRow> rows, ItemRegistry& registry) {
    // The data is the row's address, so the rows must outlive the registry.
    for (const VariableRow& row : rows)
        registry.addCallback(row.item.id, {&variableCallback, &row});
}

}  // namespace dtm

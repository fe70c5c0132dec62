#include "items/VariableFamily.h"

#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/AttributeCalculation.h"
#include "core/Formula.h"
#include "core/ItemIndex.h"
#include "items/ItemFamilies.h"

namespace dtm {

namespace {

int32_t itemId(const char* name, enumDDObjectKind kind, const VariableRow& row) {
    const CatalogRow* item = name ? findItem(name) : nullptr;
    if (!item || item->kind != kind)
        throw std::invalid_argument(std::string("variable ") + row.name + ": no such item '" +
                                    (name ? name : "(null)") + "'");
    return item->id;
}

struct CompiledAction {
    int32_t method;
    int32_t offline;  // 0: none
};

struct CompiledList {
    ActionList list;
    std::vector<CompiledAction> entries;
};

}  // namespace

// A row with the items it names resolved to ids, built once.
struct CompiledVariable {
    const VariableRow* row;
    std::optional<Formula> writeCondition;
    int32_t mainlineItem = 0;
    int32_t lowerLimit = 0;
    int32_t upperLimit = 0;
    int32_t unitVariable = 0;
    std::vector<CompiledList> actions;
    std::vector<std::optional<Formula>> enumeratorConditions;  // by enumerator
};

namespace {

constexpr int32_t kIsOnline = 1534;

CDDCommonVariant constantValue(const Constant& c) {
    switch (c.kind) {
        case Constant::Kind::Int: return CDDCommonVariant(static_cast<int>(c.integer));
        case Constant::Kind::Double: return CDDCommonVariant(c.real);
        case Constant::Kind::String: return CDDCommonVariant(c.text);
        case Constant::Kind::None: break;
    }
    return {};
}

bool isNumeric(enumDDVariableType type) {
    return type == eDDFloat || type == eDDDouble || type == eDDInteger || type == eDDUnsigned;
}

const char* defaultFormat(enumDDVariableType type) {
    switch (type) {
        case eDDInteger: return "%d";
        case eDDUnsigned: return "%u";
        default: return "%G";
    }
}

class VariableCallback {
public:
    VariableCallback(const CAttributeCalculation& calc, int32_t context, CDDVariable& variable,
                     const CompiledVariable& compiled)
        : m_calc(calc), m_context(context), m_variable(variable), m_compiled(compiled), m_row(*compiled.row) {}

    void run() {
        setLabelAndHelp();
        if (!(m_row.order & kHandlingAfterEnumerators)) setClassAndHandling();
        m_variable.setTypeInfo(new CDDType(m_row.type));
        CDDType& type = *m_variable.getTypeInfo();
        if (m_row.size > 0) type.putSize(m_row.size);
        if (isNumeric(m_row.type) && m_row.formats != FormatForm::None) setFormatsAndRange(type);
        if (m_row.type == eDDEnumerated) type.putMaxEnumIndex(m_row.maxEnumIndex);
        if (m_row.type == eDDBitEnumerated) type.putMaxBitEnumIndex(0);
        if (m_row.defaultValue.kind != Constant::Kind::None) type.putDefaultValue(constantValue(m_row.defaultValue));
        if (m_row.constantUnit) {
            m_variable.putConstantUnit("");
            m_variable.putConstantUnit(m_row.constantUnit);
        }
        addEnumerators(type);
        if (m_row.order & kHandlingAfterEnumerators) setClassAndHandling();
        setActions();
        m_variable.putAttributesAvailable(true);
    }

private:
    const CDDCommonVariant* lookup(int32_t id) { return m_calc.lookupValue(m_context, id, m_list); }

    void setLabelAndHelp() {
        m_variable.putLabel("");
        if (m_row.labelForm == LabelForm::Twice) m_variable.putLabel(m_row.label);
        if (m_row.help) {
            m_variable.putHelp("");
            m_variable.putHelp(m_row.help);
        }
    }

    void setClassAndHandling() {
        CAttributeCalculation::clearVariableClassBits(m_variable.getClass());
        for (int32_t bit : m_row.classBits) m_variable.getClass()->putClassInfo(bit, true);
        if (m_row.handling == HandlingForm::None) return;
        CAttributeCalculation::clearVariableHandling(&m_variable);
        switch (m_row.handling) {
            case HandlingForm::ReadOnly: m_variable.putHandling(eDDHandlingRead, true); break;
            case HandlingForm::ReadWrite:
                m_variable.putHandling(eDDHandlingRead, true);
                m_variable.putHandling(eDDHandlingWrite, true);
                break;
            case HandlingForm::Conditional:
                if (m_compiled.writeCondition->evaluate([this](int32_t id) { return lookup(id); }))
                    m_variable.putHandling(eDDHandlingWrite, true);
                m_variable.putHandling(eDDHandlingRead, true);
                break;
            case HandlingForm::None: break;
        }
    }

    CStrPP mainlineFormat() {
        CStrPP format("%G");
        for (int32_t decimals : m_row.mainline.order) {
            const CDDCommonVariant* value = lookup(m_compiled.mainlineItem);
            if (value && *value == CDDCommonVariant(static_cast<int>(decimals))) {
                format = ("." + std::to_string(decimals) + "f").c_str();
                break;
            }
        }
        return format;
    }

    void setFormatsAndRange(CDDType& type) {
        type.putScalingFactor(1.0);
        type.putDisplayFormat(defaultFormat(m_row.type));
        type.putEditFormat(defaultFormat(m_row.type));
        type.putMaxRangeNo(m_row.range == RangeForm::None ? -1 : 0);
        switch (m_row.formats) {
            case FormatForm::EditThenDisplay:
                type.putEditFormat(m_row.format);
                type.putDisplayFormat(m_row.format);
                break;
            case FormatForm::DisplayThenEdit:
                type.putDisplayFormat(m_row.format);
                type.putEditFormat(m_row.format);
                break;
            case FormatForm::DisplayOnly: type.putDisplayFormat(m_row.format); break;
            case FormatForm::Mainline:
                type.putEditFormat(mainlineFormat());
                type.putDisplayFormat(mainlineFormat());
                break;
            default: break;
        }
        if (m_row.range == RangeForm::None) return;
        if (m_row.order & kMaximumFirst) {
            type.putMaxValues(0, bound(false));
            type.putMinValues(0, bound(true));
        } else {
            type.putMinValues(0, bound(true));
            type.putMaxValues(0, bound(false));
        }
    }

    CDDCommonVariant bound(bool minimum) {
        switch (m_row.range) {
            case RangeForm::Constant: return constantValue(minimum ? m_row.minimum : m_row.maximum);
            case RangeForm::EditLimits: {
                const CDDCommonVariant* value = lookup(minimum ? m_compiled.lowerLimit : m_compiled.upperLimit);
                return value ? *value : CDDCommonVariant();
            }
            case RangeForm::UnitTable: {
                const UnitRangeTable& table = *m_row.unitTable;
                CDDCommonVariant selected;
                if (const CDDCommonVariant* value = lookup(m_compiled.unitVariable)) selected = *value;
                const std::span<const double> bounds = minimum ? table.minimums : table.maximums;
                if (selected.isNumeric()) {
                    const int32_t position = positionInList(selected.getInt(), table.unitCodes);
                    // A value that is not a whole code matches no position.
                    if (position >= 0 && static_cast<std::size_t>(position) < bounds.size() &&
                        selected == CDDCommonVariant(static_cast<int>(table.unitCodes[static_cast<std::size_t>(position)])))
                        return CDDCommonVariant(bounds[static_cast<std::size_t>(position)]);
                }
                return CDDCommonVariant(minimum ? table.elseMinimum : table.elseMaximum);
            }
            case RangeForm::None: break;
        }
        return {};
    }

    void addEnumerators(CDDType& type) {
        bool offered = true;
        std::size_t index = 0;
        for (const EnumeratorRow& e : m_row.enumerators) {
            const std::optional<Formula>& condition = m_compiled.enumeratorConditions[index++];
            if (condition)
                offered = condition->evaluate([this](int32_t id) { return lookup(id); });
            else if (!e.withPrevious)
                offered = true;
            if (!offered) continue;
            const auto enumerator = std::make_unique<CDDEnumerator>();
            enumerator->putValue(e.value);
            enumerator->putDescription(e.description);
            enumerator->putHelp(e.help);
            type.getEnumeratorSet()->Add(*enumerator, -1, -1);
        }
        for (const BitEnumeratorRow& b : m_row.bitEnumerators) {
            const auto bit = std::make_unique<CDDBitEnumerator>(b.bit);
            bit->putDescription(b.description);
            bit->putHelp("");
            bit->putMethod(*m_list.adopt(new CDDDefinition));
            type.getBitEnumeratorSet()->Add(*bit, -1, -1);
        }
    }

    void setActions() {
        for (const CompiledList& list : m_compiled.actions) {
            auto* definitions = new CDDDefinitionList;
            for (const CompiledAction& entry : list.entries) {
                int32_t method = entry.method;
                if (entry.offline) {
                    const CDDCommonVariant* online = lookup(kIsOnline);
                    if (online && *online == CDDCommonVariant(0)) method = entry.offline;
                }
                definitions->Add(*m_calc.definition(method), -1, -1);
            }
            switch (list.list) {
                case ActionList::PreEdit: m_variable.setPreEditActions(definitions); break;
                case ActionList::PostEdit: m_variable.setPostEditActions(definitions); break;
                case ActionList::PostRead: m_variable.setPostReadActions(definitions); break;
                case ActionList::PostWrite: m_variable.setPostWriteActions(definitions); break;
            }
        }
    }

    const CAttributeCalculation& m_calc;
    int32_t m_context;
    CDDVariable& m_variable;
    const CompiledVariable& m_compiled;
    const VariableRow& m_row;
    CTempObjectList m_list;
};

CDDObject* variableCallback(CAttributeCalculation& calc, int32_t context, CDDObject* object, const void* data) {
    auto* variable = static_cast<CDDVariable*>(object);
    VariableCallback(calc, context, *variable, *static_cast<const CompiledVariable*>(data)).run();
    return variable;
}

CompiledVariable compile(const VariableRow& row) {
    const CatalogRow* item = findItem(row.id);
    if (!item || item->kind != eDDVariable || std::string(item->name) != row.name ||
        item->typeCode != row.type)
        throw std::invalid_argument(std::string("variable row ") + row.name + " does not match the catalogue");
    CompiledVariable c{&row, std::nullopt, 0, 0, 0, 0, {}, {}};
    if (row.handling == HandlingForm::Conditional) {
        if (!row.writeCondition) throw std::invalid_argument(std::string(row.name) + ": no write condition");
        c.writeCondition = Formula::compile(row.writeCondition);
    }
    if (row.formats == FormatForm::Mainline) c.mainlineItem = itemId(row.mainline.item, eDDVariable, row);
    if (row.range == RangeForm::EditLimits) {
        c.lowerLimit = itemId(row.lowerLimit, eDDVariable, row);
        c.upperLimit = itemId(row.upperLimit, eDDVariable, row);
    }
    if (row.range == RangeForm::UnitTable) {
        if (!row.unitTable) throw std::invalid_argument(std::string(row.name) + ": no unit table");
        c.unitVariable = itemId(row.unitTable->unitVariable, eDDVariable, row);
    }
    for (const EnumeratorRow& e : row.enumerators)
        c.enumeratorConditions.push_back(e.condition ? std::optional<Formula>(Formula::compile(e.condition))
                                                     : std::nullopt);
    for (const ActionListRow& list : row.actions) {
        CompiledList compiled{list.list, {}};
        for (const ActionRow& entry : list.entries)
            compiled.entries.push_back({itemId(entry.method, eDDMethod, row),
                                        entry.offline ? itemId(entry.offline, eDDMethod, row) : 0});
        c.actions.push_back(std::move(compiled));
    }
    return c;
}

}  // namespace

VariableTable::VariableTable(std::initializer_list<std::span<const VariableRow>> tables) {
    for (std::span<const VariableRow> rows : tables)
        for (const VariableRow& row : rows) m_compiled.push_back(std::make_unique<CompiledVariable>(compile(row)));
}

VariableTable::~VariableTable() = default;

void VariableTable::addTo(CallbackTable& table) const {
    for (const auto& compiled : m_compiled)
        table[static_cast<std::size_t>(compiled->row->id)] = {&variableCallback, compiled.get()};
}

}  // namespace dtm

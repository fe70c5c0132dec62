/*
 * Renders the module's items as JSON. objectJson writes the id, name, kind, label and help of any
 * object, then the fields of its concrete class chosen by dynamic_cast, while typeJson, valueJson
 * and the reference helpers fill the nested parts. Texts from the module pass through utf8 as
 * Windows-1252 bytes, and codes go through codeJson so that unnamed codes still appear. ValueStyle
 * decides whether each value carries a tag naming its variant type.
 */
#include "refshell/ObjectViews.h"

#include <utility>

#include "refshell/CodeNames.h"
#include "refshell/Windows1252.h"

namespace refshell {

json kindJson(int32_t kind) {
    const char* name = kindName(kind);
    return name ? json(name) : json(nullptr);
}

json valueJson(const CDDCommonVariant& value, ValueStyle style) {
    const auto typed = [style](const char* type, json plain) {
        // In Typed style a value is wrapped with its variant type, so an Int 3 gives {"int": 3}.
        // Otherwise it is the bare 3, which cannot be told apart from an unsigned or float of the
        // same number.
        return style == ValueStyle::Typed ? json{{type, std::move(plain)}} : plain;
    };
    switch (value.getType()) {
        // An empty variant is null in either style, with no tag.
        case CDDCommonVariant::Type::Empty: return nullptr;
        case CDDCommonVariant::Type::Int: return typed("int", value.getInt());
        case CDDCommonVariant::Type::Unsigned: return typed("unsigned", value.getUnsigned());
        case CDDCommonVariant::Type::Bool: return typed("bool", value.getBool());
        // Float variants are read through getDouble, so only the tag tells them from Double.
        case CDDCommonVariant::Type::Float: return typed("float", value.getDouble());
        case CDDCommonVariant::Type::Double: return typed("double", value.getDouble());
        case CDDCommonVariant::Type::String: return typed("string", utf8(value.getString()));
    }
    // Reached only for a type the switch does not list; such a value becomes null, like Empty.
    return nullptr;
}

json referenceJson(const CDDDefinition& definition) {
    // Every cross-link in the output takes this form, pairing the id with the name.
    return {{"id", definition.getID()}, {"name", utf8(definition.getName().str())}};
}

json classBits(uint32_t mask) {
    json bits = json::array();
    // Each set bit gives its position, lowest first: a mask of 0x5 gives [0, 2].
    for (int n = 0; n < 32; ++n)
        if ((mask >> n) & 1u) bits.push_back(n);
    return bits;
}

namespace {

// The items of a definition list or set, as references.
template <class Definitions>
json referencesJson(const Definitions* definitions) {
    json names = json::array();
    for (const CDDDefinition& d : definitions->items()) names.push_back(referenceJson(d));
    return names;
}

// A type's minima or maxima: each range with its value.
template <class Ranges>
json rangesJson(const Ranges& ranges, ValueStyle style) {
    json list = json::array();
    // Each entry pairs a range with its limit value, formatted in the caller's style.
    for (const auto& [range, v] : ranges) list.push_back({{"range", range}, {"value", valueJson(v, style)}});
    return list;
}

// A type's enumerators or bit enumerators.
template <class Enumerators>
json enumeratorsJson(const Enumerators& enumerators) {
    json list = json::array();
    // Each enumerator keeps its code, description and help, with the texts converted whole and not
    // split by language.
    for (const auto& e : enumerators.items())
        list.push_back({{"code", e.getValue()},
                        {"description", utf8(e.getDescription().str())},
                        {"help", utf8(e.getHelp().str())}});
    return list;
}

json dataItemsJson(const CDDDataItemList* list) {
    json names = json::array();
    for (const CDDDataItem& item : list->items()) {
        // A data item whose reference resolves to no definition stays in the list as null, so
        // positions still match the transaction's data items.
        const auto& def = item.reference().getDefinition();
        names.push_back(def ? referenceJson(*def) : json(nullptr));
    }
    return names;
}

}  // namespace

json typeJson(const CDDType& type, ValueStyle style) {
    // Optional attributes are added only when the type has them, so an absent key means unset, not
    // zero or empty.
    json t = codeJson(type.getType(), typeName(type.getType()));
    if (type.getSize()) t["size"] = *type.getSize();
    if (type.getScalingFactor()) t["scalingFactor"] = *type.getScalingFactor();
    if (type.getDisplayFormat()) t["displayFormat"] = utf8(type.getDisplayFormat()->str());
    if (type.getEditFormat()) t["editFormat"] = utf8(type.getEditFormat()->str());
    if (type.getMaxRangeNo()) t["maxRangeNo"] = *type.getMaxRangeNo();
    if (!type.getMinValues().empty()) t["min"] = rangesJson(type.getMinValues(), style);
    if (!type.getMaxValues().empty()) t["max"] = rangesJson(type.getMaxValues(), style);
    if (type.getDefaultValue()) t["default"] = valueJson(*type.getDefaultValue(), style);
    if (type.getMaxEnumIndex()) t["maxEnumIndex"] = *type.getMaxEnumIndex();
    // Enumerators are listed only when there is at least one; an empty set leaves the key out.
    if (type.enumerators().GetCount() > 0) t["enumerators"] = enumeratorsJson(type.enumerators());
    if (type.getMaxBitEnumIndex()) t["maxBitEnumIndex"] = *type.getMaxBitEnumIndex();
    if (type.bitEnumerators().GetCount() > 0) t["bitEnumerators"] = enumeratorsJson(type.bitEnumerators());
    return t;
}

json objectJson(const CDDObject& object, ValueStyle style) {
    // The definition supplies the id, name and kind that every object's JSON starts with.
    const CDDDefinition& definition = *object.getcDefinition();
    json j;
    j["id"] = definition.getID();
    j["name"] = utf8(definition.getName().str());
    j["kind"] = kindJson(definition.getKind());
    if (object.getLabel()) j["label"] = utf8(object.getLabel()->str());
    if (object.getHelp()) j["help"] = utf8(object.getHelp()->str());

    // Only the first matching class adds its fields; an object matching none of these casts gets
    // only the common keys and attributesAvailable.
    if (const auto* variable = dynamic_cast<const CDDVariable*>(&object)) {
        j["classBits"] = classBits(variable->variableClass().getMask());
        json handling = json::array();
        // Handling is listed write before read, each only if the variable has it, so a read-only
        // variable gives a single entry.
        for (const enumDDVariableHandlingType h : {eDDHandlingWrite, eDDHandlingRead})
            if (variable->getHandling(h)) handling.push_back(codeJson(h, handlingName(h)));
        j["handling"] = handling;
        if (variable->getTypeInfo()) j["type"] = typeJson(*variable->getTypeInfo(), style);
        if (variable->getConstantUnit()) j["constantUnit"] = utf8(variable->getConstantUnit()->str());
        if (variable->getPreEditActions()) j["preEditActions"] = referencesJson(variable->getPreEditActions());
        if (variable->getPostEditActions()) j["postEditActions"] = referencesJson(variable->getPostEditActions());
        if (variable->getPostReadActions()) j["postReadActions"] = referencesJson(variable->getPostReadActions());
        if (variable->getPostWriteActions()) j["postWriteActions"] = referencesJson(variable->getPostWriteActions());
    } else if (const auto* command = dynamic_cast<const CDDCommand*>(&object)) {
        if (command->getSlot()) j["slot"] = command->getSlot()->getSlot();
        if (command->getIndex()) j["index"] = command->getIndex()->getIndex();
        // The block appears as a reference to its definition, not expanded.
        if (command->getBlock()) j["block"] = referenceJson(*command->getBlock()->getcDefinition());
        if (const auto operation = command->getOperation())
            j["operation"] = codeJson(*operation, operationName(*operation));
        if (command->getTransactionSet()) {
            json transactions = json::array();
            for (const CDDTransaction& t : command->getTransactionSet()->items()) {
                // A missing request or reply is null, which keeps it distinct from an empty list.
                json entry{{"number", t.getNumber()}};
                entry["request"] = t.getRequest() ? dataItemsJson(t.getRequest()) : json(nullptr);
                entry["reply"] = t.getReply() ? dataItemsJson(t.getReply()) : json(nullptr);
                transactions.push_back(entry);
            }
            j["transactions"] = transactions;
        }
    } else if (const auto* menu = dynamic_cast<const CDDMenu*>(&object)) {
        if (const auto access = menu->getAccess()) j["access"] = codeJson(*access, accessName(*access));
        if (menu->getMenuItems()) {
            json entries = json::array();
            for (const CDDMenuItem& item : menu->getMenuItems()->items())
                entries.push_back({{"item", referenceJson(item.getItem())},
                                   {"qualified", item.getQualification(eDDMenuItemQualified)}});
            j["entries"] = entries;
        }
        if (menu->getPreReadActions()) j["preReadActions"] = referencesJson(menu->getPreReadActions());
        if (menu->getPostReadActions()) j["postReadActions"] = referencesJson(menu->getPostReadActions());
        if (menu->getPreWriteActions()) j["preWriteActions"] = referencesJson(menu->getPreWriteActions());
        if (menu->getPostWriteActions()) j["postWriteActions"] = referencesJson(menu->getPostWriteActions());
    } else if (const auto* method = dynamic_cast<const CDDMethod*>(&object)) {
        j["classBits"] = classBits(method->methodClass().getMask());
        if (const auto access = method->getAccess()) j["access"] = codeJson(*access, accessName(*access));
        if (method->getValidity()) j["validity"] = *method->getValidity();
    } else if (const auto* refresh = dynamic_cast<const CDDRefresh*>(&object)) {
        if (refresh->getReread()) j["reread"] = referencesJson(refresh->getReread());
        if (refresh->getChanged()) j["changed"] = referencesJson(refresh->getChanged());
    } else if (const auto* unit = dynamic_cast<const CDDUnit*>(&object)) {
        if (unit->getUnit()) j["unit"] = referenceJson(*unit->getUnit());
        // A unit's reread list is written under "dependents".
        if (unit->getReread()) j["dependents"] = referencesJson(unit->getReread());
    } else if (const auto* collection = dynamic_cast<const CDDCollection*>(&object)) {
        if (collection->getMemberSet()) {
            json members = json::array();
            for (const CDDMember& m : collection->getMemberSet()->items())
                members.push_back({{"key", utf8(m.getKey().str())},
                                   {"item", m.getDefinition() ? referenceJson(*m.getDefinition()) : json(nullptr)},
                                   {"description", utf8(m.getDescription().str())},
                                   {"help", utf8(m.getHelp().str())}});
            j["members"] = members;
        }
    } else if (const auto* array = dynamic_cast<const CDDItemArray*>(&object)) {
        if (array->getElementSet()) {
            json elements = json::array();
            // Each element keeps the index the element set pairs with it, not its position in the
            // output list.
            for (const auto& [index, e] : array->getElementSet()->items())
                elements.push_back({{"index", index},
                                    {"item", e.getDefinition() ? referenceJson(*e.getDefinition()) : json(nullptr)},
                                    {"description", utf8(e.getDescription().str())},
                                    {"help", utf8(e.getHelp().str())}});
            j["elements"] = elements;
        }
    } else if (const auto* block = dynamic_cast<const CDDBlock*>(&object)) {
        // The block kind is always written and named only when physical, while the type and number
        // appear only when set.
        j["blockKind"] = codeJson(block->getBlockKind(), blockKindName(block->getBlockKind()));
        if (const auto type = block->getType()) j["blockType"] = codeJson(*type, blockTypeName(*type));
        if (block->getNumber()) j["number"] = *block->getNumber();
    }
    // Written for every object, after any class-specific fields.
    j["attributesAvailable"] = object.getAttributesAvailable();
    return j;
}

}  // namespace refshell

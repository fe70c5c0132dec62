/*
 * Builds the JSON views the shell's commands print: the item catalogue with its transaction sets
 * and variable sets, and the results of an attribute request, a validity request and a method run.
 * Each result view pairs the requested or answered item with what the shell recorded: lookups,
 * calls, messages and, for a run, changed values. These lists are read from the shell when the
 * view is built. Module text is converted from Windows-1252 to UTF-8 on the way out, and names the
 * shell has no object for still appear as references without an id.
 */
#include "refshell/RequestViews.h"

#include <optional>
#include <vector>

#include "refshell/CodeNames.h"
#include "refshell/Windows1252.h"

namespace refshell {

// When the shell knows the name, the reference comes from its definition; otherwise the name is
// kept with a null id, so a lookup or change of an unknown item still shows.
json referenceTo(const ReferenceShell& shell, const std::string& name) {
    if (const CDDObject* item = shell.object(name)) return referenceJson(*item->getcDefinition());
    return {{"id", nullptr}, {"name", utf8(name)}};
}

json catalogJson(const ReferenceShell& shell) {
    json items = json::array();
    for (const auto& object : shell.objects()) {
        const CDDDefinition& d = *object->getcDefinition();
        json item{{"id", d.getID()}, {"name", utf8(d.getName().str())}, {"kind", kindJson(d.getKind())}};
        // Only variables get "type" and "classBits"; "type" is left out when the variable has no
        // type information.
        if (const auto* variable = dynamic_cast<const CDDVariable*>(object.get())) {
            if (const CDDType* type = variable->getTypeInfo())
                item["type"] = codeJson(type->getType(), typeName(type->getType()));
            item["classBits"] = classBits(variable->variableClass().getMask());
        }
        items.push_back(item);
    }
    json sets = json::array();
    for (const TransactionSets& t : shell.transactionSets()) {
        // An absent list becomes null and an empty one an empty array, so the two stay
        // distinguishable in the output.
        auto references = [](const std::optional<std::vector<CDDDefinition>>& list) {
            if (!list) return json(nullptr);
            json a = json::array();
            for (const CDDDefinition& d : *list) a.push_back(referenceJson(d));
            return a;
        };
        sets.push_back({{"command", referenceJson(t.command)},
                        {"number", t.number},
                        {"request", references(t.request)},
                        {"reply", references(t.reply)}});
    }
    json variableSets = json::array();
    for (const CDDDefinition& d : shell.variableSets()) variableSets.push_back(referenceJson(d));
    return {{"items", items}, {"transactionSets", sets}, {"variableSets", variableSets}};
}

json lookupsJson(const ReferenceShell& shell) {
    json items = json::array();
    for (const std::string& n : shell.lookups()) items.push_back(referenceTo(shell, n));
    return items;
}

json callsJson(const ReferenceShell& shell) {
    json calls = json::array();
    for (const Call& call : shell.calls()) {
        // Each call becomes one array: the operation first, then its arguments as UTF-8.
        json entry = json::array({call.operation});
        for (const std::string& a : call.arguments) entry.push_back(utf8(a));
        calls.push_back(entry);
    }
    return calls;
}

json messagesJson(const ReferenceShell& shell) {
    json messages = json::array();
    for (const std::string& m : shell.messages()) messages.push_back(utf8(m));
    return messages;
}

// `answered` is whatever object the attribute request filled in, so its attributes are the ones
// shown rather than the catalogue's.
json attributesJson(const ReferenceShell& shell, const CDDObject& answered, ValueStyle style) {
    return {{"object", objectJson(answered, style)},
            {"lookups", lookupsJson(shell)},
            {"calls", callsJson(shell)},
            {"messages", messagesJson(shell)}};
}

namespace {

// The item a validity request or method run was made for, and its kind: the
// module answers for an item of any kind.
json requestedItem(const CDDObject& item) {
    return {{"item", referenceJson(*item.getcDefinition())}, {"kind", kindJson(item.getcDefinition()->getKind())}};
}

}  // namespace

json validityJson(const ReferenceShell& shell, const CDDObject& item, bool valid) {
    json out = requestedItem(item);
    out["valid"] = valid;
    out["lookups"] = lookupsJson(shell);
    out["calls"] = callsJson(shell);
    out["messages"] = messagesJson(shell);
    return out;
}

json runJson(const ReferenceShell& shell, const CDDObject& item, int result, ValueStyle style) {
    json values = json::array();
    // Each changed value is named through referenceTo, so a value set on a name the catalogue
    // lacks still gets an entry with a null id.
    for (const auto& [name, value] : shell.changedValues())
        values.push_back({{"item", referenceTo(shell, name)}, {"value", valueJson(value, style)}});
    json out = requestedItem(item);
    out["result"] = result;
    out["calls"] = callsJson(shell);
    out["values"] = values;
    out["messages"] = messagesJson(shell);
    return out;
}

}  // namespace refshell

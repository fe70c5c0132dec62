/*
 * Drives the calculation through the golden requests and produces the answers the golden files
 * hold. apply resets the shell to a value set before requests are made. attributes and validity
 * ask each item a question, with set 0 noting which names each item looked up so later sets can
 * skip items they leave untouched; runs executes every method under the set. Plain runs record
 * which command sends each method makes, and failingRuns reruns each method with one of those
 * sends failing, once stopping and once continuing on the failure. Each answer reaches a sink as a
 * view, or as null JSON when views are off.
 */
#include "golden/GoldenRequests.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <stdexcept>

#include "refshell/CodeNames.h"
#include "refshell/LosslessJson.h"
#include "refshell/RequestViews.h"
#include "refshell/TypedValue.h"

namespace golden {

namespace {

// Values show with their types.
constexpr refshell::ValueStyle kStyle = refshell::ValueStyle::Typed;

// A view as ddshell's JSON shows it, with sorted keys.
Json shown(const refshell::json& view) { return Json(refshell::losslessJson(view)); }

// A request's view as kept: without its `lookups`, which are the items of
// its getItemValue calls, in order, and so are kept in `calls` (a view whose
// lookups are not keeps them, and differs from its golden answer).
Json kept(const refshell::ReferenceShell& shell, Json view) {
    // Rebuilds the expected lookups from the names the shell recorded, in order, each turned into
    // a reference by referenceTo. The view's field is dropped only on an exact match.
    Json lookups = Json::array();
    for (const std::string& name : shell.lookups()) lookups.push_back(Json(refshell::referenceTo(shell, name)));
    if (view.contains("lookups") && view["lookups"] == lookups) view.erase("lookups");
    return view;
}

}  // namespace

// The base call runs, and records, in every case. Holding its result in a unique_ptr deletes it
// when answerNull asks for a null answer; otherwise ownership passes to the caller.
CDDCommonVariant* GoldenShell::getItemValue(int32_t context, const CDDDefinition& item) {
    std::unique_ptr<CDDCommonVariant> value(ReferenceShell::getItemValue(context, item));
    return answerNull ? nullptr : value.release();
}

GoldenRequests::GoldenRequests(CAttributeCalculationBase& calculation, GoldenShell& shell)
    : m_calculation(calculation), m_shell(shell) {}

// Caches, per variable name, a clone whose attributes were calculated once, and takes the type
// from it. Later calls for the same name reuse the clone. A non-variable object gives nullptr.
const CDDType* GoldenRequests::typeOf(const CDDObject& variable) {
    const std::string name = variable.getcDefinition()->getName().str();
    auto& answered = m_typed[name];
    if (!answered) {
        answered.reset(variable.clone());
        // Recording is off during this side calculation, and messages are cleared after it, so
        // neither shows in the request being answered.
        m_shell.setRecording(false);
        m_calculation.calculateAttributes01(kContext, answered.get());
        m_shell.setRecording(true);
        m_shell.clearMessages();
    }
    const auto* v = dynamic_cast<const CDDVariable*>(answered.get());
    return v ? v->getTypeInfo() : nullptr;
}

// Throws std::invalid_argument for a name that is not in the shell or is not a variable.
CDDCommonVariant GoldenRequests::typed(const std::string& variable, const Json& number) {
    const CDDObject* item = m_shell.object(variable);
    if (!item || item->getcDefinition()->getKind() != eDDVariable)
        throw std::invalid_argument("no variable " + variable);
    // JSON null gives an empty variant, which is how a set clears a value.
    if (number.is_null()) return CDDCommonVariant();
    const CDDType* type = typeOf(*item);
    if (!type) throw std::invalid_argument(variable + " has no type");
    // What ddshell takes for the variable, in the type ddshell holds it in ...
    CDDCommonVariant value = refshell::typedValue(number.dump(), *type);
    // ... held as the shell holds the variable's default, where it fits
    // (never with another sign, never wrapped).
    const std::optional<CDDCommonVariant>& initial = type->getDefaultValue();
    // Only whole numbers are moved into the default's type. A fractional number, or a type without
    // a default, keeps typedValue's result.
    if (!initial || !number.is_number_integer()) return value;
    const auto whole = number.get<int64_t>();
    // Checks the whole number against the range of the argument's type. Example: 300 fits unsigned
    // and becomes 300u, but -1 does not, since unsigned's minimum is 0, so typedValue's result
    // stays. With an int default, 3000000000 is past INT_MAX and also stays.
    const auto fits = [whole](auto of) {
        using T = decltype(of);
        return whole >= std::numeric_limits<T>::min() && whole <= static_cast<int64_t>(std::numeric_limits<T>::max());
    };
    switch (initial->getType()) {
        case CDDCommonVariant::Type::Int:
            return fits(int{}) ? CDDCommonVariant(static_cast<int>(whole)) : value;
        case CDDCommonVariant::Type::Unsigned:
            return fits(unsigned{}) ? CDDCommonVariant(static_cast<unsigned>(whole)) : value;
        // Float and double defaults take every whole number, converted without a range check.
        case CDDCommonVariant::Type::Float: return CDDCommonVariant(static_cast<float>(whole));
        case CDDCommonVariant::Type::Double: return CDDCommonVariant(static_cast<double>(whole));
        default: return value;
    }
}

void GoldenRequests::apply(const ValueSet& set) {
    // reset comes first so nothing from the previous set survives. answerNull then makes
    // getItemValue answer null for every item under a noValues set.
    m_shell.reset();
    m_shell.answerNull = set.noValues;
    // With noValues, every known value is emptied on both the shell and the device side. The set's
    // own values are applied afterwards, so they still take effect.
    if (set.noValues) {
        std::vector<std::string> names;
        for (const auto& [name, value] : m_shell.values()) names.push_back(name);
        for (const std::string& name : names) {
            m_shell.setValue(name, CDDCommonVariant());
            m_shell.setDeviceValue(name, CDDCommonVariant());
        }
    }
    for (const auto& [name, number] : set.values.items()) {
        const CDDCommonVariant value = typed(name, number);
        m_shell.setValue(name, value);
        m_shell.setDeviceValue(name, value);
    }
    // Shell-only and device-only values come after the shared ones, so for the same name they
    // replace it on one side only.
    for (const auto& [name, number] : set.shellValues.items()) m_shell.setValue(name, typed(name, number));
    for (const auto& [name, number] : set.deviceValues.items()) m_shell.setDeviceValue(name, typed(name, number));
    if (set.failCommands)
        for (const auto& object : m_shell.objects())
            if (object->getcDefinition()->getKind() == eDDCommand)
                m_shell.failCommand(object->getcDefinition()->getName().str());
    // Calls made while setting up are dropped, so the first request starts with none recorded.
    m_shell.clearCalls();
}

void GoldenRequests::startRequest() {
    // Each request starts with no calls or messages, so its view holds only its own.
    m_shell.clearCalls();
    m_shell.clearMessages();
}

// Set 0 and noValues sets always ask. Any other set asks an item again only when it gives a value
// to a name the item looked up under set 0; otherwise the item is skipped, which matches a golden
// file with no line for that set. If set 0 was not answered first for this request, the list is
// empty and every item is skipped.
bool GoldenRequests::mayDiffer(const std::string& request, int32_t id, const ValueSet& set) {
    if (set.number == 0 || set.noValues) return true;
    for (const std::string& name : m_baseLookups[request][id])
        if (set.values.contains(name)) return true;
    return false;
}

void GoldenRequests::noteLookups(const std::string& request, int32_t id, const ValueSet& set) {
    if (set.number == 0) m_baseLookups[request][id] = m_shell.lookups();
}

void GoldenRequests::answer(const ValueSet& set, const AnswerSink& sink) {
    // runsOnly sets skip attributes and validity and only run methods.
    if (!set.runsOnly) {
        attributes(set, sink);
        validity(set, sink);
    }
    runs(set, sink);
}

void GoldenRequests::attributes(const ValueSet& set, const AnswerSink& sink) {
    apply(set);
    for (const auto& object : m_shell.objects()) {
        const int32_t id = object->getcDefinition()->getID();
        if (!mayDiffer("attributes", id, set)) continue;
        // The operation is picked by (id + set number) modulo the list's size, so the same item
        // goes through different operations under different sets. Item 7 under set 2 takes entry 9
        // modulo the size.
        const AttributeOperation operation =
            kAttributeOperations[static_cast<std::size_t>(id + set.number) % std::size(kAttributeOperations)];
        std::unique_ptr<CDDObject> copy(object->clone());
        startRequest();
        // The calculation works on a clone, so the shell's objects stay as loaded. When it returns
        // null, the view is built from the clone.
        const CDDObject* answered = (m_calculation.*operation)(kContext, copy.get());
        noteLookups("attributes", id, set);
        sink(attributesFile(*object), *object,
             m_views ? kept(m_shell, shown(refshell::attributesJson(m_shell, answered ? *answered : *copy, kStyle))) : Json());
    }
}

void GoldenRequests::validity(const ValueSet& set, const AnswerSink& sink) {
    apply(set);
    for (const auto& object : m_shell.objects()) {
        const int32_t kind = object->getcDefinition()->getKind();
        // Only variables, menus and methods get a validity answer; other kinds are skipped.
        if (kind != eDDVariable && kind != eDDMenu && kind != eDDMethod) continue;
        const int32_t id = object->getcDefinition()->getID();
        if (!mayDiffer("validity", id, set)) continue;
        std::unique_ptr<CDDObject> copy(object->clone());
        startRequest();
        bool valid = false;
        switch (kind) {
            case eDDMenu: valid = m_calculation.calculateMenuValidity(kContext, copy.get()); break;
            case eDDMethod: valid = m_calculation.calculateMethodValidity(kContext, copy.get()); break;
            default: valid = m_calculation.calculateVariableValidity(kContext, copy.get()); break;
        }
        noteLookups("validity", id, set);
        sink("validity", *object, m_views ? kept(m_shell, shown(refshell::validityJson(m_shell, *copy, valid))) : Json());
    }
}

void GoldenRequests::runs(const ValueSet& set, const AnswerSink& sink) {
    for (const auto& object : m_shell.objects()) {
        if (object->getcDefinition()->getKind() != eDDMethod) continue;
        // Every method runs under every set; mayDiffer is not consulted here.
        const int result = run(set, *object);
        // Sends are noted only under sets without failCommands, so failing runs start from sends
        // made while commands succeed.
        if (!set.failCommands) noteSends(object->getcDefinition()->getID(), set);
        sink("runs", *object, m_views ? shown(refshell::runJson(m_shell, *object, result, kStyle)) : Json());
    }
}

int GoldenRequests::run(const ValueSet& set, const CDDObject& method) {
    apply(set);  // a run changes values
    std::unique_ptr<CDDObject> copy(method.clone());
    // The method runs on a clone, with the set's continueOnFailure flag.
    return m_calculation.executeMethod(kContext, copy.get(), 0, set.continueOnFailure);
}

// Numbers each send per command in call order: sends of A, B, A give A#1, B#1, A#2, each stored
// with the set it was seen under. Only sendReadCommand and sendWriteCommand calls count, and their
// first argument is the command.
void GoldenRequests::noteSends(int32_t method, const ValueSet& set) {
    std::map<std::string, int> count;
    for (const refshell::Call& call : m_shell.runtimeCalls()) {
        if (call.operation != "sendReadCommand" && call.operation != "sendWriteCommand") continue;
        const std::string& command = call.arguments.at(0);
        m_sends[method].emplace(Send{command, ++count[command]}, set.number);
    }
}

void GoldenRequests::failingRuns(const std::vector<ValueSet>& sets, const FailingRunSink& sink) {
    for (const auto& object : m_shell.objects()) {
        const int32_t id = object->getcDefinition()->getID();
        const auto sends = m_sends.find(id);
        if (sends == m_sends.end()) continue;
        for (const auto& [send, number] : sends->second) {
            // A noted set number must be among `sets`, or std::logic_error is thrown.
            const auto set = std::find_if(sets.begin(), sets.end(), [&](const ValueSet& s) { return s.number == number; });
            if (set == sets.end()) throw std::logic_error("no value set " + std::to_string(number));
            for (const bool continueOnFailure : {false, true}) {
                // apply resets the shell, so the failing send is set after it, and both runs start
                // from the same state.
                apply(*set);
                m_shell.failCommand(send.command, send.nth);
                std::unique_ptr<CDDObject> copy(object->clone());
                const int result = m_calculation.executeMethod(kContext, copy.get(), 0, continueOnFailure);
                sink({id, number, send, continueOnFailure}, *object,
                     m_views ? shown(refshell::runJson(m_shell, *copy, result, kStyle)) : Json());
            }
        }
    }
}

// Finds the nth read or write send of the command among the answer's calls, each call being
// [operation, argument]. The failed send must be followed by ["lastCommandFailed"], and then by
// ["reportCommandFailure","0"] only when the run stops on a failure. Returns "" when this holds,
// or a message otherwise.
std::string checkedSend(const Json& answer, const FailingRun& run) {
    const Json& calls = answer.at("calls");
    int seen = 0;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const Json& call = calls[i];
        // `seen` is incremented only after the other tests pass, through short-circuiting, so it
        // counts matching sends alone. With nth 2, the first match gives seen 1 and is passed
        // over.
        if (call.size() != 2 || call[1] != run.send.command ||
            (call[0] != "sendReadCommand" && call[0] != "sendWriteCommand") || ++seen < run.send.nth)
            continue;
        const Json asked = Json::array({"lastCommandFailed"});
        const Json reported = Json::array({"reportCommandFailure", "0"});
        if (i + 1 >= calls.size() || calls[i + 1] != asked) return "the failed send is not followed by lastCommandFailed";
        const bool reports = i + 2 < calls.size() && calls[i + 2] == reported;
        // Equality here is wrong both ways: a report while continuing, or none while stopping.
        if (reports == run.continueOnFailure)
            return run.continueOnFailure ? "the failure is reported though the run continues on a failure"
                                         : "lastCommandFailed is not followed by reportCommandFailure(0)";
        return "";
    }
    return "the run makes no send " + std::to_string(run.send.nth) + " of " + run.send.command;
}

std::vector<Json> catalogLines(const refshell::ReferenceShell& shell) {
    // Flattens the catalog's items, transaction sets and variable sets into one line per entry,
    // with the index restarting at 0 for each part.
    const Json catalog = shown(refshell::catalogJson(shell));
    std::vector<Json> lines;
    for (const char* part : {"items", "transactionSets", "variableSets"}) {
        std::size_t index = 0;
        for (const auto& entry : catalog[part]) lines.push_back(Json{{"part", part}, {"index", index++}, {"entry", entry}});
    }
    return lines;
}

std::string attributesFile(const CDDObject& item) {
    const char* kind = refshell::kindName(item.getcDefinition()->getKind());
    // Items for which kindName gives null go to "attributes-other".
    return std::string("attributes-") + (kind ? kind : "other");
}

}  // namespace golden

namespace golden {

// Links shell and calculation both ways, builds the catalog and loads defaults. It then clears the
// calls this setup made, so recording starts empty.
void start(CAttributeCalculationBase& calculation, GoldenShell& shell) {
    shell.setCalculation(&calculation);
    calculation.init(&shell);
    calculation.buildCatalog();
    shell.loadDefaults();
    shell.clearCalls();
}

std::vector<std::string> answerFiles(const std::string& folder) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::filesystem::path& path = entry.path();
        if (path.extension() != ".jsonl") continue;
        const std::string name = path.stem().string();
        if (name != "catalog" && name != "value-sets" && name != kFailingRuns) files.push_back(name);
    }
    // directory_iterator order is unspecified, so sorting gives a stable order. The listing is not
    // recursive, and it keeps only .jsonl files whose stem is not one of the three special files.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace golden

/*
 * Builds two run-only value sets that test device reads: "device changed", where the device
 * reports other values, and "shell edited", where the shell holds them. runAll runs every method
 * under a set and records its calls, its read commands and the variables it read that a command
 * brought. deviceSets picks the set with the most read commands, then picks a differing value for
 * each such variable, preferring one that changes the reading methods' calls.
 */
#include "coverage/DeviceSets.h"

#include <map>
#include <set>
#include <string>

namespace coverage {

namespace {

using golden::Json;
using golden::ValueSet;
using refshell::Call;

// What the runs of every method under one set did: the calls of each run
// (by method id), the read commands sent (once per method), and the
// variables each body read that a read command of its run brought.
struct Runs {
    std::map<int32_t, std::vector<Call>> calls;
    std::size_t readCommands = 0;
    std::map<std::string, std::set<int32_t>> readBrought;  // and the methods that read it
};

Runs runAll(golden::GoldenRequests& requests, const ValueSet& set) {
    Runs runs;
    const refshell::ReferenceShell& shell = requests.shell();
    requests.runs(set, [&](const std::string&, const CDDObject& method, const Json&) {
        const int32_t id = method.getcDefinition()->getID();
        // Per run, `commands` is deduplicated, so a command sent twice by one method counts once.
        std::set<std::string> read, brought, commands;
        for (const Call& call : shell.runtimeCalls()) {
            const std::string& op = call.operation;
            if (op == "getIntValue" || op == "getLongValue" || op == "getFloatValue") read.insert(call.arguments.at(0));
            if (op == "assignVariable") read.insert(call.arguments.at(1));
            if (op != "sendReadCommand") continue;
            commands.insert(call.arguments.at(0));
            // A variable counts only if the same run both read it and sent a command whose reply
            // carries it.
            if (const refshell::TransactionSets* sets = shell.transactionSetsOf(call.arguments.at(0)); sets && sets->reply)
                for (const CDDDefinition& variable : *sets->reply) brought.insert(variable.getName().str());
        }
        runs.readCommands += commands.size();
        for (const std::string& name : read)
            if (brought.count(name)) runs.readBrought[name].insert(id);
        // Kept per method, so callsDiffer can compare a later run of that method against it.
        runs.calls[id] = shell.runtimeCalls();
    });
    return runs;
}

// Whether a run of one of the methods under the set differs in its calls
// from `plain`.
bool callsDiffer(golden::GoldenRequests& requests, const ValueSet& set, const std::set<int32_t>& methods,
                 const Runs& plain) {
    for (const int32_t id : methods) {
        // Stops at the first method whose calls change, so later methods are not run.
        requests.run(set, *requests.shell().object(id));
        if (requests.shell().runtimeCalls() != plain.calls.at(id)) return true;
    }
    return false;
}

}  // namespace

std::vector<ValueSet> deviceSets(const std::vector<ValueSet>& sets, int next, golden::GoldenRequests& requests) {
    // Only the runs' calls are compared.
    requests.setViews(false);
    const ValueSet* shellSet = nullptr;
    Runs under;
    for (const ValueSet& set : sets) {
        Runs runs = runAll(requests, set);
        // The strict comparison keeps the earliest set on ties: read counts 2, 5, 5 pick the
        // second set.
        if (!shellSet || runs.readCommands > under.readCommands) {
            shellSet = &set;
            under = std::move(runs);
        }
    }
    // The values the derived sets give each variable, in order.
    std::map<std::string, std::vector<Json>> given;
    for (const ValueSet& set : sets)
        for (const auto& [name, value] : set.values.items()) given[name].push_back(value);

    golden::GoldenShell& shell = requests.shell();
    Json other = Json::object();
    for (const auto& [name, methods] : under.readBrought) {
        // Reapplied for each variable so the held value is read under the chosen set, not after an
        // earlier variable's trial runs.
        requests.apply(*shellSet);
        const CDDCommonVariant held = shell.value(name);
        std::vector<Json> candidates;
        std::set<Json> tried;
        for (const Json& value : given[name]) {
            if (value.is_null() || !tried.insert(value).second) continue;
            try {
                // A value the variable's type rejects throws invalid_argument and is skipped;
                // equal values are no change.
                if (!(requests.typed(name, value) == held)) candidates.push_back(value);
            } catch (const std::invalid_argument&) {
            }
        }
        if (candidates.empty() && held.getType() != CDDCommonVariant::Type::Empty)
            for (const int step : {1, -1}) {
                // With a held value of 7 this tries 8, then 6, keeping the first the type accepts.
                const Json value = held.getLong() + step;
                try {
                    requests.typed(name, value);
                    candidates.push_back(value);
                    break;
                } catch (const std::invalid_argument&) {
                }
            }
        if (candidates.empty()) continue;
        // The first candidate is the fallback when no candidate changes any reading method's
        // calls.
        other[name] = candidates.front();
        for (const Json& value : candidates) {
            ValueSet trial = *shellSet;
            // Only this variable differs from the chosen set, so a change in calls is due to it
            // alone.
            trial.deviceValues = Json{{name, value}};
            if (callsDiffer(requests, trial, methods, under)) {
                other[name] = value;
                break;
            }
        }
    }
    requests.setViews(true);

    // Both sets share the chosen set's values and are numbered next and next + 1.
    ValueSet changed{.number = next, .name = "device changed", .values = shellSet->values, .runsOnly = true};
    changed.deviceValues = other;
    ValueSet edited{.number = next + 1, .name = "shell edited", .values = shellSet->values, .runsOnly = true};
    edited.shellValues = other;
    return {changed, edited};
}

}  // namespace coverage

// Benchmarks of the module on the reference shell, each beside its floor: the
// same calls on the shell, replayed by a loop that does nothing else.
//
//   CatalogBuild          the catalogue build, beside the replay of the calls it
//                         makes on the shell (the objects, transaction sets and
//                         variable sets it puts, and its catalogue requests)
//   OneAttributeRequest   one attribute request, beside its value lookups made
//                         directly on the shell
//   EveryItemsAttributes  the attributes of every item of the catalogue in
//                         turn, beside all their lookups made directly
//   ModuleStartUp         a shell's start with the module: load it, get a
//                         calculation object, init, build the catalogue, the
//                         first attribute request, then end and unload;
//                         beside loading and unloading the module, the
//                         build's calls replayed and the request's lookups
//                         made directly
//
// The two sides take turns within each iteration, so a noisy machine slows
// both alike. An iteration runs each side N times (the benchmark's argument);
// Time is the module's side of one iteration. The counters give one run of
// each side, the module's (module_us) and the floor's (floor_us), and the
// ratio of the two (x_floor).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "refshell/ReferenceShell.h"

namespace {

using Clock = std::chrono::steady_clock;

// Times `work` and `floor`, state.range(0) times each per iteration, the two
// in turns; the iteration's time is work's.
template <class Work, class Floor>
void besideFloor(benchmark::State& state, Work&& work, Floor&& floor) {
    const auto runs = static_cast<int>(state.range(0));
    double workSeconds = 0;
    double floorSeconds = 0;
    bool floorFirst = false;
    auto timeOf = [runs](auto& f) {
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < runs; ++i) f();
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    for (auto _ : state) {
        double w = 0;
        double f = 0;
        if (floorFirst) {
            f = timeOf(floor);
            w = timeOf(work);
        } else {
            w = timeOf(work);
            f = timeOf(floor);
        }
        floorFirst = !floorFirst;
        workSeconds += w;
        floorSeconds += f;
        state.SetIterationTime(w);
    }
    state.counters["module_us"] = benchmark::Counter(workSeconds / runs * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["floor_us"] = benchmark::Counter(floorSeconds / runs * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["x_floor"] = floorSeconds > 0 ? workSeconds / floorSeconds : 0.0;
}

// --- the catalogue build -----------------------------------------------------------

struct PutObject {
    std::unique_ptr<CDDObject> object;
};
struct PutRequestSet {
    CDDTransactionRef transaction;
    CDDDefinitionSet set;
};
struct PutReplySet {
    CDDTransactionRef transaction;
    CDDDefinitionSet set;
};
struct PutVariableSet {
    CDDDefinition variable;
    CDDDefinitionSet set;
};
struct GetCatalog {};
using ShellCall = std::variant<PutObject, PutRequestSet, PutReplySet, PutVariableSet, GetCatalog>;

// A shell that keeps a copy of every call the module makes on it, with its
// arguments, for the replay.
class CapturingShell : public refshell::ReferenceShell {
public:
    std::vector<ShellCall> calls;
    bool unexpected = false;  // a call the replay does not know

    CItemCatalog* getCatalog() override {
        calls.emplace_back(GetCatalog{});
        return ReferenceShell::getCatalog();
    }
    bool putObject(const CDDObject& object) override {
        calls.emplace_back(PutObject{std::unique_ptr<CDDObject>(object.clone())});
        return ReferenceShell::putObject(object);
    }
    bool putTransactionRequestSet(const CDDTransactionRef& transaction, const CDDDefinitionSet& set) override {
        calls.emplace_back(PutRequestSet{transaction, set});
        return ReferenceShell::putTransactionRequestSet(transaction, set);
    }
    bool putTransactionReplySet(const CDDTransactionRef& transaction, const CDDDefinitionSet& set) override {
        calls.emplace_back(PutReplySet{transaction, set});
        return ReferenceShell::putTransactionReplySet(transaction, set);
    }
    bool putVariableSet(const CDDDefinition& variable, const CDDDefinitionSet& set) override {
        calls.emplace_back(PutVariableSet{variable, set});
        return ReferenceShell::putVariableSet(variable, set);
    }
    CMethodRuntime* createMethodRuntime(int32_t context) override {
        unexpected = true;
        return ReferenceShell::createMethodRuntime(context);
    }
    CMessageSink* getMessageSink() override {
        unexpected = true;
        return ReferenceShell::getMessageSink();
    }
    CDDObject* getItemObject(int32_t context, const CDDDefinition& item) override {
        unexpected = true;
        return ReferenceShell::getItemObject(context, item);
    }
    CDDCommonVariant* getItemValue(int32_t context, const CDDDefinition& item) override {
        unexpected = true;
        return ReferenceShell::getItemValue(context, item);
    }
};

// One catalogue build on a new shell, as the shell starts a module.
template <class Shell>
void buildCatalog(refshell::ModuleLibrary& module, Shell& shell) {
    shell.setRecording(false);
    std::unique_ptr<CAttributeCalculationBase> calculation(module.getAttributeCalculation());
    calculation->init(&shell);
    calculation->buildCatalog();
    calculation->exit();
}

// The calls of a build, made on a shell through its interfaces.
void replayOn(refshell::ReferenceShell& shell, const std::vector<ShellCall>& calls) {
    CCalculationHost& host = shell;
    CItemCatalog& catalog = shell;
    for (const ShellCall& call : calls) {
        switch (call.index()) {
            case 0: catalog.putObject(*std::get<PutObject>(call).object); break;
            case 1: {
                const auto& put = std::get<PutRequestSet>(call);
                catalog.putTransactionRequestSet(put.transaction, put.set);
                break;
            }
            case 2: {
                const auto& put = std::get<PutReplySet>(call);
                catalog.putTransactionReplySet(put.transaction, put.set);
                break;
            }
            case 3: {
                const auto& put = std::get<PutVariableSet>(call);
                catalog.putVariableSet(put.variable, put.set);
                break;
            }
            default: benchmark::DoNotOptimize(host.getCatalog()); break;
        }
    }
    benchmark::DoNotOptimize(shell.objects().size());
}

// The same on a new shell.
void replay(const std::vector<ShellCall>& calls) {
    refshell::ReferenceShell shell;
    shell.setRecording(false);
    replayOn(shell, calls);
}

void CatalogBuild(benchmark::State& state) {
    refshell::ModuleLibrary module{DTM_MODULE_PATH};
    CapturingShell capture;
    buildCatalog(module, capture);
    if (capture.unexpected) {
        state.SkipWithError("the build made a call the replay does not make");
        return;
    }
    state.counters["objects"] = static_cast<double>(capture.objects().size());
    besideFloor(
        state,
        [&] {
            refshell::ReferenceShell shell;
            buildCatalog(module, shell);
            benchmark::DoNotOptimize(shell.objects().size());
        },
        [&] { replay(capture.calls); });
}
BENCHMARK(CatalogBuild)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// --- attribute requests ----------------------------------------------------------------

// A call on the shell that an attribute request makes, ready to be made again.
struct Lookup {
    enum class Kind { catalog, value, object, messageSink, message } kind;
    CDDDefinition item;  // of a value or object
    CStrPP text;         // of a message
};

// The calls that `request` makes on the shell, recorded.
template <class Request>
std::vector<Lookup> lookupsOf(refshell::ReferenceShell& shell, Request&& request) {
    shell.clearCalls();
    shell.setRecording(true);
    request();
    shell.setRecording(false);
    std::vector<Lookup> lookups;
    for (const refshell::Call& call : shell.calls()) {
        if (call.operation == "getCatalog") {
            lookups.push_back({Lookup::Kind::catalog, {}, {}});
            continue;
        }
        if (call.operation == "getMessageSink") {
            lookups.push_back({Lookup::Kind::messageSink, {}, {}});
            continue;
        }
        if (call.operation == "putMessage") {
            lookups.push_back({Lookup::Kind::message, {}, CStrPP(call.arguments.at(0))});
            continue;
        }
        const bool value = call.operation == "getItemValue";
        if (!value && call.operation != "getItemObject") throw std::runtime_error("unexpected call " + call.operation);
        const CDDObject* item = shell.object(call.arguments.at(1));
        if (!item) throw std::runtime_error("lookup of an unknown item " + call.arguments.at(1));
        lookups.push_back({value ? Lookup::Kind::value : Lookup::Kind::object, *item->getcDefinition(), {}});
    }
    shell.clearCalls();
    return lookups;
}

// The lookups made directly, as the module makes them: through the host's
// catalogue, the results deleted.
void lookUp(refshell::ReferenceShell& shell, const std::vector<Lookup>& lookups) {
    CCalculationHost& host = shell;
    CItemCatalog* catalog = &shell;
    CMessageSink* sink = &shell;
    for (const Lookup& l : lookups) {
        switch (l.kind) {
            case Lookup::Kind::catalog: catalog = host.getCatalog(); break;
            case Lookup::Kind::value: delete catalog->getItemValue(0, l.item); break;
            case Lookup::Kind::object: delete catalog->getItemObject(0, l.item); break;
            case Lookup::Kind::messageSink: sink = host.getMessageSink(); break;
            case Lookup::Kind::message: sink->putMessage(l.text); break;
        }
    }
}

void OneAttributeRequest(benchmark::State& state) {
    refshell::Session session(DTM_MODULE_PATH);
    refshell::ReferenceShell& shell = session.shell();
    shell.setRecording(false);
    auto object = session.copyOf("OperatingMode");
    auto request = [&] { benchmark::DoNotOptimize(session.calculation().calculateAttributes01(0, object.get())); };
    request();
    std::vector<Lookup> lookups;
    try {
        lookups = lookupsOf(shell, request);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    state.counters["lookups"] = static_cast<double>(lookups.size());
    besideFloor(state, request, [&] { lookUp(shell, lookups); });
}
BENCHMARK(OneAttributeRequest)->Arg(256)->UseManualTime()->Unit(benchmark::kMicrosecond);

void EveryItemsAttributes(benchmark::State& state) {
    refshell::Session session(DTM_MODULE_PATH);
    refshell::ReferenceShell& shell = session.shell();
    shell.setRecording(false);
    std::vector<std::unique_ptr<CDDObject>> copies;
    for (const auto& o : shell.objects()) copies.emplace_back(o->clone());
    auto requests = [&] {
        for (auto& o : copies) benchmark::DoNotOptimize(session.calculation().calculateAttributes01(0, o.get()));
    };
    requests();
    std::vector<Lookup> lookups;
    try {
        lookups = lookupsOf(shell, requests);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    state.counters["items"] = static_cast<double>(copies.size());
    state.counters["lookups"] = static_cast<double>(lookups.size());
    besideFloor(state, requests, [&] { lookUp(shell, lookups); });
}
BENCHMARK(EveryItemsAttributes)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

void ModuleStartUp(benchmark::State& state) {
    const std::string path = DTM_MODULE_PATH;
    // What the first request looks up, and the build's calls, from one start.
    std::vector<Lookup> lookups;
    std::vector<ShellCall> calls;
    {
        refshell::ModuleLibrary module{path};
        CapturingShell capture;
        buildCatalog(module, capture);
        calls = std::move(capture.calls);
        refshell::Session session(path);
        session.shell().setRecording(false);
        auto object = session.copyOf("OperatingMode");
        try {
            lookups = lookupsOf(session.shell(),
                                [&] { session.calculation().calculateAttributes01(0, object.get()); });
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
    }
    besideFloor(
        state,
        [&] {
            refshell::ModuleLibrary module{path};
            {
                refshell::ReferenceShell shell;
                shell.setRecording(false);
                std::unique_ptr<CAttributeCalculationBase> calculation(module.getAttributeCalculation());
                calculation->init(&shell);
                calculation->buildCatalog();
                const std::unique_ptr<CDDObject> object(shell.object("OperatingMode")->clone());
                benchmark::DoNotOptimize(calculation->calculateAttributes01(0, object.get()));
                calculation->exit();
            }
        },
        [&] {
            { refshell::ModuleLibrary module{path}; }
            refshell::ReferenceShell shell;
            shell.setRecording(false);
            replayOn(shell, calls);
            lookUp(shell, lookups);
        });
}
BENCHMARK(ModuleStartUp)->Arg(8)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

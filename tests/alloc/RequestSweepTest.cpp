// Every allocation of a request fails in turn, in the manner of SQLite's
// malloc tests: the calculation object's creation and init, an attribute
// request of every item family (the item of each that allocates most, found
// by counting), a validity request and method runs. After each failure the
// std::bad_alloc has passed out of the request and nothing is left behind
// (the sanitizer run's leak check sees to that), and the same request made
// again on the same calculation object and the same item object answers, fills
// the object and calls the shell exactly as on a fresh calculation object.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "SweepShell.h"

namespace {

using sweep::Call;
using sweep::Op;

// A calculation object whose catalogue is built on a shell that keeps the
// objects it receives.
struct Built {
    sweep::Shell shell;
    CAttributeCalculation calc;
    Built() {
        sweep::referenceDefinitions();
        shell.keepObjects = true;
        calc.init(&shell);
        calc.buildCatalog();
        shell.keepObjects = false;
        shell.clearCalls();
    }
    ~Built() { calc.exit(); }
    std::unique_ptr<CDDObject> copyOf(int32_t id) const {
        return std::unique_ptr<CDDObject>(shell.objects[static_cast<std::size_t>(id)]->clone());
    }
};

// A request of one item: its answer as text.
using Request = std::function<std::string(CAttributeCalculation& calc, CDDObject& object)>;

std::string attributes(CAttributeCalculation& calc, CDDObject& object) {
    return calc.calculateAttributes07(11, &object) == &object ? "the object" : "another object";
}

const char* kindName(enumDDObjectKind kind) {
    switch (kind) {
        case eDDVariable: return "variable";
        case eDDCommand: return "command";
        case eDDMenu: return "menu";
        case eDDMethod: return "method";
        case eDDRefresh: return "refresh relation";
        case eDDUnit: return "unit relation";
        case eDDCollection: return "collection";
        case eDDItemArray: return "item array";
        case eDDBlock: return "block";
        default: return "other";
    }
}

// Two calculation objects built alike: one that answers every request as a
// fresh object does (no failure ever reaches it), and one that the sweeps
// fail in. Requests change nothing in a calculation object, so one of each
// serves every sweep.
Built& freshObject() {
    static Built built;
    return built;
}
Built& sweptObject() {
    static Built built;
    return built;
}

// Counts the allocations of the request, then fails each in turn. Set-up for
// a run (`prepare`, on each shell; `undo` after the sweep) is made before the
// failure is armed.
void sweepRequest(const std::string& what, int32_t id, const Request& request,
                  const std::function<void(sweep::Shell&)>& prepare = {},
                  const std::function<void(sweep::Shell&)>& undo = {}) {
    SCOPED_TRACE(what + " " + std::string(dtm::catalogRow(id).name));
    // The answer of a fresh calculation object.
    Built& fresh = freshObject();
    Built& swept = sweptObject();
    if (prepare) {
        prepare(fresh.shell);
        prepare(swept.shell);
    }
    auto expectedObject = fresh.copyOf(id);
    fresh.shell.clearCalls();
    const std::string expectedAnswer = request(fresh.calc, *expectedObject);
    const std::string expectedDump = sweep::dump(*expectedObject);
    const std::vector<Call> expectedCalls = fresh.shell.calls();

    std::unique_ptr<CDDObject> object;
    std::string answer;
    auto reset = [&] {
        object = swept.copyOf(id);
        answer.clear();
        answer.reserve(16);
        swept.shell.clearCalls();
    };
    reset();
    const long total = alloc::allocationsOf([&] { answer = request(swept.calc, *object); });
    EXPECT_EQ(answer, expectedAnswer);
    EXPECT_EQ(sweep::dump(*object), expectedDump);

    for (long n = 1; n <= total; ++n) {
        SCOPED_TRACE("allocation " + std::to_string(n) + " of " + std::to_string(total));
        reset();
        const sweep::Outcome outcome = sweep::failingAt(n, [&] { answer = request(swept.calc, *object); });
        EXPECT_TRUE(outcome.failed);
        EXPECT_TRUE(outcome.threw) << "the failure passes out of the request";
        EXPECT_FALSE(swept.shell.overflow);
        // The same request again, on the object the failed one left.
        swept.shell.clearCalls();
        answer = request(swept.calc, *object);
        EXPECT_EQ(answer, expectedAnswer);
        EXPECT_EQ(sweep::dump(*object), expectedDump);
        EXPECT_TRUE(swept.shell.calls() == expectedCalls) << swept.shell.callText();
    }
    if (undo) {
        undo(fresh.shell);
        undo(swept.shell);
    }
    std::printf("%s %s: %ld allocations, each failed in turn\n", what.c_str(),
                std::string(dtm::catalogRow(id).name).c_str(), total);
}

// The allocations of every item's attribute request, on one built object.
struct Census {
    std::map<int32_t, long> allocations;
    std::map<int32_t, bool> asksForItemObjects;
};

const Census& census() {
    static const Census c = [] {
        Census result;
        Built& built = freshObject();
        for (int32_t id = 1; id <= dtm::kItemCount; ++id) {
            auto object = built.copyOf(id);
            built.shell.clearCalls();
            result.allocations[id] = alloc::allocationsOf([&] { attributes(built.calc, *object); });
            result.asksForItemObjects[id] =
                std::any_of(built.shell.calls().begin(), built.shell.calls().end(),
                            [](const Call& call) { return call.op == Op::ItemObject; });
        }
        return result;
    }();
    return c;
}

// The item that allocates most among those that pass the test.
template <typename Test>
int32_t mostAllocating(Test&& test) {
    int32_t best = 0;
    for (const auto& [id, count] : census().allocations)
        if (test(id) && (!best || count > census().allocations.at(best))) best = id;
    return best;
}

TEST(AllocationSweep, CreationAndInit) {
    // The calculation object's own allocation: it fails, or the object is
    // whole.
    const long total = alloc::allocationsOf([] { delete new CAttributeCalculation; });
    EXPECT_GE(total, 1);
    sweep::eachToFail(total, 0, 0, 0, [](long n) {
        CAttributeCalculation* calc = nullptr;
        const sweep::Outcome outcome = sweep::failingAt(n, [&] { calc = new CAttributeCalculation; });
        EXPECT_TRUE(outcome.failed && outcome.threw);
        EXPECT_EQ(calc, nullptr);
    });
    // init allocates nothing, so nothing of it can fail.
    sweep::Shell shell;
    CAttributeCalculation calc;
    EXPECT_EQ(alloc::allocationsOf([&] { calc.init(&shell); }), 0);
}

TEST(AllocationSweep, AttributeRequests) {
    // Of each kind the item that allocates most; the bit-enumerated variable
    // and the command that asks for the block object besides; then the three
    // items that allocate most of all, if not among them.
    std::vector<std::pair<std::string, int32_t>> items;
    for (enumDDObjectKind kind : {eDDVariable, eDDCommand, eDDMenu, eDDMethod, eDDRefresh, eDDUnit, eDDCollection,
                                  eDDItemArray, eDDBlock}) {
        items.emplace_back(kindName(kind), mostAllocating([&](int32_t id) {
                               return dtm::hasKind(id, kind) && !census().asksForItemObjects.at(id);
                           }));
    }
    items.emplace_back("bit-enumerated variable", mostAllocating([](int32_t id) {
                           return dtm::hasKind(id, eDDVariable) && dtm::catalogRow(id).typeCode == eDDBitEnumerated;
                       }));
    items.emplace_back("command with the block object",
                       mostAllocating([](int32_t id) { return census().asksForItemObjects.at(id); }));
    std::vector<std::pair<int32_t, long>> ranked(census().allocations.begin(), census().allocations.end());
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    for (std::size_t i = 0; i < 3; ++i) {
        if (std::none_of(items.begin(), items.end(), [&](const auto& item) { return item.second == ranked[i].first; }))
            items.emplace_back("allocating most", ranked[i].first);
    }
    for (const auto& [what, id] : items) {
        ASSERT_NE(id, 0) << what;
        sweepRequest(what, id, attributes);
    }
}

TEST(AllocationSweep, ValidityRequest) {
    // The variable whose validity condition reads most values.
    Built& built = freshObject();
    int32_t best = 0;
    long most = -1;
    for (int32_t id = 1; id <= dtm::kItemCount; ++id) {
        if (!dtm::hasKind(id, eDDVariable)) continue;
        auto object = built.copyOf(id);
        const long count = alloc::allocationsOf([&] { built.calc.calculateVariableValidity(3, object.get()); });
        if (count > most) best = id, most = count;
    }
    ASSERT_GT(most, 0);
    sweepRequest("validity", best, [](CAttributeCalculation& calc, CDDObject& object) {
        return calc.calculateVariableValidity(3, &object) ? "valid" : "not valid";
    });
}

TEST(AllocationSweep, MethodRuns) {
    // The method whose run allocates most, as it runs through, and failing
    // at the last command it sends.
    Built& built = freshObject();
    int32_t best = 0;
    long most = -1;
    for (int32_t id = 1; id <= dtm::kItemCount; ++id) {
        if (!dtm::hasKind(id, eDDMethod)) continue;
        auto object = built.copyOf(id);
        const long count = alloc::allocationsOf([&] { built.calc.executeMethod(5, object.get(), 1, false); });
        if (count > most) best = id, most = count;
    }
    ASSERT_GT(most, 0);
    const Request run = [](CAttributeCalculation& calc, CDDObject& object) {
        return std::to_string(calc.executeMethod(5, &object, 1, false));
    };
    sweepRequest("method run", best, run);

    auto object = built.copyOf(best);
    built.shell.clearCalls();
    run(built.calc, *object);
    int32_t lastSent = 0;
    for (const Call& call : built.shell.calls())
        if (call.op == Op::SendRead || call.op == Op::SendWrite) lastSent = call.id;
    ASSERT_NE(lastSent, 0);
    auto failing = [&](bool on) {
        return [&, on](sweep::Shell& shell) { shell.failing[static_cast<std::size_t>(lastSent)] = on; };
    };
    failing(true)(built.shell);
    built.shell.clearCalls();
    object = built.copyOf(best);
    EXPECT_EQ(run(built.calc, *object), "-2") << "the method aborts";
    EXPECT_TRUE(std::any_of(built.shell.calls().begin(), built.shell.calls().end(),
                            [](const Call& call) { return call.op == Op::ReportFailure; }));
    failing(false)(built.shell);
    sweepRequest("method run with a failing command", best, run, failing(true), failing(false));
}

}  // namespace


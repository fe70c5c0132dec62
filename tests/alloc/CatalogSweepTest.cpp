// The catalogue build when memory runs out. The build makes the definitions
// all or none: one that fails while making them leaves the calculation object
// without any, as if it had never built, so that requests are answered as
// before a build and the next build makes all 1546 and hands the shell
// exactly what a first build does. One that fails later keeps them whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "SweepShell.h"

namespace {

using sweep::Call;
using sweep::Op;

// Thrown by the shell below to stop a build.
struct Stop {};

// A shell that stops the build at its getCatalog call number `stopAt`.
class StoppingShell : public sweep::Shell {
public:
    long stopAt = 0;
    CItemCatalog* getCatalog() override {
        if (--stopAt == 0) throw Stop{};
        return Shell::getCatalog();
    }
};

// What a first build on a fresh calculation object hands the shell, with
// the objects it received.
struct FirstBuild {
    sweep::Shell shell;
    CAttributeCalculation calc;
    std::vector<Call> calls;
    FirstBuild() {
        sweep::referenceDefinitions();
        shell.keepObjects = true;
        calc.init(&shell);
        calc.buildCatalog();
        shell.keepObjects = false;
        calls = shell.calls();
        shell.clearCalls();
    }
};

FirstBuild& firstBuild() {
    static FirstBuild build;
    return build;
}

// The allocations of a build before its getCatalog call number `call`: with
// the first, those of the definitions (and of the first object).
long allocationsBeforeCatalogCall(long call) {
    StoppingShell shell;
    shell.stopAt = call;
    CAttributeCalculation calc;
    calc.init(&shell);
    return alloc::allocationsOf([&] {
        try {
            calc.buildCatalog();
        } catch (const Stop&) {
        }
    });
}

long allocationsBeforeTheShell() { return allocationsBeforeCatalogCall(1); }

// A request that names many later items (the menu with the most entries
// and action lists): what it fills in.
constexpr int32_t kNamingMenu = dtm::item::Menu_Read_from_Device.id;

std::string menuOn(CAttributeCalculation& calc, sweep::Shell& shell) {
    std::unique_ptr<CDDObject> menu(firstBuild().shell.objects[kNamingMenu]->clone());
    shell.clearCalls();
    calc.calculateAttributes02(4, menu.get());
    return sweep::dump(*menu);
}

const std::string& rightMenu() {
    static const std::string menu = menuOn(firstBuild().calc, firstBuild().shell);
    return menu;
}

// A calculation object whose first build failed halfway through making the
// definitions.
struct FailedBuild {
    sweep::Shell shell;
    CAttributeCalculation calc;
    FailedBuild() {
        firstBuild();
        const long before = allocationsBeforeTheShell();
        EXPECT_GT(before, 100);
        calc.init(&shell);
        const sweep::Outcome outcome = sweep::failingAt(before / 2, [&] { calc.buildCatalog(); });
        EXPECT_TRUE(outcome.failed && outcome.threw);
        EXPECT_TRUE(shell.calls().empty());
    }
    ~FailedBuild() { calc.exit(); }
};

TEST(CatalogBuildFailure, TheBuildAfterAFailedOneBuildsAll) {
    const FirstBuild& reference = firstBuild();
    ASSERT_EQ(reference.calls.size(), 2u * 1546u + 4u * 567u + 611u);
    FailedBuild failed;
    EXPECT_FALSE(failed.calc.hasDefinitions());

    // The next build on the same object makes them all and hands the shell
    // what a first build does; requests name later items as on a rightly
    // built object.
    failed.calc.buildCatalog();
    EXPECT_TRUE(failed.shell.calls() == reference.calls) << failed.shell.callText();
    ASSERT_TRUE(failed.calc.hasDefinitions());
    for (int32_t id = 1; id <= dtm::kItemCount; ++id) {
        ASSERT_NE(failed.calc.definition(id), nullptr);
        EXPECT_TRUE(*failed.calc.definition(id) == sweep::referenceDefinitions()[static_cast<std::size_t>(id)]);
    }
    EXPECT_EQ(menuOn(failed.calc, failed.shell), rightMenu());
}

TEST(CatalogBuildFailure, RequestsAfterAFailedBuildAreAnsweredAsBeforeABuild) {
    const FirstBuild& reference = firstBuild();
    FailedBuild failed;
    EXPECT_FALSE(failed.calc.hasDefinitions());
    for (int32_t id = 0; id <= dtm::kItemCount + 1; ++id) EXPECT_EQ(failed.calc.definition(id), nullptr) << id;

    // No item's callback or body runs (one that names a later item would
    // find no definition): every attribute request is reported as for an
    // unknown item and leaves the object as it was, every method run too.
    for (int32_t id = 1; id <= dtm::kItemCount; ++id) {
        SCOPED_TRACE(std::string(dtm::catalogRow(id).name));
        std::unique_ptr<CDDObject> object(reference.shell.objects[static_cast<std::size_t>(id)]->clone());
        const std::string untouched = sweep::dump(*object);
        failed.shell.clearCalls();
        EXPECT_EQ(failed.calc.calculateAttributes09(1, object.get()), object.get());
        EXPECT_EQ(sweep::dump(*object), untouched);
        EXPECT_EQ(failed.shell.calls().size(), 2u);
        if (!failed.shell.calls().empty()) {
            EXPECT_EQ(failed.shell.calls().back().op, Op::Message);
        }
        if (dtm::hasKind(id, eDDMethod)) {
            EXPECT_EQ(failed.calc.executeMethod(1, object.get(), 0, false), -1);
        }
    }
}

TEST(CatalogBuildFailure, EachAllocationOfTheBuildFailsInTurn) {
    const FirstBuild& reference = firstBuild();
    const long before = allocationsBeforeTheShell();
    // Up to the transaction sets: every object built and handed over, and
    // the first command's sets.
    const long objects = allocationsBeforeCatalogCall(dtm::kItemCount + 1);
    long total = 0;
    sweep::Shell shell;
    {
        CAttributeCalculation calc;
        calc.init(&shell);
        total = alloc::allocationsOf([&] { calc.buildCatalog(); });
        calc.exit();
    }
    ASSERT_LT(before, objects);
    ASSERT_LT(objects, total);
    std::printf("build: %ld allocations, %ld before the shell, %ld before the transaction sets\n", total, before,
                objects);

    const std::string& menu = rightMenu();

    // In full: the first allocations (the first definitions), those around
    // the end of the definitions and the first objects, around the last
    // objects and the first transaction sets, and the last ones (the last
    // transaction sets); every 199th between.
    constexpr long kEdge = 16;
    auto near = [&](long n, long at) { return n > at - kEdge && n <= at + kEdge; };
    long count = 0;
    long keptFrom = total + 1;
    sweep::eachToFail(total, 0, 0, 0, [&](long n) {
        const bool inFull = n <= kEdge || near(n, before) || near(n, objects) || n > total - kEdge;
        if (!inFull && n % 199 != 0) return;
        ++count;
        SCOPED_TRACE("allocation " + std::to_string(n) + " of " + std::to_string(total));
        shell.clearCalls();
        CAttributeCalculation calc;
        calc.init(&shell);
        const sweep::Outcome outcome = sweep::failingAt(n, [&] { calc.buildCatalog(); });
        EXPECT_TRUE(outcome.failed && outcome.threw);
        // All definitions or none.
        const bool some = calc.definition(1) || calc.definition(dtm::kItemCount);
        EXPECT_EQ(calc.hasDefinitions(), some);
        for (int32_t id = 1; id <= dtm::kItemCount; ++id)
            ASSERT_EQ(calc.definition(id) != nullptr, some) << id;
        // Failures up to the last definition leave none, failures after it
        // leave all.
        if (some) keptFrom = std::min(keptFrom, n);
        EXPECT_TRUE(some || n < keptFrom) << "kept from allocation " << keptFrom;
        shell.clearCalls();
        calc.buildCatalog();
        EXPECT_TRUE(shell.calls() == reference.calls) << shell.callText();
        EXPECT_EQ(menuOn(calc, shell), menu);
        calc.exit();
    });
    EXPECT_GT(keptFrom, before / 2);
    EXPECT_LE(keptFrom, before);
    std::printf("build: %ld failed in turn, definitions kept from %ld\n", count, keptFrom);
}

}  // namespace

// What the module allocates, counted by this program's own operator new:
// init allocates nothing and cannot fail for want of memory, and no request
// does work on its first call that a second call would not do again (no
// table built, nothing parsed, nothing kept on first use).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "FailingAllocator.h"
#include "SweepShell.h"
#include "core/Catalog.h"
#include "module/AttributeCalculation.h"

namespace {

using alloc::allocationsOf;

// One program, fresh: the first init, then every request of every item made
// twice in a row. Anything built or kept on first use would show as a first
// call that allocates more than the second.
TEST(Allocation, NothingIsBuiltOnFirstUse) {
    // Fixed values per item, each method run answered alike, and the
    // catalogue's objects kept; calls are recorded without allocating.
    sweep::Shell shell;
    shell.keepObjects = true;
    CAttributeCalculation calc;
    EXPECT_EQ(allocationsOf([&] { calc.init(&shell); }), 0) << "init allocates nothing";
    EXPECT_EQ(allocationsOf([&] { calc.init(&shell); }), 0) << "nor does a second init";

    // Without any memory to be had, init still returns normally and does
    // its work.
    CAttributeCalculation starved;
    alloc::failAll(true);
    EXPECT_NO_THROW(starved.init(&shell));
    alloc::failAll(false);

    calc.buildCatalog();
    for (int32_t id = 1; id <= dtm::kItemCount; ++id) {
        const dtm::CatalogRow& row = dtm::catalogRow(id);
        SCOPED_TRACE(std::string(row.name));
        // Each call on a fresh copy of the catalogue's object: what an object
        // already holds changes what filling it again allocates.
        std::unique_ptr<CDDObject> object;
        auto twice = [&](auto request) {
            object.reset(shell.objects[static_cast<std::size_t>(id)]->clone());
            const long first = allocationsOf(request);
            object.reset(shell.objects[static_cast<std::size_t>(id)]->clone());
            EXPECT_EQ(allocationsOf(request), first);
        };
        twice([&] { calc.calculateAttributes05(7, object.get()); });
        switch (row.kind) {
            case eDDVariable: twice([&] { calc.calculateVariableValidity(7, object.get()); }); break;
            case eDDMenu: twice([&] { calc.calculateMenuValidity(7, object.get()); }); break;
            case eDDMethod:
                twice([&] { calc.calculateMethodValidity(7, object.get()); });
                twice([&] { calc.executeMethod(7, object.get(), 0, false); });
                break;
            default: break;
        }
    }

    starved.buildCatalog();
    const std::unique_ptr<CDDObject> unit(shell.objects[static_cast<std::size_t>(dtm::item::Pressure1Unit.id)]->clone());
    unit->putAttributesAvailable(false);
    starved.calculateAttributes01(0, unit.get());
    EXPECT_TRUE(unit->getAttributesAvailable());
}

}  // namespace

// Every item of the catalogue is built: it has exactly one attribute callback
// and, if it is a method, one body, and it answers its attribute request
// without the unknown-id message; every variable, menu and method has its
// validity condition.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "module/Items.h"

namespace {

using dtmtest::ShellTest;

class CoverageTest : public ShellTest {};

TEST_F(CoverageTest, EveryItemIsBuiltOnce) {
    const auto registry = std::make_unique<dtm::ItemRegistry>();
    dtm::fillItems(*registry);
    const dtm::ItemRegistry& items = *registry;
    EXPECT_EQ(items.conflictCount(), 0u) << "items given twice, the first " << items.conflicts().front();
    for (int32_t id = 1; id <= dtm::kItemCount; ++id) {
        const dtm::CatalogRow& row = *dtm::findItem(id);
        SCOPED_TRACE(std::string(row.name));
        EXPECT_TRUE(items.callback(id));
        if (row.kind == eDDMethod) {
            EXPECT_TRUE(items.body(id));
        }

        auto object = item(std::string(row.name));
        shell().clearMessages();
        calc().calculateAttributes07(0, object.get());
        EXPECT_EQ(shell().messages(), std::vector<std::string>{});
    }
}

TEST_F(CoverageTest, EveryVariableMenuAndMethodHasItsValidityCondition) {
    for (int32_t id = 1; id <= dtm::kItemCount; ++id) {
        const dtm::CatalogRow& row = *dtm::findItem(id);
        if (row.kind != eDDVariable && row.kind != eDDMenu && row.kind != eDDMethod) continue;
        auto object = item(std::string(row.name));
        const std::size_t messages = shell().messages().size();
        switch (row.kind) {
            case eDDVariable: calc().calculateVariableValidity(0, object.get()); break;
            case eDDMenu: calc().calculateMenuValidity(0, object.get()); break;
            default: calc().calculateMethodValidity(0, object.get()); break;
        }
        EXPECT_EQ(shell().messages().size(), messages) << row.name;
    }
}

}  // namespace

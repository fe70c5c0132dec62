// What is built: every item of the catalogue has exactly one attribute
// callback and every method one body, except the items of the README's
// "Not built yet" list (their commands aside, which are all built); every
// variable, menu and method has its validity condition. An item that is
// built answers without the unknown-id message, one that is not built is
// answered like an unknown id.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <vector>
#include <string>

#include "ShellFixture.h"
#include "module/Items.h"

namespace {

using dtmtest::ShellTest;

// The ids of the README's "Not built yet" list: each line
// "- subsystem N: ids A–B, C, ..." names id ranges whose items, but for the
// commands, are not built yet.
std::set<int32_t> notBuiltFromReadme() {
    std::ifstream readme(DTM_README_PATH);
    EXPECT_TRUE(readme) << DTM_README_PATH;
    std::set<int32_t> ids;
    std::string line;
    bool inSection = false;
    const std::regex entry(R"(^- subsystems? [0-9 to]+: ids (.*)$)");
    const std::regex range(R"((\d+)(?:\s*(?:–|-)\s*(\d+))?)");
    while (std::getline(readme, line)) {
        if (line.rfind("## ", 0) == 0) inSection = line == "## Not built yet";
        std::smatch m;
        if (!inSection || !std::regex_match(line, m, entry)) continue;
        const std::string list = m[1];
        for (auto it = std::sregex_iterator(list.begin(), list.end(), range); it != std::sregex_iterator(); ++it) {
            const int32_t first = std::stoi((*it)[1]);
            const int32_t last = (*it)[2].matched ? std::stoi((*it)[2]) : first;
            for (int32_t id = first; id <= last; ++id)
                if (!dtm::hasKind(id, eDDCommand)) ids.insert(id);
        }
    }
    return ids;
}

class CoverageTest : public ShellTest {};

TEST_F(CoverageTest, EveryItemIsBuiltOnceButTheReadmesNotBuiltList) {
    const std::set<int32_t> notBuilt = notBuiltFromReadme();
    const auto registry = std::make_unique<dtm::ItemRegistry>();
    dtm::fillItems(*registry);
    const dtm::ItemRegistry& items = *registry;
    EXPECT_EQ(items.conflictCount(), 0u) << "items given twice, the first " << items.conflicts().front();
    for (int32_t id = 1; id <= dtm::kItemCount; ++id) {
        const dtm::CatalogRow& row = *dtm::findItem(id);
        SCOPED_TRACE(std::string(row.name));
        const bool built = !notBuilt.count(id);
        EXPECT_EQ(static_cast<bool>(items.callback(id)), built);
        if (row.kind == eDDMethod) {
            EXPECT_EQ(static_cast<bool>(items.body(id)), built);
        }

        auto object = item(std::string(row.name));
        const std::size_t messages = shell().messages().size();
        calc().calculateAttributes07(0, object.get());
        const bool unknown = shell().messages().size() > messages;
        EXPECT_EQ(unknown, !built);
        if (unknown) {
            EXPECT_EQ(shell().messages().back(),
                      ":   0,  0 : illegal object ID (calculate attributes) for object " + std::string(row.name));
        }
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

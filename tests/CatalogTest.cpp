// The catalogue build as the shell sees it: every item once, in stage order,
// with its definition, kind, type code and class mask; then the transaction
// sets and the variable sets.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/ItemIndex.h"
#include "refshell/ReferenceShell.h"

namespace {

using refshell::Call;

// A module with a fresh shell, recording the build itself.
struct Build {
    // The member order is needed: module is built before the calculation it hands out, and shell
    // must exist before calc is pointed at it in the constructor.
    refshell::ModuleLibrary module{DTM_MODULE_PATH};
    refshell::ReferenceShell shell;
    CAttributeCalculationBase* calc = nullptr;
    // The steps run in a fixed order: the shell learns its calculation, init hands over the host,
    // and only then does buildCatalog fill it. The SecondBuildAndMissingHost test shows that a
    // build before init records nothing.
    Build() {
        calc = module.getAttributeCalculation();
        shell.setCalculation(calc);
        calc->init(&shell);
        calc->buildCatalog();
    }
    // Calls exit before delete, so every test that uses Build tears the calculation down the same
    // way.
    ~Build() {
        calc->exit();
        delete calc;
    }
    // Returns the operation names in the order the shell recorded them, with one entry per call.
    std::vector<std::string> operations() const {
        std::vector<std::string> ops;
        for (const Call& c : shell.calls()) ops.push_back(c.operation);
        return ops;
    }
};

// Checks the static table alone, without a shell, and tallies kinds, type codes and class masks
// for the variables.
TEST(Catalog, TableHoldsEveryItemOnce) {
    std::set<std::string> names;
    std::map<enumDDObjectKind, int> kinds;
    std::map<int32_t, int> types;
    std::map<uint32_t, int> masks;
    for (int32_t i = 0; i < dtm::kItemCount; ++i) {
        const dtm::CatalogRow& row = dtm::kCatalog[i];
        // Ids must run 1, 2, 3… with no gaps, so row i holds id i + 1; the out-of-range lookups
        // below depend on this.
        ASSERT_EQ(row.id, i + 1);
        EXPECT_TRUE(names.insert(std::string(row.name)).second) << row.name;
        kinds[row.kind]++;
        if (row.kind == eDDVariable) {
            types[row.typeCode]++;
            masks[row.classMask]++;
        } else {
            // Only variables carry a type code and class mask; every other kind must leave both at
            // zero.
            EXPECT_EQ(row.typeCode, 0);
            EXPECT_EQ(row.classMask, 0u);
        }
        EXPECT_EQ(dtm::findItem(row.name), &row);
    }
    // The kind counts add up to 610 + 567 + 151 + 54 + 130 + 16 + 11 + 6 + 1 = 1546 items; both
    // later tallies sum to the 610 variables.
    EXPECT_EQ(kinds, (std::map<enumDDObjectKind, int>{{eDDVariable, 610}, {eDDCommand, 567}, {eDDMenu, 151},
                                                      {eDDMethod, 54}, {eDDRefresh, 130}, {eDDUnit, 16},
                                                      {eDDCollection, 11}, {eDDItemArray, 6}, {eDDBlock, 1}}));
    EXPECT_EQ(types, (std::map<int32_t, int>{{0, 253}, {2, 39}, {3, 122}, {4, 133}, {5, 12}, {7, 51}}));
    EXPECT_EQ(masks, (std::map<uint32_t, int>{
                         {0x2, 34}, {0x4, 248}, {0x204, 106}, {0x804, 10}, {0x1000, 205}, {0x4000, 7}}));
    EXPECT_EQ(dtm::findItem("nonexistent"), nullptr);
    // Id 0 lies below the first row and 1547 one past the last, so both lookups must miss.
    EXPECT_EQ(dtm::findItem(0), nullptr);
    EXPECT_EQ(dtm::findItem(1547), nullptr);
}

// Build's constructor has already run buildCatalog, so the shell's record holds the whole build.
TEST(Catalog, BuildHandsOverEveryItemInStageOrder) {
    Build b;
    const auto& calls = b.shell.calls();
    // Every object after its own getCatalog.
    std::vector<const CDDObject*> received;
    for (const auto& o : b.shell.objects()) received.push_back(o.get());
    ASSERT_EQ(received.size(), 1546u);
    std::size_t i = 0;
    // For 1546 objects, calls 0 to 3091 alternate getCatalog and putObject; the loop leaves i at
    // 3092, where the transaction sets begin.
    for (; i < 2 * 1546; i += 2) {
        ASSERT_EQ(calls[i].operation, "getCatalog") << i;
        ASSERT_EQ(calls[i + 1].operation, "putObject") << i;
    }
    EXPECT_EQ(calls[i].operation, "getCatalog");
    EXPECT_EQ(calls[i + 1].operation, "putTransactionRequestSet");

    // Stage order: block, item arrays, variables, commands, menus, methods,
    // collections, relations; ascending ids within a stage.
    const std::map<enumDDObjectKind, int> stage{{eDDBlock, 0},   {eDDItemArray, 1},  {eDDVariable, 2},
                                                {eDDCommand, 3}, {eDDMenu, 4},       {eDDMethod, 5},
                                                {eDDCollection, 6}, {eDDRefresh, 7}, {eDDUnit, 7}};
    std::set<int32_t> ids;
    // Compares each object with the one before it. Refresh and unit share stage 7, so relations
    // are ordered by id across both kinds rather than kind by kind.
    for (std::size_t k = 1; k < received.size(); ++k) {
        const CDDDefinition& prev = *received[k - 1]->getcDefinition();
        const CDDDefinition& cur = *received[k]->getcDefinition();
        const int ps = stage.at(prev.getKind()), cs = stage.at(cur.getKind());
        EXPECT_TRUE(ps < cs || (ps == cs && prev.getID() < cur.getID())) << cur.getName().ptr();
    }
    // Each received definition is matched to its table row by id, and its name and kind must agree
    // with that row.
    for (const CDDObject* o : received) {
        const CDDDefinition& d = *o->getcDefinition();
        ids.insert(d.getID());
        const dtm::CatalogRow* row = dtm::findItem(d.getID());
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(d.getName().ptr(), row->name);
        EXPECT_EQ(d.getKind(), row->kind);
        // Variables also carry the row's type code and class mask, and none of them may have a
        // label.
        if (const auto* v = dynamic_cast<const CDDVariable*>(o)) {
            ASSERT_NE(v->getTypeInfo(), nullptr);
            EXPECT_EQ(v->getTypeInfo()->getType(), row->typeCode);
            EXPECT_EQ(v->variableClass().getMask(), row->classMask);
            EXPECT_FALSE(v->getLabel().has_value());
        }
        if (const auto* block = dynamic_cast<const CDDBlock*>(o)) {
            EXPECT_EQ(block->getBlockKind(), eDDBlockKindPhysical);
        }
    }
    // With 1546 objects and 1546 distinct ids, each item was handed over exactly once.
    EXPECT_EQ(ids.size(), 1546u);
    EXPECT_STREQ(received.front()->getcDefinition()->getName().ptr(), "physical_block");
    EXPECT_STREQ(received[7]->getcDefinition()->getName().ptr(), "_ZVXGSD_SIFlag");
    EXPECT_STREQ(received.back()->getcDefinition()->getName().ptr(), "update_PaTbPrimaryValueUnit_refresh");

    // Relations follow their ids across both kinds.
    std::vector<int32_t> relations;
    for (const CDDObject* o : received) {
        const auto kind = o->getcDefinition()->getKind();
        if (kind == eDDRefresh || kind == eDDUnit) relations.push_back(o->getcDefinition()->getID());
    }
    // The first 13 relation ids, taken in received order.
    const std::vector<int32_t> head{68, 71, 74, 77, 1036, 1037, 1038, 1039, 1040, 1041, 1042, 1043, 1044};
    EXPECT_EQ(std::vector<int32_t>(relations.begin(), relations.begin() + 13), head);
    // The shell can look objects up by id as well as by name.
    EXPECT_EQ(dynamic_cast<const CDDRefresh*>(b.shell.object(1041)) != nullptr, true);
    EXPECT_EQ(dynamic_cast<const CDDMethod*>(b.shell.object("write_SWLock_StatusLocking")) != nullptr, true);
}

// The variable sets must be the last calls of the build, after the transaction reply set.
TEST(Catalog, VariableSetsCloseTheBuildInTheirFixedOrder) {
    Build b;
    const auto& calls = b.shell.calls();
    // The last 611 calls: one getCatalog, then 610 putVariableSet.
    ASSERT_GE(calls.size(), 611u);
    // With N calls, the final 611 start at N − 611: one getCatalog followed by 610 putVariableSet.
    const std::size_t first = calls.size() - 611;
    EXPECT_EQ(calls[first].operation, "getCatalog");
    EXPECT_EQ(calls[first - 1].operation, "putTransactionReplySet");
    for (std::size_t k = first + 1; k < calls.size(); ++k) {
        ASSERT_EQ(calls[k].operation, "putVariableSet");
        EXPECT_EQ(calls[k].arguments[1], "0");  // every set is empty
    }
    const auto& order = b.shell.variableSets();
    ASSERT_EQ(order.size(), 610u);
    std::set<int32_t> seen;
    for (const CDDDefinition& d : order) {
        EXPECT_EQ(d.getKind(), eDDVariable);
        EXPECT_TRUE(seen.insert(d.getID()).second);
    }
    // Positions are 1-based, so at(1) reads order[0]. The sampled ids show the sets follow a fixed
    // order rather than ascending ids.
    auto at = [&](std::size_t position) { return order[position - 1].getID(); };
    EXPECT_EQ(at(1), 48);
    EXPECT_EQ(at(2), 537);
    EXPECT_EQ(at(3), 752);
    EXPECT_EQ(at(4), 618);
    EXPECT_EQ(at(490), 1200);
    EXPECT_EQ(at(491), 1202);
    EXPECT_EQ(at(521), 1262);
    EXPECT_EQ(at(522), 1201);
    EXPECT_EQ(at(553), 1263);
    EXPECT_EQ(at(565), 31);
    EXPECT_EQ(at(576), 46);
    EXPECT_EQ(at(577), 1540);
    EXPECT_EQ(at(578), 1);
    EXPECT_EQ(at(606), 29);
    EXPECT_EQ(at(607), 1541);
    EXPECT_EQ(at(610), 1546);
}

// Uses the module and shell directly, without Build, so that calls can be made before init and
// after exit.
TEST(Catalog, SecondBuildAndMissingHost) {
    refshell::ModuleLibrary module{DTM_MODULE_PATH};
    refshell::ReferenceShell shell;
    CAttributeCalculationBase* calc = module.getAttributeCalculation();
    // Before init there is no catalogue to fill: nothing happens.
    calc->buildCatalog();
    EXPECT_TRUE(shell.calls().empty());
    calc->init(&shell);
    calc->buildCatalog();
    // A second build hands over every object again, so the shell ends up holding 2 × 1546 = 3092
    // objects.
    calc->buildCatalog();  // the first build's definitions stay (the leak check sees them go with the object)
    EXPECT_EQ(shell.objects().size(), 2u * 1546u);
    calc->exit();
    // Clears the record, so the emptiness check below only sees calls made after exit.
    shell.clearCalls();
    calc->buildCatalog();  // after exit: no host, nothing happens
    EXPECT_TRUE(shell.calls().empty());
    delete calc;
    // Destroying a calculation object whose catalogue was never built.
    delete module.getAttributeCalculation();
}

}  // namespace

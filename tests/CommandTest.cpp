// Command and block attributes as the shell receives them.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "core/ItemIndex.h"
#include "Names.h"

namespace {

using dtmtest::ShellTest;

// Adds nothing to ShellTest; it only groups these tests under their own name and uses the
// inherited item(), calc() and shell().
class CommandTest : public ShellTest {};

// Returns the definition names in list order, so comparing the result with names() also checks the
// order. Along the way it expects every item to be a plain variable reference with mask 0. An
// empty list gives an empty vector.
std::vector<std::string> dataItems(const CDDDataItemList* list) {
    std::vector<std::string> names;
    for (const CDDDataItem& item : list->items()) {
        EXPECT_EQ(item.getKind(), eDDDataItemVariable);
        EXPECT_EQ(item.getMask(), 0);
        names.push_back(item.reference().getDefinition()->getName().str());
    }
    return names;
}

// The caller must pass a set that holds a value, because it is dereferenced without a check. Names
// come out in set order to match dataItems.
std::vector<std::string> names(const std::optional<std::vector<CDDDefinition>>& set) {
    std::vector<std::string> out;
    for (const CDDDefinition& d : *set) out.push_back(d.getName().str());
    return out;
}

// Walks every row of dtm::kCommands and checks the built command against the row and the
// transaction sets the shell registered for it.
TEST_F(CommandTest, EveryCommandCarriesItsAddressAndTheVariablesOfItsSets) {
    for (const dtm::CommandRow& row : dtm::kCommands) {
        SCOPED_TRACE(dtmtest::nameOf(row.item));
        auto object = item(dtmtest::nameOf(row.item));
        // Calls are cleared before the calculation, so calls() afterwards shows only what this one
        // calculation asked the shell.
        shell().clearCalls();
        ASSERT_EQ(calc().calculateAttributes03(0, object.get()), object.get());
        const auto* command = dynamic_cast<const CDDCommand*>(object.get());
        ASSERT_NE(command, nullptr);
        EXPECT_TRUE(command->getAttributesAvailable());
        EXPECT_EQ(command->getOperation(), row.operation);
        ASSERT_NE(command->getIndex(), nullptr);
        EXPECT_EQ(command->getIndex()->getIndex(), row.index);
        // Only rows with a slot of 0 or more are checked here. Negative-slot rows are addressed
        // through a block and asked of the shell, which the next test covers.
        if (row.slot >= 0) {
            ASSERT_NE(command->getSlot(), nullptr);
            EXPECT_EQ(command->getSlot()->getSlot(), row.slot);
            EXPECT_EQ(command->getBlock(), nullptr);
            EXPECT_TRUE(shell().calls().empty());  // an ordinary command asks the shell nothing
        }
        ASSERT_NE(command->getTransactionSet(), nullptr);
        // Every command carries exactly one transaction, numbered 0, with both a request and a
        // reply list.
        ASSERT_EQ(command->getTransactionSet()->GetCount(), 1);
        const CDDTransaction& transaction = command->getTransactionSet()->GetAt(0);
        EXPECT_EQ(transaction.getNumber(), 0);
        ASSERT_NE(transaction.getRequest(), nullptr);
        ASSERT_NE(transaction.getReply(), nullptr);
        // The data items equal the sets registered for the command.
        const refshell::TransactionSets* sets = shell().transactionSetsOf(dtmtest::nameOf(row.item));
        ASSERT_NE(sets, nullptr);
        EXPECT_EQ(dataItems(transaction.getRequest()), names(sets->request));
        EXPECT_EQ(dataItems(transaction.getReply()), names(sets->reply));
    }
}

TEST_F(CommandTest, IdentificationReadsAddressThePhysicalBlockObject) {
    struct Read {
        const char* command;
        int32_t index;
    };
    // Each identification read is paired with the object index it must address in the physical
    // block.
    for (const Read& r : {Read{"read__ZVX__phys_device_man_id", 10}, Read{"read__ZVX__phys_device_id", 11},
                          Read{"read__ZVX__software_rev", 8}, Read{"read__ZVX__profile_rev", 0}}) {
        SCOPED_TRACE(r.command);
        auto object = item(r.command);
        shell().clearCalls();
        // Context 5 is used so that the trace below shows it passed through to the shell as the
        // string "5".
        calc().calculateAttributes01(5, object.get());
        const auto* command = dynamic_cast<const CDDCommand*>(object.get());
        EXPECT_EQ(command->getSlot(), nullptr);
        ASSERT_NE(command->getBlock(), nullptr);
        EXPECT_STREQ(command->getBlock()->getcDefinition()->getName().ptr(), "physical_block");
        EXPECT_EQ(command->getIndex()->getIndex(), r.index);
        EXPECT_EQ(command->getOperation(), eDDOperationRead);
        const auto& calls = shell().calls();
        // The calls are exact and in order: the catalogue first, then the block object for this
        // context.
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0], (refshell::Call{"getCatalog", {}}));
        EXPECT_EQ(calls[1], (refshell::Call{"getItemObject", {"5", "physical_block"}}));
    }
    // The profile revision read is calculated again with context 0 to count its reply items,
    // expected to be 12.
    auto profile = item("read__ZVX__profile_rev");
    calc().calculateAttributes01(0, profile.get());
    const auto& reply = dynamic_cast<const CDDCommand*>(profile.get())->getTransactionSet()->GetAt(0).getReply();
    EXPECT_EQ(reply->GetCount(), 12);
}

TEST_F(CommandTest, PhysicalBlock) {
    auto object = item("physical_block");
    // The block takes no shell call at all; shell().calls() stays empty after the calculation.
    calc().calculateAttributes18(0, object.get());
    const auto* block = dynamic_cast<const CDDBlock*>(object.get());
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->getType(), eDDBlockTypePhysical);
    EXPECT_EQ(block->getNumber(), 1);
    EXPECT_EQ(block->getBlockKind(), eDDBlockKindPhysical);
    EXPECT_TRUE(block->getAttributesAvailable());
    EXPECT_FALSE(block->getLabel().has_value());
    EXPECT_TRUE(shell().calls().empty());
}

}  // namespace

namespace {

// A shell that has no object to give for the physical block.
class ShellWithoutBlock : public refshell::ReferenceShell {
public:
    // The base lookup still runs, and its object is deleted so nothing leaks. Returning nullptr
    // then stands for a block the shell cannot supply.
    CDDObject* getItemObject(int32_t context, const CDDDefinition& item) override {
        delete ReferenceShell::getItemObject(context, item);
        return nullptr;
    }
};

// Sets the module up by hand, with no fixture: init with the shell, then buildCatalog before any
// object is cloned, and exit before delete.
TEST(CommandWithoutBlock, AMissingBlockObjectIsNotDereferenced) {
    refshell::ModuleLibrary module{DTM_MODULE_PATH};
    ShellWithoutBlock shell;
    CAttributeCalculationBase* calc = module.getAttributeCalculation();
    calc->init(&shell);
    calc->buildCatalog();
    // The clone gives the calculation its own object, owned by the unique_ptr.
    std::unique_ptr<CDDObject> read(shell.object("read__ZVX__profile_rev")->clone());
    EXPECT_EQ(calc->calculateAttributes01(0, read.get()), read.get());
    const auto* command = dynamic_cast<const CDDCommand*>(read.get());
    EXPECT_EQ(command->getBlock(), nullptr);
    // Without a block the command still gets its index and reports its attributes as available.
    EXPECT_EQ(command->getIndex()->getIndex(), 0);
    EXPECT_TRUE(command->getAttributesAvailable());
    calc->exit();
    delete calc;
}

}  // namespace

namespace {

TEST(CommandAddresses, CountsAndRules) {
    std::map<std::pair<int32_t, int32_t>, int> bySlotAndOperation;
    for (const dtm::CommandRow& row : dtm::kCommands) {
        bySlotAndOperation[{row.slot, row.operation}]++;
        const std::string first = dtmtest::nameOf(dtmtest::dataItemIds(row).front());
        // rfind(prefix, 0) == 0 is a starts-with test. A first data item named "PaAi…" requires
        // slot 1. A name with none of the three prefixes falls back to row.slot, so that row
        // passes this check.
        const int32_t blockSlot = first.rfind("PaPb", 0) == 0 ? 0 : first.rfind("PaAi", 0) == 0 ? 1
                                : first.rfind("PaTb", 0) == 0 ? 2 : row.slot;
        EXPECT_EQ(row.slot, blockSlot) << dtmtest::nameOf(row.item);
        // Slots missing from this map, such as -1, get no index check. For slot 2, an index must
        // lie from 16 to 249.
        const std::map<int32_t, std::pair<int32_t, int32_t>> indexRange{{0, {16, 108}}, {1, {16, 61}}, {2, {16, 249}}};
        if (const auto range = indexRange.find(row.slot); range != indexRange.end()) {
            EXPECT_GE(row.index, range->second.first) << dtmtest::nameOf(row.item);
            EXPECT_LE(row.index, range->second.second) << dtmtest::nameOf(row.item);
        }
    }
    // Comparing whole maps also rules out any slot and operation pair not listed. The totals add
    // up to 567 commands.
    const std::map<std::pair<int32_t, int32_t>, int> expected{
        {{0, eDDOperationRead}, 77}, {{0, eDDOperationWrite}, 39}, {{1, eDDOperationRead}, 29},
        {{1, eDDOperationWrite}, 20}, {{2, eDDOperationRead}, 226}, {{2, eDDOperationWrite}, 172},
        {{-1, eDDOperationRead}, 4}};
    EXPECT_EQ(bySlotAndOperation, expected);
}

}  // namespace

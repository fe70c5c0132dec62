// The slot and index lookup arrays as the shell receives them, checked row by
// row against the commands: every element names the variable that a read
// command at its slot and index transfers first, and every address a command
// uses has its element, but for the table points.
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ShellFixture.h"
#include "transactions/command_table.h"

namespace {

using dtmtest::ShellTest;

class LookupItemsTest : public ShellTest {
protected:
    // The elements of an item array by index, with the checks every element
    // and every request must pass: the value is the key, description and
    // help are empty, the label is empty, nothing is asked of the shell.
    static std::map<int32_t, std::string> elements(const std::string& array, int32_t context = 0) {
        std::unique_ptr<CDDObject> object = item(array);
        shell().clearCalls();
        EXPECT_EQ(calc().calculateAttributes10(context, object.get()), object.get());
        EXPECT_TRUE(shell().calls().empty());
        const auto* items = dynamic_cast<const CDDItemArray*>(object.get());
        EXPECT_NE(items, nullptr);
        if (!items) return {};
        EXPECT_EQ(items->getLabel()->str(), "");
        EXPECT_TRUE(items->getAttributesAvailable());
        std::map<int32_t, std::string> out;
        for (const auto& [index, element] : items->getElementSet()->items()) {
            EXPECT_EQ(element.getValue(), index);
            EXPECT_EQ(element.getDescription().str(), "");
            EXPECT_EQ(element.getHelp().str(), "");
            EXPECT_EQ(*element.getDefinition(), *shell().object(element.getDefinition()->getName().str())->getcDefinition());
            out[index] = element.getDefinition()->getName().str();
        }
        return out;
    }
};

TEST_F(LookupItemsTest, SlotSelector) {
    EXPECT_EQ(elements("ParamLookupByIndices"), (std::map<int32_t, std::string>{
                                                    {0, "variable_array_slot0"},
                                                    {1, "variable_array_slot1"},
                                                    {2, "variable_array_slot2"},
                                                }));
}

// Where the commands of two variables share an address, the element names
// the block parameter, not its shadow or easy-setup twin.
const std::map<std::pair<int32_t, int32_t>, std::string> kSharedAddresses = {
    {{0, 18}, "PaPbTagDesc"},       {{0, 34}, "SWLock"},    {{0, 96}, "DatHandling"},
    {{2, 31}, "PaTbTrimmedValueValue"}, {{2, 75}, "LowLevel"}, {{2, 76}, "HighLevel"},
    {{2, 180}, "LowLevelPressure"}, {{2, 181}, "HighLevelPressure"},
};

TEST_F(LookupItemsTest, EveryRowAgainstTheCommandsAtItsAddress) {
    // The first data item of each command, by slot and index.
    std::map<std::pair<int32_t, int32_t>, std::set<std::string>> readFirst, anyFirst;
    for (const dtm::CommandRow& row : dtm::kCommands) {
        if (row.slot < 0) continue;  // the identification reads
        const std::string first(dtm::catalogRow(row.dataItems.begin()->id).name);
        anyFirst[{row.slot, row.index}].insert(first);
        if (row.operation == eDDOperationRead) readFirst[{row.slot, row.index}].insert(first);
    }
    const std::size_t expectedCounts[] = {74, 29, 189};
    std::set<std::pair<int32_t, int32_t>> covered;
    for (int32_t slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        const auto array = elements("variable_array_slot" + std::to_string(slot), 5 + slot);
        EXPECT_EQ(array.size(), expectedCounts[slot]);
        for (const auto& [index, variable] : array) {
            SCOPED_TRACE(index);
            const std::pair<int32_t, int32_t> address{slot, index};
            covered.insert(address);
            EXPECT_EQ(readFirst[address].count(variable), 1u) << variable << " is read first by no command here";
            if (const auto shared = kSharedAddresses.find(address); shared != kSharedAddresses.end())
                EXPECT_EQ(variable, shared->second);
            else
                EXPECT_EQ(anyFirst[address], std::set<std::string>{variable});
        }
        // Two requests with other contexts give the same array.
        EXPECT_EQ(elements("variable_array_slot" + std::to_string(slot), 77), array);
    }
    for (const auto& [address, firsts] : anyFirst) {
        const bool tablePoint = address.first == 2 && address.second >= 208 && address.second <= 239;
        EXPECT_EQ(covered.count(address), tablePoint ? 0u : 1u) << address.first << "/" << address.second;
    }
    EXPECT_EQ(kSharedAddresses.size(), 8u);
    for (const auto& [address, name] : kSharedAddresses) EXPECT_EQ(anyFirst[address].size(), 2u) << name;
}

TEST_F(LookupItemsTest, EdgeRows) {
    const auto slot0 = elements("variable_array_slot0");
    const auto slot1 = elements("variable_array_slot1");
    const auto slot2 = elements("variable_array_slot2");
    EXPECT_EQ(*slot0.begin(), (std::pair<const int32_t, std::string>{16, "PaPbBlockObjectReserved"}));
    EXPECT_EQ(*slot0.rbegin(), (std::pair<const int32_t, std::string>{108, "StatusLocking"}));
    EXPECT_EQ(*slot1.begin(), (std::pair<const int32_t, std::string>{16, "PaAiBlockObjectReserved"}));
    EXPECT_EQ(*slot1.rbegin(), (std::pair<const int32_t, std::string>{61, "PaAiView1Fb"}));
    EXPECT_EQ(*slot2.begin(), (std::pair<const int32_t, std::string>{16, "PaTbBlockObjectReserved"}));
    EXPECT_EQ(*slot2.rbegin(), (std::pair<const int32_t, std::string>{249, "OutUnitEasy"}));
    // Records by their first field.
    EXPECT_EQ(slot0.at(22), "PaPbModeBlkActual");
    EXPECT_EQ(slot1.at(26), "PaAiOutValue");
    EXPECT_EQ(slot2.at(50), "PaTbScaleIn100");
    for (int32_t index : {39, 60, 70}) EXPECT_EQ(slot0.count(index), 0u) << index;
    for (int32_t index : {25, 31, 52}) EXPECT_EQ(slot1.count(index), 0u) << index;
    for (int32_t index : {15, 39, 47, 60, 65, 74, 208, 239, 250}) EXPECT_EQ(slot2.count(index), 0u) << index;
}

}  // namespace

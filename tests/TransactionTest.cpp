// The request and reply sets of every command, as the catalogue receives them.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "core/ItemIndex.h"
#include "Names.h"

namespace {

using dtmtest::ShellTest;

// Adds nothing to ShellTest; the tests below read the transaction sets through its shell().
class TransactionTest : public ShellTest {};

// Gives the definitions' names in order. An absent set (nullopt) yields the same empty list as an
// empty set, so the examples below can write {} for either.
std::vector<std::string> names(const std::optional<std::vector<CDDDefinition>>& set) {
    std::vector<std::string> out;
    if (set)
        for (const CDDDefinition& d : *set) out.push_back(d.getName().str());
    return out;
}

// Checks the static command table without any shell: rows in strictly ascending id order, each
// naming a command item of the catalogue, read or write by its name's prefix. It then tallies how
// many data items each read (reply) or write (request) row carries.
TEST(CommandTable, EveryCommandOnceWithVariablesOnly) {
    // The tallies below add up to this total: 271+43+9+5+4+4 = 336 read rows and 192+36+1+2 = 231
    // write rows, 567 in all.
    ASSERT_EQ(dtm::kCommands.size(), 567u);
    // Starting at 0 requires the first id to be positive; the strict comparison also rejects a
    // repeated id.
    int32_t previous = 0;
    std::map<std::size_t, int> replySizes, requestSizes;
    std::set<int32_t> inReply, inRequest;
    for (const dtm::CommandRow& row : dtm::kCommands) {
        EXPECT_GT(row.item.id, previous);
        previous = row.item.id;
        const dtm::CatalogRow* item = dtm::findItem(row.item.id);
        // ASSERT stops the test before the null item would be dereferenced.
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->kind, eDDCommand);
        const std::string name = dtmtest::nameOf(row.item);
        // rfind(prefix, 0) == 0 is a starts-with test, so "write_SWLock" must be a write and every
        // other name, such as "read_PaAiOut", a read.
        EXPECT_EQ(row.operation, name.rfind("write_", 0) == 0 ? eDDOperationWrite : eDDOperationRead) << name;
        const auto ids = dtmtest::dataItemIds(row);
        // The map key is the number of data items in a row, and the value is how many rows have
        // that number.
        auto& sizes = row.operation == eDDOperationRead ? replySizes : requestSizes;
        sizes[ids.size()]++;
        (row.operation == eDDOperationRead ? inReply : inRequest).insert(ids.begin(), ids.end());
    }
    EXPECT_EQ(replySizes, (std::map<std::size_t, int>{{1, 271}, {2, 43}, {3, 9}, {4, 5}, {5, 4}, {12, 4}}));
    EXPECT_EQ(requestSizes, (std::map<std::size_t, int>{{1, 192}, {2, 36}, {3, 1}, {4, 2}}));
    // Both are sets, so a variable carried by several commands counts once: 463 distinct read
    // variables and 275 distinct written ones.
    EXPECT_EQ(inReply.size(), 463u);
    EXPECT_EQ(inRequest.size(), 275u);
    // Every variable a write command sends must also come back in the reply of some read command.
    for (int32_t id : inRequest) EXPECT_TRUE(inReply.count(id)) << id;
}

// The i-th registered set must belong to the i-th table row. Its number is 0, and both sides are
// present. The side that matches the operation holds exactly the row's data item ids in order, and
// the other side is empty.
TEST_F(TransactionTest, RegisteredInAscendingIdWithTheirVariables) {
    const auto& sets = shell().transactionSets();
    ASSERT_EQ(sets.size(), 567u);
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const dtm::CommandRow& row = dtm::kCommands[i];
        SCOPED_TRACE(dtmtest::nameOf(row.item));
        EXPECT_EQ(sets[i].command.getID(), row.item.id);
        EXPECT_EQ(sets[i].number, 0);
        // ASSERTs, because both optionals are dereferenced just below.
        ASSERT_TRUE(sets[i].request.has_value());
        ASSERT_TRUE(sets[i].reply.has_value());
        // A write carries its variables in the request and a read in the reply.
        const auto& filled = row.operation == eDDOperationWrite ? *sets[i].request : *sets[i].reply;
        const auto& empty = row.operation == eDDOperationWrite ? *sets[i].reply : *sets[i].request;
        EXPECT_TRUE(empty.empty());
        std::vector<int32_t> ids;
        for (const CDDDefinition& d : filled) ids.push_back(d.getID());
        EXPECT_EQ(ids, dtmtest::dataItemIds(row));
    }
}

TEST_F(TransactionTest, Examples) {
    struct Example {
        const char* command;
        std::vector<std::string> request, reply;
    };
    // The two 12-entry replies are among the four 12-item reply rows counted in CommandTable.
    // Repeated dummy names stay in place because whole vectors are compared in order.
    const Example examples[] = {
        {"read__ZVX__phys_device_man_id", {}, {"__ZVX__phys_device_man_id"}},
        {"read__ZVX__software_rev", {}, {"__ZVX__phys_software_rev"}},
        {"read__ZVX__profile_rev",
         {},
         {"__ZVX__dummy__8bit", "__ZVX__dummy__8bit", "__ZVX__dummy__8bit", "__ZVX__dummy__8bit",
          "__ZVX__dummy__32bit", "__ZVX__dummy__16bit", "__ZVX__dummy__16bit", "__ZVX__phys_profile_rev",
          "__ZVX__dummy__8bit", "__ZVX__dummy__16bit", "__ZVX__dummy__16bit", "__ZVX__dummy__8bit"}},
        {"write_LowLevelEasy", {"LowLevelEasy"}, {}},
        {"write_PaAiOutScale",
         {"PaAiOutScaleEu100Percent", "PaAiOutScaleEu0Percent", "PaAiOutScaleUnitsIndex", "PaAiOutScaleDecimalPoint"},
         {}},
        {"read_PaAiOut", {}, {"PaAiOutValue", "PaAiOutStatus"}},
        {"read_XYValue00_00_00", {}, {"XValue00_00_00", "YValue00_00_00"}},
        {"write_XYValue31_00_00", {"XValue31_00_00", "YValue31_00_00"}, {}},
        {"read_PaTbBlockObject",
         {},
         {"PaTbBlockObjectReserved", "PaTbBlockObjectBlockObject", "PaTbBlockObjectParentClass", "PaTbBlockObjectClass",
          "PaTbBlockObjectDdReference", "PaTbBlockObjectDdRevision", "PaTbBlockObjectProfile",
          "PaTbBlockObjectProfileRevision", "PaTbBlockObjectExecutionTime", "PaTbBlockObjectNumberOfParameters",
          "PaTbBlockObjectAddressOfView1", "PaTbBlockObjectNumberOfViews"}},
        {"read_PaTbTrimmedValue_DIAG", {}, {"PaTbTrimmedValueValue_DIAG", "PaTbTrimmedValueStatus"}},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(e.command);
        // Looked up by command name. ASSERT stops here before a null result would be dereferenced.
        const refshell::TransactionSets* sets = shell().transactionSetsOf(e.command);
        ASSERT_NE(sets, nullptr);
        EXPECT_EQ(names(sets->request), e.request);
        EXPECT_EQ(names(sets->reply), e.reply);
    }
    // With registration in ascending id order, the front and back are the commands with the lowest
    // and highest ids.
    EXPECT_STREQ(shell().transactionSets().front().command.getName().ptr(), "read__ZVX__phys_device_man_id");
    EXPECT_STREQ(shell().transactionSets().back().command.getName().ptr(), "read_PaTbTrimmedValue_DIAG");
}

// Uses a fresh module and shell rather than the fixture, so calls() holds the whole log of this
// one buildCatalog. The calc object comes from the module, must be init'ed before buildCatalog,
// and is exited and deleted by the test.
TEST(TransactionCalls, EachCommandGetsRequestThenReplyAfterItsOwnGetCatalog) {
    refshell::ModuleLibrary module{DTM_MODULE_PATH};
    refshell::ReferenceShell shell;
    CAttributeCalculationBase* calc = module.getAttributeCalculation();
    calc->init(&shell);
    calc->buildCatalog();
    const auto& calls = shell.calls();
    // The first 2 * 1546 logged calls precede every transaction set. From there, each command
    // takes exactly four calls, so k advances by 4 per row.
    std::size_t k = 2 * 1546;
    for (std::size_t i = 0; i < dtm::kCommands.size(); ++i, k += 4) {
        const std::string name = dtmtest::nameOf(dtm::kCommands[i].item);
        ASSERT_EQ(calls[k].operation, "getCatalog");
        // The second argument is copied from the log itself, so only the operation and the command
        // name are checked here.
        ASSERT_EQ(calls[k + 1], (refshell::Call{"putTransactionRequestSet",
                                                 {name, calls[k + 1].arguments.at(1)}}));
        // The reply set also follows its own getCatalog call, so the pattern per command is
        // getCatalog, request, getCatalog, reply.
        ASSERT_EQ(calls[k + 2].operation, "getCatalog");
        ASSERT_EQ(calls[k + 3].operation, "putTransactionReplySet");
        ASSERT_EQ(calls[k + 3].arguments.at(0), name);
    }
    // After the loop, k = 3092 + 567 * 4 = 5360, where one more getCatalog is followed by the
    // variable set.
    EXPECT_EQ(calls[k].operation, "getCatalog");
    EXPECT_EQ(calls[k + 1].operation, "putVariableSet");
    // exit comes before delete, since calc is still used by exit.
    calc->exit();
    delete calc;
}

}  // namespace

// Menus and refresh relations as the shell receives them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellFixture.h"

namespace {

using dtmtest::ShellTest;

class MenuRelationTest : public ShellTest {};

// Collects item names in the set's own order, so comparing the result with a vector checks order
// as well as membership; the set pointer is dereferenced and must not be null.
std::vector<std::string> names(const CDDDefinitionSet* set) {
    std::vector<std::string> out;
    for (const CDDDefinition& d : set->items()) out.push_back(d.getName().str());
    return out;
}

TEST_F(MenuRelationTest, ChannelSetupMenuListsItsThreeVariablesWhateverTheValues) {
    // The menu is computed once with the protection slot at 0 and once at 1, and every check below
    // must hold for both, so its contents do not depend on that variable.
    for (int protection : {0, 1}) {
        given({{"_ZVXGSD_ChannelProtectionSlot01", protection}});
        auto object = item("_ZVXGSD_channel_module_setup");
        calc().calculateAttributes04(0, object.get());
        const auto* menu = dynamic_cast<const CDDMenu*>(object.get());
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->getLabel()->str(), "Channel Module Setup");
        EXPECT_EQ(menu->getAccess(), eDDAccessOffline);
        ASSERT_NE(menu->getMenuItems(), nullptr);
        std::vector<std::string> entries;
        for (const CDDMenuItem& entry : menu->getMenuItems()->items()) {
            entries.push_back(entry.getItem().getName().str());
            // No entry may carry the qualified flag; each entry's name is still collected so the
            // list check below covers all three.
            EXPECT_FALSE(entry.getQualification(eDDMenuItemQualified));
        }
        EXPECT_EQ(entries, (std::vector<std::string>{"_ZVXGSD_ChannelSetup01", "_ZVXGSD_ChannelSetup02",
                                                     "_ZVXGSD_ChannelSetup03"}));
        EXPECT_EQ(menu->getPreReadActions(), nullptr);
        EXPECT_TRUE(menu->getAttributesAvailable());
        // The whole call log must stay empty, so building the menu issues no shell requests for
        // either protection value.
        EXPECT_TRUE(shell().calls().empty());
    }
}

TEST_F(MenuRelationTest, RefreshRelationsRereadTheirSelector) {
    struct Case {
        const char* relation;
        std::vector<std::string> reread, changed;
    };
    // Each refresh relation rereads exactly its one selector variable and lists the unit variables
    // it may change, in the order given here.
    const Case cases[] = {
        {"LSTankContentUnitb_refresh", {"LSTankContentUnit"}, {"MassUnit", "VolumeUnit"}},
        {"LSLevelUnitb_refresh",
         {"LSLevelUnit"},
         {"VolumeUnit", "MassUnit", "HeightUnit", "OutUnitEasy", "Pressure1Unit"}},
        {"LSTotalizer1Unitb_refresh",
         {"LSTotalizer1Unit"},
         {"Totalizer1MassUnit", "Totalizer1VolumeUnit", "Totalizer1NormVolumeUnit", "Totalizer1StandardVolumeUnit"}},
        {"LSFLowUnitb_refresh", {"LSFLowUnit"}, {"StandardFlowUnit", "MassFlowUnit", "VolumeFlowUnit", "NormFlowUnit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relation);
        auto object = item(c.relation);
        // Twice: every request builds a fresh pair of sets.
        for (int request = 0; request < 2; ++request) {
            // The same object is calculated twice; identical results on the second pass show that
            // each request replaces both sets rather than appending to the sets of the previous
            // one.
            calc().calculateAttributes07(0, object.get());
            const auto* relation = dynamic_cast<const CDDRefresh*>(object.get());
            ASSERT_NE(relation, nullptr);
            EXPECT_EQ(names(relation->getReread()), c.reread);
            EXPECT_EQ(names(relation->getChanged()), c.changed);
            EXPECT_TRUE(relation->getAttributesAvailable());
            EXPECT_FALSE(relation->getLabel().has_value());
        }
    }
    // Checked once after all relations, so no case may reach the shell.
    EXPECT_TRUE(shell().calls().empty());
}

}  // namespace

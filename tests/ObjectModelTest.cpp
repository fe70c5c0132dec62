// The object model: values compare and compute by number, strings are single
// bytes, sets and lists keep order and copies, item objects copy whole.
#include <gtest/gtest.h>

#include <memory>

#include "ZVXPBE15StdLibCOM/ZVXPBE15StdLibCOM.h"

namespace {

TEST(CommonVariant, ComparesByNumberAcrossTypes) {
    const CDDCommonVariant i(3), u(3u), d(3.0), f(3.0f), s("3"), empty;
    EXPECT_TRUE(i == u);
    EXPECT_TRUE(i == d);
    EXPECT_TRUE(f == i);
    EXPECT_FALSE(i != d);
    EXPECT_TRUE(CDDCommonVariant(40693u) == CDDCommonVariant(40693));
    EXPECT_TRUE(CDDCommonVariant(4294967295u) > CDDCommonVariant(-1));  // no wrap-around
    EXPECT_TRUE(CDDCommonVariant(0.5) > CDDCommonVariant(0));
    EXPECT_FALSE(CDDCommonVariant(0) > CDDCommonVariant(0));
    // Empty values and strings against numbers are equal to nothing, unequal to nothing.
    for (const CDDCommonVariant* v : {&empty, &s}) {
        EXPECT_FALSE(*v == i);
        EXPECT_FALSE(*v != i);
        EXPECT_FALSE(*v > i);
    }
    EXPECT_TRUE(CDDCommonVariant("ab") == CDDCommonVariant("ab"));
    EXPECT_TRUE(CDDCommonVariant("b") > CDDCommonVariant("a"));
}

TEST(CommonVariant, Arithmetic) {
    EXPECT_EQ((CDDCommonVariant(2) + CDDCommonVariant(3)).getType(), CDDCommonVariant::Type::Int);
    EXPECT_EQ((CDDCommonVariant(2) + CDDCommonVariant(3)).getInt(), 5);
    const CDDCommonVariant mixed = CDDCommonVariant(1000.0f) * CDDCommonVariant(0.1);
    EXPECT_EQ(mixed.getType(), CDDCommonVariant::Type::Double);
    EXPECT_EQ(mixed.getDouble(), 1000.0 * 0.1);
    EXPECT_EQ((CDDCommonVariant(100.0) - CDDCommonVariant(-10)).getDouble(), 110.0);
    EXPECT_EQ((-CDDCommonVariant(5)).getInt(), -5);
    // Integral overflow leaves 32 bits for a double instead of wrapping.
    const CDDCommonVariant big = CDDCommonVariant(2147483647) + CDDCommonVariant(1);
    EXPECT_EQ(big.getDouble(), 2147483648.0);
    EXPECT_TRUE((CDDCommonVariant() + CDDCommonVariant(1)).isEmpty());
    EXPECT_TRUE((CDDCommonVariant("x") * CDDCommonVariant(1)).isEmpty());
}

TEST(StrPP, SingleByteOperations) {
    CStrPP s("a.b.c");
    EXPECT_EQ(s.FindLast("."), 3);
    EXPECT_EQ(s.FindLast("x"), -1);
    EXPECT_STREQ(s.Left(3).ptr(), "a.b");
    EXPECT_STREQ(s.Left(-1).ptr(), "");
    EXPECT_STREQ(s.Left(99).ptr(), "a.b.c");
    s.AddStr("\xB0");
    EXPECT_EQ(s.Length(), 6);
    EXPECT_EQ(static_cast<unsigned char>(s.ptr()[5]), 0xB0);
    EXPECT_EQ(CStrPP::strCompare("x", "x"), 0);
    EXPECT_NE(CStrPP::strCompare("x", "X"), 0);
    EXPECT_EQ(CStrPP::strCompare(nullptr, ""), 0);
    CStrPP format;
    format = "5.3f";
    format = "5.3f";
    EXPECT_STREQ(format.ptr(), "5.3f");
}

TEST(ObjectModel, SettersOwnAndReplaceAddCopies) {
    CDDVariable variable(CDDDefinition(5, "v", eDDVariable));
    variable.setTypeInfo(new CDDType(eDDFloat));
    variable.setTypeInfo(new CDDType(eDDUnsigned));  // frees the first
    CDDEnumerator e;
    e.putValue(1995);
    e.putDescription("User unit");
    variable.getTypeInfo()->getEnumeratorSet()->Add(e, -1, -1);
    e.putValue(7);  // the set kept its own copy
    ASSERT_EQ(variable.getTypeInfo()->enumerators().GetCount(), 1);
    EXPECT_EQ(variable.getTypeInfo()->enumerators().GetAt(0).getValue(), 1995);

    auto method = std::make_unique<CDDDefinition>(54, "m", eDDMethod);
    auto list = new CDDDefinitionList;
    list->Add(*method, -1, -1);
    method.reset();  // the list kept a copy
    variable.setPostEditActions(list);
    EXPECT_STREQ(variable.getPostEditActions()->GetAt(0).getName().ptr(), "m");

    // A bit enumerator keeps its method definition after the caller deletes it.
    auto empty = std::make_unique<CDDDefinition>();
    CDDBitEnumerator bit(0x8000);
    bit.putMethod(*empty);
    empty.reset();
    EXPECT_TRUE(bit.getMethod().has_value());

    // A copy of the whole object is independent of the original.
    std::unique_ptr<CDDObject> copy(variable.clone());
    variable.getTypeInfo()->putSize(4);
    auto* copied = dynamic_cast<CDDVariable*>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->getTypeInfo()->getType(), eDDUnsigned);
    EXPECT_FALSE(copied->getTypeInfo()->getSize().has_value());
    EXPECT_EQ(copied->getPostEditActions()->GetCount(), 1);
}

TEST(ObjectModel, CommandKeepsItsOwnBlockAndSetsKeepRepeats) {
    CDDCommand command(CDDDefinition(44, "read__ZVX__profile_rev", eDDCommand));
    {
        CDDBlock block(CDDDefinition(47, "physical_block", eDDBlock), eDDBlockKindPhysical);
        command.putBlock(block);
    }
    ASSERT_NE(command.getBlock(), nullptr);
    EXPECT_EQ(command.getBlock()->getcDefinition()->getID(), 47);

    CDDDefinitionSet set;
    const CDDDefinition filler(40, "__ZVX__dummy__8bit", eDDVariable);
    set.Insert(filler);
    set.Insert(filler);
    EXPECT_EQ(set.GetCount(), 2);

    CDDVariableClass classes;
    classes.putClassInfo(12, true);
    classes.putClassInfo(2, true);
    classes.putClassInfo(2, false);
    EXPECT_EQ(classes.getMask(), 1u << 12);
}

}  // namespace

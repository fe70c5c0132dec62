// The object model: values compare and compute by number, strings are single
// bytes, sets and lists keep order and copies, item objects copy whole.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "ZVXPBE15StdLibCOM/ZVXPBE15StdLibCOM.h"

namespace {

// Values compare by number, whatever their types.
TEST(CommonVariant, ComparesByNumberAcrossTypes) {
    const CDDCommonVariant i(3), u(3u), d(3.0), f(3.0f), s("3"), empty;
    EXPECT_TRUE(i == u);
    EXPECT_TRUE(i == d);
    EXPECT_TRUE(f == i);
    EXPECT_FALSE(i != d);
    EXPECT_TRUE(CDDCommonVariant(40693u) == CDDCommonVariant(40693));
    // 4294967295u is greater than -1 because the comparison is by value. Converting -1 to unsigned
    // would have made the two equal.
    EXPECT_TRUE(CDDCommonVariant(4294967295u) > CDDCommonVariant(-1));  // no wrap-around
    EXPECT_TRUE(CDDCommonVariant(0.5) > CDDCommonVariant(0));
    EXPECT_FALSE(CDDCommonVariant(0) > CDDCommonVariant(0));
    // Empty values and strings against numbers are equal to nothing, unequal to nothing.
    for (const CDDCommonVariant* v : {&empty, &s}) {
        EXPECT_FALSE(*v == i);
        EXPECT_FALSE(*v != i);
        EXPECT_FALSE(*v > i);
    }
    // Two strings compare as text.
    EXPECT_TRUE(CDDCommonVariant("ab") == CDDCommonVariant("ab"));
    EXPECT_TRUE(CDDCommonVariant("b") > CDDCommonVariant("a"));
}

TEST(CommonVariant, Arithmetic) {
    // int plus int stays Int.
    EXPECT_EQ((CDDCommonVariant(2) + CDDCommonVariant(3)).getType(), CDDCommonVariant::Type::Int);
    EXPECT_EQ((CDDCommonVariant(2) + CDDCommonVariant(3)).getInt(), 5);
    // float times double gives a Double equal to 1000.0 * 0.1 computed in double.
    const CDDCommonVariant mixed = CDDCommonVariant(1000.0f) * CDDCommonVariant(0.1);
    EXPECT_EQ(mixed.getType(), CDDCommonVariant::Type::Double);
    EXPECT_EQ(mixed.getDouble(), 1000.0 * 0.1);
    EXPECT_EQ((CDDCommonVariant(100.0) - CDDCommonVariant(-10)).getDouble(), 110.0);
    EXPECT_EQ((-CDDCommonVariant(5)).getInt(), -5);
    // Integral overflow leaves 32 bits for a double instead of wrapping.
    const CDDCommonVariant big = CDDCommonVariant(2147483647) + CDDCommonVariant(1);
    EXPECT_EQ(big.getDouble(), 2147483648.0);
    // An empty or string operand makes the result empty.
    EXPECT_TRUE((CDDCommonVariant() + CDDCommonVariant(1)).isEmpty());
    EXPECT_TRUE((CDDCommonVariant("x") * CDDCommonVariant(1)).isEmpty());
}

// Every operator over the extremes of int and unsigned: an int exactly when
// the true result fits into one, else the double nearest to it; a double
// operand always gives a double.
TEST(CommonVariant, ArithmeticIsExactOverTheExtremes) {
    using V = CDDCommonVariant;
    constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    constexpr unsigned kUMax = std::numeric_limits<unsigned>::max(), k2p31 = 2147483648u;
    // The unused second operand of a negation case.
    const V none;  // the operand of a negation
    // Each expected value is built from an int when the result must be Int and from a double when
    // it must be Double, so its type states the rule. For example, kMin + 2147483648u is 0, which
    // fits an int, while kMin * -1 is 2147483648, which does not, so it becomes a double.
    const struct {
        V a;
        char op;  // '+', '-', '*', or 'n' for the negation of a
        V b;
        V expected;
    } cases[] = {
        {kMax, '+', 1, 2147483648.0},
        {kMax, '+', 0u, kMax},
        {kMax, '+', kMax, 4294967294.0},
        {kMin, '+', -1, -2147483649.0},
        {kMin, '+', kMin, -4294967296.0},
        {kMin, '+', k2p31, 0},
        {k2p31, '+', -1, kMax},
        {k2p31, '+', 0, 2147483648.0},
        {kUMax, '+', kMin, kMax},
        {kUMax, '+', 1u, 4294967296.0},
        {kUMax, '+', kUMax, 8589934590.0},
        {-1, '+', 1u, 0},
        {true, '+', true, 2},

        {0u, '-', 1u, -1},
        {0u, '-', k2p31, kMin},
        {1u, '-', k2p31, -2147483647},
        {k2p31, '-', 1u, kMax},
        {kUMax, '-', k2p31, kMax},
        {kUMax, '-', kUMax, 0},
        {-1, '-', kMax, kMin},
        {kMin, '-', 1, -2147483649.0},
        {0, '-', kMin, 2147483648.0},
        {kMin, '-', kMax, -4294967295.0},
        {kMax, '-', kMin, 4294967295.0},
        {0, '-', kUMax, -4294967295.0},
        {kMin, '-', kUMax, -6442450943.0},

        {kUMax, '*', kUMax, 18446744065119617024.0},  // 18446744065119617025, nearest double
        {3000000000u, '*', 3500000000u, 10500000000000000000.0},
        {kUMax, '*', kMax, 9223372030412324864.0},    // ...865
        {kUMax, '*', kMin, -9223372034707292160.0},
        {kUMax, '*', -1, -4294967295.0},
        {kUMax, '*', 0u, 0},
        {kMax, '*', kMax, 4611686014132420608.0},     // ...609
        {kMin, '*', kMin, 4611686018427387904.0},
        {kMin, '*', kMax, -4611686016279904256.0},
        {kMin, '*', -1, 2147483648.0},
        {kMin, '*', 1, kMin},
        {kMin, '*', 0, 0},
        {k2p31, '*', k2p31, 4611686018427387904.0},
        {k2p31, '*', -1, kMin},
        {k2p31, '*', 1u, 2147483648.0},
        {65536, '*', 32768, 2147483648.0},
        {65536, '*', -32768, kMin},
        {-1, '*', -1, 1},

        {kMin, 'n', none, 2147483648.0},
        {kMax, 'n', none, -kMax},
        {0, 'n', none, 0},
        {k2p31, 'n', none, kMin},
        {2147483649u, 'n', none, -2147483649.0},
        {kUMax, 'n', none, -4294967295.0},
        {true, 'n', none, -1},

        {kUMax, '*', 2.0, 8589934590.0},
        {kMin, '-', 0.5, -2147483648.5},
        {kUMax, '+', 1.5f, 4294967296.5},
        {1.0, '+', 0, 1.0},
        {0.0, '*', kMin, 0.0},
        {1e308, '*', kUMax, std::numeric_limits<double>::infinity()},
        {-2.5f, 'n', none, 2.5},
    };
    for (const auto& c : cases) {
        // 'n' negates a and ignores b.
        const V result = c.op == '+' ? c.a + c.b : c.op == '-' ? c.a - c.b : c.op == '*' ? c.a * c.b : -c.a;
        SCOPED_TRACE(std::to_string(c.a.getDouble()) + " " + c.op + " " + std::to_string(c.b.getDouble()));
        // The type, the double value and the int value are all checked. {1e308, '*', kUMax} must
        // give infinity.
        EXPECT_EQ(result.getType(), c.expected.getType());
        EXPECT_EQ(result.getDouble(), c.expected.getDouble());
        EXPECT_EQ(result.getInt(), c.expected.getInt());
    }
}

TEST(StrPP, SingleByteOperations) {
    CStrPP s("a.b.c");
    // FindLast returns the byte index of the last match, or -1 if there is none.
    EXPECT_EQ(s.FindLast("."), 3);
    EXPECT_EQ(s.FindLast("x"), -1);
    EXPECT_STREQ(s.Left(3).ptr(), "a.b");
    // Left clamps its count: a negative count gives an empty string, and one past the length gives
    // the whole string.
    EXPECT_STREQ(s.Left(-1).ptr(), "");
    EXPECT_STREQ(s.Left(99).ptr(), "a.b.c");
    // A byte above 0x7F is appended as one byte, so the length becomes 6.
    s.AddStr("\xB0");
    EXPECT_EQ(s.Length(), 6);
    EXPECT_EQ(static_cast<unsigned char>(s.ptr()[5]), 0xB0);
    EXPECT_EQ(CStrPP::strCompare("x", "x"), 0);
    EXPECT_NE(CStrPP::strCompare("x", "X"), 0);
    // A null pointer compares equal to the empty string.
    EXPECT_EQ(CStrPP::strCompare(nullptr, ""), 0);
    CStrPP format;
    format = "5.3f";
    // Assigning the same text a second time leaves the value intact.
    format = "5.3f";
    EXPECT_STREQ(format.ptr(), "5.3f");
}

TEST(ObjectModel, SettersOwnAndReplaceAddCopies) {
    CDDVariable variable(CDDDefinition(5, "v", eDDVariable));
    // setTypeInfo takes the object created with new and keeps it.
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
    // The test never deletes list. After setPostEditActions the variable holds it.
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
    // The bit enumerator stores its own optional copy of the method, so it still has a value after
    // the original is gone.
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
        // The block is destroyed when this scope ends, so getBlock must return the command's own
        // copy, which still has id 47.
        CDDBlock block(CDDDefinition(47, "physical_block", eDDBlock), eDDBlockKindPhysical);
        command.putBlock(block);
    }
    ASSERT_NE(command.getBlock(), nullptr);
    EXPECT_EQ(command.getBlock()->getcDefinition()->getID(), 47);

    CDDDefinitionSet set;
    const CDDDefinition filler(40, "__ZVX__dummy__8bit", eDDVariable);
    // A definition set keeps repeats: two inserts of the same definition give a count of 2.
    set.Insert(filler);
    set.Insert(filler);
    EXPECT_EQ(set.GetCount(), 2);

    CDDVariableClass classes;
    // putClassInfo(bit, flag) sets or clears one bit of the mask. Bit 2 is set and then cleared,
    // which leaves only 1 << 12, that is 4096.
    classes.putClassInfo(12, true);
    classes.putClassInfo(2, true);
    classes.putClassInfo(2, false);
    EXPECT_EQ(classes.getMask(), 1u << 12);
}

}  // namespace

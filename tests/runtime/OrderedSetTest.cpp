/*
 * Checks a set that keeps its values in the order they were added and ignores repeats. One test
 * follows the order through insertion and erasure, the other checks that copies and moved sets
 * find their values independently.
 */
#include "runtime/OrderedSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Runtime {
namespace {

using Set = OrderedSet<std::string>;

std::vector<std::string> ValuesOf(const Set& set) {
    return {set.begin(), set.end()};
}

TEST(OrderedSetTest, KeepsInsertionOrderThroughRepeatsAndErasure) {
    Set set{"menu", "grind", "menu"};
    EXPECT_TRUE(set.Insert("shoot"));
    EXPECT_FALSE(set.Insert("grind")) << "a present value is not added again";
    EXPECT_EQ(ValuesOf(set), (std::vector<std::string>{"menu", "grind", "shoot"}));

    EXPECT_TRUE(set.Erase("grind"));
    EXPECT_FALSE(set.Erase("grind"));
    // Once erased, a value counts as new, so it goes to the end and does not return to its old
    // place.
    EXPECT_TRUE(set.Insert("grind"));
    EXPECT_EQ(ValuesOf(set), (std::vector<std::string>{"menu", "shoot", "grind"}));
    EXPECT_EQ(set.Size(), 3U);
    ASSERT_NE(set.Find("shoot"), nullptr);
    EXPECT_EQ(*set.Find("shoot"), "shoot");
    EXPECT_EQ(set.Find("result"), nullptr);
}

TEST(OrderedSetTest, CopiesAndMovesKeepWorkingIndexes) {
    Set set;
    for (int i = 0; i < 500; ++i) {
        set.Insert(std::to_string(i));
    }
    Set copy = set;
    // The copy is made before the move, so this erasure must show in the copy alone, leaving 499
    // values there and 500 in the moved set.
    ASSERT_TRUE(copy.Erase("0"));
    const Set moved = std::move(set);
    EXPECT_EQ(moved.Size(), 500U);
    EXPECT_EQ(copy.Size(), 499U);
    EXPECT_TRUE(moved.Contains("0"));
    EXPECT_FALSE(copy.Contains("0"));
    for (int i = 1; i < 500; ++i) {
        ASSERT_TRUE(moved.Contains(std::to_string(i))) << i;
        ASSERT_TRUE(copy.Contains(std::to_string(i))) << i;
    }
    EXPECT_EQ(ValuesOf(copy).front(), "1");
    copy.Clear();
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_FALSE(copy.Contains("1"));
}

} // namespace
} // namespace Runtime

/*
 * Checks a map that yields its entries in the order their keys were added, through assignment,
 * erasure, copying and moving. Whole contents are compared as vectors, so a wrong order fails just
 * as a wrong value does, and separate lookups check that keys can still be found.
 */
#include "runtime/OrderedMap.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Runtime {
namespace {

using Map = OrderedMap<std::string, int>;
using Entries = std::vector<std::pair<std::string, int>>;

Entries EntriesOf(const Map& map) {
    Entries entries;
    for (const auto& [key, value] : map) {
        entries.emplace_back(key, value);
    }
    return entries;
}

TEST(OrderedMapTest, KeepsInsertionOrderThroughAssignmentAndErasure) {
    Map map;
    map["level"] = 1;
    EXPECT_TRUE(map.Insert("result", 2));
    EXPECT_TRUE(map.TryAdd("time", 3));
    map["mode"] = 4;
    EXPECT_EQ(EntriesOf(map), (Entries{{"level", 1}, {"result", 2}, {"time", 3}, {"mode", 4}}));

    // Re-assigning keeps the key's place; TryAdd leaves a present key alone.
    map["level"] = 10;
    // False says that the key was present, not that nothing changed: 30 is stored, as the next
    // comparison shows. For TryAdd below, false does mean that the old value stays.
    EXPECT_FALSE(map.Insert("time", 30));
    EXPECT_FALSE(map.TryAdd("result", 99));
    EXPECT_EQ(EntriesOf(map), (Entries{{"level", 10}, {"result", 2}, {"time", 30}, {"mode", 4}}));

    // Erasing keeps the others' order; a key added again goes to the end.
    EXPECT_TRUE(map.Erase("result"));
    EXPECT_FALSE(map.Erase("result"));
    EXPECT_EQ(EntriesOf(map), (Entries{{"level", 10}, {"time", 30}, {"mode", 4}}));
    map["result"] = 5;
    EXPECT_EQ(EntriesOf(map), (Entries{{"level", 10}, {"time", 30}, {"mode", 4}, {"result", 5}}));
    EXPECT_EQ(map.Size(), 4U);
}

TEST(OrderedMapTest, FindContainsAndDefaultInsertion) {
    // The entries are applied in turn, so the second "a" overwrites 1 with 3.
    Map map{{"a", 1}, {"b", 2}, {"a", 3}};
    EXPECT_EQ(EntriesOf(map), (Entries{{"a", 3}, {"b", 2}})) << "a repeated key keeps its first place";
    ASSERT_NE(map.Find("b"), nullptr);
    *map.Find("b") = 20;
    // std::as_const picks the const Find. The -1 makes a null result fail the check instead of
    // being dereferenced.
    EXPECT_EQ(std::as_const(map).Find("b") == nullptr ? -1 : *std::as_const(map).Find("b"), 20);
    EXPECT_EQ(map.Find("c"), nullptr);
    EXPECT_FALSE(map.Contains("c"));
    // This lookup changes the map, hence the Contains checks before and after it.
    EXPECT_EQ(map["c"], 0) << "operator[] adds an absent key with a default value";
    EXPECT_TRUE(map.Contains("c"));
    map.Clear();
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_FALSE(map.Contains("a"));
}

TEST(OrderedMapTest, ManyKeysSurviveRehashingErasureCopyAndMove) {
    Map map;
    for (int i = 0; i < 1000; ++i) {
        map[std::to_string(i)] = i;
    }
    // Removing the even keys opens gaps all through the entries, so the 500 odd keys are found
    // later only if the index still matches them.
    for (int i = 0; i < 1000; i += 2) {
        ASSERT_TRUE(map.Erase(std::to_string(i)));
    }

    // The copy has its own index: erasing from it must leave the original whole, and both must still
    // find every key they hold.
    Map copy = map;
    ASSERT_TRUE(copy.Erase("1"));
    Map moved = std::move(map);
    Map assigned;
    assigned["x"] = -1;
    // The target is not empty: its old key "x" must vanish from the entries and from lookups.
    assigned = copy;

    Entries odd;
    for (int i = 1; i < 1000; i += 2) {
        odd.emplace_back(std::to_string(i), i);
    }
    EXPECT_EQ(EntriesOf(moved), odd);
    EXPECT_EQ(moved.Size(), 500U);
    EXPECT_TRUE(moved.Contains("1"));
    EXPECT_EQ(copy.Size(), 499U);
    EXPECT_FALSE(copy.Contains("1"));
    EXPECT_FALSE(assigned.Contains("x"));
    EXPECT_EQ(EntriesOf(assigned), EntriesOf(copy));
    for (int i = 0; i < 1000; ++i) {
        const std::string key = std::to_string(i);
        // The moved map holds all the odd keys; the copy lacks only "1".
        const bool present = i % 2 == 1;
        ASSERT_EQ(moved.Contains(key), present) << key;
        ASSERT_EQ(copy.Contains(key), present && i != 1) << key;
        if (present) {
            ASSERT_EQ(*moved.Find(key), i) << key;
        }
    }
}

} // namespace
} // namespace Runtime

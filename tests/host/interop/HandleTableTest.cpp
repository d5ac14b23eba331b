/*
 * Checks a table that hands out integer values for shared objects and owns each object until its
 * value is freed. Alloc gives a value, Target looks the object up and Free releases it, after
 * which the old value must find nothing, even once new objects are registered. The tests also try
 * made-up values and repeated rounds of filling and emptying.
 */
#include "host/interop/HandleTable.h"

#include "runtime/Errors.h"
#include "runtime/Object.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace {

using Modules::Zellum::InteropServices::HandleTable;

class Held : public Runtime::Object {
public:
    BRINDLE_OBJECT(Held)
};

TEST(HandleTableTest, KeepsItsObjectsAliveUnderValuesThatAreNeverReused) {
    HandleTable table;
    auto held = std::make_shared<Held>();
    // A weak pointer sees whether the object lives without keeping it alive itself, so after the
    // reset only the table can.
    const std::weak_ptr<Held> watch = held;
    const std::intptr_t first = table.Alloc(held);
    held.reset();
    EXPECT_NE(first, 0);
    EXPECT_FALSE(watch.expired()) << "the table keeps a registered object alive";
    EXPECT_EQ(table.Target(first), watch.lock());
    EXPECT_EQ(table.Count(), 1);

    EXPECT_TRUE(table.Free(first));
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(table.Free(first));
    EXPECT_EQ(table.Target(first), nullptr);

    // The freed slot serves the next registration under a new value; the old one still finds nothing.
    const std::intptr_t second = table.Alloc(std::make_shared<Held>());
    EXPECT_NE(second, first);
    EXPECT_EQ(table.Target(first), nullptr);
    EXPECT_NE(table.Target(second), nullptr);
    EXPECT_EQ(table.Count(), 1);
}

TEST(HandleTableTest, ValuesThatWereNeverGivenFindNothing) {
    HandleTable table;
    const std::intptr_t live = table.Alloc(std::make_shared<Held>());
    // The made-up values are zero, a negative one, a neighbour of the live value, the live value
    // with bit 40 flipped, and a fixed large one.
    for (const std::intptr_t value :
         std::vector<std::intptr_t>{0, -1, live + 1, live ^ (std::intptr_t{1} << 40), std::intptr_t{1} << 20}) {
        // A fixed value could happen to equal the live one, which must not be freed here.
        if (value != live) {
            EXPECT_EQ(table.Target(value), nullptr) << value;
            EXPECT_FALSE(table.Free(value)) << value;
        }
    }
    EXPECT_THROW(table.Alloc(nullptr), Runtime::ArgumentNullError);
    EXPECT_EQ(table.Count(), 1);
}

TEST(HandleTableTest, ManyRegistrationsHaveDistinctValues) {
    HandleTable table;
    std::set<std::intptr_t> values;
    std::vector<std::intptr_t> order;
    // The set keeps the values of all three rounds, so a value from round one that came back in
    // round two would fail the insert.
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 100; ++i) {
            const std::intptr_t value = table.Alloc(std::make_shared<Held>());
            EXPECT_TRUE(values.insert(value).second);
            order.push_back(value);
        }
        for (const std::intptr_t value : order) {
            EXPECT_TRUE(table.Free(value));
        }
        order.clear();
    }
    EXPECT_EQ(table.Count(), 0);
}

} // namespace

/*
 * Pins down the edge behaviour of the collection helpers: what they answer for empty, null,
 * duplicate and out-of-range input, and which of them throw instead of giving a default value.
 * Tests that draw random numbers run on a fixture that seeds the shared generator, so their draws
 * repeat from run to run. The callback cache tests at the end cover one-time delivery, callbacks
 * added during a call, and failures.
 */
#include "engine/core/Random.h"
#include "framework/util/ArrayExtension.h"
#include "framework/util/CallbackCache.h"
#include "framework/util/HashSetExtensions.h"
#include "framework/util/LinkedListExtensions.h"
#include "framework/util/ListExtensions.h"
#include "framework/util/StackRandomizer.h"
#include "runtime/Errors.h"
#include "runtime/OrderedSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace UtilTests {

class SeededTest : public ::testing::Test {
protected:
    // The generator is shared state, so seeding it before each test keeps the draws independent of
    // which tests ran earlier.
    void SetUp() override { Engine::Random::InitState(1234); }
};

using ArrayExtensionTest = SeededTest;

TEST_F(ArrayExtensionTest, PickersOfAnEmptyListDrawNothing) {
    const std::vector<std::string> empty;
    // The saved state is compared again after the empty-list picks and the one-element shuffle. A
    // single wasted draw would change it and shift every later seeded result.
    const Engine::RandomState before = Engine::Random::state();
    EXPECT_EQ(ArrayExtension::RandomObject(empty), "");
    EXPECT_EQ(ArrayExtension::FirstObject(empty), "");
    EXPECT_EQ(ArrayExtension::LastObject(empty), "");
    EXPECT_TRUE(ArrayExtension::RandomObjects(empty, 3).empty());
    std::vector<int> one{7};
    ArrayExtension::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
    EXPECT_EQ(Engine::Random::state(), before);

    const std::vector<int> list{4, 5, 6};
    EXPECT_EQ(ArrayExtension::FirstObject(list), 4);
    EXPECT_EQ(ArrayExtension::LastObject(list), 6);
}

TEST_F(ArrayExtensionTest, RandomPicksAndShufflesFollowTheSharedGenerator) {
    const std::vector<int> list{1, 2, 3, 4, 5};

    std::vector<int> picks;
    // With 200 draws over five values, missing one is practically impossible for an even picker,
    // and the fixed seed keeps the outcome from varying.
    for (int i = 0; i < 200; ++i) {
        picks.push_back(ArrayExtension::RandomObject(list));
    }
    for (int value : list) {
        EXPECT_NE(std::find(picks.begin(), picks.end(), value), picks.end()) << value;
    }

    // The shuffle is a Fisher-Yates walk on the shared generator: for n from count down to 2, swap a draw in [0, n)
    // with n - 1, so a seeded run gives the same order every time.
    Engine::Random::InitState(99);
    std::vector<int> expected = list;
    for (int n = 5; n > 1; --n) {
        std::swap(expected[static_cast<std::size_t>(Engine::Random::Range(0, n))],
                  expected[static_cast<std::size_t>(n - 1)]);
    }
    // Going back to the same seed gives Shuffle the very draws that the hand-written walk used.
    Engine::Random::InitState(99);
    std::vector<int> shuffled = list;
    ArrayExtension::Shuffle(shuffled);
    EXPECT_EQ(shuffled, expected);

    // The count is held between 1 and the list's size: 0 still gives one element and 9 gives all
    // five, each once. Only an empty list gives nothing, as the test above shows.
    EXPECT_EQ(ArrayExtension::RandomObjects(list, 0).size(), 1U);
    std::vector<int> all = ArrayExtension::RandomObjects(list, 9);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, list);
    const std::vector<int> three = ArrayExtension::RandomObjects(list, 3);
    // The source values are all different, so a set of three proves that no position was picked
    // twice.
    EXPECT_EQ(std::set<int>(three.begin(), three.end()).size(), 3U);
}

TEST(ArrayExtensionListTest, ForEachDiffAndExclusiveAdds) {
    int calls = 0;
    // Returning true from the callback stops the walk, so only the first of the three elements is
    // visited.
    ArrayExtension::ForEach(std::vector<int>{1, 2, 3}, [&calls](int) {
        ++calls;
        return true;
    });
    EXPECT_EQ(calls, 1);
    // An empty function must be skipped; calling it would throw std::bad_function_call and fail
    // the test.
    ArrayExtension::ForEach(std::vector<int>{1, 2, 3}, std::function<bool(int)>());

    // Diff keeps what is in just one of the lists, the first list's part in front. The shared 2
    // drops out, 3 comes from the second list, and the repeated 1 stays repeated.
    EXPECT_EQ(ArrayExtension::Diff(std::vector<int>{1, 1, 2}, std::vector<int>{2, 3}), (std::vector<int>{1, 1, 3}));

    std::vector<int> list{1, 2};
    EXPECT_FALSE(ArrayExtension::AddExclusive(list, 2));
    EXPECT_TRUE(ArrayExtension::AddExclusive(list, 3));
    // Each value is checked against the list as it grows: 3 is already there, the first 4 goes in,
    // and the second 4 then counts as a duplicate.
    ArrayExtension::AddRangeExclusive(list, std::vector<int>{3, 4, 4});
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4}));
    // The index is clamped to the list: -5 puts 0 at the front and 99 puts 5 at the end. Index 2
    // then puts 9 between 1 and 2. The last call finds 9 already present, answers false and does
    // not move it.
    EXPECT_TRUE(ArrayExtension::InsertExclusive(list, -5, 0));
    EXPECT_TRUE(ArrayExtension::InsertExclusive(list, 99, 5));
    EXPECT_TRUE(ArrayExtension::InsertExclusive(list, 2, 9));
    EXPECT_FALSE(ArrayExtension::InsertExclusive(list, 0, 9));
    EXPECT_EQ(list, (std::vector<int>{0, 1, 9, 2, 3, 4, 5}));
}

TEST(ArrayExtensionListTest, ArraysResizeRemoveAndFill) {
    const std::vector<int> five{1, 2, 3, 4, 5};
    // The last argument says whether a longer array is acceptable. With true the five elements
    // stay; with false a length of 3 gives a new array of zeros, without the old values. A length
    // that already matches keeps the contents either way.
    EXPECT_EQ(ArrayExtension::EnsureLength(five, 3, true), five);
    EXPECT_EQ(ArrayExtension::EnsureLength(five, 3, false), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(ArrayExtension::EnsureLength(five, 5, false), five);
    EXPECT_EQ(ArrayExtension::RemoveAt(five, 1), (std::vector<int>{1, 3, 4, 5}));
    // An index just past the end or below zero removes nothing and is not an error.
    EXPECT_EQ(ArrayExtension::RemoveAt(five, 5), five);
    EXPECT_EQ(ArrayExtension::RemoveAt(five, -1), five);

    std::vector<int> array(3);
    EXPECT_EQ(ArrayExtension::FillWith(array, 7), (std::vector<int>{7, 7, 7}));
    // FillWith takes a plain value, a function of the index, or a function without arguments that
    // is called once per element in order.
    EXPECT_EQ(ArrayExtension::FillWith(array, [](int i) { return i * 10; }), (std::vector<int>{0, 10, 20}));
    int made = 0;
    EXPECT_EQ(ArrayExtension::FillWith(array, [&made] { return ++made; }), (std::vector<int>{1, 2, 3}));

    // The second index runs in the outer loop.
    std::vector<std::vector<std::string>> grid(2, std::vector<std::string>(3));
    std::vector<std::string> order;
    ArrayExtension::FillWith(grid, [&order](int x, int y) {
        order.push_back(std::to_string(x) + std::to_string(y));
        return order.back();
    });
    EXPECT_EQ(order, (std::vector<std::string>{"00", "10", "01", "11", "02", "12"}));
    // The first index picks the inner vector and the second the element in it, so the text made
    // for x = 1, y = 2 lands here.
    EXPECT_EQ(grid[1][2], "12");

    std::vector<int> init{9, 9, 9, 9};
    // The last argument is the length of the result, whatever the input's length: four elements
    // become two, made from the indices 0 and 1.
    EXPECT_EQ(ArrayExtension::InitWith(
                  init, [](int i) { return i + 1; }, 2),
              (std::vector<int>{1, 2}));
    EXPECT_EQ(ArrayExtension::InitWith(init, 5, 3), (std::vector<int>{5, 5, 5}));
}

TEST(ListExtensionsTest, QueueAndEnds) {
    std::vector<std::string> queue;
    EXPECT_TRUE(ListExtensions::IsNullOrEmpty(queue));
    // A bare nullptr carries no element type, so the cast tells the template which list is meant.
    EXPECT_TRUE(ListExtensions::IsNullOrEmpty(static_cast<const std::vector<int>*>(nullptr)));
    EXPECT_EQ(ListExtensions::First(static_cast<const std::vector<int>*>(nullptr)), 0);
    // The vector serves as a queue: Enqueue adds at the back, Dequeue takes from the front, and
    // Peek looks at the front without removing it.
    ListExtensions::Enqueue(queue, "a");
    ListExtensions::Enqueue(queue, "b");
    EXPECT_EQ(ListExtensions::Peek(queue), "a");
    EXPECT_EQ(ListExtensions::Last(queue), "b");
    EXPECT_EQ(ListExtensions::Dequeue(queue), "a");
    EXPECT_EQ(ListExtensions::Dequeue(queue), "b");
    EXPECT_EQ(ListExtensions::First(queue), "");
    // First answers a default value for an empty list, but Dequeue and Peek throw. The explicit
    // try block is there to check the parameter name as well as the type.
    try {
        (void)ListExtensions::Dequeue(queue);
        FAIL() << "an empty queue has nothing to take";
    } catch (const Runtime::ArgumentOutOfRangeError& error) {
        EXPECT_EQ(error.ParamName(), "index");
    }
    EXPECT_THROW((void)ListExtensions::Peek(queue), Runtime::ArgumentOutOfRangeError);
}

TEST(SetExtensionsTest, SetsAndLinkedLists) {
    Runtime::OrderedSet<int> set;
    // The set keeps the order of first insertion, so repeats add nothing and it ends as 3, 1, 2.
    // Positions 0 and 2 therefore answer 3 and 2, and positions outside the set answer 0.
    HashSetExtensions::AddRange(set, std::vector<int>{3, 1, 3});
    HashSetExtensions::AddIfNotContains(set, 1);
    HashSetExtensions::AddRangeIfNotContains(set, std::vector<int>{2, 3});
    EXPECT_EQ(HashSetExtensions::ItemAtIndexLinear(set, 0), 3);
    EXPECT_EQ(HashSetExtensions::ItemAtIndexLinear(set, 2), 2);
    EXPECT_EQ(HashSetExtensions::ItemAtIndexLinear(set, 3), 0);
    EXPECT_EQ(HashSetExtensions::ItemAtIndexLinear(set, -1), 0);
    EXPECT_EQ(HashSetExtensions::ItemAtIndexLinear(static_cast<const std::set<int>*>(nullptr), 0), 0);
    EXPECT_TRUE(HashSetExtensions::IsNullOrEmpty(std::set<int>()));

    std::list<int> list{1};
    LinkedListExtensions::AddRangeAsLast(list, std::vector<int>{2, 3});
    EXPECT_EQ(list, (std::list<int>{1, 2, 3}));
    EXPECT_TRUE(LinkedListExtensions::IsNullOrEmpty(static_cast<const std::list<int>*>(nullptr)));
}

using StackRandomizerTest = SeededTest;

TEST_F(StackRandomizerTest, NoValueRepeatsWithinTheStack) {
    // A stack of 5 is asked for over three values, but only 2 can be barred if one is to remain
    // free. With the last two barred, each draw is forced, so every group of three holds 0, 1 and
    // 2.
    StackRandomizer threes(3, 5);
    EXPECT_EQ(threes.StackSize(), 2);
    for (int round = 0; round < 20; ++round) {
        std::vector<int> window;
        for (int i = 0; i < 3; ++i) {
            window.push_back(threes.GetRandomIndex());
        }
        std::sort(window.begin(), window.end());
        EXPECT_EQ(window, (std::vector<int>{0, 1, 2}));
    }

    // The three-argument form takes the first value, the number of values and the stack size: 10
    // to 13 here, with only the latest value barred.
    StackRandomizer offset(10, 4, 1);
    int previous = offset.GetRandomIndex();
    for (int i = 0; i < 50; ++i) {
        const int next = offset.GetRandomIndex();
        EXPECT_GE(next, 10);
        EXPECT_LE(next, 13);
        EXPECT_NE(next, previous);
        previous = next;
    }

    // With a single value there is nothing else to draw, so it has to repeat despite the requested
    // stack of 3.
    StackRandomizer single(1, 3);
    EXPECT_EQ(single.GetRandomIndex(), 0);
    EXPECT_EQ(single.GetRandomIndex(), 0);
    EXPECT_THROW(StackRandomizer(0, 1), Runtime::ArgumentOutOfRangeError);
}

namespace {
// Gives the cache a member function to call. Two callbacks made from the same object and method
// count as the same one, which a lone delivery of 5 shows below.
struct Listener {
    std::vector<int> heard;
    void Hear(int value) { heard.push_back(value); }
};
} // namespace

TEST(CallbackCacheTest, CallbacksRunOnceEach) {
    CallbackCache<int> cache;
    Listener listener;
    cache.AddCallback("k", CallbackCache<int>::Callback(&listener, &Listener::Hear));
    cache.AddCallback("k", CallbackCache<int>::Callback(&listener, &Listener::Hear));
    EXPECT_TRUE(cache.DoesCallersExist("k"));
    EXPECT_TRUE(cache.Call("k", 5));
    EXPECT_EQ(listener.heard, std::vector<int>{5});
    // A successful call uses up the key's callbacks, so the next one finds nobody, answers false
    // and delivers nothing.
    EXPECT_FALSE(cache.Call("k", 6));
    EXPECT_FALSE(cache.DoesCallersExist("k"));

    cache.AddCallback("k", CallbackCache<int>::Callback(&listener, &Listener::Hear));
    cache.RemoveAll("k");
    EXPECT_FALSE(cache.Call("k", 7));
    EXPECT_EQ(listener.heard, std::vector<int>{5});
}

TEST(CallbackCacheTest, AFailureKeepsTheKeyAndAdditionsWaitForTheNextCall) {
    CallbackCache<int> cache;
    std::vector<std::string> calls;
    const CallbackCache<int>::Callback late([&calls](int value) { calls.push_back("late" + std::to_string(value)); });
    // This callback adds another under the same key while the call is still running. The addition
    // must neither run in that call nor be lost when the key is cleared after it, so "late" is
    // heard first with the value 2.
    cache.AddCallback("k", CallbackCache<int>::Callback([&](int value) {
                          calls.push_back("first" + std::to_string(value));
                          cache.AddCallback("k", late);
                      }));
    EXPECT_TRUE(cache.Call("k", 1));
    EXPECT_EQ(calls, std::vector<std::string>{"first1"});
    EXPECT_TRUE(cache.Call("k", 2));
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "late2"}));

    cache.AddCallback("f", CallbackCache<int>::Callback([](int) { throw std::runtime_error("boom"); }));
    // The exception passes through to the caller and the key stays registered, unlike after a call
    // that succeeds.
    EXPECT_THROW(cache.Call("f", 0), std::runtime_error);
    EXPECT_TRUE(cache.DoesCallersExist("f"));
}

} // namespace UtilTests

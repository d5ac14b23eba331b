/*
 * Checks a list of disposables that is disposed as one: in insertion order, once, with failures
 * held back until every item has had its turn. The tests fill a composite mostly with Logged
 * items, which write their names to one vector shared with the fixture, so its contents show what
 * was disposed and in which order. Before Dispose the list can be changed, copied and walked
 * without disposing anything. Afterwards those operations throw ObjectDisposedError, while Count,
 * IsDisposed and a second Dispose still work.
 */
#include "host/CompositeDisposable.h"

#include "runtime/Errors.h"

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Modules::Zellum::CompositeDisposable;

// Appends its name to a shared log when disposed; optionally fails after logging.
class Logged : public Runtime::IDisposable {
public:
    Logged(std::shared_ptr<std::vector<std::string>> log, std::string name, bool fail = false)
        : log_(std::move(log)), name_(std::move(name)), fail_(fail) {}
    void Dispose() override {
        // The name is logged before the throw, so a failing item still shows that it was reached.
        // There is no guard against a second call, so disposing an item twice would log it twice.
        log_->push_back(name_);
        if (fail_) {
            throw Runtime::InvalidOperationError(name_ + " failed");
        }
    }

private:
    std::shared_ptr<std::vector<std::string>> log_;
    std::string name_;
    bool fail_;
};

class CompositeDisposableTest : public ::testing::Test {
protected:
    std::shared_ptr<Logged> Make(const std::string& name, bool fail = false) {
        return std::make_shared<Logged>(log_, name, fail);
    }
    std::shared_ptr<std::vector<std::string>> log_ = std::make_shared<std::vector<std::string>>();
};

TEST_F(CompositeDisposableTest, DisposesEveryItemInInsertionOrderOnce) {
    const auto a = Make("a");
    const auto b = Make("b");
    CompositeDisposable composite(std::vector<CompositeDisposable::Item>{a, nullptr, b});
    composite.Add(nullptr);
    composite.Add(Make("c"));
    composite.Add(a);
    // The two nulls are skipped and the repeated item is counted again: a, b, c and a make four.
    EXPECT_EQ(composite.Count(), 4);

    composite.Dispose();
    composite.Dispose();
    // The second entry of "a" and the second Dispose add nothing to the log.
    EXPECT_EQ(*log_, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(composite.IsDisposed());
    EXPECT_EQ(composite.Count(), 0);
    EXPECT_FALSE(composite.IsReadOnly());
}

TEST_F(CompositeDisposableTest, CollectionOperationsDisposeNothing) {
    const auto a = Make("a");
    const auto b = Make("b");
    // The number adds no items: after one of the two is removed, the walk below finds just the
    // other.
    CompositeDisposable composite(2);
    composite.Add(a);
    composite.Add(b);
    EXPECT_TRUE(composite.Contains(a));
    EXPECT_FALSE(composite.Contains(Make("other")));
    EXPECT_FALSE(composite.Contains(nullptr));
    EXPECT_TRUE(composite.Remove(a));
    EXPECT_FALSE(composite.Remove(a));
    EXPECT_FALSE(composite.Contains(a));

    std::vector<CompositeDisposable::Item> copy(3);
    // Index 2 is the last slot, just enough for the one item left. Index 3 leaves no room, and a
    // negative index is an error of its own type.
    composite.CopyTo(copy, 2);
    EXPECT_EQ(copy[2], b);
    EXPECT_THROW(composite.CopyTo(copy, 3), Runtime::ArgumentError);
    EXPECT_THROW(composite.CopyTo(copy, -1), Runtime::ArgumentOutOfRangeError);
    std::vector<CompositeDisposable::Item> walked(composite.begin(), composite.end());
    EXPECT_EQ(walked, (std::vector<CompositeDisposable::Item>{b}));

    composite.Clear();
    EXPECT_EQ(composite.Count(), 0);
    // Removed and cleared items no longer belong to the composite, so its Dispose leaves them
    // alone and the log stays empty.
    composite.Dispose();
    EXPECT_TRUE(log_->empty());
    EXPECT_THROW(CompositeDisposable(-1), Runtime::ArgumentOutOfRangeError);
}

TEST_F(CompositeDisposableTest, EveryOperationFailsOnceDisposed) {
    CompositeDisposable composite;
    composite.Dispose();
    std::vector<CompositeDisposable::Item> array(1);
    // The operations are stored as functions so that each is tried on the same disposed list.
    // Contains answers false for null on a live list, so its failure here shows that the disposed
    // state is checked even for null.
    const std::vector<std::function<void()>> operations = {
        [&] { composite.Add(Make("a")); }, [&] { composite.Remove(nullptr); },  [&] { composite.Contains(nullptr); },
        [&] { composite.Clear(); },        [&] { composite.CopyTo(array, 0); }, [&] { (void)composite.begin(); },
        [&] { (void)composite.end(); },
    };
    for (std::size_t i = 0; i < operations.size(); ++i) {
        try {
            operations[i]();
            ADD_FAILURE() << "operation " << i << " did not fail";
        } catch (const Runtime::ObjectDisposedError& error) {
            EXPECT_EQ(error.ObjectName(), "CompositeDisposable") << i;
        }
    }
    // The item refused by Add was not disposed on the way out either.
    EXPECT_TRUE(log_->empty());
}

// A failing item does not keep the others undisposed; one failure comes out as it was, several as one aggregate.
TEST_F(CompositeDisposableTest, FailuresDoNotStopTheOthers) {
    CompositeDisposable one;
    one.Add(Make("a", true));
    one.Add(Make("b"));
    try {
        one.Dispose();
        FAIL() << "the failure was lost";
    } catch (const Runtime::InvalidOperationError& error) {
        EXPECT_EQ(std::string(error.what()), "a failed");
    }
    EXPECT_EQ(*log_, (std::vector<std::string>{"a", "b"}));

    // Both halves share the fixture's log, so the first one's names have to go.
    log_->clear();
    CompositeDisposable several;
    several.Add(Make("c", true));
    several.Add(Make("d"));
    several.Add(Make("e", true));
    try {
        several.Dispose();
        FAIL() << "the failures were lost";
    } catch (const Runtime::AggregateError& error) {
        // The size is asserted because the next checks index into the list. The item "d" succeeds
        // and adds no entry, so the two errors are those of "c" and "e", in disposal order.
        ASSERT_EQ(error.InnerErrors().size(), 2U);
        EXPECT_EQ(Runtime::DescribeError(error.InnerErrors()[0]), "InvalidOperationError: c failed");
        EXPECT_EQ(Runtime::DescribeError(error.InnerErrors()[1]), "InvalidOperationError: e failed");
    }
    EXPECT_EQ(*log_, (std::vector<std::string>{"c", "d", "e"}));
    // The list counts as disposed even though Dispose threw.
    EXPECT_TRUE(several.IsDisposed());
}

// An item that adds to the list while it is disposed finds it disposed.
TEST_F(CompositeDisposableTest, AnItemSeesTheListDisposed) {
    CompositeDisposable composite;
    struct Reentrant : Runtime::IDisposable {
        // A plain pointer that owns nothing; the composite has to outlive the item's Dispose.
        CompositeDisposable* owner = nullptr;
        bool refused = false;
        void Dispose() override {
            try {
                owner->Add(std::make_shared<Reentrant>());
            } catch (const Runtime::ObjectDisposedError&) {
                // The error is caught and noted here, so it does not come out of the composite's
                // Dispose as an item's failure.
                refused = true;
            }
        }
    };
    const auto item = std::make_shared<Reentrant>();
    item->owner = &composite;
    composite.Add(item);
    composite.Dispose();
    // This holds only if the composite marks itself disposed before it disposes its first item.
    EXPECT_TRUE(item->refused);
}

} // namespace

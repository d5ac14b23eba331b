/*
 * Checks that a SubscriptionSet remembers the handlers added through it and removes them on Clear,
 * on destruction and when another set is moved into it. Recorders write their letter to a shared
 * log, so raising the fixture's two events shows which handlers are still subscribed. Where the
 * order of removal or extra arguments matter, a RemovalLog stands in for the event and records the
 * calls it receives.
 */
#include "runtime/SubscriptionSet.h"

#include "runtime/ConcurrentEvent.h"
#include "runtime/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Runtime {
namespace {

struct Recorder {
    std::string name;
    // Not owned; the recorders of a test point at the same string, so the letters appear in
    // calling order.
    std::string* log;
    void On() { *log += name; }
};

// An event source that only records which handlers are added (with the owner given, if any) and removed, in order.
struct RemovalLog {
    using Handler = Delegate<void()>;
    // Entry i of this list belongs to entry i of owners, as both grow in the two-argument Add.
    std::vector<Handler> added;
    std::vector<std::string> owners;
    std::vector<Handler> removed;
    // The marker "none" lets a test tell that the set called this overload and passed no owner.
    void Add(const Handler& handler) { Add(handler, "none"); }
    void Add(const Handler& handler, std::string owner) {
        added.push_back(handler);
        owners.push_back(std::move(owner));
    }
    void Remove(const Handler& handler) { removed.push_back(handler); }
};

class SubscriptionSetTest : public ::testing::Test {
protected:
    // Declared before the recorders that hold its address, so it is destroyed after them.
    std::string log_;
    Recorder a_{"A", &log_};
    Recorder b_{"B", &log_};
    Recorder outside_{"O", &log_};
    Event<> event_;
    ConcurrentEvent<> concurrent_;

    // Clears the log first, so the result covers this call alone. Handlers of event_ come before
    // those of concurrent_ in the text.
    std::string Raise() {
        log_.clear();
        event_();
        concurrent_();
        return log_;
    }
};

TEST_F(SubscriptionSetTest, ClearRemovesOnlyTheSetsOwnSubscriptions) {
    event_ += Delegate<void()>(&outside_, &Recorder::On);
    // The set is local and the events belong to the fixture, so the set dies first and its
    // destructor can still unsubscribe from them.
    SubscriptionSet set;
    set.Add(event_, Delegate<void()>(&a_, &Recorder::On));
    set.Add(concurrent_, Delegate<void()>(&b_, &Recorder::On));
    set.Add(event_, Delegate<void()>()); // Empty: neither added nor remembered.
    EXPECT_EQ(set.Count(), 2U);
    // O was subscribed to event_ first, A joined it through the set, and B comes from concurrent_,
    // raised second.
    EXPECT_EQ(Raise(), "OAB");

    set.Clear();
    EXPECT_TRUE(set.IsEmpty());
    EXPECT_EQ(Raise(), "O");
    set.Clear(); // Nothing left to remove: the outside handler stays.
    EXPECT_EQ(Raise(), "O");
}

TEST_F(SubscriptionSetTest, DestroyingOrReplacingASetUnsubscribesIt) {
    {
        SubscriptionSet set;
        set.Add(event_, Delegate<void()>(&a_, &Recorder::On));
        EXPECT_EQ(Raise(), "A");
    }
    EXPECT_EQ(Raise(), "");

    SubscriptionSet first;
    first.Add(event_, Delegate<void()>(&a_, &Recorder::On));
    SubscriptionSet second;
    second.Add(concurrent_, Delegate<void()>(&b_, &Recorder::On));
    second = std::move(first); // second drops its own subscription and takes over first's.
    // No B shows that the old subscription was dropped; a single A shows that the moved one was
    // neither lost nor doubled.
    EXPECT_EQ(Raise(), "A");
    first.Clear(); // NOLINT(bugprone-use-after-move): a moved-from set is empty and must not unsubscribe.
    EXPECT_EQ(Raise(), "A");

    // Move construction hands the subscription on too, so clearing the emptied source below must
    // leave A in place.
    SubscriptionSet third(std::move(second));
    second.Clear(); // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(Raise(), "A");
    third.Clear();
    EXPECT_EQ(Raise(), "");
}

TEST_F(SubscriptionSetTest, ClearRemovesTheMostRecentSubscriptionFirst) {
    RemovalLog source;
    const Delegate<void()> first(&a_, &Recorder::On);
    const Delegate<void()> second(&b_, &Recorder::On);
    SubscriptionSet set;
    set.Add(source, first);
    set.Add(source, second);
    set.Clear();
    EXPECT_EQ(source.added, (std::vector<Delegate<void()>>{first, second}));
    // Removal runs backwards through the additions, like the destruction of locals.
    EXPECT_EQ(source.removed, (std::vector<Delegate<void()>>{second, first}));
}

TEST_F(SubscriptionSetTest, FurtherArgumentsGoToTheEventsOwnAddAndClearStillRemovesTheHandler) {
    RemovalLog source;
    const Delegate<void()> owned(&a_, &Recorder::On);
    const Delegate<void()> plain(&b_, &Recorder::On);
    SubscriptionSet set;
    // The owner is passed on to the source's two-argument Add. Remove takes the handler alone, so
    // the set needs nothing more to undo this.
    set.Add(source, owned, std::string("scene object"));
    set.Add(source, plain);
    set.Add(source, Delegate<void()>(), std::string("ignored")); // Empty: neither added nor remembered.
    EXPECT_EQ(set.Count(), 2U);
    EXPECT_EQ(source.added, (std::vector<Delegate<void()>>{owned, plain}));
    EXPECT_EQ(source.owners, (std::vector<std::string>{"scene object", "none"}));
    set.Clear();
    EXPECT_EQ(source.removed, (std::vector<Delegate<void()>>{plain, owned}));
}

} // namespace
} // namespace Runtime

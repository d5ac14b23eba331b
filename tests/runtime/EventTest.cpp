/*
 * Runs one set of subscription tests against both Event and ConcurrentEvent. The fixture owns an
 * event and three recorders that append their letters to a shared log, so a string such as "BAB"
 * shows who ran, how often and in what order. Tests subscribe handlers from Named, call Raise and
 * compare the string. The cases where handlers change the list in the middle of a raise pin down
 * that a raise works from the list as it stood when it began. A separate test checks that argument
 * values reach each handler intact.
 */
#include "runtime/Event.h"
#include "runtime/ConcurrentEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Runtime {
namespace {

// A subscriber with identity: its On handler, bound to the object, appends its name to a shared log.
struct Recorder {
    std::string name;
    // Not owned; it points at the fixture's log_, which lives as long as the recorder.
    std::string* log;
    void On(int /*value*/) { *log += name; }
};

// Both kinds of event promise the same semantics; every case here runs on each.
template <typename E> class EventTest : public ::testing::Test {
protected:
    using Handler = typename E::Handler;

    // Builds a new delegate on each call, but two for the same letter are equal, since they have
    // the same target and member. That is what lets a test remove a handler with a second call of
    // Named. Letters other than A and B give the C recorder.
    Handler Named(char name) {
        switch (name) {
        case 'A':
            return Handler(&a_, &Recorder::On);
        case 'B':
            return Handler(&b_, &Recorder::On);
        default:
            return Handler(&c_, &Recorder::On);
        }
    }

    // Raises the event once and returns the names of the handlers that ran, in order.
    std::string Raise() {
        // Cleared first, so the result holds this raise alone.
        log_.clear();
        event_(1);
        return log_;
    }

    E event_;
    std::string log_;

private:
    // The recorders are private, so the test bodies, which are derived classes, get at them only
    // through Named. Handlers keep the addresses of these members.
    Recorder a_{"A", &log_};
    Recorder b_{"B", &log_};
    Recorder c_{"C", &log_};
};

using EventKinds = ::testing::Types<Event<int>, ConcurrentEvent<int>>;
TYPED_TEST_SUITE(EventTest, EventKinds);

TYPED_TEST(EventTest, HandlersRunInSubscriptionOrderAndTwiceWhenAddedTwice) {
    // The fixture is a template base class, so its members are found only through this-> in a
    // typed test.
    this->event_ += this->Named('B');
    this->event_.Add(this->Named('A'));
    this->event_ += this->Named('B');
    EXPECT_EQ(this->Raise(), "BAB");
    EXPECT_EQ(this->event_.Count(), 3U);
    EXPECT_EQ(this->Raise(), "BAB") << "a raise leaves the list as it was";
}

struct RemovalCase {
    std::string subscribe;
    std::string remove;
    std::vector<bool> removed; // What each Remove answered.
    std::string remaining;     // Who runs afterwards, in order.
};

// Removal searches from the end. For "ABCAB" minus "A" the second A goes and "ABCB" is left;
// taking the first would leave "BCAB". Each further Remove takes one more, and it answers false
// once none is left.
TYPED_TEST(EventTest, RemoveDropsTheMostRecentEqualHandler) {
    const std::vector<RemovalCase> cases = {
        {"ABA", "A", {true}, "AB"},     {"ABA", "AA", {true, true}, "B"}, {"ABA", "AAA", {true, true, false}, "B"},
        {"ABCAB", "A", {true}, "ABCB"}, {"ABC", "B", {true}, "AC"},       {"AB", "C", {false}, "AB"},
        {"", "A", {false}, ""},
    };
    for (const auto& c : cases) {
        // The rows share one event, so leftovers from the row before must go first.
        this->event_.Clear();
        for (char name : c.subscribe) {
            this->event_ += this->Named(name);
        }
        std::vector<bool> removed;
        for (char name : c.remove) {
            removed.push_back(this->event_.Remove(this->Named(name)));
        }
        EXPECT_EQ(removed, c.removed) << c.subscribe << " minus " << c.remove;
        EXPECT_EQ(this->Raise(), c.remaining) << c.subscribe << " minus " << c.remove;
        EXPECT_EQ(this->event_.Count(), c.remaining.size()) << c.subscribe << " minus " << c.remove;
    }
}

TYPED_TEST(EventTest, LambdaHandlersAreRemovedOnlyThroughTheirOwnDelegate) {
    int calls = 0;
    // Kept in a variable because this delegate, or a copy of it, is the only key by which the
    // lambda can be removed later.
    const typename TestFixture::Handler counter = [&calls](int) { ++calls; };
    this->event_ += counter;
    this->event_ -= [&calls](int) { ++calls; }; // Same code, other token: nothing is removed.
    this->event_(1);
    EXPECT_EQ(calls, 1);
    this->event_ -= counter;
    this->event_(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(this->event_.IsEmpty());
}

TYPED_TEST(EventTest, HandlersAddedDuringARaiseFirstRunAtTheNextRaise) {
    bool added = false;
    this->event_ += this->Named('A');
    // The flag is set only after the loop, so the first raise adds three handlers and later raises
    // add none. The first raise gives "AB" and the second "ABCCC".
    this->event_ += [this, &added](int) {
        // Several at once, so that a list grown in place would have to move while it is being run.
        for (int i = 0; i < 3 && !added; ++i) {
            this->event_ += this->Named('C');
        }
        added = true;
    };
    this->event_ += this->Named('B');
    EXPECT_EQ(this->Raise(), "AB");
    EXPECT_EQ(this->Raise(), "ABCCC");
}

TYPED_TEST(EventTest, HandlersRemovedDuringARaiseStillRunInThatRaise) {
    // Runs first and removes the two handlers behind it, which still run in this raise. On the
    // second raise the removals find nothing, the log stays empty and only this lambda is still
    // subscribed.
    this->event_ += [this](int) {
        this->event_ -= this->Named('A');
        this->event_ -= this->Named('B');
    };
    this->event_ += this->Named('A');
    this->event_ += this->Named('B');
    EXPECT_EQ(this->Raise(), "AB");
    EXPECT_EQ(this->Raise(), "");
    EXPECT_EQ(this->event_.Count(), 1U);
}

TYPED_TEST(EventTest, AHandlersErrorReachesTheRaiserAndSkipsTheRest) {
    this->event_ += this->Named('A');
    this->event_ += [](int) { throw InvalidOperationError("handler failed"); };
    this->event_ += this->Named('C');
    this->log_.clear();
    try {
        // Calls the event directly, because an error passing through Raise would keep it from
        // returning the log.
        this->event_(1);
        FAIL() << "the handler's error did not reach the raiser";
    } catch (const InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "handler failed");
    }
    // A ran before the failing handler, and C, subscribed after it, was not reached.
    EXPECT_EQ(this->log_, "A");
    EXPECT_EQ(this->event_.Count(), 3U) << "a failed raise keeps every subscription";
}

TYPED_TEST(EventTest, ClearDropsEveryHandlerAndTheEventStaysUsable) {
    this->event_ += this->Named('A');
    this->event_ += this->Named('B');
    this->event_.Clear();
    EXPECT_TRUE(this->event_.IsEmpty());
    EXPECT_EQ(this->Raise(), "");
    this->event_ += this->Named('C');
    EXPECT_EQ(this->Raise(), "C");
}

TYPED_TEST(EventTest, EmptyDelegatesAreNeitherAddedNorRemoved) {
    this->event_ += typename TestFixture::Handler();
    EXPECT_TRUE(this->event_.IsEmpty());
    this->event_ += this->Named('A');
    // Removing an empty delegate answers false and must not take A out instead.
    EXPECT_FALSE(this->event_.Remove(typename TestFixture::Handler()));
    EXPECT_EQ(this->Raise(), "A");
}

// Every handler gets the raise's arguments, even when one before it took its copy apart.
template <typename E> std::vector<std::string> RaiseToTwoConsumingHandlers() {
    std::vector<std::string> seen;
    E event;
    for (int i = 0; i < 2; ++i) {
        // Takes the text by value and moves out of it. If the event passed its own string on as
        // movable, the second handler could find it already emptied and record less than "value7".
        event += [&seen](std::string text, int n) { seen.push_back(std::move(text) + std::to_string(n)); };
    }
    event(std::string("value"), 7);
    return seen;
}

TEST(EventArgumentsTest, EachHandlerReceivesTheArguments) {
    const std::vector<std::string> expected = {"value7", "value7"};
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_EQ((RaiseToTwoConsumingHandlers<Event<std::string, int>>()), expected);
    EXPECT_EQ((RaiseToTwoConsumingHandlers<ConcurrentEvent<std::string, int>>()), expected);
}

} // namespace
} // namespace Runtime

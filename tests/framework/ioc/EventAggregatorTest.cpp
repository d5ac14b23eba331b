/*
 * Checks who is called when an event is published on EventAggregator, in what order, and what
 * becomes of the tasks the subscribers return. Subscribers are added as plain objects, as typed
 * subscribers or as functions; each addition gives a token that removes it again, and a scope
 * groups subscriptions so that they can be dropped together. Most tests follow one path:
 * subscribe, publish, then compare the shared CallLog with the expected calls. The later ones
 * remove, add, publish or dispose from inside a subscriber, while the outer publication is still
 * running.
 */
#include "framework/ioc/EventAggregator.h"

#include "framework/ioc/EventAggregatorScope.h"
#include "runtime/Errors.h"
#include "runtime/IDisposable.h"
#include "runtime/TaskCompletionSource.h"

#include "tests/framework/ioc/EventTestTypes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Foundation::Ioc {
namespace {

using EventsTest::BaseEvent;
using EventsTest::CallLog;
using EventsTest::DerivedEvent;
using EventsTest::Handler;
using EventsTest::OtherEvent;
using EventsTest::PlainEvent;
using Runtime::Task;

using Calls = std::vector<std::string>;

Task<void> Completed() {
    return Task<void>::CompletedTask();
}

// A function subscriber that records "name:Type" in the log.
template <class T> AsyncEventHandler<T> Recorder(const std::shared_ptr<CallLog>& log, const std::string& name) {
    // The name logged is that of the subscribed type T, not of the object received: a DerivedEvent
    // published as BaseEvent is logged as "name:BaseEvent". The log is captured by shared pointer,
    // so it lives as long as the handler does.
    return [log, name](const std::shared_ptr<const T>&) {
        log->Add(name + ":" + Runtime::TypeOf<T>().Name());
        return Completed();
    };
}

// Gives each test a fresh log and a default-constructed aggregator, which matches object
// subscribers contravariantly. The aggregator is held by shared pointer because the tests on
// scopes and threads depend on shared ownership.
class EventAggregatorTest : public ::testing::Test {
protected:
    std::shared_ptr<CallLog> log_ = std::make_shared<CallLog>();
    std::shared_ptr<EventAggregator> aggregator_ = std::make_shared<EventAggregator>();
};

// [SECTION] Which subscribers a publication reaches

struct DeliveryCase {
    std::string name;
    SubscriberMatching matching;
    // Takes the aggregator and log as arguments rather than capturing them, because the same case
    // is replayed on a new pair for each publication.
    std::function<void(EventAggregator&, const std::shared_ptr<CallLog>&)> subscribe;
    // Calls for: Base as Base, Derived as Derived, a Derived object as Base, Other, Plain, a Base object as IEvent.
    std::vector<std::size_t> calls;
};

TEST_F(EventAggregatorTest, PublicationReachesTheSubscribersOfThePublishedType) {
    using Publication = std::function<Task<void>(EventAggregator&)>;
    // The order here is the order of the columns in DeliveryCase::calls, so a change to one needs
    // the same change to the other. The template argument is the published type and may differ
    // from the type of the object, as in the third and sixth entries.
    const std::vector<Publication> publications = {
        [](EventAggregator& a) { return a.PublishEventAsync<BaseEvent>(std::make_shared<BaseEvent>()); },
        [](EventAggregator& a) { return a.PublishEventAsync<DerivedEvent>(std::make_shared<DerivedEvent>()); },
        [](EventAggregator& a) { return a.PublishEventAsync<BaseEvent>(std::make_shared<DerivedEvent>()); },
        [](EventAggregator& a) { return a.PublishEventAsync<OtherEvent>(std::make_shared<OtherEvent>()); },
        [](EventAggregator& a) { return a.PublishEventAsync<PlainEvent>(std::make_shared<PlainEvent>()); },
        [](EventAggregator& a) { return a.PublishEventAsync<IEvent>(std::make_shared<BaseEvent>()); },
    };
    constexpr auto contravariant = SubscriberMatching::Contravariant;
    // Wraps a maker so that its result is added through the untyped form, where the aggregator has
    // to find out by itself which event types the object handles.
    auto object = [](auto make) {
        return [make](EventAggregator& a, const std::shared_ptr<CallLog>& log) { a.AddSubscriber(make(log)); };
    };
    // The handler type travels in a std::type_identity argument, so a plain lambda can pick it up
    // without a handler being constructed.
    auto handler = [](auto tag) {
        using H = typename decltype(tag)::type;
        return [](const std::shared_ptr<CallLog>& log) { return std::make_shared<H>(log, "s"); };
    };
    using BaseHandler = Handler<BaseEvent>;

    //                                                                       Base Der D-as-B Other Plain B-as-I
    const std::vector<DeliveryCase> cases = {
        {"object of the base type",
         contravariant,
         object(handler(std::type_identity<BaseHandler>{})),
         {1, 1, 1, 0, 0, 0}},
        {"object of the derived type",
         contravariant,
         object(handler(std::type_identity<Handler<DerivedEvent>>{})),
         {0, 1, 0, 0, 0, 0}},
        {"object of an interface",
         contravariant,
         object(handler(std::type_identity<Handler<IEvent>>{})),
         {1, 1, 1, 1, 0, 1}},
        {"object of Object",
         contravariant,
         object(handler(std::type_identity<Handler<Runtime::Object>>{})),
         {1, 1, 1, 1, 0, 1}},
        {"object of a plain type",
         contravariant,
         object(handler(std::type_identity<Handler<PlainEvent>>{})),
         {0, 0, 0, 0, 1, 0}},
        {"object of two types",
         contravariant,
         object(handler(std::type_identity<Handler<BaseEvent, OtherEvent>>{})),
         {1, 1, 1, 1, 0, 0}},
        {"object on an exact aggregator",
         SubscriberMatching::Exact,
         object(handler(std::type_identity<BaseHandler>{})),
         {1, 0, 1, 0, 0, 0}},
        {"typed for the base type",
         contravariant,
         [](EventAggregator& a, const std::shared_ptr<CallLog>& log) {
             // The typed form matches the published type exactly, even on a contravariant
             // aggregator. A DerivedEvent published as DerivedEvent therefore gives 0 here, while
             // the same handler added as an object gives 1.
             a.AddSubscriber<BaseEvent>(std::make_shared<BaseHandler>(log, "s"));
         },
         {1, 0, 1, 0, 0, 0}},
        {"typed for an interface",
         contravariant,
         [](EventAggregator& a, const std::shared_ptr<CallLog>& log) {
             // Being typed for IEvent, it is reached just by the last publication, the one made as
             // IEvent, and not by events that merely implement the interface.
             a.AddSubscriber<IEvent>(std::make_shared<Handler<IEvent>>(log, "s"));
         },
         {0, 0, 0, 0, 0, 1}},
        {"function for the base type",
         contravariant,
         [](EventAggregator& a, const std::shared_ptr<CallLog>& log) {
             // Functions follow the rule of the typed form: the second column stays 0 for a
             // DerivedEvent published under its own type.
             a.AddSubscriber<BaseEvent>(Recorder<BaseEvent>(log, "s"));
         },
         {1, 0, 1, 0, 0, 0}},
        {"function for the derived type",
         contravariant,
         [](EventAggregator& a, const std::shared_ptr<CallLog>& log) {
             a.AddSubscriber<DerivedEvent>(Recorder<DerivedEvent>(log, "s"));
         },
         {0, 1, 0, 0, 0, 0}},
        {"one object as object and as typed subscriber",
         contravariant,
         [](EventAggregator& a, const std::shared_ptr<CallLog>& log) {
             // The two forms make two separate subscriptions of one object. A BaseEvent reaches
             // both and counts 2; a DerivedEvent published as such reaches just the object form
             // and counts 1.
             auto subscriber = std::make_shared<BaseHandler>(log, "s");
             a.AddSubscriber(subscriber);
             a.AddSubscriber<BaseEvent>(subscriber);
         },
         {2, 1, 2, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        for (std::size_t column = 0; column < publications.size(); ++column) {
            // A new aggregator and log for each cell keep the calls of one publication out of the
            // count of the next.
            auto aggregator = std::make_shared<EventAggregator>(c.matching);
            auto log = std::make_shared<CallLog>();
            c.subscribe(*aggregator, log);
            const Task<void> published = publications[column](*aggregator);
            // The subscribers return completed tasks, and some cells have no match at all; either
            // way the combined task must already be complete when the call returns.
            EXPECT_TRUE(published.IsCompletedSuccessfully()) << c.name << ", publication " << column;
            // The last column shows that the published type decides, not the object: a BaseEvent
            // published as IEvent does not reach a handler for BaseEvent.
            EXPECT_EQ(log->Calls().size(), c.calls[column]) << c.name << ", publication " << column;
        }
    }
}

// Mixes the three forms of subscription, to show that they share one order rather than being
// called form by form.
TEST_F(EventAggregatorTest, SubscribersReceiveThePublishedObjectInSubscriptionOrder) {
    auto first = std::make_shared<Handler<IEvent>>(log_, "first");
    auto second = std::make_shared<Handler<BaseEvent>>(log_, "second");
    aggregator_->AddSubscriber<BaseEvent>(Recorder<BaseEvent>(log_, "function"));
    aggregator_->AddSubscriber(first);
    aggregator_->AddSubscriber<BaseEvent>(second);

    auto evt = std::make_shared<const DerivedEvent>();
    aggregator_->PublishEventAsync<BaseEvent>(evt);

    EXPECT_EQ(log_->Calls(), (Calls{"function:BaseEvent", "first:IEvent", "second:BaseEvent"}));
    // Compares pointers, so this proves that the very object published arrives, not a copy of it.
    EXPECT_EQ(first->Last(), evt);
    EXPECT_EQ(second->Last(), evt);

    // A subscriber removed and added again goes to the end.
    log_->Clear();
    aggregator_->RemoveSubscriber(first);
    aggregator_->AddSubscriber(first);
    aggregator_->PublishEventAsync<BaseEvent>(evt);
    EXPECT_EQ(log_->Calls(), (Calls{"function:BaseEvent", "second:BaseEvent", "first:IEvent"}));
}

TEST_F(EventAggregatorTest, NullEventOrNoMatchingSubscriberGivesACompletedTask) {
    aggregator_->AddSubscriber(std::make_shared<Handler<IEvent>>(log_, "s"));
    aggregator_->AddSubscriber<PlainEvent>(Recorder<PlainEvent>(log_, "f"));

    // The handler for IEvent would match a BaseEvent, so it is the null event that keeps the log
    // empty here.
    EXPECT_TRUE(aggregator_->PublishEventAsync<BaseEvent>(nullptr).IsCompletedSuccessfully());
    EXPECT_TRUE(aggregator_->PublishEventAsync<PlainEvent>(nullptr).IsCompletedSuccessfully());
    // Nothing is subscribed for int, which also shows that a published type need not be an event
    // class.
    EXPECT_TRUE(aggregator_->PublishEventAsync<int>(std::make_shared<int>(3)).IsCompletedSuccessfully());
    EXPECT_TRUE(log_->Calls().empty());
}

// [SECTION] The combined task

Task<void> WaitThenLog(std::shared_ptr<CallLog> log, Task<void> gate) {
    // Runs during the call itself, before the first suspension, which is why "started" appears
    // while the publication is still calling subscribers. Both parameters are taken by value
    // because the coroutine needs its own copies after it resumes.
    log->Add("started");
    co_await gate;
    log->Add("finished");
}

TEST_F(EventAggregatorTest, CombinedTaskEndsWhenEveryTaskHasAndCarriesAllTheirErrors) {
    // Keeps one subscriber's task open for as long as the test wants, so the state of the combined
    // task can be observed before and after.
    const Runtime::TaskCompletionSource<void> gate;
    auto waiting = std::make_shared<Handler<BaseEvent>>(log_, "waiting");
    waiting->React([log = log_, task = gate.Task()] { return WaitThenLog(log, task); });
    auto first = std::make_shared<Handler<BaseEvent>>(log_, "first");
    first->React(
        [] { return Task<void>::FromException(std::make_exception_ptr(Runtime::InvalidOperationError("a"))); });
    auto none = std::make_shared<Handler<BaseEvent>>(log_, "none");
    // A default-constructed Task stands for a subscriber that returns no real task. It must
    // neither block the combined task nor add an error to it.
    none->React([] { return Task<void>(); });
    auto second = std::make_shared<Handler<BaseEvent>>(log_, "second");
    second->React([] { return Task<void>::FromException(std::make_exception_ptr(Runtime::FormatError("b"))); });
    // The order fixes both the expected calls and the order of the collected errors.
    for (const auto& subscriber : {waiting, first, none, second}) {
        aggregator_->AddSubscriber(subscriber);
    }

    const Task<void> published = aggregator_->PublishEventAsync<BaseEvent>(std::make_shared<BaseEvent>());

    // Every subscriber ran up to the point where it returned its task; nothing was awaited.
    EXPECT_EQ(log_->Calls(),
              (Calls{"waiting:BaseEvent", "started", "first:BaseEvent", "none:BaseEvent", "second:BaseEvent"}));
    // Two tasks have failed by now, but the combined task still waits for the open one instead of
    // failing early.
    EXPECT_FALSE(published.IsCompleted());
    // Resumes the waiting coroutine within this call, so "finished" is in the log and the combined
    // task has ended by the next lines.
    gate.SetResult();
    EXPECT_EQ(log_->Calls().back(), "finished");
    ASSERT_TRUE(published.IsFaulted());
    try {
        // Always throws, so no FAIL is needed after it; an exception of another type would leave
        // the test body and fail the test.
        std::rethrow_exception(published.Exception());
    } catch (const Runtime::AggregateError& error) {
        // Two errors from four subscribers: "a" and "b" in the order of subscription, with nothing
        // from the empty task or from the one that succeeded.
        ASSERT_EQ(error.InnerErrors().size(), 2U);
        EXPECT_THROW(std::rethrow_exception(error.InnerErrors()[0]), Runtime::InvalidOperationError);
        EXPECT_THROW(std::rethrow_exception(error.InnerErrors()[1]), Runtime::FormatError);
    }
}

TEST_F(EventAggregatorTest, SubscriberThrowingBeforeItsTaskStopsThePublicationAndReachesThePublisher) {
    auto thrower = std::make_shared<Handler<BaseEvent>>(log_, "thrower");
    // Throws in place of returning a task, unlike FromException, which returns a task that has
    // failed. The return type is spelled out because there is no return statement to deduce it
    // from.
    thrower->React([]() -> Task<void> { throw Runtime::InvalidOperationError("broken subscriber"); });
    aggregator_->AddSubscriber<BaseEvent>(Recorder<BaseEvent>(log_, "before"));
    aggregator_->AddSubscriber(thrower);
    aggregator_->AddSubscriber<BaseEvent>(Recorder<BaseEvent>(log_, "after"));

    try {
        aggregator_->PublishEventAsync<BaseEvent>(std::make_shared<BaseEvent>());
        FAIL() << "the error did not reach the publisher";
    } catch (const Runtime::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "broken subscriber");
    }
    // The handler logs its call before its reaction throws, so "thrower" is present; "after" is
    // missing because the publication stopped there.
    EXPECT_EQ(log_->Calls(), (Calls{"before:BaseEvent", "thrower:BaseEvent"}));

    // The lock was released: another thread can use the aggregator (the lock is re-entrant, so this thread
    // could even if it had leaked).
    std::promise<int> done;
    auto result = done.get_future();
    std::thread([aggregator = aggregator_, &done] {
        // Descriptors come in subscription order and can be used as tokens, so index 1 is the
        // thrower. With it gone, the next publication runs through to "after" and two subscribers
        // remain.
        aggregator->RemoveSubscriber(aggregator->GetSubscriberDescriptors()[1]);
        aggregator->PublishEventAsync<BaseEvent>(std::make_shared<BaseEvent>());
        done.set_value(aggregator->SubscribersCount());
    }).detach();
    // The wait is bounded, so a thread stuck on the lock shows up as a failed assertion and not as
    // a test that hangs.
    ASSERT_EQ(result.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(result.get(), 2);
    EXPECT_EQ(log_->Calls(), (Calls{"before:BaseEvent", "thrower:BaseEvent", "before:BaseEvent", "after:BaseEvent"}));
}

// [SECTION] Subscriptions and tokens

struct Target {
    explicit Target(std::shared_ptr<CallLog> log) : log(std::move(log)) {}
    // Reached through a pointer to member, which gives the handler an object and a function that
    // can be compared with those of another handler.
    Task<void> On(std::shared_ptr<const BaseEvent> /*evt*/) {
        log->Add("target");
        return Completed();
    }
    std::shared_ptr<CallLog> log;
};

// Pairs two ways of naming the same subscriber: each call of subscribe, and removeBySubscriber as
// well, must yield one that equals the others.
struct TwiceCase {
    std::string name;
    std::function<SubscriptionTokenPtr(EventAggregator&)> subscribe;
    std::function<bool(EventAggregator&)> removeBySubscriber;
};

TEST_F(EventAggregatorTest, SubscribingAnEqualSubscriberTwiceKeepsOneThatEitherTokenRemoves) {
    auto subscriber = std::make_shared<Handler<BaseEvent>>(log_, "s");
    auto target = std::make_shared<Target>(log_);
    // Builds a new handler on every call. They count as equal because they hold the same object
    // and the same member function, not because they are the same handler. The handler is given a
    // raw pointer, while target stays owned by the test.
    auto member = [target] { return AsyncEventHandler<BaseEvent>(target.get(), &Target::On); };
    const std::vector<TwiceCase> cases = {
        {"typed", [&](EventAggregator& a) { return a.AddSubscriber<BaseEvent>(subscriber); },
         [&](EventAggregator& a) { return a.RemoveSubscriber<BaseEvent>(subscriber); }},
        {"object", [&](EventAggregator& a) { return a.AddSubscriber(subscriber); },
         [&](EventAggregator& a) { return a.RemoveSubscriber(subscriber); }},
        {"member function", [&](EventAggregator& a) { return a.AddSubscriber<BaseEvent>(member()); },
         [&](EventAggregator& a) { return a.RemoveSubscriber<BaseEvent>(member()); }},
    };
    for (const auto& c : cases) {
        // Tries both orders, since the token of the repeated subscription must work just as well
        // as the first one.
        for (bool secondTokenFirst : {false, true}) {
            auto aggregator = std::make_shared<EventAggregator>();
            const SubscriptionTokenPtr first = c.subscribe(*aggregator);
            const SubscriptionTokenPtr second = c.subscribe(*aggregator);
            // The second subscription adds nothing, yet it still returns a usable token rather
            // than null.
            ASSERT_TRUE(first && second) << c.name;
            EXPECT_EQ(aggregator->SubscribersCount(), 1) << c.name;

            EXPECT_TRUE(aggregator->RemoveSubscriber(secondTokenFirst ? second : first)) << c.name;
            // Both tokens stand for the one subscription, so once either has removed it the other
            // finds nothing.
            EXPECT_FALSE(aggregator->RemoveSubscriber(secondTokenFirst ? first : second)) << c.name;
            EXPECT_EQ(aggregator->SubscribersCount(), 0) << c.name;
        }
        // An equal subscriber removes it too, once.
        auto aggregator = std::make_shared<EventAggregator>();
        c.subscribe(*aggregator);
        EXPECT_TRUE(c.removeBySubscriber(*aggregator)) << c.name;
        EXPECT_FALSE(c.removeBySubscriber(*aggregator)) << c.name;
        log_->Clear();
        aggregator->PublishEventAsync<BaseEvent>(std::make_shared<BaseEvent>());
        EXPECT_TRUE(log_->Calls().empty()) << c.name;
    }
}

TEST_F(EventAggregatorTest, DelegatesMadeFromOneLambdaAreTwoSubscriptions) {
    auto lambda = [log = log_](const std::shared_ptr<const BaseEvent>&) {
        log->Add("lambda");
        return Completed();
    };
    // Each conversion of the lambda makes a handler of its own. Unlike a pointer to member, a
    // lambda offers nothing to compare, so the two stay distinct and both are called.
    const SubscriptionTokenPtr first = aggregator_->AddSubscriber<BaseEvent>(lambda);
    const SubscriptionTokenPtr second = aggregator_->AddSubscriber<BaseEvent>(lambda);
    aggregator_->PublishEventAsync<BaseEvent>(std::make_shared<BaseEvent>());
    EXPECT_EQ(log_->Calls(), (Calls{"lambda", "lambda"}));
    EXPECT_TRUE(aggregator_->RemoveSubscriber(first));
    EXPECT_TRUE(aggregator_->RemoveSubscriber(second));
}

TEST_F(EventAggregatorTest, EachFormRemovesOnlyWhatItAdded) {
    auto subscriber = std::make_shared<Handler<BaseEvent>>(log_, "s");
    aggregator_->AddSubscriber(subscriber);
    // The object was added in the untyped form, so the typed removal does not find it even though
    // the pointer is the same.
    EXPECT_FALSE(aggregator_->RemoveSubscriber<BaseEvent>(subscriber));
    EXPECT_EQ(aggregator_->SubscribersCount(), 1);

    auto typed = std::make_shared<Handler<BaseEvent>>(log_, "t");
    aggregator_->AddSubscriber<BaseEvent>(typed);
    // The reverse case: a typed subscription is not found by the untyped removal.
    EXPECT_FALSE(aggregator_->RemoveSubscriber(typed));
    // The typed form of another event type is another subscription.
    EXPECT_FALSE(aggregator_->RemoveSubscriber<IEvent>(std::make_shared<Handler<IEvent>>(log_, "i")));
    EXPECT_EQ(aggregator_->SubscribersCount(), 2);

    EXPECT_TRUE(aggregator_->RemoveSubscriber(subscriber));
    EXPECT_TRUE(aggregator_->RemoveSubscriber<BaseEvent>(typed));
    EXPECT_EQ(aggregator_->SubscribersCount(), 0);
}

// A token that no aggregator handed out, used to show that an unknown implementation is turned
// down with false.
class ForeignToken : public ISubscriptionToken {};

TEST_F(EventAggregatorTest, NullSubscribersAndTokensAreIgnored) {
    auto scope = aggregator_->CreateScope();
    // Runs the same checks on the aggregator and on a scope through their common interface, so
    // both must treat null alike.
    for (ISubscribersCollection* collection :
         {static_cast<ISubscribersCollection*>(aggregator_.get()), static_cast<ISubscribersCollection*>(scope.get())}) {
        // Each null is spelled with its type, so that the intended overload is chosen.
        EXPECT_EQ(collection->AddSubscriber<BaseEvent>(std::shared_ptr<IEventSubscriber<BaseEvent>>()), nullptr);
        EXPECT_EQ(collection->AddSubscriber<BaseEvent>(AsyncEventHandler<BaseEvent>()), nullptr);
        EXPECT_EQ(collection->AddSubscriber(std::shared_ptr<Runtime::Object>()), nullptr);
        EXPECT_FALSE(collection->RemoveSubscriber(SubscriptionTokenPtr()));
        EXPECT_FALSE(collection->RemoveSubscriber(std::make_shared<ForeignToken>()));
        EXPECT_FALSE(collection->RemoveSubscriber<BaseEvent>(std::shared_ptr<IEventSubscriber<BaseEvent>>()));
        EXPECT_FALSE(collection->RemoveSubscriber<BaseEvent>(AsyncEventHandler<BaseEvent>()));
        EXPECT_FALSE(collection->RemoveSubscriber(std::shared_ptr<Runtime::Object>()));
        EXPECT_EQ(collection->SubscribersCount(), 0);
    }
    EXPECT_EQ(aggregator_->SubscribersCount(), 0);
}

// [SECTION] Scopes

TEST_F(EventAggregatorTest, DisposingAScopeRemovesExactlyItsSubscriptions) {
    auto direct = std::make_shared<Handler<BaseEvent>>(log_, "direct");
    auto shared = std::make_shared<Handler<BaseEvent>>(log_, "shared");
    auto scoped = std::make_shared<Handler<BaseEvent>>(log_, "scoped");
    aggregator_->AddSubscriber(direct);
    aggregator_->AddSubscriber<BaseEvent>(shared);

    auto scope = aggregator_->CreateScope();
    scope->AddSubscriber(scoped);
    // Equal to the direct typed subscription: the aggregator holds one descriptor for both.
    scope->AddSubscriber<BaseEvent>(shared);
    scope->AddSubscriber<BaseEvent>(Recorder<BaseEvent>(log_, "function"));
    // The scope records all three of its subscriptions, including the one the aggregator already
    // had. The aggregator counts four: direct, shared, scoped and the function, with shared
    // counted once.
    EXPECT_EQ(scope->SubscribersCount(), 3);
    EXPECT_EQ(aggregator_->SubscribersCount(), 4);

    scope->Dispose();
    EXPECT_EQ(scope->SubscribersCount(), 0);
    // Disposal also takes away the typed subscription of shared that was made directly before,
    // because both additions stand for the same descriptor. Just direct is left.
    EXPECT_EQ(aggregator_->SubscribersCount(), 1);
    aggregator_->PublishEventAsync<BaseEvent>(std::make_shared<BaseEvent>());
    EXPECT_EQ(log_->Calls(), (Calls{"direct:BaseEvent"}));

    // Usable again afterwards; a disposal with nothing in it changes nothing.
    scope->AddSubscriber(scoped);
    EXPECT_EQ(aggregator_->SubscribersCount(), 2);
    scope->Dispose();
    // The scope is already empty at this second call, so the count must not drop any further.
    scope->Dispose();
    EXPECT_EQ(aggregator_->SubscribersCount(), 1);
    EXPECT_TRUE(aggregator_->RemoveSubscriber(direct));
}

TEST_F(EventAggregatorTest, ScopeRemovalGoesThroughTheAggregator) {
    auto subscriber = std::make_shared<Handler<BaseEvent>>(log_, "s");
    auto direct = std::make_shared<Handler<BaseEvent>>(log_, "d");
    auto scope = aggregator_->CreateScope();
    const SubscriptionTokenPtr token = scope->AddSubscriber(subscriber);
    aggregator_->AddSubscriber<BaseEvent>(direct);

    // By token: removed from both.
    EXPECT_TRUE(scope->RemoveSubscriber(token));
    EXPECT_EQ(scope->SubscribersCount(), 0);
    EXPECT_EQ(aggregator_->SubscribersCount(), 1);
    // The first removal took the token out of both places, so there is nothing left to remove.
    EXPECT_FALSE(scope->RemoveSubscriber(token));

    // By subscriber: also a subscription made directly on the aggregator.
    EXPECT_TRUE(scope->RemoveSubscriber<BaseEvent>(direct));
    EXPECT_FALSE(scope->RemoveSubscriber<BaseEvent>(direct));
    EXPECT_EQ(aggregator_->SubscribersCount(), 0);

    // A token removed on the aggregator leaves the scope's record, and the scope's removal then says false.
    const SubscriptionTokenPtr again = scope->AddSubscriber(subscriber);
    EXPECT_TRUE(aggregator_->RemoveSubscriber(again));
    // The aggregator does not tell the scope about a removal, so the scope still counts one until
    // it is asked to remove the token itself.
    EXPECT_EQ(scope->SubscribersCount(), 1);
    EXPECT_FALSE(scope->RemoveSubscriber(again));
    // The failed removal still drops the scope's own record, which brings its count back in line
    // with the aggregator.
    EXPECT_EQ(scope->SubscribersCount(), 0);
}

TEST_F(EventAggregatorTest, ScopeKeepsItsAggregatorAlive) {
    auto scope = aggregator_->CreateScope();
    std::weak_ptr<EventAggregator> weak = aggregator_;
    // Gives up the fixture's reference, so from here the scope alone keeps the aggregator alive.
    aggregator_.reset();
    ASSERT_FALSE(weak.expired());
    scope->AddSubscriber(std::make_shared<Handler<BaseEvent>>(log_, "s"));
    // The temporary from lock() owns the aggregator just for this expression, so it does not
    // affect the later check for expiry.
    EXPECT_EQ(weak.lock()->SubscribersCount(), 1);
    scope->Dispose();
    EXPECT_EQ(weak.lock()->SubscribersCount(), 0);
    scope.reset();
    // Expiry after the scope is gone also shows that neither of them holds the other in a cycle.
    EXPECT_TRUE(weak.expired());
}

TEST_F(EventAggregatorTest, AggregatorAndScopeAreNamedObjectsAndTheScopeIsDisposable) {
    auto scope = aggregator_->CreateScope();
    EXPECT_EQ(aggregator_->GetType().FullName(), "Foundation.Ioc.EventAggregator");
    // The scope reports itself as a type nested in the aggregator, which is what the plus sign in
    // the name expresses.
    EXPECT_EQ(scope->GetType().FullName(), "Foundation.Ioc.EventAggregator+Scope");
    EXPECT_TRUE(Runtime::TypeOf<IEventAggregator>().IsAssignableFrom(aggregator_->GetType()));

    // Whoever disposes what it owns (a container ending its scope) finds Dispose by a cross cast.
    scope->AddSubscriber(std::make_shared<Handler<BaseEvent>>(log_, "s"));
    const std::shared_ptr<Runtime::Object> asObject = scope;
    auto* disposable = dynamic_cast<Runtime::IDisposable*>(asObject.get());
    // Stops the test here if the cast fails, since the next line goes through the pointer.
    ASSERT_NE(disposable, nullptr);
    disposable->Dispose();
    EXPECT_EQ(aggregator_->SubscribersCount(), 0);
}

// [SECTION] Subscribers that change the aggregator while they are called

TEST_F(EventAggregatorTest, SubscriberRemovingItselfDuringPublicationLeavesTheOthersCalled) {
    auto self = std::make_shared<Handler<BaseEvent>>(log_, "self");
    aggregator_->AddSubscriber<BaseEvent>(Recorder<BaseEvent>(log_, "before"));
    const SubscriptionTokenPtr token = aggregator_->AddSubscriber(self);
    aggregator_->AddSubscriber<BaseEvent>(Recorder<BaseEvent>(log_, "after"));
    // Weak, so that the subscriber does not keep its own subscription alive.
    self->React([aggregator = aggregator_.get(), weakToken = std::weak_ptr<ISubscriptionToken>(token)] {
        EXPECT_TRUE(aggregator->RemoveSubscriber(weakToken.lock()));
        return Completed();
    });

    EXPECT_TRUE(aggregator_->PublishEventAsync<BaseEvent>(std::make_shared<BaseEvent>()).IsCompletedSuccessfully());
    // The first publication must still reach "after", although the entry before it has just
    // vanished; this second one shows that "self" is really gone.
    aggregator_->PublishEventAsync<BaseEvent>(std::make_shared<BaseEvent>());
    EXPECT_EQ(log_->Calls(),
              (Calls{"before:BaseEvent", "self:BaseEvent", "after:BaseEvent", "before:BaseEvent", "after:BaseEvent"}));
}

TEST_F(EventAggregatorTest, SubscriberRemovedOrAddedDuringPublicationIsNotCalledByIt) {
    auto remover = std::make_shared<Handler<BaseEvent>>(log_, "remover");
    aggregator_->AddSubscriber(remover);
    const SubscriptionTokenPtr victim = aggregator_->AddSubscriber<BaseEvent>(Recorder<BaseEvent>(log_, "victim"));
    auto newcomer = std::make_shared<Handler<BaseEvent>>(log_, "newcomer");
    // Makes both changes while its own call is running, when the victim is next in line and the
    // newcomer has just been put at the end.
    remover->React([aggregator = aggregator_.get(), victim, newcomer] {
        aggregator->RemoveSubscriber(victim);
        aggregator->AddSubscriber(newcomer);
        return Completed();
    });

    aggregator_->PublishEventAsync<BaseEvent>(std::make_shared<BaseEvent>());
    // A publication goes by the subscribers present at its start, less those removed before their
    // turn: the victim is skipped and the newcomer has to wait.
    EXPECT_EQ(log_->Calls(), (Calls{"remover:BaseEvent"}));
    log_->Clear();
    aggregator_->PublishEventAsync<BaseEvent>(std::make_shared<BaseEvent>());
    // The remover adds the newcomer again during this publication, but an equal subscriber is kept
    // once, so it is called a single time.
    EXPECT_EQ(log_->Calls(), (Calls{"remover:BaseEvent", "newcomer:BaseEvent"}));
}

TEST_F(EventAggregatorTest, SubscriberMayPublishAndDisposeAScopeDuringPublication) {
    auto scope = aggregator_->CreateScope();
    auto publisher = std::make_shared<Handler<BaseEvent>>(log_, "publisher");
    // The scope is captured weakly and the aggregator as a raw pointer, so the reaction keeps
    // neither of them alive.
    publisher->React([aggregator = aggregator_.get(), weakScope = std::weak_ptr<IEventAggregatorScope>(scope)] {
        // Published at once, on this thread, while the outer publication holds the lock.
        aggregator->PublishEventAsync<OtherEvent>(std::make_shared<OtherEvent>());
        // Removes "other" and "scoped" in the middle of the outer publication. The inner
        // publication has already called "other", while "scoped" was still waiting for its turn
        // and is now passed over.
        weakScope.lock()->Dispose();
        return Completed();
    });
    aggregator_->AddSubscriber(publisher);
    scope->AddSubscriber(std::make_shared<Handler<OtherEvent>>(log_, "other"));
    scope->AddSubscriber(std::make_shared<Handler<BaseEvent>>(log_, "scoped"));

    aggregator_->PublishEventAsync<BaseEvent>(std::make_shared<BaseEvent>());
    EXPECT_EQ(log_->Calls(), (Calls{"publisher:BaseEvent", "other:OtherEvent"}));
    // Just the publisher is left, because it was added on the aggregator and not through the
    // scope.
    EXPECT_EQ(aggregator_->SubscribersCount(), 1);
}

} // namespace
} // namespace Foundation::Ioc

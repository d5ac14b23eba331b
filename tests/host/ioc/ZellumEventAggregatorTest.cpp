// What the host's hub does differently from the game's (the core's rules are tested with the game's hub): object
// subscribers are matched by the exact published type, a direct delivery of a type the object does not handle is
// an invalid cast, and the hub's types carry the host's names.

#include "host/ioc/EventAggregator.h"

#include "runtime/Errors.h"
#include "runtime/Task.h"
#include "runtime/TypeInfo.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ZellumEventsTest {

using Modules::Zellum::Ioc::IEvent;
using Modules::Zellum::Ioc::IEventSubscriber;

class BaseEvent : public IEvent {
public:
    BRINDLE_OBJECT(BaseEvent)
};
BRINDLE_TYPE(BaseEvent, "ZellumEventsTest", "BaseEvent", Bases<IEvent>);

class DerivedEvent : public BaseEvent {
public:
    BRINDLE_OBJECT(DerivedEvent)
};
BRINDLE_TYPE(DerivedEvent, "ZellumEventsTest", "DerivedEvent", Bases<BaseEvent>);

class OtherEvent : public IEvent {
public:
    BRINDLE_OBJECT(OtherEvent)
};
BRINDLE_TYPE(OtherEvent, "ZellumEventsTest", "OtherEvent", Bases<IEvent>);

using Calls = std::vector<std::string>;

// Notes the name of T, the type the event was delivered as, and not the class of the event object.
// A DerivedEvent object published as BaseEvent is therefore noted as "BaseEvent", which lets the
// tests see which published type a subscriber was matched by.
template <class T> class Recording : public IEventSubscriber<T> {
public:
    explicit Recording(Calls& calls) : calls_(&calls) {}
    Runtime::Task<void> OnHandleEventAsync(std::shared_ptr<const T> /*evt*/) override {
        calls_->push_back(Runtime::TypeOf<T>().Name());
        return Runtime::Task<void>::CompletedTask();
    }

private:
    // Not owned: the test's list must stay alive for as long as an event can still be delivered to
    // this subscriber.
    Calls* calls_;
};

// An object handling each of Ts.
template <class... Ts> class Handler : public Runtime::Object, public Recording<Ts>... {
public:
    BRINDLE_OBJECT(Handler)
    explicit Handler(Calls& calls) : Recording<Ts>(calls)... {}
};

// The registered full name of this class appears in the error message that the invalid cast test
// compares, so a rename has to be made in both places.
class BaseHandler : public Runtime::Object, public Recording<BaseEvent> {
public:
    BRINDLE_OBJECT(BaseHandler)
    explicit BaseHandler(Calls& calls) : Recording<BaseEvent>(calls) {}
};
BRINDLE_TYPE(BaseHandler, "ZellumEventsTest", "BaseHandler");

} // namespace ZellumEventsTest

namespace {

using namespace Modules::Zellum::Ioc;
using namespace ZellumEventsTest;

// One way of subscribing and what each of the five publications must then produce. An empty inner
// list means that nobody was called for that publication, and the position in the list has to
// match the order of the publish calls in the test.
struct MatchingCase {
    std::string what;
    std::function<void(EventAggregator&, Calls&)> subscribe;
    // The calls for: Base as Base, Derived as Derived, a Derived object as Base, Other, a Base object as IEvent.
    std::vector<Calls> calls;
};

// Runs five publications against a new hub for each case. An object of BaseEvent gets the first
// and the third: the second publishes DerivedEvent, and although that class derives from
// BaseEvent, the published type is a different one, so it is not called.
TEST(ZellumEventAggregatorTest, ObjectSubscribersGetExactlyTheTypesTheyImplement) {
    const std::vector<MatchingCase> cases = {
        {"object of the base type",
         [](EventAggregator& hub, Calls& calls) { hub.AddSubscriber(std::make_shared<Handler<BaseEvent>>(calls)); },
         {{"BaseEvent"}, {}, {"BaseEvent"}, {}, {}}},
        {"object of IEvent",
         [](EventAggregator& hub, Calls& calls) { hub.AddSubscriber(std::make_shared<Handler<IEvent>>(calls)); },
         {{}, {}, {}, {}, {"IEvent"}}},
        {"object of two types",
         [](EventAggregator& hub, Calls& calls) {
             hub.AddSubscriber(std::make_shared<Handler<BaseEvent, OtherEvent>>(calls));
         },
         {{"BaseEvent"}, {}, {"BaseEvent"}, {"OtherEvent"}, {}}},
        {"object of two types subscribed for one",
         [](EventAggregator& hub, Calls& calls) {
             // The type argument narrows the subscription to BaseEvent. The object could also
             // handle OtherEvent, but the fourth publication finds no subscription for it.
             hub.AddSubscriber<BaseEvent>(std::make_shared<Handler<BaseEvent, OtherEvent>>(calls));
         },
         {{"BaseEvent"}, {}, {"BaseEvent"}, {}, {}}},
        {"one object as an object and typed",
         [](EventAggregator& hub, Calls& calls) {
             // The same object is subscribed in two ways and the hub keeps both subscriptions, so
             // one published BaseEvent gives two calls and not one.
             const auto handler = std::make_shared<Handler<BaseEvent>>(calls);
             hub.AddSubscriber(handler);
             hub.AddSubscriber<BaseEvent>(handler);
         },
         {{"BaseEvent", "BaseEvent"}, {}, {"BaseEvent", "BaseEvent"}, {}, {}}},
    };
    for (const auto& c : cases) {
        std::vector<Calls> seen;
        Calls calls;
        const auto hub = std::make_shared<EventAggregator>();
        c.subscribe(*hub, calls);
        // Empties the shared list, publishes, and stores a copy of what was noted, so entry i of
        // seen holds the calls of publication i alone. The returned task is not awaited: the
        // subscribers note the call before they return a completed task, and the list is read
        // right after the publication.
        const auto publish = [&](auto&& publication) {
            calls.clear();
            publication();
            seen.push_back(calls);
        };
        // The template argument is the published type and the function argument is the event
        // object. Matching goes by the first: in the third publication a DerivedEvent object
        // travels as BaseEvent and reaches the subscribers of BaseEvent.
        publish([&] { hub->PublishEventAsync<BaseEvent>(std::make_shared<BaseEvent>()); });
        publish([&] { hub->PublishEventAsync<DerivedEvent>(std::make_shared<DerivedEvent>()); });
        publish([&] { hub->PublishEventAsync<BaseEvent>(std::make_shared<DerivedEvent>()); });
        publish([&] { hub->PublishEventAsync<OtherEvent>(std::make_shared<OtherEvent>()); });
        // Even for an event object of class BaseEvent, publishing as IEvent reaches the subscriber
        // of IEvent and leaves those of BaseEvent alone.
        publish([&] { hub->PublishEventAsync<IEvent>(std::make_shared<BaseEvent>()); });
        EXPECT_EQ(seen, c.calls) << c.what;
    }
}

TEST(ZellumEventAggregatorTest, DirectDeliveryOfAnUnhandledTypeIsAnInvalidCast) {
    Calls calls;
    // The descriptor is used without a hub, so the matching rule is passed in by hand, and a
    // delivery can be forced for a type that HandlesEvent denies.
    ComplexSubscriberDescriptor descriptor(std::make_shared<BaseHandler>(calls), SubscriberMatching::Exact);
    EXPECT_TRUE(descriptor.HandlesEvent<BaseEvent>());
    EXPECT_FALSE(descriptor.HandlesEvent<DerivedEvent>());
    try {
        // The error comes out of the call itself and not through the returned task, so the catch
        // below sees it without asking the task for a result.
        descriptor.PublishEventAsync<DerivedEvent>(std::make_shared<DerivedEvent>());
        FAIL() << "an unhandled type was delivered";
    } catch (const Runtime::InvalidCastError& error) {
        EXPECT_STREQ(error.what(), "Failed to pass an event of type 'ZellumEventsTest.DerivedEvent' to subscriber of "
                                   "type 'ZellumEventsTest.BaseHandler' because the subscriber doesn't inherit "
                                   "interface IEventSubscriber");
    }
    // The cast failed before any handler ran.
    EXPECT_TRUE(calls.empty());
}

TEST(ZellumEventAggregatorTest, HubAndScopeCarryTheHostNames) {
    const auto hub = std::make_shared<EventAggregator>();
    // The hub is built without arguments, so exact matching is its default.
    EXPECT_EQ(hub->Matching(), SubscriberMatching::Exact);
    std::shared_ptr<IEventAggregatorScope> scope = hub->CreateScope();
    ASSERT_NE(scope, nullptr);
    EXPECT_EQ(hub->GetType().FullName(), "Modules.Zellum.Ioc.EventAggregator");
    EXPECT_EQ(scope->GetType().FullName(), "Modules.Zellum.Ioc.EventAggregator+Scope");
    // Asks the registered type information, not the C++ class: both interfaces have to be
    // reachable as bases from the hub's registered type.
    for (const auto* type : {&Runtime::TypeOf<IEventAggregator>(), &Runtime::TypeOf<ISubscribersCollection>()}) {
        EXPECT_TRUE(type->IsAssignableFrom(hub->GetType())) << type->FullName();
    }
    EXPECT_TRUE(Runtime::TypeOf<IEventAggregatorScope>().IsAssignableFrom(scope->GetType()));
    EXPECT_EQ(Runtime::TypeOf<IEvent>().FullName(), "Modules.Zellum.Ioc.IEvent");

    // The scope is the host's: its subscriptions leave together, the hub's own stay.
    Calls calls;
    // One subscription goes to the hub directly and two go through the scope. The hub counts all
    // three and the scope counts its own two. After Dispose the hub is left with 1 and the scope
    // with 0.
    hub->AddSubscriber(std::make_shared<Handler<OtherEvent>>(calls));
    scope->AddSubscriber(std::make_shared<Handler<BaseEvent>>(calls));
    // A function is subscribed beside the object so that Dispose has both kinds to remove. Nothing
    // is published in this test, so the function is never called.
    scope->AddSubscriber<BaseEvent>(AsyncEventHandler<BaseEvent>([&calls](const std::shared_ptr<const BaseEvent>&) {
        calls.emplace_back("function");
        return Runtime::Task<void>::CompletedTask();
    }));
    EXPECT_EQ(hub->SubscribersCount(), 3);
    EXPECT_EQ(scope->SubscribersCount(), 2);
    scope->Dispose();
    EXPECT_EQ(hub->SubscribersCount(), 1);
    EXPECT_EQ(scope->SubscribersCount(), 0);
}

} // namespace

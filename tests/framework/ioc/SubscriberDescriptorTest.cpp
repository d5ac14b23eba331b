/*
 * Builds complex, simple and delegate subscriber descriptors and checks which event types each
 * takes, how an event reaches the subscriber, when two descriptors are equal and how they hash.
 * Two of the tests are tables walked by one loop, with the case name added to the failure text.
 * Handlers write their calls to a shared CallLog, which shows what was delivered and in which
 * order. Warnings are read back from a log sink that must be in place before publishing.
 */
#include "engine/core/CaptureLogSink.h"
#include "engine/core/Debug.h"
#include "framework/ioc/ComplexSubscriberDescriptor.h"
#include "framework/ioc/DelegateSubscriberDescriptor.h"
#include "framework/ioc/SimpleSubscriberDescriptor.h"
#include "framework/ioc/SubscriberHash.h"
#include "runtime/Errors.h"
#include "runtime/TypeInfo.h"

#include "tests/framework/ioc/EventTestTypes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Foundation::Ioc {
namespace {

using EventsTest::BaseEvent;
using EventsTest::BaseHandler;
using EventsTest::CallLog;
using EventsTest::DerivedEvent;
using EventsTest::Handler;
using EventsTest::OtherEvent;
using EventsTest::PlainEvent;

// Holds the descriptor by its common interface, so complex, simple and delegate forms go through
// the same loop and the same five questions.
struct HandlesCase {
    std::string name;
    std::shared_ptr<ISubscriberDescriptor> descriptor;
    // Whether it handles BaseEvent, DerivedEvent, OtherEvent, IEvent, PlainEvent.
    std::vector<bool> handles;
};

// The table separates two ways of matching. A complex descriptor by default also takes events
// derived from the type its subscriber names, so a BaseEvent handler takes DerivedEvent but a
// DerivedEvent handler refuses BaseEvent. With Exact matching, and in the simple and delegate
// forms, just the named type counts: an IEvent handler then takes IEvent and refuses BaseEvent.
// PlainEvent is refused even by the handler of Object and taken by its own handler alone.
TEST(SubscriberDescriptorTest, HandlesTheTypesOfItsFormAndMatching) {
    auto log = std::make_shared<CallLog>();
    auto base = std::make_shared<Handler<BaseEvent>>(log, "base");
    auto derived = std::make_shared<Handler<DerivedEvent>>(log, "derived");
    auto anyEvent = std::make_shared<Handler<IEvent>>(log, "any");
    auto anyObject = std::make_shared<Handler<Runtime::Object>>(log, "object");
    auto plain = std::make_shared<Handler<PlainEvent>>(log, "plain");
    auto two = std::make_shared<Handler<BaseEvent, OtherEvent>>(log, "two");
    auto contravariant = [](std::shared_ptr<Runtime::Object> subscriber) {
        return std::make_shared<ComplexSubscriberDescriptor>(std::move(subscriber));
    };
    auto exact = [](std::shared_ptr<Runtime::Object> subscriber) {
        return std::make_shared<ComplexSubscriberDescriptor>(std::move(subscriber), SubscriberMatching::Exact);
    };
    const AsyncEventHandler<BaseEvent> function = [](const std::shared_ptr<const BaseEvent>&) {
        return Runtime::Task<void>::CompletedTask();
    };

    //                                                              Base   Derived Other  IEvent Plain
    const std::vector<HandlesCase> cases = {
        {"object of a base type", contravariant(base), {true, true, false, false, false}},
        {"object of a derived type", contravariant(derived), {false, true, false, false, false}},
        {"object of an interface", contravariant(anyEvent), {true, true, true, true, false}},
        {"object of Object", contravariant(anyObject), {true, true, true, true, false}},
        {"object of a plain type", contravariant(plain), {false, false, false, false, true}},
        {"object of two types", contravariant(two), {true, true, true, false, false}},
        {"object handling nothing",
         contravariant(std::make_shared<EventsTest::Bystander>()),
         {false, false, false, false, false}},
        {"exact object of a base type", exact(base), {true, false, false, false, false}},
        {"exact object of an interface", exact(anyEvent), {false, false, false, true, false}},
        {"exact object of two types", exact(two), {true, false, true, false, false}},
        {"simple of a base type",
         std::make_shared<SimpleSubscriberDescriptor<BaseEvent>>(base),
         {true, false, false, false, false}},
        {"simple of an interface",
         std::make_shared<SimpleSubscriberDescriptor<IEvent>>(anyEvent),
         {false, false, false, true, false}},
        {"function of a base type",
         std::make_shared<DelegateSubscriberDescriptor<BaseEvent>>(function),
         {true, false, false, false, false}},
    };
    for (const auto& c : cases) {
        // The order of these calls must follow the columns of the table, since the two vectors are
        // compared by position.
        const std::vector<bool> actual = {
            c.descriptor->HandlesEvent<BaseEvent>(), c.descriptor->HandlesEvent<DerivedEvent>(),
            c.descriptor->HandlesEvent<OtherEvent>(), c.descriptor->HandlesEvent<IEvent>(),
            c.descriptor->HandlesEvent<PlainEvent>()};
        EXPECT_EQ(actual, c.handles) << c.name;
    }
}

// Traces three events through a subscriber whose interfaces are listed as IEvent, then BaseEvent.
// BaseEvent finds its exact interface in second place. DerivedEvent has no exact one, and both
// interfaces could take it, so the first listed, IEvent, gets it. OtherEvent fits IEvent alone.
TEST(SubscriberDescriptorTest, ComplexDeliveryPrefersTheExactInterfaceAndPassesTheSameEvent) {
    auto log = std::make_shared<CallLog>();
    // IEvent is listed first: an exact match must still win over it.
    auto subscriber = std::make_shared<Handler<IEvent, BaseEvent>>(log, "s");
    ComplexSubscriberDescriptor descriptor(subscriber);

    auto base = std::make_shared<const BaseEvent>();
    ASSERT_TRUE(descriptor.PublishEventAsync<BaseEvent>(base));
    auto derived = std::make_shared<const DerivedEvent>();
    ASSERT_TRUE(descriptor.PublishEventAsync<DerivedEvent>(derived));
    auto other = std::make_shared<const OtherEvent>();
    ASSERT_TRUE(descriptor.PublishEventAsync<OtherEvent>(other));

    // The derived event goes once, through the first interface that takes it.
    EXPECT_EQ(log->Calls(), (std::vector<std::string>{"s:BaseEvent", "s:IEvent", "s:IEvent"}));
    // These compare pointers, so a copied event would fail. BaseEvent still holds the first event,
    // which shows that the derived one did not pass through that interface; IEvent holds the
    // third, which replaced the derived one.
    EXPECT_EQ(subscriber->LastOf<BaseEvent>(), base);
    EXPECT_EQ(subscriber->LastOf<IEvent>(), other);
}

// Covers two reasons for a refusal: OtherEvent is unrelated to what the handler takes, while
// DerivedEvent would be accepted by default matching and is refused because of Exact.
TEST(SubscriberDescriptorTest, ComplexDescriptorWarnsAndGivesNoTaskForATypeItDoesNotHandle) {
    auto sink = std::make_shared<Engine::CaptureLogSink>();
    const Engine::ScopedLogSink capture(sink);
    auto log = std::make_shared<CallLog>();
    ComplexSubscriberDescriptor descriptor(std::make_shared<BaseHandler>(log));
    ComplexSubscriberDescriptor exact(std::make_shared<BaseHandler>(log), SubscriberMatching::Exact);

    // The tasks are kept so that they can be tested: a refused event gives a task that tests
    // false, unlike the completed task of a handler with nothing to do.
    const Runtime::Task<void> unhandled = descriptor.PublishEventAsync<OtherEvent>(std::make_shared<OtherEvent>());
    const Runtime::Task<void> notExact = exact.PublishEventAsync<DerivedEvent>(std::make_shared<DerivedEvent>());

    EXPECT_FALSE(unhandled);
    EXPECT_FALSE(notExact);
    EXPECT_TRUE(log->Calls().empty());
    // Comparing the whole list fixes the order and the number of warnings too: one for each
    // refused publish, with the same wording for both reasons.
    EXPECT_EQ(sink->Messages(Engine::LogType::Warning),
              (std::vector<std::string>{
                  "Failed to pass an event of type 'EventsTest.OtherEvent' to subscriber of type "
                  "'EventsTest.BaseHandler' because the subscriber doesn't inherit interface IEventSubscriber",
                  "Failed to pass an event of type 'EventsTest.DerivedEvent' to subscriber of type "
                  "'EventsTest.BaseHandler' because the subscriber doesn't inherit interface IEventSubscriber",
              }));
}

struct Target {
    Runtime::Task<void> On(std::shared_ptr<const BaseEvent> /*evt*/) { return Runtime::Task<void>::CompletedTask(); }
    Runtime::Task<void> Other(std::shared_ptr<const BaseEvent> /*evt*/) { return Runtime::Task<void>::CompletedTask(); }
};

struct EqualityCase {
    std::string name;
    std::shared_ptr<ISubscriberDescriptor> a;
    std::shared_ptr<ISubscriberDescriptor> b;
    bool equal;
};

// Equality needs the same form, the same event type where the form has one, and the same
// subscriber. The matching mode is left out: a complex descriptor with default matching equals one
// with Exact for the same object, even though they take different events.
TEST(SubscriberDescriptorTest, EqualityFollowsTheFormTheEventTypeAndTheSubscriber) {
    auto log = std::make_shared<CallLog>();
    auto one = std::make_shared<Handler<BaseEvent, DerivedEvent>>(log, "one");
    auto two = std::make_shared<Handler<BaseEvent, DerivedEvent>>(log, "two");
    // The delegates below are built from the addresses of these two. The table is declared later,
    // so it is destroyed first and no delegate outlives its target.
    Target target;
    Target otherTarget;
    const AsyncEventHandler<BaseEvent> lambda = [](const std::shared_ptr<const BaseEvent>&) {
        return Runtime::Task<void>::CompletedTask();
    };
    using Simple = SimpleSubscriberDescriptor<BaseEvent>;
    using Function = DelegateSubscriberDescriptor<BaseEvent>;
    // Builds a new delegate on each call, so an equal pair shows that target and method are
    // compared, not the delegate object.
    auto member = [](Target& t, auto method) {
        return std::make_shared<Function>(AsyncEventHandler<BaseEvent>(&t, method));
    };

    const std::vector<EqualityCase> cases = {
        {"simple, same object", std::make_shared<Simple>(one), std::make_shared<Simple>(one), true},
        {"simple, other object", std::make_shared<Simple>(one), std::make_shared<Simple>(two), false},
        {"simple, same object, other event type", std::make_shared<Simple>(one),
         std::make_shared<SimpleSubscriberDescriptor<DerivedEvent>>(one), false},
        {"complex, same object", std::make_shared<ComplexSubscriberDescriptor>(one),
         std::make_shared<ComplexSubscriberDescriptor>(one), true},
        {"complex, same object, other matching", std::make_shared<ComplexSubscriberDescriptor>(one),
         std::make_shared<ComplexSubscriberDescriptor>(one, SubscriberMatching::Exact), true},
        {"complex, other object", std::make_shared<ComplexSubscriberDescriptor>(one),
         std::make_shared<ComplexSubscriberDescriptor>(two), false},
        {"complex and simple of one object", std::make_shared<ComplexSubscriberDescriptor>(one),
         std::make_shared<Simple>(one), false},
        {"function, same member on same target", member(target, &Target::On), member(target, &Target::On), true},
        {"function, same member on other target", member(target, &Target::On), member(otherTarget, &Target::On), false},
        {"function, other member", member(target, &Target::On), member(target, &Target::Other), false},
        {"function, copies of one lambda delegate", std::make_shared<Function>(lambda),
         std::make_shared<Function>(lambda), true},
        {"function, same member, other event type", member(target, &Target::On),
         std::make_shared<DelegateSubscriberDescriptor<DerivedEvent>>(AsyncEventHandler<DerivedEvent>(
             [](const std::shared_ptr<const DerivedEvent>&) { return Runtime::Task<void>::CompletedTask(); })),
         false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a->Equals(*c.b), c.equal) << c.name;
        // Asked in reverse too because the two sides can be of different classes, each with its
        // own comparison, as with complex against simple.
        EXPECT_EQ(c.b->Equals(*c.a), c.equal) << c.name << " (reversed)";
        // Hashes are compared for equal pairs only: unequal descriptors may share a hash, but
        // equal ones with different hashes would be lost in a hash table.
        if (c.equal) {
            EXPECT_EQ(c.a->GetHashCode(), c.b->GetHashCode()) << c.name;
        }
    }
}

TEST(SubscriberDescriptorTest, SimpleHashCombinesSubscriberAndTypeWithWrapAround) {
    // (17 x 31 + s) x 31 + t computed in 32 bits.
    EXPECT_EQ(Detail::CombineSimpleHash(0, 0), 16337);
    // A negative hash enters the sum with its sign: 17 x 31 - 1 = 526, and 526 x 31 = 16306.
    EXPECT_EQ(Detail::CombineSimpleHash(-1, 0), 16306);
    // Here (527 + 100000000) x 31 + 7 = 3100016344, which is above the largest signed 32-bit
    // value; less 2^32 it becomes -1194950952.
    EXPECT_EQ(Detail::CombineSimpleHash(100000000, 7), -1194950952);
    EXPECT_EQ(Detail::CombineSimpleHash(0x7FFFFFFF, 5), -2147467337);
    EXPECT_EQ(Detail::CombineSimpleHash(0x12345678, -0x12345678), 572678625);

    auto subscriber = std::make_shared<Handler<BaseEvent>>(std::make_shared<CallLog>(), "s");
    const SimpleSubscriberDescriptor<BaseEvent> descriptor(subscriber);
    // With several bases the address of an interface inside an object can differ from the address
    // of the object, so the expected hash is taken from the interface pointer.
    const IEventSubscriber<BaseEvent>* asInterface = subscriber.get();
    EXPECT_EQ(descriptor.GetHashCode(),
              Detail::CombineSimpleHash(Detail::HashOfAddress(asInterface),
                                        Detail::HashOfAddress(&Runtime::TypeOf<BaseEvent>())));
    // No event type goes into the hash of the complex form; the address of the subscriber alone
    // gives it.
    EXPECT_EQ(ComplexSubscriberDescriptor(subscriber).GetHashCode(), Detail::HashOfAddress(subscriber.get()));
}

TEST(SubscriberDescriptorTest, AddressHashFoldsBothHalves) {
    // The high half is 1 and the low half 2, so a result of 3 shows that both take part; plain
    // truncation would give 2.
    EXPECT_EQ(Detail::FoldHash(0x0000000100000002ULL), 3);
    EXPECT_EQ(Detail::FoldHash(0xFFFFFFFF00000000ULL), -1);
    EXPECT_EQ(Detail::FoldHash(0x00000000FFFFFFFFULL), -1);
}

TEST(SubscriberDescriptorTest, NullSubscribersAreRejected) {
    // The null is refused on construction, so a descriptor that exists has something to deliver
    // to. For the delegate form, an empty handler counts as null.
    EXPECT_THROW(ComplexSubscriberDescriptor(nullptr), Runtime::ArgumentNullError);
    EXPECT_THROW(SimpleSubscriberDescriptor<BaseEvent>(nullptr), Runtime::ArgumentNullError);
    EXPECT_THROW(DelegateSubscriberDescriptor<BaseEvent>(AsyncEventHandler<BaseEvent>()), Runtime::ArgumentNullError);
}

TEST(SubscriberDescriptorTest, CopiedSubscriberEntersItsOwnInterfaces) {
    auto log = std::make_shared<CallLog>();
    auto source = std::make_shared<Handler<BaseEvent, OtherEvent>>(log, "s");
    auto copy = std::make_shared<Handler<BaseEvent, OtherEvent>>(*source);
    source.reset();

    // The copy's list must point into the copy: the object it was copied from is gone.
    ComplexSubscriberDescriptor descriptor(copy);
    auto evt = std::make_shared<const OtherEvent>();
    ASSERT_TRUE(descriptor.PublishEventAsync<OtherEvent>(evt));
    EXPECT_EQ(copy->LastOf<OtherEvent>(), evt);
    // Two, not four or none: the copy lists each of its interfaces once.
    EXPECT_EQ(copy->SubscribedInterfaces().size(), 2U);
}

} // namespace
} // namespace Foundation::Ioc

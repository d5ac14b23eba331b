/*
 * Checks the static EventDispatcher by subscribing handlers, dispatching events and comparing the
 * recorded calls with the expected ones. Subscriptions are held behind static functions, so they
 * would carry over from one test to the next unless they are reset around each. The handlers
 * append to a shared CallLog, and the tests read it as soon as Dispatch returns, which relies on
 * the handlers having run by then.
 */
#include "framework/ioc/EventDispatcher.h"

#include "runtime/Errors.h"

#include "tests/framework/ioc/EventTestTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Modules::General {
namespace {

using EventsTest::BaseEvent;
using EventsTest::CallLog;
using EventsTest::DerivedEvent;
using Foundation::Ioc::AsyncEventHandler;
using Foundation::Ioc::SubscriptionTokenPtr;
using Calls = std::vector<std::string>;

class EventDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override { EventDispatcher::ResetForTests(); }
    void TearDown() override { EventDispatcher::ResetForTests(); }

    // Lambdas copy this pointer rather than the fixture, so a subscription keeps the log alive for
    // as long as it exists.
    std::shared_ptr<CallLog> log_ = std::make_shared<CallLog>();
};

// Offers one handler of each shape, void and task-returning. Delegates are bound to the address of
// a local Listener, so a test has to unsubscribe them before that local goes out of scope.
struct Listener {
    explicit Listener(std::shared_ptr<CallLog> log) : log(std::move(log)) {}
    void OnAction(std::shared_ptr<const BaseEvent> /*evt*/) { log->Add("action"); }
    Runtime::Task<void> OnFunction(std::shared_ptr<const BaseEvent> /*evt*/) {
        log->Add("function");
        return Runtime::Task<void>::CompletedTask();
    }
    std::shared_ptr<CallLog> log;
};

TEST_F(EventDispatcherTest, ActionSubscriptionsAreRemovedOnlyByTheirToken) {
    Listener listener(log_);
    const EventDispatcher::EventAction<BaseEvent> action(&listener, &Listener::OnAction);
    const SubscriptionTokenPtr first = EventDispatcher::Subscribe<BaseEvent>(action);
    const SubscriptionTokenPtr second = EventDispatcher::Subscribe<BaseEvent>(action);

    // Each subscription wraps the action anew: two subscriptions.
    EventDispatcher::Dispatch<BaseEvent>(std::make_shared<BaseEvent>());
    EXPECT_EQ(log_->Calls(), (Calls{"action", "action"}));

    // One token removes one subscription even though both came from the same action object, so a
    // single "action" remains.
    EventDispatcher::Unsubscribe(first);
    log_->Clear();
    EventDispatcher::Dispatch<BaseEvent>(std::make_shared<BaseEvent>());
    EXPECT_EQ(log_->Calls(), (Calls{"action"}));

    EventDispatcher::Unsubscribe(second);
    log_->Clear();
    EventDispatcher::Dispatch<BaseEvent>(std::make_shared<BaseEvent>());
    EXPECT_TRUE(log_->Calls().empty());
}

TEST_F(EventDispatcherTest, FunctionSubscriptionsCompareAsDelegates) {
    Listener listener(log_);
    const SubscriptionTokenPtr first =
        EventDispatcher::Subscribe<BaseEvent>(AsyncEventHandler<BaseEvent>(&listener, &Listener::OnFunction));
    const SubscriptionTokenPtr second =
        EventDispatcher::Subscribe<BaseEvent>(AsyncEventHandler<BaseEvent>(&listener, &Listener::OnFunction));
    // Both delegates have the same target and method and count as one subscription, so the log
    // holds one "function" and not two.
    EventDispatcher::Dispatch<BaseEvent>(std::make_shared<BaseEvent>());
    EXPECT_EQ(log_->Calls(), (Calls{"function"}));

    // The second token removes the one subscription.
    EventDispatcher::Unsubscribe(second);
    // The log is not cleared before this dispatch, so the unchanged single entry shows that
    // nothing was called.
    EventDispatcher::Dispatch<BaseEvent>(std::make_shared<BaseEvent>());
    EXPECT_EQ(log_->Calls(), (Calls{"function"}));
    // The subscription behind this token is already gone, and removing it again has to be
    // harmless.
    EventDispatcher::Unsubscribe(first);
}

TEST_F(EventDispatcherTest, LambdasPickTheirFormAndDispatchUsesTheNamedType) {
    // The return type picks the form: this lambda returns nothing and becomes an action, while the
    // next returns a task and becomes an async handler.
    EventDispatcher::Subscribe<BaseEvent>([log = log_](const std::shared_ptr<const BaseEvent>&) { log->Add("void"); });
    EventDispatcher::Subscribe<BaseEvent>([log = log_](const std::shared_ptr<const BaseEvent>&) {
        log->Add("task");
        return Runtime::Task<void>::CompletedTask();
    });
    EventDispatcher::Subscribe<DerivedEvent>(
        [log = log_](const std::shared_ptr<const DerivedEvent>&) { log->Add("derived"); });

    // The template argument selects the subscribers, not the object's runtime type, so "derived"
    // stays out of the log although a DerivedEvent is passed.
    EventDispatcher::Dispatch<BaseEvent>(std::make_shared<DerivedEvent>());
    // A null event reaches no handler; otherwise "void" and "task" would be logged twice.
    EventDispatcher::Dispatch<BaseEvent>(nullptr);
    EXPECT_EQ(log_->Calls(), (Calls{"void", "task"}));
}

TEST_F(EventDispatcherTest, EmptyActionSubscribesNothingAndThrowingActionReachesTheDispatcher) {
    // An empty action yields a null token, which Unsubscribe accepts, so callers can pass the
    // result on unchecked.
    EXPECT_EQ(EventDispatcher::Subscribe<BaseEvent>(EventDispatcher::EventAction<BaseEvent>()), nullptr);
    EventDispatcher::Unsubscribe(nullptr);

    EventDispatcher::Subscribe<BaseEvent>(
        [](const std::shared_ptr<const BaseEvent>&) { throw Runtime::InvalidOperationError("action failed"); });
    // The handler's exception leaves through Dispatch to the caller instead of being swallowed.
    EXPECT_THROW(EventDispatcher::Dispatch<BaseEvent>(std::make_shared<BaseEvent>()), Runtime::InvalidOperationError);
}

TEST_F(EventDispatcherTest, ResetRemovesEverySubscription) {
    EventDispatcher::Subscribe<BaseEvent>([log = log_](const std::shared_ptr<const BaseEvent>&) { log->Add("x"); });
    EventDispatcher::ResetForTests();
    EventDispatcher::Dispatch<BaseEvent>(std::make_shared<BaseEvent>());
    EXPECT_TRUE(log_->Calls().empty());
}

} // namespace
} // namespace Modules::General

#pragma once
// Event records and recording subscribers shared by the event aggregator tests.

#include "framework/ioc/IEvent.h"
#include "framework/ioc/IEventSubscriber.h"
#include "runtime/Object.h"
#include "runtime/Task.h"
#include "runtime/TypeInfo.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace EventsTest {

class BaseEvent : public Foundation::Ioc::IEvent {
public:
    BRINDLE_OBJECT(BaseEvent)
};
BRINDLE_TYPE(BaseEvent, "EventsTest", "BaseEvent", Bases<Foundation::Ioc::IEvent>);

class DerivedEvent : public BaseEvent {
public:
    BRINDLE_OBJECT(DerivedEvent)
};
BRINDLE_TYPE(DerivedEvent, "EventsTest", "DerivedEvent", Bases<BaseEvent>);

class OtherEvent : public Foundation::Ioc::IEvent {
public:
    BRINDLE_OBJECT(OtherEvent)
};
BRINDLE_TYPE(OtherEvent, "EventsTest", "OtherEvent", Bases<Foundation::Ioc::IEvent>);

// Not a runtime object: only subscribers of exactly this type receive it.
struct PlainEvent {
    int value = 0;
};
BRINDLE_TYPE(PlainEvent, "EventsTest", "PlainEvent", ValueType);

// The calls the subscribers saw, in order, as "subscriber:EventType" (the type of the interface that was used).
class CallLog {
public:
    void Add(std::string call) {
        std::lock_guard lock(mutex_);
        calls_.push_back(std::move(call));
    }
    std::vector<std::string> Calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        calls_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
};

// What a recording subscriber does when called: by default it returns a completed task.
using Reaction = std::function<Runtime::Task<void>()>;

// One IEventSubscriber<T> base that records its calls and the last event it received.
template <class T> class Recording : public Foundation::Ioc::IEventSubscriber<T> {
public:
    Recording(std::shared_ptr<CallLog> log, std::string name) : log_(std::move(log)), name_(std::move(name)) {}

    Runtime::Task<void> OnHandleEventAsync(std::shared_ptr<const T> evt) override {
        log_->Add(name_ + ":" + Runtime::TypeOf<T>().Name());
        last_ = evt;
        return reaction_ ? reaction_() : Runtime::Task<void>::CompletedTask();
    }

    void SetReaction(Reaction reaction) { reaction_ = std::move(reaction); }
    std::shared_ptr<const T> Last() const { return last_; }

private:
    std::shared_ptr<CallLog> log_;
    std::string name_;
    Reaction reaction_;
    std::shared_ptr<const T> last_;
};

// A runtime object implementing IEventSubscriber<T> for each of Ts, in that order.
template <class... Ts> class Handler : public Runtime::Object, public Recording<Ts>... {
public:
    BRINDLE_OBJECT(Handler)

    Handler(const std::shared_ptr<CallLog>& log, const std::string& name) : Recording<Ts>(log, name)... {}

    // The same reaction for every event type.
    void React(const Reaction& reaction) { (Recording<Ts>::SetReaction(reaction), ...); }
    // The last event that came through IEventSubscriber<T>.
    template <class T> std::shared_ptr<const T> LastOf() const {
        return static_cast<const Recording<T>&>(*this).Last();
    }
};

// A registered subscriber class, for messages that name it.
class BaseHandler : public Runtime::Object, public Recording<BaseEvent> {
public:
    BRINDLE_OBJECT(BaseHandler)
    explicit BaseHandler(const std::shared_ptr<CallLog>& log) : Recording<BaseEvent>(log, "BaseHandler") {}
};
BRINDLE_TYPE(BaseHandler, "EventsTest", "BaseHandler");

// A runtime object that handles nothing.
class Bystander : public Runtime::Object {
public:
    BRINDLE_OBJECT(Bystander)
};
BRINDLE_TYPE(Bystander, "EventsTest", "Bystander");

} // namespace EventsTest

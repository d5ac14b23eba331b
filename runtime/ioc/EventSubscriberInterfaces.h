#pragma once
// EventSubscriberInterfaces: the list of the IEventSubscriber<T> bases of one object, in the order of their
// construction (the order the class lists them). C++ cannot ask an object at run time which instances of a
// template it derives from, so every IEventSubscriber<T> base enters itself here while the object is built;
// an object subscribed as a plain object is matched against this list. It is a virtual base of every
// IEventSubscriber<T>, so an object has one list however many event types it handles.
//
// Thread safety: the list is written only while the object is constructed and read-only afterwards.

#include "runtime/Task.h"
#include "runtime/TypeInfo.h"

#include <vector>

namespace IocCore {

struct PublishedEvent;

class EventSubscriberInterfaces {
public:
    // One IEventSubscriber<T> base of the object.
    struct Entry {
        // TypeOf<T>.
        const Runtime::TypeInfo& (*eventType)();
        // Whether T derives from Runtime::Object.
        bool objectEvent;
        // Calls OnHandleEventAsync of that base with the event converted to T. The event must be published as T
        // or, for an object event, as a type T is a base class or an interface of.
        Runtime::Task<void> (*deliver)(void* subscriber, const PublishedEvent& evt);
        // The IEventSubscriber<T> base itself.
        void* subscriber;
    };

    virtual ~EventSubscriberInterfaces() = default;

    const std::vector<Entry>& SubscribedInterfaces() const noexcept { return entries_; }

protected:
    EventSubscriberInterfaces() = default;
    // A copy starts empty: its own IEventSubscriber<T> bases enter themselves again, pointing into the copy.
    EventSubscriberInterfaces(const EventSubscriberInterfaces& /*other*/) {}
    EventSubscriberInterfaces& operator=(const EventSubscriberInterfaces& /*other*/) { return *this; }

    void AddInterface(const Entry& entry) { entries_.push_back(entry); }

private:
    std::vector<Entry> entries_;
};

} // namespace IocCore

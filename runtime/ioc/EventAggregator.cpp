#include "runtime/ioc/EventAggregator.h"

#include "runtime/WhenAll.h"
#include "runtime/ioc/ComplexSubscriberDescriptor.h"
#include "runtime/ioc/IMultiEventsSubscriberDescriptor.h"

#include <optional>
#include <utility>

namespace IocCore {

namespace {

// A single-event descriptor of the published type gets the event as that type, a multi-event descriptor gets
// it with its type, and any other descriptor gets nothing.
Runtime::Task<void> Deliver(ISubscriberDescriptor& descriptor, const PublishedEvent& evt) {
    if (std::optional<Runtime::Task<void>> task = evt.deliverToSingle(descriptor, evt)) {
        return std::move(*task);
    }
    if (auto* multi = dynamic_cast<IMultiEventsSubscriberDescriptor*>(&descriptor)) {
        return multi->PublishEvent(evt);
    }
    return {};
}

} // namespace

EventAggregator::EventAggregator(SubscriberMatching matching, UnmatchedEventReport reportUnmatched)
    : matching_(matching), reportUnmatched_(reportUnmatched) {}

std::shared_ptr<ComplexSubscriberDescriptor>
EventAggregator::MakeComplexDescriptor(std::shared_ptr<Runtime::Object> subscriber) const {
    return std::make_shared<ComplexSubscriberDescriptor>(std::move(subscriber), matching_, reportUnmatched_);
}

int EventAggregator::SubscribersCount() const {
    // Read under the lock: another thread may be changing the set.
    std::lock_guard lock(mutex_);
    return static_cast<int>(subscribers_.Size());
}

SubscriptionTokenPtr EventAggregator::AddSubscriber(std::shared_ptr<Runtime::Object> subscriber) {
    if (!subscriber) {
        return nullptr;
    }
    return AddSubscriberDescriptor(MakeComplexDescriptor(std::move(subscriber)));
}

bool EventAggregator::RemoveSubscriber(const SubscriptionTokenPtr& token) {
    const auto descriptor = std::dynamic_pointer_cast<ISubscriberDescriptor>(token);
    if (!descriptor) {
        return false;
    }
    return RemoveSubscriberInternal(descriptor) != nullptr;
}

bool EventAggregator::RemoveSubscriber(std::shared_ptr<Runtime::Object> subscriber) {
    if (!subscriber) {
        return false;
    }
    return RemoveSubscriberDescriptor(MakeComplexDescriptor(std::move(subscriber)));
}

std::vector<SubscriberDescriptorPtr> EventAggregator::GetSubscriberDescriptors() const {
    std::lock_guard lock(mutex_);
    return {subscribers_.begin(), subscribers_.end()};
}

Runtime::Task<void> EventAggregator::PublishEvent(const PublishedEvent& evt) {
    if (!evt.value) {
        return Runtime::Task<void>::CompletedTask();
    }
    std::vector<Runtime::Task<void>> tasks;
    {
        std::lock_guard lock(mutex_);
        // Subscribers may change the set while they are called; the walk goes over the set as it stood.
        const std::vector<SubscriberDescriptorPtr> snapshot(subscribers_.begin(), subscribers_.end());
        for (const auto& descriptor : snapshot) {
            if (!IsSubscribed(descriptor) || !descriptor->HandlesEventType(evt.type)) {
                continue;
            }
            // An error thrown here leaves the publication: the lock is released and the rest are not called.
            Runtime::Task<void> task = Deliver(*descriptor, evt);
            if (task) {
                tasks.push_back(std::move(task));
            }
        }
    }
    if (tasks.empty()) {
        return Runtime::Task<void>::CompletedTask();
    }
    return Runtime::WhenAll(std::move(tasks));
}

SubscriptionTokenPtr EventAggregator::AddSubscriberDescriptor(SubscriberDescriptorPtr descriptor) {
    if (!descriptor) {
        return nullptr;
    }
    {
        // An equal descriptor already present stays as it is; the new one still removes it, being equal.
        std::lock_guard lock(mutex_);
        subscribers_.Insert(descriptor);
    }
    return descriptor;
}

bool EventAggregator::RemoveSubscriberDescriptor(const SubscriberDescriptorPtr& descriptor) {
    return RemoveSubscriberInternal(descriptor) != nullptr;
}

SubscriberDescriptorPtr EventAggregator::RemoveSubscriberInternal(const SubscriberDescriptorPtr& descriptor) {
    if (!descriptor) {
        return nullptr;
    }
    std::lock_guard lock(mutex_);
    const SubscriberDescriptorPtr* stored = subscribers_.Find(descriptor);
    if (stored == nullptr) {
        return nullptr;
    }
    SubscriberDescriptorPtr removed = *stored;
    subscribers_.Erase(removed);
    return removed;
}

void EventAggregator::RemoveSubscribersImpl(const std::vector<SubscriberDescriptorPtr>& tokens) {
    std::lock_guard lock(mutex_);
    for (const auto& token : tokens) {
        subscribers_.Erase(token);
    }
}

bool EventAggregator::IsSubscribed(const SubscriberDescriptorPtr& descriptor) const {
    const SubscriberDescriptorPtr* stored = subscribers_.Find(descriptor);
    return stored != nullptr && stored->get() == descriptor.get();
}

} // namespace IocCore

#pragma once
// PublishedEvent: an event on its way to the subscribers, with the type it was published as erased, so that
// aggregators and multi-event descriptors can deliver it through virtual functions.

#include "runtime/Object.h"
#include "runtime/Task.h"
#include "runtime/ioc/EventTypeKey.h"
#include "runtime/ioc/ISingleEventSubscriberDescriptor.h"
#include "runtime/ioc/ISubscriberDescriptor.h"

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace IocCore {

struct PublishedEvent {
    using SingleDelivery = std::optional<Runtime::Task<void>> (*)(ISubscriberDescriptor& descriptor,
                                                                  const PublishedEvent& evt);

    EventTypeKey type;
    // The event as the published type (a std::shared_ptr<const T> underneath).
    std::shared_ptr<const void> value;
    // The same event as a runtime object, when the published type derives from Runtime::Object.
    std::shared_ptr<const Runtime::Object> object;
    // Delivers to a descriptor that is an ISingleEventSubscriberDescriptor of the published type; nothing (no
    // value) for any other descriptor.
    SingleDelivery deliverToSingle = nullptr;

    template <class T> static PublishedEvent Of(std::shared_ptr<const T> evt) {
        PublishedEvent published;
        published.type = EventTypeKey::Of<T>();
        if constexpr (std::is_base_of_v<Runtime::Object, T>) {
            published.object = evt;
        }
        published.value = std::move(evt);
        published.deliverToSingle = &DeliverToSingle<T>;
        return published;
    }

    // The event as T; only valid when T is the published type.
    template <class T> std::shared_ptr<const T> ValueAs() const { return std::static_pointer_cast<const T>(value); }

private:
    template <class T>
    static std::optional<Runtime::Task<void>> DeliverToSingle(ISubscriberDescriptor& descriptor,
                                                              const PublishedEvent& evt) {
        auto* single = dynamic_cast<ISingleEventSubscriberDescriptor<T>*>(&descriptor);
        if (single == nullptr) {
            return std::nullopt;
        }
        return single->PublishEventAsync(evt.ValueAs<T>());
    }
};

} // namespace IocCore

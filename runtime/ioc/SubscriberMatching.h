#pragma once
// How a subscriber given as a plain object is matched to the type an event is published as.

namespace IocCore {

enum class SubscriberMatching {
    // The object handles T when it implements IEventSubscriber<X> for T itself or for a base class or an
    // interface of T (X must then derive from Runtime::Object, as T must). The game's aggregator works so.
    Contravariant,
    // The object handles T only when it implements IEventSubscriber<T> itself.
    Exact,
};

} // namespace IocCore

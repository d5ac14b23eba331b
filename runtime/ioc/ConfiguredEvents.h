#pragma once
// The event hub of one container configuration (Configured.h): the class templates over a configuration class C
// that give the core's hub (EventAggregator.h) the configuration's names and rules. As the container's own types,
// they only derive from the core's classes and carry the type; the behaviour is the core's:
//   Configured::IEvent<C>                       the marker of the configuration's event records;
//   Configured::ISubscribersCollection<C>, IEventAggregator<C>, IEventAggregatorScope<C>   its interfaces;
//   Configured::EventAggregator<C>              its hub, with EventAggregator<C>::Scope (EventAggregatorScope<C>),
//       printed "<namespace>.EventAggregator" and "<namespace>.EventAggregator+Scope".
// IEventSubscriber<T>, the descriptors and the tokens are shared by every hub, as one type each.
//
// Beside its names, a configuration may set (each is optional):
//   static constexpr IocCore::SubscriberMatching EventMatching     how object subscribers are matched to the
//       published type; Contravariant when it names none (the game's), Exact for the host's;
//   static void ReportUnmatchedEvent(const IocCore::PublishedEvent&, const Runtime::Object& subscriber)
//       what passing an object subscriber an event it does not handle does (ComplexSubscriberDescriptor.h); without
//       it such a call fails with InvalidCastError.
//
// CreateScope() on the configuration's hub or its IEventAggregator<C> gives its IEventAggregatorScope<C>; through
// the core's IEventAggregator it gives the core's form of the same object.
//
// Thread safety: as the core's classes (EventAggregator.h).

#include "runtime/Object.h"
#include "runtime/TypeInfo.h"
#include "runtime/ioc/ComplexSubscriberDescriptor.h"
#include "runtime/ioc/ConfiguredType.h"
#include "runtime/ioc/ContainerNames.h"
#include "runtime/ioc/EventAggregator.h"
#include "runtime/ioc/EventAggregatorScope.h"
#include "runtime/ioc/IEventAggregator.h"
#include "runtime/ioc/IEventAggregatorScope.h"
#include "runtime/ioc/ISubscribersCollection.h"
#include "runtime/ioc/SubscriberMatching.h"

#include <memory>
#include <utility>

namespace IocCore {

// The matching rule of configuration C: its EventMatching, or Contravariant when it has none.
template <class C> constexpr SubscriberMatching SubscriberMatchingOf() {
    if constexpr (requires { C::EventMatching; }) {
        return C::EventMatching;
    } else {
        return SubscriberMatching::Contravariant;
    }
}

// The report of unmatched deliveries of configuration C: its ReportUnmatchedEvent, or none.
template <class C> constexpr UnmatchedEventReport UnmatchedEventReportOf() {
    if constexpr (requires { &C::ReportUnmatchedEvent; }) {
        return &C::ReportUnmatchedEvent;
    } else {
        return nullptr;
    }
}

} // namespace IocCore

namespace IocCore::Configured {

template <class C> class IEvent : public virtual Runtime::Object {};
BRINDLE_IOC_CONFIGURED_TYPE(IEvent, ContainerNamespace, "IEvent", Interface);

template <class C> class ISubscribersCollection : public virtual IocCore::ISubscribersCollection {};
BRINDLE_IOC_CONFIGURED_TYPE(ISubscribersCollection, ContainerNamespace, "ISubscribersCollection", Interface);

template <class C>
class IEventAggregatorScope : public virtual IocCore::IEventAggregatorScope,
                              public virtual ISubscribersCollection<C> {};
BRINDLE_IOC_CONFIGURED_TYPE(IEventAggregatorScope, ContainerNamespace, "IEventAggregatorScope", Interface,
                            Bases<ISubscribersCollection<BrindleConfiguration>, Runtime::IDisposable>);

template <class C>
class IEventAggregator : public virtual IocCore::IEventAggregator, public virtual ISubscribersCollection<C> {
public:
    // A new scope over this aggregator, owned by the caller.
    std::shared_ptr<IEventAggregatorScope<C>> CreateScope() {
        return std::dynamic_pointer_cast<IEventAggregatorScope<C>>(this->NewScope());
    }
};
BRINDLE_IOC_CONFIGURED_TYPE(IEventAggregator, ContainerNamespace, "IEventAggregator", Interface,
                            Bases<ISubscribersCollection<BrindleConfiguration>>);

template <class C> class EventAggregatorScope;

template <class C> class EventAggregator final : public IocCore::EventAggregator, public virtual IEventAggregator<C> {
public:
    BRINDLE_OBJECT(EventAggregator)

    using Scope = EventAggregatorScope<C>;

    // No matching means the configuration's (SubscriberMatchingOf<C>).
    explicit EventAggregator(SubscriberMatching matching = SubscriberMatchingOf<C>())
        : IocCore::EventAggregator(matching, UnmatchedEventReportOf<C>()) {}

protected:
    // Throws std::bad_weak_ptr when the aggregator is not owned by a std::shared_ptr.
    std::shared_ptr<IocCore::IEventAggregatorScope> NewScope() override {
        return std::make_shared<Scope>(this->shared_from_this());
    }
};
BRINDLE_IOC_CONFIGURED_TYPE(EventAggregator, ContainerNamespace, "EventAggregator",
                            Bases<IEventAggregator<BrindleConfiguration>>);

template <class C>
class EventAggregatorScope final : public IocCore::EventAggregatorScope, public virtual IEventAggregatorScope<C> {
public:
    BRINDLE_OBJECT(EventAggregatorScope)

    // Throws ArgumentNullError("eventAggregator") for a null aggregator.
    explicit EventAggregatorScope(std::shared_ptr<IocCore::EventAggregator> eventAggregator)
        : IocCore::EventAggregatorScope(std::move(eventAggregator)) {}
};
BRINDLE_IOC_CONFIGURED_NESTED_TYPE(EventAggregatorScope, EventAggregator, "Scope",
                                   Bases<IEventAggregatorScope<BrindleConfiguration>>);

} // namespace IocCore::Configured

/*
 * Logs the core's message for an event its object subscriber cannot handle;
 * ComplexSubscriberDescriptor hands this function to its base as a callback.
 */
#include "framework/ioc/ComplexSubscriberDescriptor.h"

#include "engine/core/Debug.h"
#include "runtime/ioc/PublishedEvent.h"

namespace Foundation::Ioc {

void FoundationIoc::ReportUnmatchedEvent(const IocCore::PublishedEvent& evt, const Runtime::Object& subscriber) {
    Engine::Debug::LogWarning(IocCore::ComplexSubscriberDescriptor::UnmatchedEventMessage(evt, subscriber));
}

} // namespace Foundation::Ioc

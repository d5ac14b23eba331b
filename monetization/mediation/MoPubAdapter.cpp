/*
 * Holds what the networks share: the choice between remote and own keys, the platform-dependent
 * class name, and the format and platform test built on the virtual flag getters.
 */
#include "monetization/mediation/MoPubAdapter.h"

#include "engine/core/Application.h"

namespace Modules::MoPub {

AdapterDictionary MoPubAdapter::AdapterDictionaryInfo() const {
    return {};
}

std::int32_t MoPubAdapter::GetAdapterPlatform() const {
    return static_cast<std::int32_t>(MoPubAdapterPlatform::Ios) |
           static_cast<std::int32_t>(MoPubAdapterPlatform::Android);
}

std::string MoPubAdapter::GetValidKey(const std::optional<std::string>& remoteKey, const std::string& defaultKey) {
    return remoteKey.has_value() && !remoteKey->empty() ? *remoteKey : defaultKey;
}

// Both masks must overlap: a format flag of 4 against FullScreenFormats (3) gives 0, so the answer
// is false on either platform.
bool MoPubAdapter::IsAdapterSupported(General::Abstraction::AdModule adType,
                                      MoPubAdapterPlatform adapterPlatform) const {
    return (static_cast<std::int32_t>(adType) & AdapterModule()) != 0 &&
           (static_cast<std::int32_t>(adapterPlatform) & GetAdapterPlatform()) != 0;
}

// The pointer to member lets each getter name its remote field without testing for a missing
// record itself.
std::string MoPubAdapter::RemoteOr(std::optional<std::string> MoPubAbTestKeysData::*member,
                                   const std::string& own) const {
    return AbTestKeysData != nullptr ? GetValidKey((*AbTestKeysData).*member, own) : own;
}

std::string MoPubAdapter::ClassNameFor(const char* android, const char* other) {
    return Engine::Application::platform() == Engine::RuntimePlatform::Android ? android : other;
}

} // namespace Modules::MoPub

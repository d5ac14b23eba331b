/*
 * Builds a one-entry dictionary for a network whose key can be replaced remotely.
 */
#include "monetization/mediation/IronSourceMoPubAdapter.h"

namespace Modules::MoPub {

std::string IronSourceMoPubAdapter::ApplicationKey() const {
    return RemoteOr(&MoPubAbTestKeysData::ironSourceMoPubAdapterApplicationKey, applicationKey);
}

AdapterDictionary IronSourceMoPubAdapter::AdapterDictionaryInfo() const {
    AdapterDictionary members;
    // Going through the getter rather than the field lets a remote key that arrives after
    // construction take effect at the next call.
    members.Insert("applicationKey", ApplicationKey());
    return members;
}

std::string IronSourceMoPubAdapter::GetAdapterConfigurationClassName() const {
    return ClassNameFor("com.mopub.mobileads.IronSourceAdapterConfiguration", "IronSourceAdapterConfiguration");
}

} // namespace Modules::MoPub

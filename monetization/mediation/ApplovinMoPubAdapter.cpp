/*
 * Passes the Applovin key on under the member name "sdk_key"; RemoteOr is given the remote field
 * and the own serialized key as its fallback, on each call.
 */
#include "monetization/mediation/ApplovinMoPubAdapter.h"

namespace Modules::MoPub {

std::string ApplovinMoPubAdapter::SdkKey() const {
    return RemoteOr(&MoPubAbTestKeysData::applovinMoPubAdapterSdkKey, sdkKey);
}

AdapterDictionary ApplovinMoPubAdapter::AdapterDictionaryInfo() const {
    AdapterDictionary members;
    members.Insert("sdk_key", SdkKey());
    return members;
}

std::string ApplovinMoPubAdapter::GetAdapterConfigurationClassName() const {
    return ClassNameFor("com.mopub.mobileads.AppLovinAdapterConfiguration", "AppLovinAdapterConfiguration");
}

} // namespace Modules::MoPub

/*
 * Sends the mediation SDK one member, "appKey"; the dictionary goes through AppKey, not the field
 * itself, so it carries the value RemoteOr returns for the remote key and the serialized one.
 */
#include "monetization/mediation/TikTokMoPubAdapter.h"

namespace Modules::MoPub {

std::string TikTokMoPubAdapter::AppKey() const {
    return RemoteOr(&MoPubAbTestKeysData::tikTokMoPubAdapterAppKey, appKey);
}

AdapterDictionary TikTokMoPubAdapter::AdapterDictionaryInfo() const {
    AdapterDictionary members;
    members.Insert("appKey", AppKey());
    return members;
}

std::string TikTokMoPubAdapter::GetAdapterConfigurationClassName() const {
    return ClassNameFor("com.mopub.mobileads.PangolinAudienceAdAdapterConfiguration", "BUAdSDKAdapterConfiguration");
}

} // namespace Modules::MoPub

/*
 * Supplies two keys, each resolved through RemoteOr and gathered into a fresh dictionary.
 */
#include "monetization/mediation/MintegralMoPubAdapter.h"

namespace Modules::MoPub {

std::string MintegralMoPubAdapter::AppId() const {
    return RemoteOr(&MoPubAbTestKeysData::mintegralMoPubAdapterAppId, appId);
}

std::string MintegralMoPubAdapter::AppKey() const {
    return RemoteOr(&MoPubAbTestKeysData::mintegralMoPubAdapterAppKey, appKey);
}

// The keys fall back separately: with only the app key set remotely, the app id still comes from
// the serialized field.
AdapterDictionary MintegralMoPubAdapter::AdapterDictionaryInfo() const {
    AdapterDictionary members;
    members.Insert("appId", AppId());
    members.Insert("appKey", AppKey());
    return members;
}

std::string MintegralMoPubAdapter::GetAdapterConfigurationClassName() const {
    return ClassNameFor("", "MintegralAdapterConfiguration");
}

} // namespace Modules::MoPub

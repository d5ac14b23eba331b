/*
 * Builds the two Chartboost members and the class name for the mediation SDK.
 */
#include "monetization/mediation/ChartboostMoPubAdapter.h"

namespace Modules::MoPub {

std::string ChartboostMoPubAdapter::AppId() const {
    return RemoteOr(&MoPubAbTestKeysData::chartboostMoPubAdapterAppId, appId);
}

std::string ChartboostMoPubAdapter::AppSignature() const {
    return RemoteOr(&MoPubAbTestKeysData::chartboostMoPubAdapterAppSignature, appSignature);
}

AdapterDictionary ChartboostMoPubAdapter::AdapterDictionaryInfo() const {
    AdapterDictionary members;
    // The id and the signature are resolved by separate RemoteOr calls, each with its own
    // fallback, so a remote record should carry both or neither to keep the pair matched.
    members.Insert("appId", AppId());
    members.Insert("appSignature", AppSignature());
    return members;
}

std::string ChartboostMoPubAdapter::GetAdapterConfigurationClassName() const {
    return ClassNameFor("com.mopub.mobileads.ChartboostAdapterConfiguration", "ChartboostAdapterConfiguration");
}

} // namespace Modules::MoPub

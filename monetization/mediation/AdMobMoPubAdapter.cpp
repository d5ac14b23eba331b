/*
 * Builds the AdMob members and class name for the mediation SDK, resolving both settings anew on
 * each call.
 */
#include "monetization/mediation/AdMobMoPubAdapter.h"

namespace Modules::MoPub {

std::string AdMobMoPubAdapter::ApplicationId() const {
    return RemoteOr(&MoPubAbTestKeysData::adMobMoPubAdapterApplicationId, applicationId);
}

bool AdMobMoPubAdapter::Npa() const {
    // The test is whether the remote flag is present, not whether it is true: a remote false
    // overrides an own true, and only an absent flag falls back.
    if (AbTestKeysData != nullptr && AbTestKeysData->adMobMoPubAdapterNpa.has_value()) {
        return *AbTestKeysData->adMobMoPubAdapterNpa;
    }
    return npa;
}

AdapterDictionary AdMobMoPubAdapter::AdapterDictionaryInfo() const {
    AdapterDictionary members;
    members.Insert("appid", ApplicationId());
    members.Insert("npa", Npa() ? "1" : "0");
    return members;
}

std::string AdMobMoPubAdapter::GetAdapterConfigurationClassName() const {
    return ClassNameFor("com.mopub.mobileads.GooglePlayServicesAdapterConfiguration",
                        "GoogleAdMobAdapterConfiguration");
}

} // namespace Modules::MoPub

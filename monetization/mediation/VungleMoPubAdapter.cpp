/*
 * Sends the mediation SDK one member, "appId"; the dictionary goes through AppId, not the field
 * itself, so it carries what RemoteOr returns for the remote and serialized values.
 */
#include "monetization/mediation/VungleMoPubAdapter.h"

namespace Modules::MoPub {

std::string VungleMoPubAdapter::AppId() const {
    return RemoteOr(&MoPubAbTestKeysData::vungleMoPubAdapterAppId, appId);
}

AdapterDictionary VungleMoPubAdapter::AdapterDictionaryInfo() const {
    AdapterDictionary members;
    members.Insert("appId", AppId());
    return members;
}

std::string VungleMoPubAdapter::GetAdapterConfigurationClassName() const {
    return ClassNameFor("com.mopub.mobileads.VungleAdapterConfiguration", "VungleAdapterConfiguration");
}

} // namespace Modules::MoPub

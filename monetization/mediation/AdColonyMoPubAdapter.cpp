/*
 * Turns the AdColony settings into the named text values and the configuration class name given to
 * the mediation SDK. The values are resolved on each call, so a remote record that arrives later
 * takes effect the next time the dictionary is built.
 */
#include "monetization/mediation/AdColonyMoPubAdapter.h"

#include "framework/data/vantry/JSONSerializer.h"

namespace Modules::MoPub {

std::string AdColonyMoPubAdapter::AppId() const {
    return RemoteOr(&MoPubAbTestKeysData::adColonyMoPubAdapterAppId, appId);
}

std::vector<std::string> AdColonyMoPubAdapter::AllZoneIds() const {
    if (AbTestKeysData != nullptr && AbTestKeysData->adColonyMoPubAdapterAllZoneIds.has_value()) {
        return *AbTestKeysData->adColonyMoPubAdapterAllZoneIds;
    }
    return allZoneIds;
}

std::string AdColonyMoPubAdapter::ZoneIdsText() const {
    // Each id is written as a JSON string, so a quote or backslash in an id stays inside its string.
    std::string text = "[";
    // Puts a comma before each id except the first, so one id gives no comma and no ids leave
    // "[]".
    bool first = true;
    for (const std::string& id : AllZoneIds()) {
        if (!first) {
            text += ',';
        }
        first = false;
        text += Vantry::JSONSerializer::Serialize(id);
    }
    return text + "]";
}

AdapterDictionary AdColonyMoPubAdapter::AdapterDictionaryInfo() const {
    AdapterDictionary members;
    members.Insert("appId", AppId());
    // The list travels as a single text member, which is why it is flattened to JSON first.
    members.Insert("allZoneIds", ZoneIdsText());
    return members;
}

std::string AdColonyMoPubAdapter::GetAdapterConfigurationClassName() const {
    return ClassNameFor("com.mopub.mobileads.AdColonyAdapterConfiguration", "AdColonyAdapterConfiguration");
}

} // namespace Modules::MoPub

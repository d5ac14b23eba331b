/*
 * Resolves the game id at each read, preferring the remote value to the serialized field, and
 * hands it on as the one entry of a dictionary built anew per call.
 */
#include "monetization/mediation/EngineAdsMoPubAdapter.h"

namespace Modules::MoPub {

std::string EngineAdsMoPubAdapter::GameId() const {
    return RemoteOr(&MoPubAbTestKeysData::engineAdsMoPubAdapterGameId, gameId);
}

AdapterDictionary EngineAdsMoPubAdapter::AdapterDictionaryInfo() const {
    AdapterDictionary members;
    members.Insert("gameId", GameId());
    return members;
}

std::string EngineAdsMoPubAdapter::GetAdapterConfigurationClassName() const {
    return ClassNameFor("com.mopub.mobileads.EngineAdsAdapterConfiguration", "EngineAdsAdapterConfiguration");
}

} // namespace Modules::MoPub

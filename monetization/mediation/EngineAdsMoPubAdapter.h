#pragma once
// EngineAdsMoPubAdapter: the EngineAds network's settings for the mediation SDK (all three formats; members sent:
// "gameId"). The keys follow MoPubAdapter's rule and are never logged.
//
// Thread: the main thread.

#include "monetization/mediation/MoPubAdapter.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <string>
#include <utility>
#include <vector>

namespace Modules::MoPub {

class EngineAdsMoPubAdapter final : public MoPubAdapter {
public:
    EngineAdsMoPubAdapter() = default;
    explicit EngineAdsMoPubAdapter(std::string gameIdValue) : gameId(std::move(gameIdValue)) {}

    std::string GameId() const;
    void SetGameId(std::string value) { gameId = std::move(value); }

    AdapterDictionary AdapterDictionaryInfo() const override;
    std::int32_t AdapterModule() const override { return AllFormats; }
    std::string GetAdapterConfigurationClassName() const override;
    MoPubAdapterType GetAdapterType() const override { return MoPubAdapterType::EngineAds; }

private:
    std::string gameId;

    BRINDLE_FIELDS(EngineAdsMoPubAdapter, BRINDLE_FIELD(gameId, Private, SerializedPrivate))
};
BRINDLE_TYPE(EngineAdsMoPubAdapter, "Modules.MoPub", "EngineAdsMoPubAdapter");

} // namespace Modules::MoPub

#pragma once
// AdvertisingManagerSettings: what the advertising manager starts with (the providers in the order they are to
// be tried, the player facts, the A/B records, the game's own placements). The game registers one in the
// service locator as IAdvertisingManagerSettings before the start-up queue runs.
//
// Thread: filled on the main thread before the queue runs; read by the manager once.

#include "framework/runtime/abstraction/IAdvertisingManagerSettings.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <utility>
#include <vector>

namespace Modules::Advertising {

class AdvertisingManagerSettings final : public General::Abstraction::IAdvertisingManagerSettings {
public:
    BRINDLE_OBJECT(AdvertisingManagerSettings)

    using Provider = General::Abstraction::IAdvertisingService;
    using Info = General::Abstraction::IAdvertisingNecessaryInfo;
    using AbTestRecord = General::Abstraction::IAdvertisingAbTestData;
    using Placement = General::Abstraction::AdvertisingPlacement;

    AdvertisingManagerSettings() = default;
    AdvertisingManagerSettings(std::vector<std::shared_ptr<Provider>> adServices, std::shared_ptr<Info> advertisingInfo,
                               std::vector<std::shared_ptr<AbTestRecord>> abTestData,
                               std::vector<Placement> advertisingPlacements)
        : adServices_(std::move(adServices)), advertisingInfo_(std::move(advertisingInfo)),
          abTestData_(std::move(abTestData)), advertisingPlacements_(std::move(advertisingPlacements)) {}

    std::vector<std::shared_ptr<Provider>> AdServices() const override { return adServices_; }
    void SetAdServices(std::vector<std::shared_ptr<Provider>> value) override { adServices_ = std::move(value); }
    std::shared_ptr<Info> AdvertisingInfo() const override { return advertisingInfo_; }
    void SetAdvertisingInfo(std::shared_ptr<Info> value) override { advertisingInfo_ = std::move(value); }
    std::vector<std::shared_ptr<AbTestRecord>> AbTestData() const override { return abTestData_; }
    void SetAbTestData(std::vector<std::shared_ptr<AbTestRecord>> value) override { abTestData_ = std::move(value); }
    std::vector<Placement> AdvertisingPlacements() const override { return advertisingPlacements_; }
    void SetAdvertisingPlacements(std::vector<Placement> value) override { advertisingPlacements_ = std::move(value); }

private:
    std::vector<std::shared_ptr<Provider>> adServices_;
    std::shared_ptr<Info> advertisingInfo_;
    std::vector<std::shared_ptr<AbTestRecord>> abTestData_;
    std::vector<Placement> advertisingPlacements_;
};
BRINDLE_TYPE(AdvertisingManagerSettings, "Modules.Advertising", "AdvertisingManagerSettings",
             Bases<General::Abstraction::IAdvertisingManagerSettings>);

} // namespace Modules::Advertising

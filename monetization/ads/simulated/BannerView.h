#pragma once
// BannerView: the simulated banner, a rectangle with the label "BANNER: <placement>", sized and anchored as a real
// banner would be on the chosen device: the base size of its size type times the device's density over 160
// (rounded, halves to even), anchored at its position with the home-button area kept free at the bottom
// positions, and moved off the notch by the device's current orientation.
//
// Content fields: "viewRect" (the banner's rectangle), "viewText" (its label).
//
// Thread: the main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/text/Text.h"
#include "engine/ui/RectTransform.h"
#include "monetization/ads/simulated/AdvertisingEditorSettings.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <string>

namespace Modules::Advertising {

class BannerView final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(BannerView)

    static constexpr const char* bannerDescription = "BANNER: {0}";

    struct BannerViewSettings {
        Engine::Vector2 size;
        Engine::Vector2 anchor;
        Engine::Vector2 positionShift;
    };

    Engine::Ref<Engine::RectTransform> viewRect;
    Engine::Ref<Engine::Text> viewText;

    void Show(const AdvertisingEditorSettings::CustomBannerSettings& bannerSettings,
              const AdvertisingEditorSettings::DeviceSettings& deviceSettings, const std::string& placementName);
    void Hide();

    static BannerViewSettings GetBannerSettings(const AdvertisingEditorSettings::CustomBannerSettings& bannerSettings,
                                                const AdvertisingEditorSettings::DeviceSettings& deviceSettings);
    static int GetBannerSizeMultiplier(const AdvertisingEditorSettings::DeviceSettings& deviceSettings);
    static Engine::Vector2 GetNotchAreaSizeShift(const AdvertisingEditorSettings::CustomBannerSettings& bannerSettings);

    BRINDLE_FIELDS(BannerView, BRINDLE_FIELD(viewRect), BRINDLE_FIELD(viewText))
};
BRINDLE_TYPE(BannerView, "Modules.Advertising", "BannerView", Bases<Engine::Behaviour>);

} // namespace Modules::Advertising

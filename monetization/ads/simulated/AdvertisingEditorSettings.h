#pragma once
// AdvertisingEditorSettings: what the simulated ad provider simulates: the formats (in order), the device whose
// screen density sizes the banner (DeviceSettings), the banner's size, position and screen areas
// (CustomBannerSettings) and the full-screen ads' duration and close-button delay (VideoSettings). A missing
// part is replaced by its defaults: device IphoneX, a 320x50 banner at the bottom with notch area 63 and home-
// button area 44, ads of 15 s with the close button after 5 s in game time.
//
// Thread: the main thread.

#include "engine/core/math/Vector2.h"
#include "framework/runtime/abstraction/AdModule.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Modules::Advertising {

class AdvertisingEditorSettings {
public:
    // The screen densities of the devices.
    enum class DeviceDPI : std::int32_t {
        None = 0,
        Iphone5 = 326,
        Iphone7Plus = 401,
        IphoneX = 463,
        IphoneXr = 324,
        IphoneXsMax = 456,
        SamsungS8 = 568,
        XiaomiRN5 = 403,
    };
    enum class BannerSizeType : std::int32_t {
        BannerType_320x50 = 0,
        BannerType_300x250 = 1,
        BannerType_728x90 = 2,
        BannerType_160x600 = 3,
        BaneerType_Custom = 4,
    };
    enum class BannerPosition : std::int32_t {
        Top = 0,
        Bottom = 1,
        TopLeft = 2,
        TopRight = 3,
        BottomLeft = 4,
        BottomRight = 5,
    };

    class DeviceSettings {
    public:
        static constexpr std::int32_t DefaultDPI = 463;

        DeviceSettings(DeviceDPI currentDeviceDPI = DeviceDPI::IphoneX, std::int32_t customDeviceDPI = 0)
            : currentDeviceDPI_(currentDeviceDPI), customDeviceDPI_(customDeviceDPI) {}
        // The chosen device's density; else the custom one when it is not 0; else 463.
        std::int32_t CurrentDeviceDPI() const;

    private:
        DeviceDPI currentDeviceDPI_;
        std::int32_t customDeviceDPI_;
    };

    class CustomBannerSettings {
    public:
        CustomBannerSettings(BannerSizeType sizeType = BannerSizeType::BannerType_320x50,
                             BannerPosition position = BannerPosition::Bottom,
                             Engine::Vector2 customBannerSize = Engine::Vector2(0.0F, 0.0F), bool useNotchArea = true,
                             float notchAreaSize = 63.0F, bool useHomeButtonArea = true,
                             float homeButtonAreaSize = 44.0F)
            : sizeType_(sizeType), position_(position), customBannerSize_(customBannerSize),
              useNotchArea_(useNotchArea), notchAreaSize_(notchAreaSize), useHomeButtonArea_(useHomeButtonArea),
              homeButtonAreaSize_(homeButtonAreaSize) {}

        BannerSizeType SizeType() const { return sizeType_; }
        BannerPosition Position() const { return position_; }
        Engine::Vector2 CustomBannerSize() const { return customBannerSize_; }
        // The area's size when it is in use, else 0.
        float NotchAreaSize() const { return useNotchArea_ ? notchAreaSize_ : 0.0F; }
        float HomeButtonAreaSize() const { return useHomeButtonArea_ ? homeButtonAreaSize_ : 0.0F; }

    private:
        BannerSizeType sizeType_;
        BannerPosition position_;
        Engine::Vector2 customBannerSize_;
        bool useNotchArea_;
        float notchAreaSize_;
        bool useHomeButtonArea_;
        float homeButtonAreaSize_;
    };

    class VideoSettings {
    public:
        VideoSettings(float fullScreenAdDuration = 15.0F, float interstitialCloseButtonDelay = 5.0F,
                      bool shouldUseUnscaledDeltaTime = false)
            : fullScreenAdDuration_(fullScreenAdDuration), interstitialCloseButtonDelay_(interstitialCloseButtonDelay),
              shouldUseUnscaledDeltaTime_(shouldUseUnscaledDeltaTime) {}

        float fullScreenAdDuration() const { return fullScreenAdDuration_; }
        float interstitialCloseButtonDelay() const { return interstitialCloseButtonDelay_; }
        // Count the simulated time in real time instead of game time.
        bool shouldUseUnscaledDeltaTime() const { return shouldUseUnscaledDeltaTime_; }

    private:
        float fullScreenAdDuration_;
        float interstitialCloseButtonDelay_;
        bool shouldUseUnscaledDeltaTime_;
    };

    // Null parts take their defaults (see the header).
    AdvertisingEditorSettings(std::vector<General::Abstraction::AdModule> supportedModules,
                              std::shared_ptr<const DeviceSettings> deviceSettings = nullptr,
                              std::shared_ptr<const CustomBannerSettings> customBannerSettings = nullptr,
                              std::shared_ptr<const VideoSettings> videoSettings = nullptr);

    const std::vector<General::Abstraction::AdModule>& SupportedModules() const { return supportedModules_; }
    const DeviceSettings& EditorDeviceSettings() const { return *deviceSettings_; }
    const CustomBannerSettings& EditorBannerSettings() const { return *customBannerSettings_; }
    const VideoSettings& EditorVideoSettings() const { return *videoSettings_; }

private:
    std::vector<General::Abstraction::AdModule> supportedModules_;
    std::shared_ptr<const DeviceSettings> deviceSettings_;
    std::shared_ptr<const CustomBannerSettings> customBannerSettings_;
    std::shared_ptr<const VideoSettings> videoSettings_;
};

} // namespace Modules::Advertising

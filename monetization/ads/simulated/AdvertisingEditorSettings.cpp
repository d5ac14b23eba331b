/*
 * Resolves the simulated device's density and fills in the settings parts that were passed as
 * null.
 */
#include "monetization/ads/simulated/AdvertisingEditorSettings.h"

#include <utility>

namespace Modules::Advertising {

std::int32_t AdvertisingEditorSettings::DeviceSettings::CurrentDeviceDPI() const {
    if (currentDeviceDPI_ != DeviceDPI::None) {
        return static_cast<std::int32_t>(currentDeviceDPI_);
    }
    // Reached only for DeviceDPI::None: a custom density of 320 gives 320, a custom 0 gives 463.
    return customDeviceDPI_ != 0 ? customDeviceDPI_ : DefaultDPI;
}

// Each initializer tests its parameter before moving from it and puts a default object in place of
// null. The three pointers are therefore non-null once construction ends, which the
// reference-returning accessors rely on when they dereference them unchecked.
AdvertisingEditorSettings::AdvertisingEditorSettings(std::vector<General::Abstraction::AdModule> supportedModules,
                                                     std::shared_ptr<const DeviceSettings> deviceSettings,
                                                     std::shared_ptr<const CustomBannerSettings> customBannerSettings,
                                                     std::shared_ptr<const VideoSettings> videoSettings)
    : supportedModules_(std::move(supportedModules)),
      deviceSettings_(deviceSettings != nullptr ? std::move(deviceSettings)
                                                : std::make_shared<DeviceSettings>(DeviceDPI::IphoneX, 0)),
      customBannerSettings_(customBannerSettings != nullptr ? std::move(customBannerSettings)
                                                            : std::make_shared<CustomBannerSettings>()),
      videoSettings_(videoSettings != nullptr ? std::move(videoSettings) : std::make_shared<VideoSettings>()) {}

} // namespace Modules::Advertising

/*
 * Lays out and labels the simulated banner. Show asks GetBannerSettings for a size, an anchor and
 * a shift, applies them to the rectangle, fills in the label and only then activates the object.
 * The layout combines the base size, the density multiplier, the banner position and the notch
 * shift for the orientation read at that moment, so a banner already shown keeps its place until
 * Show runs again.
 */
#include "monetization/ads/simulated/BannerView.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "runtime/StringFormat.h"

#include <cmath>

namespace Modules::Advertising {

BRINDLE_COMPONENT(BannerView);

namespace {

using Position = AdvertisingEditorSettings::BannerPosition;
using SizeType = AdvertisingEditorSettings::BannerSizeType;

// Size before density scaling; a custom size is scaled by the multiplier like the fixed ones.
Engine::Vector2 BaseSize(const AdvertisingEditorSettings::CustomBannerSettings& settings) {
    switch (settings.SizeType()) {
    case SizeType::BannerType_320x50:
        return {320.0F, 50.0F};
    case SizeType::BannerType_300x250:
        return {300.0F, 250.0F};
    case SizeType::BannerType_728x90:
        return {728.0F, 90.0F};
    case SizeType::BannerType_160x600:
        return {160.0F, 600.0F};
    case SizeType::BaneerType_Custom:
        return settings.CustomBannerSize();
    }
    // Reached only by a value outside the enumerators, which yields a banner of zero size.
    return {0.0F, 0.0F};
}

} // namespace

void BannerView::Show(const AdvertisingEditorSettings::CustomBannerSettings& bannerSettings,
                      const AdvertisingEditorSettings::DeviceSettings& deviceSettings,
                      const std::string& placementName) {
    const BannerViewSettings settings = GetBannerSettings(bannerSettings, deviceSettings);
    // A missing rectangle or label is skipped, and the object is activated all the same.
    if (Engine::RectTransform* rect = viewRect.Get()) {
        // Equal minimum and maximum anchors pin the rectangle to one point, so it does not stretch
        // with its parent. Equal offsets then leave it with no extent at that point, which is why
        // the size is set last.
        rect->SetAnchorMin(settings.anchor);
        rect->SetAnchorMax(settings.anchor);
        rect->SetOffsetMin(settings.positionShift);
        rect->SetOffsetMax(settings.positionShift);
        rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, settings.size.x);
        rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, settings.size.y);
    }
    if (Engine::Text* text = viewText.Get()) {
        text->text = Runtime::Format(bannerDescription, placementName);
    }
    gameObject()->SetActive(true);
}

void BannerView::Hide() {
    gameObject()->SetActive(false);
}

// With the default settings, 463 dpi gives multiplier 3, so 320x50 becomes 960x150. At Bottom the
// shift is 150 / 2 + 44 = 119 upwards; PortraitUpsideDown adds the notch's 63, making 182. The
// home and notch areas are not multiplied by the density factor.
BannerView::BannerViewSettings
BannerView::GetBannerSettings(const AdvertisingEditorSettings::CustomBannerSettings& bannerSettings,
                              const AdvertisingEditorSettings::DeviceSettings& deviceSettings) {
    const Engine::Vector2 size = BaseSize(bannerSettings) * static_cast<float>(GetBannerSizeMultiplier(deviceSettings));
    const float w = size.x;
    const float h = size.y;
    const float home = bannerSettings.HomeButtonAreaSize();
    Engine::Vector2 anchor(0.0F, 0.0F);
    Engine::Vector2 shift(0.0F, 0.0F);
    // The anchor picks the edge or corner, and half the banner's size moves its centre inwards so
    // that the banner lies inside that edge.
    switch (bannerSettings.Position()) {
    case Position::Top:
        anchor = {0.5F, 1.0F};
        shift = {0.0F, -h / 2.0F};
        break;
    case Position::Bottom:
        anchor = {0.5F, 0.0F};
        shift = {0.0F, h / 2.0F + home};
        break;
    case Position::TopLeft:
        anchor = {0.0F, 1.0F};
        shift = {w / 2.0F, -h / 2.0F};
        break;
    case Position::TopRight:
        anchor = {1.0F, 1.0F};
        shift = {-w / 2.0F, -h / 2.0F};
        break;
    case Position::BottomLeft:
        anchor = {0.0F, 0.0F};
        shift = {w / 2.0F, h / 2.0F + home};
        break;
    case Position::BottomRight:
        anchor = {1.0F, 0.0F};
        shift = {-w / 2.0F, h / 2.0F + home};
        break;
    }
    return BannerViewSettings{size, anchor, shift + GetNotchAreaSizeShift(bannerSettings)};
}

// For example 463 / 160 = 2.89 gives 3, 324 / 160 = 2.03 gives 2, and a custom 400 gives exactly
// 2.5 and so 2. A custom density from 1 to 80 gives 0, and with it a banner of zero size.
int BannerView::GetBannerSizeMultiplier(const AdvertisingEditorSettings::DeviceSettings& deviceSettings) {
    // std::nearbyint rounds in the default mode: to nearest, halves to even.
    return static_cast<int>(std::nearbyint(static_cast<double>(deviceSettings.CurrentDeviceDPI()) / 160.0));
}

Engine::Vector2
BannerView::GetNotchAreaSizeShift(const AdvertisingEditorSettings::CustomBannerSettings& bannerSettings) {
    const float notch = bannerSettings.NotchAreaSize();
    const Position position = bannerSettings.Position();
    const auto is = [position](Position a, Position b, Position c) {
        return position == a || position == b || position == c;
    };
    // Only banners on the edge where the notch lies in this orientation move, and they move
    // inwards. The centred Top and Bottom positions therefore never shift in landscape.
    switch (Engine::Input::deviceOrientation()) {
    case Engine::DeviceOrientation::Portrait:
        if (is(Position::Top, Position::TopLeft, Position::TopRight)) {
            return {0.0F, -notch};
        }
        break;
    case Engine::DeviceOrientation::PortraitUpsideDown:
        if (is(Position::Bottom, Position::BottomLeft, Position::BottomRight)) {
            return {0.0F, notch};
        }
        break;
    case Engine::DeviceOrientation::LandscapeLeft:
        if (position == Position::TopRight || position == Position::BottomRight) {
            return {-notch, 0.0F};
        }
        break;
    case Engine::DeviceOrientation::LandscapeRight:
        if (position == Position::TopLeft || position == Position::BottomLeft) {
            return {notch, 0.0F};
        }
        break;
    // Any other orientation leaves the banner unshifted.
    default:
        break;
    }
    return {0.0F, 0.0F};
}

} // namespace Modules::Advertising

/*
 * Chooses the loader picture whose shape and size come nearest to the screen's, loads it from disk
 * and computes the scale that makes it cover the screen. The choice yields only a width and
 * height, from which the file name is built, so each listed size needs a file of that name.
 * Choosing also reorders the list it is given, which for GetSplashData is the settings asset's
 * own.
 */
#include "bridge/QxSplashManager.h"

#include "bridge/QxSplashSettings.h"
#include "engine/core/Screen.h"
#include "engine/core/math/Mathf.h"
#include "framework/data/assets/PathUtils.h"
#include "framework/data/textures/TextureManager.h"
#include "framework/runtime/CustomDebug.h"
#include "runtime/Errors.h"

#include <algorithm>
#include <cmath>
#include <string>

QxSplashManager::SplashData QxSplashManager::GetSplashData(bool /*isUseLandscapeOrientation*/) {
    const auto screenHeight = static_cast<float>(Engine::Screen::height());
    const auto screenWidth = static_cast<float>(Engine::Screen::width());
    // Height goes first, but the choice does not depend on it, because the chooser takes the
    // longer and shorter side itself. Only the logged text shows the order.
    const SplashInfo info =
        GetBestFitSplashScreen(Engine::Vector2(screenHeight, screenWidth), QxSplashSettings::Instance()->SplashInfos());
    const std::string fileName = "loader_" + std::to_string(info.width) + "x" + std::to_string(info.height);
    std::string path = PathUtils::AppendPathComponent(PathUtils::GetDataRoot(), "Textures");
    path = PathUtils::AppendPathComponent(path, "Loader");
    path = PathUtils::AppendWwwFilePrefix(path);
    path = PathUtils::AppendPathComponent(path, fileName);
    path = PathUtils::AppendPathExtension(path, PathUtils::PNG_EXTENSION);

    std::string failure;
    std::shared_ptr<Engine::Texture2D> texture = TextureManager::LoadTexture(
        path, false, [&failure](const std::shared_ptr<Engine::Texture2D>& /*texture*/, const std::string& error) {
            failure = error;
        });
    // The load error arrives through the callback, so an empty string here means that none was
    // reported.
    if (!failure.empty()) {
        throw Runtime::IoError("The loader picture " + path + " cannot be loaded: " + failure);
    }

    const auto pictureWidth = static_cast<float>(texture->width());
    const auto pictureHeight = static_cast<float>(texture->height());
    // Fits the width first, then lowers the scale if the height falls short. For a 1080x2400
    // screen and a 1080x1920 picture the scale starts at 1, 1920 is below 2400, and it becomes
    // 0.8. The new resolution is then 1350x2400, which covers the height and overhangs the width.
    float ppm = pictureWidth / screenWidth;
    if (pictureHeight / ppm < screenHeight) {
        ppm *= (pictureHeight / ppm) / screenHeight;
    }
    SplashData data;
    data.texture = std::move(texture);
    data.needRotate = false;
    data.pixelsPerMeter = ppm;
    data.newResolution = Engine::Vector2(pictureWidth / ppm, pictureHeight / ppm);
    return data;
}

SplashInfo QxSplashManager::GetBestFitSplashScreen(Engine::Vector2 screenSize, std::vector<SplashInfo>& infos) {
    if (infos.empty()) {
        throw Runtime::ArgumentOutOfRangeError("infos");
    }
    const float screenLong = std::max(screenSize.x, screenSize.y);
    const float screenShort = std::min(screenSize.x, screenSize.y);
    // Long side over short side, so the ratio is at least 1 and the same in portrait and
    // landscape.
    const float screenAspect = screenLong / screenShort;
    std::stable_sort(infos.begin(), infos.end(), [screenAspect](const SplashInfo& a, const SplashInfo& b) {
        return CompareAspectRatio(screenAspect, a) < CompareAspectRatio(screenAspect, b);
    });
    const SplashInfo* chosen = nullptr;
    float smallest = 0.0F;
    for (const SplashInfo& info : infos) {
        if (!Engine::Mathf::Approximately(info.AspectRatio(), screenAspect)) {
            continue;
        }
        const auto infoLong = static_cast<float>(std::max(info.width, info.height));
        const auto infoShort = static_cast<float>(std::min(info.width, info.height));
        // For a 2400x1200 screen, a 2000x1000 picture scores 400 + 200 = 600 and a 2560x1280 one
        // 160 + 80 = 240, so the second wins.
        const float difference = std::fabs(screenLong - infoLong) + std::fabs(screenShort - infoShort);
        // The null check lets the first match in, since nothing is below the starting 0.
        if (chosen == nullptr || difference < smallest) {
            chosen = &info;
            smallest = difference;
        }
    }
    // With no matching shape, the front of the sorted list is the picture with the closest aspect
    // ratio.
    SplashInfo result = chosen != nullptr ? *chosen : infos.front();
    CustomDebug::Log("Loaded splash: " + result.splashName + " : " + screenSize.ToString());
    return result;
}

float QxSplashManager::CompareAspectRatio(float screenAspectRation, const SplashInfo& info) {
    return std::fabs(screenAspectRation - info.AspectRatio());
}

SplashInfo QxSplashManager::GetBoundaryInfo(bool isGetMin, const std::vector<SplashInfo>& infos) {
    if (infos.empty()) {
        throw Runtime::ArgumentOutOfRangeError("infos");
    }
    SplashInfo current = infos.front();
    for (const SplashInfo& info : infos) {
        // Both sides must pass, so the result can depend on the list's order: for the minimum,
        // 90x400 does not replace 100x300, nor would 100x300 replace 90x400.
        const bool taken = isGetMin ? info.width < current.width && info.height < current.height
                                    : info.width > current.width && info.height > current.height;
        if (taken) {
            current = info;
        }
    }
    return current;
}

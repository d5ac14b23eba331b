#pragma once
// QxSplashManager: picks the loader picture that best fits the screen from QxSplashSettings' list, loads it from
// "<streaming assets>/Textures/Loader/loader_<width>x<height>.png" and works out the scale at which it fills the
// screen.
//
// GetBestFitSplashScreen(screen, infos): sorts the list in place by how far each picture's aspect ratio is from
// the screen's (a stable sort: equal distances keep the list's order), then among the pictures whose aspect ratio
// is approximately the screen's (Mathf::Approximately) takes the one nearest in size (|long - long| + |short -
// short|; the earlier on a tie), else the first of the sorted list. It logs "Loaded splash: <name> : <screen>",
// the screen as a vector, height first. An empty list is Runtime::ArgumentOutOfRangeError("infos").
//
// GetSplashData: the screen is (height, width); pixelsPerMeter = picture width / screen width, scaled down so the
// picture also covers the screen's height; newResolution = the picture's size / pixelsPerMeter. The orientation
// argument is not read. A picture that cannot be loaded is Runtime::IoError with the loader's reason (the texture
// loader's black stand-in is never handed out as the loader picture).
//
// Thread safety: the main thread (screen, settings and textures live there).

#include "bridge/SplashInfo.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/math/Vector2.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <vector>

class QxSplashManager final {
public:
    struct SplashData {
        std::shared_ptr<Engine::Texture2D> texture;
        bool needRotate = false;
        float pixelsPerMeter = 0.0F;
        Engine::Vector2 newResolution;
    };

    QxSplashManager() = delete;

    static SplashData GetSplashData(bool isUseLandscapeOrientation);
    static SplashInfo GetBestFitSplashScreen(Engine::Vector2 screenSize, std::vector<SplashInfo>& infos);
    static float CompareAspectRatio(float screenAspectRation, const SplashInfo& info);
    // Starting with the first, takes each info both of whose sides are smaller (isGetMin) or larger than the
    // current one's. An empty list is Runtime::ArgumentOutOfRangeError("infos").
    static SplashInfo GetBoundaryInfo(bool isGetMin, const std::vector<SplashInfo>& infos);
};
BRINDLE_TYPE(QxSplashManager, "", "QxSplashManager");

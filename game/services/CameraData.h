#pragma once
// CameraData: the camera data asset: the shot camera's follow config of every follow mode, the start and finish
// configs of every combined mode, and the grinding shake. GrindingShake and CameraFollowDistantlyConfig are its
// records.
//
// GetFollowDistantlyConfig and GetFollowDistantlyCombinedConfig fail with Runtime::KeyNotFoundError for a mode
// the map lacks. ValidateConfigs(newConfigs) is the check of the follow map: every mode from 1 to 16
// (StayNearCannon included) present and no combined mode or None among the keys. Validate() adds what the
// shot motions and the grinding camera rely on: every combined mode with at least a start and a finish config,
// and a grinding shake of positive length, amplitude and vibrato and a frame delay of 0 or more.
//
// Thread: the main thread only.

#include "engine/assets/ScriptableObject.h"
#include "engine/core/math/Vector3.h"
#include "game/services/IDataAssetCheck.h"
#include "game/services/ShootingGalleryCameraMode.h"
#include "runtime/Reflection.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Brindle::Cameras {

// Where the shot camera starts and ends relative to the shot: world offsets and Euler degrees.
struct CameraFollowDistantlyConfig {
    Engine::Vector3 InitialOffset;
    Engine::Vector3 InitialRotationOffset;
    Engine::Vector3 EndTargetOffset;

    BRINDLE_FIELDS(CameraFollowDistantlyConfig, BRINDLE_FIELD(InitialOffset), BRINDLE_FIELD(InitialRotationOffset),
                   BRINDLE_FIELD(EndTargetOffset))
};
BRINDLE_TYPE(CameraFollowDistantlyConfig, "Brindle.Cameras", "CameraFollowDistantlyConfig", ValueType);

} // namespace Brindle::Cameras

namespace Brindle::Data::Camera {

// The endless shake while slices are made: one cycle's length in seconds, the strength on each axis, the
// vibrato, and the frames after its start before a slice-free frame may end it.
struct GrindingShake {
    float duration = 0.0F;
    float amplitude = 0.0F;
    std::int32_t vibrato = 0;
    std::int32_t stopFramesDelay = 0;

    float Duration() const { return duration; }
    float Amplitude() const { return amplitude; }
    std::int32_t Vibrato() const { return vibrato; }
    std::int32_t StopFramesDelay() const { return stopFramesDelay; }

    BRINDLE_FIELDS(GrindingShake, BRINDLE_FIELD(duration), BRINDLE_FIELD(amplitude), BRINDLE_FIELD(vibrato),
                   BRINDLE_FIELD(stopFramesDelay))
};
BRINDLE_TYPE(GrindingShake, "Brindle.Data.Camera", "GrindingShake", ValueType);

class CameraData final : public Engine::ScriptableObject, public IDataAssetCheck {
public:
    BRINDLE_OBJECT(CameraData)

    using ConfigMap = std::map<Cameras::ShootingGalleryCameraMode, Cameras::CameraFollowDistantlyConfig>;

    const Data::Camera::GrindingShake& GrindingShake() const { return grindingShake; }
    const Cameras::CameraFollowDistantlyConfig& GetFollowDistantlyConfig(Cameras::ShootingGalleryCameraMode mode) const;
    const std::vector<Cameras::CameraFollowDistantlyConfig>&
    GetFollowDistantlyCombinedConfig(Cameras::ShootingGalleryCameraMode mode) const;
    static bool ValidateConfigs(const std::optional<ConfigMap>& newConfigs);

    std::vector<std::string> Validate() const override;

    ConfigMap configs;
    std::map<Cameras::ShootingGalleryCameraMode, std::vector<Cameras::CameraFollowDistantlyConfig>> combinedConfigs;
    Data::Camera::GrindingShake grindingShake;

    BRINDLE_FIELDS(CameraData, BRINDLE_FIELD(configs), BRINDLE_FIELD(combinedConfigs), BRINDLE_FIELD(grindingShake))
};
BRINDLE_TYPE(CameraData, "Brindle.Data.Camera", "CameraData", Bases<Engine::ScriptableObject>);

} // namespace Brindle::Data::Camera

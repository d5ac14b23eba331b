#pragma once
// GrindLimitLineHelper: the shader side of the limit line. The grindable's materials draw the line while the
// keywords LimitZone ("F_LIMIT_ZONE") and LimitZoneUpperBlink ("F_LIMIT_ZONE_UPPER_BLINK") are on, from six global
// values: "_LimitZoneColor", "_LimitZoneWidth", "_LimitZoneUpperBlinkSpeed" and "_LimitZoneUpperBlinkColor"
// (SetupGlobalData, from the grindables data and the kind's record), and "_LimitZoneOrigin" and "_LimitZoneNormal"
// (the limit component, every frame).
//
// SetActive(material, isActive) switches both keywords and answers the material; SetActive(object, isActive) does
// it for every shared material of every active renderer in the object and its active descendants.
//
// Thread: the main thread only.

#include "engine/assets/Material.h"
#include "game/services/GrindableType.h"
#include "game/services/GrindablesData.h"

#include <memory>

namespace Engine {
class GameObject;
}

namespace Brindle::Grinding::Limit {

class GrindLimitLineHelper final {
public:
    GrindLimitLineHelper() = delete;

    static constexpr const char* LimitZone = "F_LIMIT_ZONE";
    static constexpr const char* LimitZoneUpperBlink = "F_LIMIT_ZONE_UPPER_BLINK";

    // Writes the four values the data gives; the data defaults to the static data hub's. A kind without a path
    // fails with Runtime::KeyNotFoundError, a kind without a record with Runtime::InvalidOperationError.
    static void SetupGlobalData(GrindableType grindableType,
                                std::shared_ptr<Data::Grindables::GrindablesData> grindablesData = {});
    static std::shared_ptr<Engine::Material> SetActive(std::shared_ptr<Engine::Material> material, bool isActive);
    static void SetActive(Engine::GameObject& gameObject, bool isActive);
};

} // namespace Brindle::Grinding::Limit

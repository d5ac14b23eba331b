/*
 * Prepares the limit line in two independent steps: publishing global shader values and switching
 * keywords on materials. The globals hold one set of values at a time, so the latest set-up wins,
 * while the keywords belong to each material.
 */
#include "game/play/grinding/limit/GrindLimitLineHelper.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "game/services/DataHub.h"
#include "runtime/Errors.h"

namespace Brindle::Grinding::Limit {

namespace {

struct GlobalIds {
    int color = Engine::Shader::PropertyToID("_LimitZoneColor");
    int width = Engine::Shader::PropertyToID("_LimitZoneWidth");
    int upperBlinkColor = Engine::Shader::PropertyToID("_LimitZoneUpperBlinkColor");
    int upperBlinkSpeed = Engine::Shader::PropertyToID("_LimitZoneUpperBlinkSpeed");
};

const GlobalIds& Ids() {
    // Built on the first call, so the names are looked up once and not during static
    // initialization.
    static const GlobalIds ids;
    return ids;
}

} // namespace

void GrindLimitLineHelper::SetupGlobalData(GrindableType grindableType,
                                           std::shared_ptr<Data::Grindables::GrindablesData> grindablesData) {
    if (grindablesData == nullptr) {
        grindablesData = Data::DataHub::Instance().Grindables();
    }
    // The record is checked before the first write, so a failed lookup leaves the previous globals
    // whole. Only the upper blink colour depends on the kind.
    const auto record = grindablesData->Get(grindableType);
    if (record == nullptr) {
        throw Runtime::InvalidOperationError("The grindable kind has no data record.");
    }
    const GlobalIds& ids = Ids();
    Engine::Shader::SetGlobalColor(ids.color, grindablesData->LimitLineColor());
    Engine::Shader::SetGlobalFloat(ids.width, grindablesData->LimitLineWidth());
    Engine::Shader::SetGlobalFloat(ids.upperBlinkSpeed, grindablesData->LimitLineUpperBlinkSpeed());
    Engine::Shader::SetGlobalColor(ids.upperBlinkColor, record->LimitLineUpperBlinkColor());
}

std::shared_ptr<Engine::Material> GrindLimitLineHelper::SetActive(std::shared_ptr<Engine::Material> material,
                                                                  bool isActive) {
    // Null passes through, so a renderer's empty material slot does no harm in the object
    // overload.
    if (material == nullptr) {
        return material;
    }
    for (const char* keyword : {LimitZone, LimitZoneUpperBlink}) {
        if (isActive) {
            material->EnableKeyword(keyword);
        } else {
            material->DisableKeyword(keyword);
        }
    }
    return material;
}

void GrindLimitLineHelper::SetActive(Engine::GameObject& gameObject, bool isActive) {
    for (Engine::Renderer* renderer : gameObject.GetComponentsInChildren<Engine::Renderer>()) {
        // These are shared materials, so other objects using them change too. One met twice is
        // just set to the same state again.
        for (const auto& material : renderer->sharedMaterials()) {
            SetActive(material, isActive);
        }
    }
}

} // namespace Brindle::Grinding::Limit

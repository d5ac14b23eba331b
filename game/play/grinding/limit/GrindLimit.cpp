/*
 * Set-up measures the part to save once, and the late update then publishes the limit line from
 * that measure. The overload taking a kind looks up its ratio and forwards to the one that splits,
 * whose callback fills the zone and the section. One flag gates the shader writes: set-up raises
 * it and a finished grind lowers it.
 */
#include "game/play/grinding/limit/GrindLimit.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/math/Vector4.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Shader.h"
#include "game/play/grinding/limit/SplitHelper.h"
#include "game/services/DataHub.h"
#include "game/services/ServicesHub.h"
#include "runtime/Errors.h"

namespace Brindle::Grinding::Limit {

using Engine::Vector3;
using Services::Events::GameEvent;
using Services::Events::GrindFinishEventInfo;

namespace {

struct LineIds {
    int origin = Engine::Shader::PropertyToID("_LimitZoneOrigin");
    int normal = Engine::Shader::PropertyToID("_LimitZoneNormal");
};

const LineIds& Ids() {
    static const LineIds ids;
    return ids;
}

} // namespace

void GrindLimit::Awake() {
    grindablesData = Data::DataHub::Instance().Grindables();
    gameEventService = Gx::Services::ServicesHub::Instance().GameEventService();
    gameEventService->GetGrindEvents().GrindFinished.Add(
        GameEvent<const GrindFinishEventInfo&>::Handler(this, &GrindLimit::GrindEvents_OnGrindFinished),
        Engine::Ref<Engine::Object>(this));
}

// The service is still null if the component is destroyed without having woken.
void GrindLimit::OnDestroy() {
    if (gameEventService != nullptr) {
        gameEventService->GetGrindEvents().GrindFinished.Remove(
            GameEvent<const GrindFinishEventInfo&>::Handler(this, &GrindLimit::GrindEvents_OnGrindFinished));
    }
}

// The event's info is not compared with this grindable, so whichever grind finishes, this limit
// stops writing until it is initialized again.
void GrindLimit::GrindEvents_OnGrindFinished(const GrindFinishEventInfo& /*info*/) {
    writingLimitLine = false;
}

void GrindLimit::Initialize(Engine::GameObject& meshObject, GrindableType grindableType) {
    // A grindable set up under an inactive parent is initialized before it wakes.
    if (grindablesData == nullptr) {
        grindablesData = Data::DataHub::Instance().Grindables();
    }
    const auto record = grindablesData->Get(grindableType);
    if (record == nullptr) {
        throw Runtime::InvalidOperationError("The grindable kind has no data record.");
    }
    Initialize(meshObject, record->GrindLimitHeightRatio());
}

// The callback holds the mesh object by reference, so that object must live until the callback has
// run. A ratio of 1 would divide by zero below.
void GrindLimit::Initialize(Engine::GameObject& meshObject, float ratio) {
    SplitHelper::CreateGrindableSplit(meshObject, ratio, [this, &meshObject, ratio](const Engine::SliceResult& result) {
        if (!result.cut || !result.negative) {
            // Nothing at the limit height: nothing to measure; the whole mesh counts as safe.
            const auto* filter = meshObject.GetComponent<Engine::MeshFilter>();
            safeLocalZone = filter != nullptr && filter->sharedMesh() != nullptr ? filter->sharedMesh()->bounds()
                                                                                 : Engine::Bounds{};
            section = GrindLimitSection(*transform(), *meshObject.transform(), {});
            return;
        }
        const auto* negativeFilter = result.negative->GetComponentInChildren<Engine::MeshFilter>();
        const Engine::Bounds bounds = negativeFilter->sharedMesh()->bounds();
        const float height = bounds.size().y;
        safeLocalZone = bounds;
        // The lower piece's height h is (1 - ratio) of the whole, so h * ratio / (1 - ratio) is
        // the height cut away above it. For a whole height of 2 and a ratio of 0.25, h is 1.5 and
        // the centre is -0.75 - 0.5 = -1.25, so the zone runs from -0.5 down to -2.
        safeLocalZone.center =
            Vector3(bounds.center.x, -0.5F * height - height * ratio / (1.0F - ratio), bounds.center.z);
        // A named empty vector lets the reference below bind to either choice without copying the
        // vertices.
        const std::vector<Vector3> none;
        const std::vector<Vector3>& capVertices = !result.meshes.empty() && !result.meshes[0].negativeLoops.empty()
                                                      ? result.meshes[0].negativeLoops[0].vertices
                                                      : none;
        section = GrindLimitSection(*transform(), *result.negative->transform(), capVertices);
        // Destroyed only after the section is built, since that reads the negative piece's
        // transform.
        for (const auto& piece : {result.negative, result.positive}) {
            if (piece) {
                Destroy(piece.Get());
            }
        }
    });
    // Raised even when nothing was cut; the line then stands at the top of the whole mesh's
    // bounds.
    writingLimitLine = true;
}

// Half the width is added so that a line centred here rests its lower edge on the zone: a top of
// -0.5 and a width of 0.1 give y = -0.45. The grindables data must already be loaded.
Vector3 GrindLimit::LimitLineOrigin() const {
    const float top = safeLocalZone.max().y;
    return transform()->TransformPoint({0, top + grindablesData->LimitLineWidth() * 0.5F, 0});
}

void GrindLimit::LateUpdate() {
    if (!writingLimitLine) {
        return;
    }
    // Recomputed each frame, so the line follows the root as it moves and turns.
    const Vector3 origin = LimitLineOrigin();
    const Vector3 normal = transform()->up();
    Engine::Shader::SetGlobalVector(Ids().origin, {origin.x, origin.y, origin.z, 0.0F});
    Engine::Shader::SetGlobalVector(Ids().normal, {normal.x, normal.y, normal.z, 0.0F});
}

} // namespace Brindle::Grinding::Limit

BRINDLE_COMPONENT(Brindle::Grinding::Limit::GrindLimit);

#include "game/play/grinding/limit/SplitHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"

namespace Brindle::Grinding::Limit {

Engine::Plane SplitHelper::SplitPlane(const Engine::Transform& meshObject, const Engine::Bounds& meshBounds,
                                      float splitHeightRatio) {
    const Engine::Vector3 local = Engine::Vector3::Lerp(meshBounds.max(), meshBounds.min(), splitHeightRatio);
    return {meshObject.up(), meshObject.TransformPoint(local)};
}

void SplitHelper::Split(Engine::Sliceable& sliceableBase, float splitHeightRatio,
                        const Engine::Sliceable::Callback& callback) {
    const auto* filter = sliceableBase.GetComponent<Engine::MeshFilter>();
    if (filter == nullptr || filter->sharedMesh() == nullptr) {
        if (callback) {
            callback(Engine::SliceResult{});
        }
        return;
    }
    const Engine::Transform& node = *sliceableBase.transform();
    sliceableBase.Slice(SplitPlane(node, filter->sharedMesh()->bounds(), splitHeightRatio), callback);
}

} // namespace Brindle::Grinding::Limit

#include "game/play/grinding/limit/SplitHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/play/grinding/sliceables/GrindableSlicer.h"
#include "game/play/grinding/sliceables/SliceHelper.h"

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

void SplitHelper::CreateGrindableSplit(Engine::GameObject& meshObject, float splitHeightRatio,
                                       const Engine::Sliceable::Callback& callback) {
    using Sliceables::GrindableSlicer;
    using Sliceables::SliceHelper;
    Engine::GameObject* copy = Engine::GameObject::Create("Splitted_copy_" + meshObject.name());
    copy->transform()->SetPosition(meshObject.transform()->position());
    copy->transform()->SetRotation(meshObject.transform()->rotation());
    const auto* source = meshObject.GetComponent<Engine::MeshFilter>();
    copy->AddComponent<Engine::MeshFilter>()->SetSharedMesh(source != nullptr ? source->sharedMesh() : nullptr);
    copy->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials({SliceHelper::SkipRenderMaterial()});
    // No collision shape: nothing queries the copy, and its pieces live until the end of the frame, so a shape would
    // have the physics build a collision tree of each piece and sweep the grinder's box through their triangles in
    // the next frame, and have the slice split it a second time now.
    auto* slicer = copy->AddComponent<GrindableSlicer>();
    slicer->SetCapMaterial(SliceHelper::SkipRenderMaterial());
    Split(*slicer, splitHeightRatio, [copy, &callback](const Engine::SliceResult& result) {
        if (result.cut) {
            for (const auto& piece : {result.negative, result.positive}) {
                if (piece) {
                    Engine::Object::DestroyImmediate(piece->GetComponent<GrindableSlicer>());
                }
            }
        } else {
            Engine::Object::Destroy(copy);
        }
        if (callback) {
            callback(result);
        }
    });
}

} // namespace Brindle::Grinding::Limit

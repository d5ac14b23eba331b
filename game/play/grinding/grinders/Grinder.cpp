/*
 * Cuts the grindable's parts under the grinder. Sweep casts a box down onto the cut point, gathers
 * the distinct slicers it hits, cuts each with the plane through this node facing its forward
 * axis, and raises one slice event if anything was removed. The grind events switch the component
 * on when a grindable is created and off when the grind finishes; the subscriptions last from
 * Awake to OnDestroy because a disabled grinder still has to hear of the next creation.
 */
#include "game/play/grinding/grinders/Grinder.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshFilter.h"
#include "game/play/grinding/sliceables/GrindableSlicer.h"
#include "game/services/ServicesHub.h"

#include <algorithm>

namespace Brindle::Grinding::Grinders {

using Engine::Vector3;
using Services::Events::GameEvent;
using Services::Events::GrindFinishEventInfo;
using Sliceables::GrindableSlicer;

namespace {

// Whether no point of the part's mesh lies on the plane's negative side (the corners of the mesh's bounds decide:
// the mesh lies inside them). Points on the plane, within rounding, count as beyond it: a part whose bottom the
// split left exactly at the limit goes once the plane reaches the limit.
bool LiesWhollyBeyond(const GrindableSlicer& slicer, const Engine::Plane& plane) {
    const auto* filter = slicer.GetComponent<Engine::MeshFilter>();
    if (filter == nullptr || filter->sharedMesh() == nullptr || filter->sharedMesh()->vertexCount() == 0) {
        return false;
    }
    const Engine::Bounds& bounds = filter->sharedMesh()->bounds();
    const Engine::Transform& node = *slicer.transform();
    // The slack grows with the part's world size: a diagonal of 3 allows 3e-5, anything under 1
    // allows 1e-5.
    const float tolerance = 1e-5F * std::max(1.0F, node.TransformVector(bounds.size()).magnitude());
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of corner pick max or min for each axis: 5 is binary 101, so max x, min
        // y, max z.
        const Vector3 local((corner & 1) != 0 ? bounds.max().x : bounds.min().x,
                            (corner & 2) != 0 ? bounds.max().y : bounds.min().y,
                            (corner & 4) != 0 ? bounds.max().z : bounds.min().z);
        if (plane.GetDistanceToPoint(node.TransformPoint(local)) < -tolerance) {
            return false;
        }
    }
    return true;
}

} // namespace

void Grinder::Awake() {
    gameEventService = Gx::Services::ServicesHub::Instance().GameEventService();
    sliceables.reserve(MaxHits);
    auto& events = gameEventService->GetGrindEvents();
    events.GrindableCreated.Add(GameEvent<>::Handler(this, &Grinder::GrindEvents_OnGrindableCreated),
                                Engine::Ref<Engine::Object>(this));
    events.GrindFinished.Add(
        GameEvent<const GrindFinishEventInfo&>::Handler(this, &Grinder::GrindEvents_OnGrindFinished),
        Engine::Ref<Engine::Object>(this));
}

void Grinder::OnDestroy() {
    // Without a service Awake has subscribed nothing, so there is nothing to remove.
    if (gameEventService == nullptr) {
        return;
    }
    auto& events = gameEventService->GetGrindEvents();
    events.GrindableCreated.Remove(GameEvent<>::Handler(this, &Grinder::GrindEvents_OnGrindableCreated));
    events.GrindFinished.Remove(
        GameEvent<const GrindFinishEventInfo&>::Handler(this, &Grinder::GrindEvents_OnGrindFinished));
}

void Grinder::GrindEvents_OnGrindableCreated() {
    SetEnabled(true);
}

void Grinder::GrindEvents_OnGrindFinished(const GrindFinishEventInfo& /*info*/) {
    SetEnabled(false);
}

Vector3 Grinder::TransformCutPoint(float zOffset) const {
    return cutPointRoot->position() + cutPointRoot->forward() * zOffset;
}

Vector3 Grinder::TransformSlicePoint(float zOffset) const {
    return transform()->TransformPoint({0, 0, zOffset});
}

void Grinder::Sweep() {
    const Engine::Transform& cutPoint = *cutPointRoot;
    const Vector3 cutPosition = cutPoint.position();
    const Vector3 up = cutPoint.up();
    // The cast starts one full box height above the cut point: with a height of 0.2 the centre
    // begins 0.2 up. The box keeps the world's axes even when the cut point is tilted; only the
    // direction follows it.
    const int hits = Engine::Physics::BoxCastNonAlloc(
        cutPosition + up * boxCastSize.y, boxCastSize * 0.5F, -up, hitBuffer, Engine::Quaternion::identity,
        Engine::Physics::kInfinity, Engine::Physics::DefaultRaycastLayers);
    if (hits <= 0) {
        return;
    }
    // Far enough off that the first slicer's hit point replaces it.
    Vector3 bestPoint = Vector3::forward * 1000000.0F;
    sliceables.clear();
    bool cut = false;
    for (int i = 0; i < hits; ++i) {
        const Engine::Collider* collider = hitBuffer[static_cast<std::size_t>(i)].collider.Get();
        if (collider == nullptr) {
            continue;
        }
        auto* slicer = collider->gameObject()->GetComponentInParent<GrindableSlicer>();
        // A slicer with several colliders is taken once, so only its first hit in the buffer
        // competes for the nearest point.
        if (slicer == nullptr || std::find(sliceables.begin(), sliceables.end(), slicer) != sliceables.end()) {
            continue;
        }
        sliceables.push_back(slicer);
        const Vector3& point = hitBuffer[static_cast<std::size_t>(i)].point;
        if ((point - cutPosition).sqrMagnitude() < (bestPoint - cutPosition).sqrMagnitude()) {
            bestPoint = point;
        }
    }
    const Engine::Plane plane(transform()->forward(), transform()->position());
    const std::int32_t sliceId = Engine::Time::frameCount();
    for (GrindableSlicer* slicer : sliceables) {
        bool sliced = false;
        // The callback writes to a local of this loop, so it has to run before Slice returns.
        slicer->Slice(plane, sliceId, [&sliced](const Engine::SliceResult& result) { sliced = result.cut; });
        // With the plane at z = 2 facing +z, an uncut part from z 2 to 3 is destroyed, while one
        // reaching back to 1 stays, as its corners there lie behind the plane.
        if (!sliced && LiesWhollyBeyond(*slicer, plane)) {
            // The plane misses a part that lies wholly on the side it removes: the part goes whole.
            Destroy(slicer->gameObject());
            sliced = true;
        }
        cut = cut || sliced;
    }
    sliceables.clear();
    // The point sent is the nearest hit among all slicers found, which need not belong to one that
    // was cut.
    if (cut) {
        gameEventService->GetGrindEvents().MakeGrindSlice(bestPoint);
    }
}

} // namespace Brindle::Grinding::Grinders

BRINDLE_COMPONENT(Brindle::Grinding::Grinders::Grinder);

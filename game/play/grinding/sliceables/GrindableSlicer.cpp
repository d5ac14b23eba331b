/*
 * Filters slice requests by id before handing them to the engine's slicing.
 */
#include "game/play/grinding/sliceables/GrindableSlicer.h"

#include "engine/assets/ComponentRegistry.h"

namespace Brindle::Grinding::Sliceables {

void GrindableSlicer::Slice(const Engine::Plane& worldPlane, std::int32_t newSliceId, const Callback& callBack) {
    if (newSliceId != sliceId) {
        // Stored before the slice runs, so a listener asking again with this id is refused.
        sliceId = newSliceId;
        Sliceable::Slice(worldPlane, callBack);
        return;
    }
    if (callBack) {
        callBack(Engine::SliceResult{});
    }
}

} // namespace Brindle::Grinding::Sliceables

BRINDLE_COMPONENT(Brindle::Grinding::Sliceables::GrindableSlicer);

#pragma once
// GrindableSlicer: the sliceable on every grindable part. Slice(plane, sliceId, callback) cuts at most once per
// slice id: a request with the id it last accepted cuts nothing and reports nothing cut to its callback (none: it
// does nothing). The grinder passes the frame number, so a part is cut at most once a frame. The slice itself is
// the engine's (engine/mesh/Sliceable.h): the collision shapes are cut with the mesh, and the slice, its listeners
// and the callback have run when the call returns.
//
// Thread: the main thread only.

#include "engine/mesh/Sliceable.h"

#include <cstdint>

namespace Brindle::Grinding::Sliceables {

class GrindableSlicer final : public Engine::Sliceable {
public:
    BRINDLE_OBJECT(GrindableSlicer)

    void Slice(const Engine::Plane& worldPlane, std::int32_t sliceId, const Callback& callBack);

    std::int32_t SliceId() const noexcept { return sliceId; }

private:
    std::int32_t sliceId = -1;

    BRINDLE_DERIVED_FIELDS(GrindableSlicer, Engine::Sliceable)
};
BRINDLE_TYPE(GrindableSlicer, "Brindle.Grinding.Sliceables", "GrindableSlicer", Bases<Engine::Sliceable>);

} // namespace Brindle::Grinding::Sliceables

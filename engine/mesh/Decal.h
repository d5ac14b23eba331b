#pragma once
// Decal: a picture laid onto a surface (DecalProjector.h). The decal's template carries this component with the
// decal's box, and a MeshRenderer with its material; the projector builds the decal's mesh.
//
// The box is `size` in the decal's own space: x across, y up the picture, z the depth it reaches into the surface
// and out of it (half each way). The decal hides while the renderer it was laid on is not drawn (switched off,
// inactive or destroyed, as when a fracture's pieces replace the mesh), and shows again when it is.
//
// Content fields: "size" (3D vector, (1, 1, 1)).
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

namespace Engine {

class Renderer;

class Decal final : public Behaviour {
public:
    BRINDLE_OBJECT(Decal)

    Decal() = default;

    const Vector3& size() const noexcept { return size_; }
    void SetSize(const Vector3& value) noexcept { size_ = value; }
    // The renderer the decal lies on (set by the projector). Out of line, so that this header needs only the
    // renderer's name.
    Renderer* host() const noexcept;
    void SetHost(Renderer* renderer) noexcept;

protected:
    void LateUpdate() override;

private:
    Vector3 size_ = Vector3::one;
    Ref<Renderer> host_;

    BRINDLE_FIELDS(Decal,
                   ::Runtime::Detail::MakeField<BrindleSelf>("size", &BrindleSelf::size_, Private, SerializedPrivate))
};
BRINDLE_TYPE(Decal, "Engine", "Decal");

} // namespace Engine

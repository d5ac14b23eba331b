#pragma once
// Skybox: the sky a camera on the same game object draws when its clear flags say Skybox; it takes precedence
// over RenderSettings' sky. The material's shader draws the sky behind everything (the "Skybox/..." shaders);
// without a material the camera falls back to RenderSettings' sky, then to its background colour.
//
// Content fields: "material".
//
// Thread: the main thread only.

#include "engine/assets/Material.h"
#include "engine/core/Behaviour.h"
#include "engine/core/detail/StoredField.h"
#include "runtime/TypeInfo.h"

#include <memory>

namespace Engine {

class Skybox final : public Behaviour {
public:
    BRINDLE_OBJECT(Skybox)

    Skybox() = default;

    const std::shared_ptr<Material>& material() const noexcept { return material_; }
    void SetMaterial(std::shared_ptr<Material> value) { material_ = std::move(value); }

private:
    std::shared_ptr<Material> material_;

    BRINDLE_FIELDS(Skybox, BRINDLE_STORED_FIELD("material", material_))
};
BRINDLE_TYPE(Skybox, "Engine", "Skybox");

} // namespace Engine

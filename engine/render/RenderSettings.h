#pragma once
// RenderSettings: the scene-wide lighting values the renderer reads every frame: the ambient colour that lit
// materials add to the directional light, and the sky cameras draw when they clear to Skybox and carry no Skybox
// component of their own (none by default: such cameras clear to their background colour).
//
// Thread: the main thread only.

#include "engine/assets/Material.h"
#include "engine/core/math/Color.h"

#include <memory>

namespace Engine {

class RenderSettings {
public:
    static Color ambientLight() noexcept;
    static void SetAmbientLight(const Color& value) noexcept;
    static std::shared_ptr<Material> skybox();
    static void SetSkybox(std::shared_ptr<Material> value);
    // Restores the defaults (tests).
    static void Reset();
};

} // namespace Engine

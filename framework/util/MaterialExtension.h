#pragma once
// MaterialExtension: the lightmap texture of materials that carry one, under "_Lightmap" or, for ambient-occlusion
// materials, "_AO".
//
// Thread: the main thread only.

#include "engine/assets/Material.h"
#include "engine/assets/Texture2D.h"

#include <memory>

class MaterialExtension {
public:
    static constexpr const char* LIGHTMAP_KEY = "_Lightmap";
    static constexpr const char* AO_KEY = "_AO";

    // The material has the property "_AO".
    static bool IsAOMaterial(const Engine::Material& mat) { return mat.HasProperty(AO_KEY); }

    // The texture of "_Lightmap" when the material has that property, else of "_AO", else nullptr.
    static std::shared_ptr<Engine::Texture2D> GetLightmapTexture(const Engine::Material& mat) {
        if (mat.HasProperty(LIGHTMAP_KEY)) {
            return mat.GetTexture(LIGHTMAP_KEY);
        }
        if (mat.HasProperty(AO_KEY)) {
            return mat.GetTexture(AO_KEY);
        }
        return nullptr;
    }

    // Sets the texture of "_Lightmap" when present, else of "_AO" when present, else nothing.
    static void SetLightmapTexture(Engine::Material& mat, std::shared_ptr<Engine::Texture2D> texture) {
        if (mat.HasProperty(LIGHTMAP_KEY)) {
            mat.SetTexture(LIGHTMAP_KEY, std::move(texture));
        } else if (mat.HasProperty(AO_KEY)) {
            mat.SetTexture(AO_KEY, std::move(texture));
        }
    }
};

#pragma once
// Shader: the engine's own shaders, found by name, and the global shader values every material reads.
//
// The shaders (what a material's shaderName may say; an unknown name draws as "Standard", with one warning per
// name):
//   "Standard", "Legacy Shaders/Diffuse"       lit by the directional light and the ambient colour: _Color ×
//                                               _MainTex (white when unset); opaque (queue 2000)
//   "Brindle/Grindable"                        "Standard" with the grind limit band: keyword "F_LIMIT_ZONE" draws a
//                                               band of _LimitZoneWidth in _LimitZoneColor across the plane through
//                                               _LimitZoneOrigin with normal _LimitZoneNormal, and
//                                               "F_LIMIT_ZONE_UPPER_BLINK" blinks the part above the band towards
//                                               _LimitZoneUpperBlinkColor at _LimitZoneUpperBlinkSpeed (game time)
//   "Unlit/Color", "Unlit/Texture"             _Color × _MainTex, no lighting; opaque
//   "Unlit/Transparent", "Legacy Shaders/Transparent/Diffuse"
//                                               the same alpha-blended (queue 3000), back to front, no depth writes
//   "Sprites/Default", "UI/Default"             vertex colour × _Color × _MainTex, alpha-blended, both faces
//   "GUI/Text Shader"                          the glyph atlas's coverage as alpha × vertex colour × _Color
//   "Particles/Standard Unlit", "Particles/Alpha Blended", "Particles/Additive"
//                                               camera-facing particles, blended or added, both faces
//   "Skybox/Gradient"                          a camera's sky: _SkyColor at the top to _GroundColor at the bottom
//   "Unlit/Shader+SkipRender"                  draws nothing (invisible copies and their cut faces)
// renderQueue(): below 2500 opaque (drawn front to back), from 2500 transparent (back to front).
//
// Global values: PropertyToID gives a name's id (the same id for the same name for the whole run); SetGlobal...
// stores a value by id or name; the renderer reads the globals when it draws, so the last write before the
// render phase wins. A material's own parameter of the same name wins over a global. _Time (game time in
// seconds) is set by the renderer each frame.
//
// Thread: the main thread only.

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector4.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class ShaderBlend { Opaque, AlphaBlend, Additive };

class Shader {
public:
    static constexpr int kGeometryQueue = 2000;
    static constexpr int kTransparentQueue = 3000;

    // How a shader draws.
    struct Traits {
        int renderQueue = kGeometryQueue;
        ShaderBlend blend = ShaderBlend::Opaque;
        bool zWrite = true;
        bool cullBack = true;
        bool lit = false;
        bool vertexColor = false;
        // The texture's red channel is coverage (the glyph atlas).
        bool coverageTexture = false;
        bool limitZone = false;
        bool sky = false;
        bool skip = false;
    };

    // The shader of that name, or nullptr.
    static const Shader* Find(std::string_view name);
    // The shader a material of that name draws with: Find, else "Standard" (warning once per unknown name).
    static const Shader& FindOrStandard(std::string_view name);

    const std::string& name() const noexcept { return name_; }
    int renderQueue() const noexcept { return traits_.renderQueue; }
    const Traits& traits() const noexcept { return traits_; }
    // A small number unique to each shader, for sorting draws by shader.
    int index() const noexcept { return index_; }

    static int PropertyToID(std::string_view name);
    // The name of an id PropertyToID gave; "" for another number.
    static std::string IdToName(int id);

    static void SetGlobalFloat(int id, float value);
    static void SetGlobalFloat(std::string_view name, float value) { SetGlobalFloat(PropertyToID(name), value); }
    static void SetGlobalColor(int id, const Color& value);
    static void SetGlobalColor(std::string_view name, const Color& value) { SetGlobalColor(PropertyToID(name), value); }
    static void SetGlobalVector(int id, const Vector4& value);
    static void SetGlobalVector(std::string_view name, const Vector4& value) {
        SetGlobalVector(PropertyToID(name), value);
    }
    // A value never set reads as zero (0, clear black, the zero vector). Floats read the first component of a
    // vector or the red of a colour set under the same id, and the other way round.
    static float GetGlobalFloat(int id);
    static float GetGlobalFloat(std::string_view name) { return GetGlobalFloat(PropertyToID(name)); }
    static Color GetGlobalColor(int id);
    static Color GetGlobalColor(std::string_view name) { return GetGlobalColor(PropertyToID(name)); }
    static Vector4 GetGlobalVector(int id);
    static Vector4 GetGlobalVector(std::string_view name) { return GetGlobalVector(PropertyToID(name)); }

    // Forgets every global value (the ids stay) (tests).
    static void ResetGlobals();

    Shader(std::string name, Traits traits, int index) : name_(std::move(name)), traits_(traits), index_(index) {}

private:
    std::string name_;
    Traits traits_;
    int index_;
};

} // namespace Engine

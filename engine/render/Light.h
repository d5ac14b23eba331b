#pragma once
// Light: a light source of the scene. The renderer lights lit materials with the first enabled directional light
// (its colour × intensity, shining along its transform's forward axis) and RenderSettings' ambient colour; point
// and spot lights are kept as data (the game's scenes light with one directional light).
//
// Content fields: "type" ("Spot", "Directional", "Point"), "color", "intensity", "shadows" ("None", "Hard",
// "Soft"), "range", "spotAngle", "cullingMask".
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/detail/StoredField.h"
#include "engine/core/math/Color.h"
#include "runtime/EnumInfo.h"
#include "runtime/TypeInfo.h"

#include <vector>

namespace Engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };
BRINDLE_ENUM(LightType, "Engine", "LightType", Spot, Directional, Point);

enum class LightShadows { None = 0, Hard = 1, Soft = 2 };
BRINDLE_ENUM(LightShadows, "Engine", "LightShadows", None, Hard, Soft);

class Light final : public Behaviour {
public:
    BRINDLE_OBJECT(Light)

    Light() = default;

    LightType type() const noexcept { return type_; }
    void SetType(LightType value) noexcept { type_ = value; }
    const Color& color() const noexcept { return color_; }
    void SetColor(const Color& value) noexcept { color_ = value; }
    float intensity() const noexcept { return intensity_; }
    void SetIntensity(float value) noexcept { intensity_ = value; }
    LightShadows shadows() const noexcept { return shadows_; }
    void SetShadows(LightShadows value) noexcept { shadows_ = value; }
    float range() const noexcept { return range_; }
    void SetRange(float value) noexcept { range_ = value; }
    float spotAngle() const noexcept { return spotAngle_; }
    void SetSpotAngle(float value) noexcept { spotAngle_ = value; }
    int cullingMask() const noexcept { return cullingMask_.value; }
    void SetCullingMask(int value) noexcept { cullingMask_.value = value; }

    // The enabled lights active in the hierarchy, in the order they were enabled.
    static const std::vector<Light*>& Enabled() noexcept;
    // The first of them that is directional, or nullptr.
    static Light* FirstDirectional() noexcept;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    LightType type_ = LightType::Directional;
    Color color_{1.0F, 0.956863F, 0.839216F, 1.0F};
    float intensity_ = 1.0F;
    LightShadows shadows_ = LightShadows::None;
    float range_ = 10.0F;
    float spotAngle_ = 30.0F;
    LayerMask cullingMask_{-1};

    BRINDLE_FIELDS(Light, BRINDLE_STORED_FIELD("type", type_), BRINDLE_STORED_FIELD("color", color_),
                   BRINDLE_STORED_FIELD("intensity", intensity_), BRINDLE_STORED_FIELD("shadows", shadows_),
                   BRINDLE_STORED_FIELD("range", range_), BRINDLE_STORED_FIELD("spotAngle", spotAngle_),
                   BRINDLE_STORED_FIELD("cullingMask", cullingMask_))
};
BRINDLE_TYPE(Light, "Engine", "Light");

} // namespace Engine

#pragma once
// IPropertyTarget: a component's animatable values by name, for the tweens (Tweens::Property, Fade, ColorTo)
// and the animation clips' property tracks (engine/animation), so that a room adds its components to both by
// implementing this and nothing else. The names the engine itself uses are the constants below: a picture's
// "color" and "alpha" (the colour's a), a group's "alpha", a filled picture's "fillAmount", a sound's "pitch".
//
// A target answers only the names it has: a get gives nothing and a set false for any other name.
//
// Thread: the main thread only.

#include "engine/core/math/Color.h"

#include <optional>
#include <string_view>

namespace Engine {

class IPropertyTarget {
public:
    static constexpr std::string_view kColor = "color";
    static constexpr std::string_view kAlpha = "alpha";
    static constexpr std::string_view kFillAmount = "fillAmount";
    static constexpr std::string_view kPitch = "pitch";

    virtual ~IPropertyTarget() = default;

    virtual std::optional<float> GetFloatProperty(std::string_view name) const = 0;
    virtual bool SetFloatProperty(std::string_view name, float value) = 0;
    virtual std::optional<Color> GetColorProperty(std::string_view /*name*/) const { return std::nullopt; }
    virtual bool SetColorProperty(std::string_view /*name*/, const Color& /*value*/) { return false; }

protected:
    IPropertyTarget() = default;
    IPropertyTarget(const IPropertyTarget&) = default;
    IPropertyTarget& operator=(const IPropertyTarget&) = default;
};

} // namespace Engine

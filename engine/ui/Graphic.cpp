/*
 * Holds what the pictures share: colour, tint, material, the hit test and the tweenable
 * properties. The setters stamp a new draw version only when the value differs, and the property
 * setters go through SetColor, so tweens follow the same rule. The colour and the tint stay
 * separate and are multiplied only when DrawColor is asked.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/UiComponents.h"

#include <bit>
#include <cstdint>

namespace Engine {

namespace {

// Bit for bit, so that a change between +0 and -0 or of a NaN counts as a change too.
bool SameBits(const Color& a, const Color& b) noexcept {
    // With == a NaN would differ from itself, and setting the same NaN colour again would stamp a
    // new version each time.
    const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
    return bits(a.r) == bits(b.r) && bits(a.g) == bits(b.g) && bits(a.b) == bits(b.b) && bits(a.a) == bits(b.a);
}

} // namespace

void Graphic::Awake() {
    if (GetComponent<RectTransform>() == nullptr) {
        gameObject()->AddComponent<RectTransform>();
    }
    if (GetComponent<CanvasRenderer>() == nullptr) {
        gameObject()->AddComponent<CanvasRenderer>();
    }
}

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    return GetComponentInParent<Canvas>();
}

Color Graphic::DrawColor() const noexcept {
    return color_ * tint_;
}

bool Graphic::Raycast(const Vector2& localPoint) const {
    const RectTransform* rect = Detail::UiComponents::RectOf(*gameObject());
    // An element without a RectTransform is never hit. The point must be in the same local space
    // as the rectangle.
    return rect != nullptr && rect->rect().Contains(localPoint);
}

void Graphic::SetColor(const Color& value) noexcept {
    if (!SameBits(color_, value)) {
        color_ = value;
        DrawChanged();
    }
}

void Graphic::SetMaterial(std::shared_ptr<Material> value) noexcept {
    // Compares pointers, so edits inside the material already set are not noticed here.
    if (material_ != value) {
        material_ = std::move(value);
        DrawChanged();
    }
}

void Graphic::SetTint(const Color& value) noexcept {
    if (!SameBits(tint_, value)) {
        tint_ = value;
        DrawChanged();
    }
}

std::optional<float> Graphic::GetFloatProperty(std::string_view name) const {
    if (name == kAlpha) {
        return color_.a;
    }
    return std::nullopt;
}

bool Graphic::SetFloatProperty(std::string_view name, float value) {
    if (name == kAlpha) {
        Color changed = color_;
        changed.a = value;
        SetColor(changed);
        return true;
    }
    // False tells the caller that the name is unknown; Image tries its own names first and ends
    // here.
    return false;
}

std::optional<Color> Graphic::GetColorProperty(std::string_view name) const {
    if (name == kColor) {
        return color_;
    }
    return std::nullopt;
}

bool Graphic::SetColorProperty(std::string_view name, const Color& value) {
    if (name == kColor) {
        SetColor(value);
        return true;
    }
    return false;
}

} // namespace Engine

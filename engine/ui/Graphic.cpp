#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/UiComponents.h"

#include <cstring>

namespace Engine {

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
    return rect != nullptr && rect->rect().Contains(localPoint);
}

void Graphic::SetColor(const Color& value) noexcept {
    // Bit for bit, so that a change between +0 and -0 or of a NaN is drawn too.
    if (std::memcmp(&color_, &value, sizeof(Color)) != 0) {
        color_ = value;
        DrawChanged();
    }
}

void Graphic::SetMaterial(std::shared_ptr<Material> value) noexcept {
    if (material_ != value) {
        material_ = std::move(value);
        DrawChanged();
    }
}

void Graphic::SetTint(const Color& value) noexcept {
    if (std::memcmp(&tint_, &value, sizeof(Color)) != 0) {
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

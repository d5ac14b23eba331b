#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/DrawKey.h"
#include "engine/ui/detail/UiComponents.h"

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
    return color * tint_;
}

bool Graphic::Raycast(const Vector2& localPoint) const {
    const RectTransform* rect = Detail::UiComponents::RectOf(*gameObject());
    return rect != nullptr && rect->rect().Contains(localPoint);
}

bool Graphic::AppendDrawKey(Detail::DrawKey& key) const {
    const float colors[8] = {color.r, color.g, color.b, color.a, tint_.r, tint_.g, tint_.b, tint_.a};
    key.Add(colors);
    key.Add(material.get());
    return false;
}

std::optional<float> Graphic::GetFloatProperty(std::string_view name) const {
    if (name == kAlpha) {
        return color.a;
    }
    return std::nullopt;
}

bool Graphic::SetFloatProperty(std::string_view name, float value) {
    if (name == kAlpha) {
        color.a = value;
        return true;
    }
    return false;
}

std::optional<Color> Graphic::GetColorProperty(std::string_view name) const {
    if (name == kColor) {
        return color;
    }
    return std::nullopt;
}

bool Graphic::SetColorProperty(std::string_view name, const Color& value) {
    if (name == kColor) {
        color = value;
        return true;
    }
    return false;
}

} // namespace Engine

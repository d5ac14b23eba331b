#pragma once
// Graphic: the base of the UI's pictures (Image, RawImage, ColorPicker; the UI's walks know these three by type). A
// graphic fills its element's rectangle with triangles, in the element's local space, that its object's CanvasRenderer
// puts into the canvas's drawing; it is what the pointer hits.
//
// - color: multiplies the picture; "color" and "alpha" (its a) are tweenable through IPropertyTarget.
// - raycastTarget: whether the pointer hits it (off: touches pass through to what lies beneath).
// - material: drawn with it; "UI/Default" when none.
// A graphic adds a RectTransform and a CanvasRenderer to its object when it wakes without them. A Selectable's
// tint (Selectable.h) multiplies color without changing it.
//
// Content fields: "color", "raycastTarget", "material".
//
// Thread: the main thread only.

#include "engine/assets/Material.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Behaviour.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Rect.h"
#include "engine/render/RenderGeometry.h"
#include "engine/tween/IPropertyTarget.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <memory>

namespace Engine {

class Canvas;
class RectTransform;
namespace Detail {
class DrawKey;
} // namespace Detail

class Graphic : public Behaviour, public IPropertyTarget {
public:
    Color color{1.0F, 1.0F, 1.0F, 1.0F};
    bool raycastTarget = true;
    std::shared_ptr<Material> material;

    // The tint of a Selectable's transition (white when none).
    const Color& tint() const noexcept { return tint_; }
    void SetTint(const Color& value) noexcept { tint_ = value; }

    RectTransform* rectTransform() const;
    // The canvas the graphic is drawn in: the nearest enabled canvas at or above it.
    Canvas* canvas() const;

    // Appends the picture's triangles for `rect` (the element's local rectangle), colours with color × tint.
    virtual void PopulateMesh(const Rect& rect, RenderGeometry& geometry) const = 0;
    // The texture the triangles sample (nullptr: the material's, white when unset).
    virtual std::shared_ptr<Texture2D> mainTexture() const { return nullptr; }
    // Whether a local point hits the graphic (its rectangle by default).
    virtual bool Raycast(const Vector2& localPoint) const;
    // [Internal] Adds to key every value the picture's triangles and texture are made of besides its rectangle and
    // says whether it did: a CanvasRenderer keeps the triangles while the key and the rectangle stay. The base adds
    // color, tint and material and says no, so that a picture that does not add its own values is built every
    // time.
    virtual bool AppendDrawKey(Detail::DrawKey& key) const;

    std::optional<float> GetFloatProperty(std::string_view name) const override;
    bool SetFloatProperty(std::string_view name, float value) override;
    std::optional<Color> GetColorProperty(std::string_view name) const override;
    bool SetColorProperty(std::string_view name, const Color& value) override;

protected:
    Graphic() = default;
    void Awake() override;
    // color × tint.
    Color DrawColor() const noexcept;

private:
    Color tint_{1.0F, 1.0F, 1.0F, 1.0F};

    BRINDLE_FIELDS(Graphic, BRINDLE_FIELD(color), BRINDLE_FIELD(raycastTarget), BRINDLE_FIELD(material))
};
BRINDLE_TYPE(Graphic, "Engine.UI", "Graphic", Abstract);

} // namespace Engine

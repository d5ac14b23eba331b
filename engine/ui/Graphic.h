#pragma once
// Graphic: the base of the UI's pictures (Image, RawImage, ColorPicker; the UI's walks know these three by type). A
// graphic fills its element's rectangle with triangles, in the element's local space, that its object's CanvasRenderer
// puts into the canvas's drawing; it is what the pointer hits.
//
// - color (SetColor): multiplies the picture; "color" and "alpha" (its a) are tweenable through IPropertyTarget.
// - raycastTarget: whether the pointer hits it (off: touches pass through to what lies beneath).
// - material (SetMaterial): drawn with it; "UI/Default" when none.
// Draw version. What a picture's triangles are made of (besides its rectangle) is set through setters, each of
// which stamps drawVersion() when the value changes (DrawChanged, from one counter for every graphic), so that a
// CanvasRenderer keeps the triangles while the version, the rectangle and the pose stay. A graphic whose drawing
// depends on anything it does not report says so (reportsDrawChanges false, the default) and is built every time.
// A graphic adds a RectTransform and a CanvasRenderer to its object when it wakes without them. A Selectable's
// tint (Selectable.h) multiplies color without changing it.
//
// Content fields: "color", "raycastTarget", "material".
//
// Thread: the main thread only.

#include "engine/assets/Material.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Behaviour.h"
#include "engine/core/detail/StoredField.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Rect.h"
#include "engine/render/RenderGeometry.h"
#include "engine/tween/IPropertyTarget.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <cstdint>
#include <memory>

namespace Engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour, public IPropertyTarget {
public:
    bool raycastTarget = true;

    const Color& color() const noexcept { return color_; }
    void SetColor(const Color& value) noexcept;
    const std::shared_ptr<Material>& material() const noexcept { return material_; }
    void SetMaterial(std::shared_ptr<Material> value) noexcept;
    // The tint of a Selectable's transition (white when none).
    const Color& tint() const noexcept { return tint_; }
    void SetTint(const Color& value) noexcept;

    // The stamp of the last change of what the picture's triangles are made of (Draw version above).
    std::uint64_t drawVersion() const noexcept { return drawVersion_; }

    RectTransform* rectTransform() const;
    // The canvas the graphic is drawn in: the nearest enabled canvas at or above it.
    Canvas* canvas() const;

    // Appends the picture's triangles for `rect` (the element's local rectangle), colours with color × tint.
    virtual void PopulateMesh(const Rect& rect, RenderGeometry& geometry) const = 0;
    // The texture the triangles sample (nullptr: the material's, white when unset).
    virtual std::shared_ptr<Texture2D> mainTexture() const { return nullptr; }
    // Whether a local point hits the graphic (its rectangle by default).
    virtual bool Raycast(const Vector2& localPoint) const;
    // Whether every change of what the picture's triangles and texture are made of besides its rectangle stamps
    // drawVersion() (Draw version above).
    virtual bool reportsDrawChanges() const noexcept { return false; }

    std::optional<float> GetFloatProperty(std::string_view name) const override;
    bool SetFloatProperty(std::string_view name, float value) override;
    std::optional<Color> GetColorProperty(std::string_view name) const override;
    bool SetColorProperty(std::string_view name, const Color& value) override;

protected:
    Graphic() = default;
    void Awake() override;
    // color × tint.
    Color DrawColor() const noexcept;
    // Stamps drawVersion() (a subclass's setters call it when their value changes).
    void DrawChanged() noexcept { drawVersion_ = ++drawClock_; }
    // Sets field to value and stamps the draw version when they differ.
    template <class T> void ChangeDrawn(T& field, const T& value) noexcept {
        if (!(field == value)) {
            field = value;
            DrawChanged();
        }
    }

private:
    static inline std::uint64_t drawClock_ = 0;
    Color color_{1.0F, 1.0F, 1.0F, 1.0F};
    std::shared_ptr<Material> material_;
    Color tint_{1.0F, 1.0F, 1.0F, 1.0F};
    std::uint64_t drawVersion_ = 0;

    BRINDLE_FIELDS(Graphic, BRINDLE_STORED_FIELD("color", color_), BRINDLE_FIELD(raycastTarget),
                   BRINDLE_STORED_FIELD("material", material_))
};
BRINDLE_TYPE(Graphic, "Engine.UI", "Graphic", Abstract);

} // namespace Engine

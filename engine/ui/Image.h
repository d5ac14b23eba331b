#pragma once
// Image: a sprite in a UI element's rectangle.
//
// Every setting has a getter and a setter (SetType, SetFillMethod, ...), which reports a change to the draw version
// (Graphic.h).
// - sprite (SetSprite): the picture (none: a plain rectangle in color).
// - type: Simple stretches the sprite over the rectangle (preserveAspect fits it inside, kept around the pivot);
//   Filled shows the part fillAmount (0 .. 1) of it by fillMethod: Horizontal and Vertical from the fillOrigin
//   edge (0 left / bottom, 1 right / top), Radial90, Radial180 and Radial360 as a sweep around a corner (origins
//   0 bottom left, 1 top left, 2 top right, 3 bottom right), an edge's middle (0 bottom, 1 left, 2 top, 3 right)
//   or the centre (starting from 0 bottom, 1 right, 2 top, 3 left), clockwise unless fillClockwise is off; the
//   sweep's angles are those of the rectangle seen as a square. Sprites here carry no nine-slice borders, so
//   Sliced and Tiled draw as Simple.
// - SetNativeSize: the rectangle takes the sprite's size in canvas units (pixels × the canvas's
//   referencePixelsPerUnit ÷ the sprite's pixelsPerUnit), its anchors joined at the lower one.
// - As a layout element its preferred size is that native size (0 without a sprite); it says nothing of the
//   minimum and flexible sizes.
// Tweenable: "color", "alpha" and "fillAmount".
//
// Content fields: Graphic's, "sprite", "type" ("Simple", "Sliced", "Tiled", "Filled"), "preserveAspect",
// "fillCenter", "fillMethod" ("Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"), "fillAmount",
// "fillClockwise", "fillOrigin".
//
// Thread: the main thread only.

#include "engine/assets/Sprite.h"
#include "engine/core/detail/StoredField.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/ILayoutElement.h"
#include "runtime/EnumInfo.h"

#include <memory>

namespace Engine {

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
BRINDLE_ENUM(ImageType, "Engine.UI", "Type", Simple, Sliced, Tiled, Filled);

enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
BRINDLE_ENUM(FillMethod, "Engine.UI", "FillMethod", Horizontal, Vertical, Radial90, Radial180, Radial360);

class Image final : public Graphic, public ILayoutElement {
public:
    BRINDLE_OBJECT(Image)

    Image() = default;

    const std::shared_ptr<Sprite>& sprite() const noexcept { return sprite_; }
    // A new sprite is reported to the element's tree too (Transform::MarkTreeChanged): it may change the preferred
    // size.
    void SetSprite(std::shared_ptr<Sprite> value) noexcept;
    ImageType type() const noexcept { return type_; }
    void SetType(ImageType value) noexcept { ChangeDrawn(type_, value); }
    bool preserveAspect() const noexcept { return preserveAspect_; }
    void SetPreserveAspect(bool value) noexcept { ChangeDrawn(preserveAspect_, value); }
    bool fillCenter() const noexcept { return fillCenter_; }
    void SetFillCenter(bool value) noexcept { ChangeDrawn(fillCenter_, value); }
    FillMethod fillMethod() const noexcept { return fillMethod_; }
    void SetFillMethod(FillMethod value) noexcept { ChangeDrawn(fillMethod_, value); }
    bool fillClockwise() const noexcept { return fillClockwise_; }
    void SetFillClockwise(bool value) noexcept { ChangeDrawn(fillClockwise_, value); }
    int fillOrigin() const noexcept { return fillOrigin_; }
    void SetFillOrigin(int value) noexcept { ChangeDrawn(fillOrigin_, value); }

    float fillAmount() const noexcept { return fillAmount_; }
    // Clamped to 0 .. 1.
    void SetFillAmount(float value) noexcept;

    void SetNativeSize();

    void PopulateMesh(const Rect& rect, RenderGeometry& geometry) const override;
    std::shared_ptr<Texture2D> mainTexture() const override;
    bool reportsDrawChanges() const noexcept override { return true; }

    float minWidth() const override { return 0.0F; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0F; }
    float minHeight() const override { return 0.0F; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0F; }

    std::optional<float> GetFloatProperty(std::string_view name) const override;
    bool SetFloatProperty(std::string_view name, float value) override;

private:
    // The sprite's size in canvas units (zero without a sprite).
    Vector2 NativeSize() const;
    std::shared_ptr<Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    bool fillClockwise_ = true;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.0F;

    BRINDLE_DERIVED_FIELDS(Image, Graphic, BRINDLE_STORED_FIELD("sprite", sprite_), BRINDLE_STORED_FIELD("type", type_),
                           BRINDLE_STORED_FIELD("preserveAspect", preserveAspect_),
                           BRINDLE_STORED_FIELD("fillCenter", fillCenter_),
                           BRINDLE_STORED_FIELD("fillMethod", fillMethod_),
                           BRINDLE_STORED_FIELD("fillAmount", fillAmount_),
                           BRINDLE_STORED_FIELD("fillClockwise", fillClockwise_),
                           BRINDLE_STORED_FIELD("fillOrigin", fillOrigin_))
};
BRINDLE_TYPE(Image, "Engine.UI", "Image", Bases<Graphic>);

} // namespace Engine

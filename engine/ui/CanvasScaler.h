#pragma once
// CanvasScaler: the scale factor of the screen-space canvas on the same object (screen pixels per canvas unit).
//
// - ConstantPixelSize: scaleFactor as set (the loader sets it directly so that its picture covers the screen).
// - ScaleWithScreenSize: the canvas's pixel size against referenceResolution. MatchWidthOrHeight blends the
//   width and height ratios in log space by matchWidthOrHeight (0 the width's ratio, 1 the height's); Expand
//   takes the smaller ratio (the whole reference stays visible), Shrink the larger.
// The factor applies at the canvas's next UI pass and at once when a value is set through the setters below.
// A world-space canvas ignores the scaler.
//
// Content fields: "uiScaleMode" ("ConstantPixelSize", "ScaleWithScreenSize"), "scaleFactor",
// "referenceResolution", "screenMatchMode" ("MatchWidthOrHeight", "Expand", "Shrink"), "matchWidthOrHeight",
// "referencePixelsPerUnit".
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/detail/StoredField.h"
#include "engine/core/math/Vector2.h"
#include "runtime/EnumInfo.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

namespace Engine {

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
BRINDLE_ENUM(ScaleMode, "Engine", "ScaleMode", ConstantPixelSize, ScaleWithScreenSize);

enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
BRINDLE_ENUM(ScreenMatchMode, "Engine", "ScreenMatchMode", MatchWidthOrHeight, Expand, Shrink);

class CanvasScaler final : public Behaviour {
public:
    BRINDLE_OBJECT(CanvasScaler)

    CanvasScaler() = default;

    ScaleMode uiScaleMode() const noexcept { return uiScaleMode_; }
    void SetUiScaleMode(ScaleMode value);
    float scaleFactor() const noexcept { return scaleFactor_; }
    // Greater than 0 and finite, else Runtime::ArgumentOutOfRangeError ("value").
    void SetScaleFactor(float value);
    const Vector2& referenceResolution() const noexcept { return referenceResolution_; }
    // Both sides greater than 0, else Runtime::ArgumentOutOfRangeError ("value").
    void SetReferenceResolution(const Vector2& value);
    ScreenMatchMode screenMatchMode() const noexcept { return screenMatchMode_; }
    void SetScreenMatchMode(ScreenMatchMode value);
    float matchWidthOrHeight() const noexcept { return matchWidthOrHeight_; }
    // Clamped to 0 .. 1.
    void SetMatchWidthOrHeight(float value);
    float referencePixelsPerUnit() const noexcept { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float value) noexcept { referencePixelsPerUnit_ = value; }

    // The factor for a canvas of that pixel size.
    float ComputeScaleFactor(const Vector2& pixelSize) const;

protected:
    void OnEnable() override { Apply(); }
    void OnDisable() override { Apply(); }

private:
    void Apply();

    ScaleMode uiScaleMode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1.0F;
    Vector2 referenceResolution_{800.0F, 600.0F};
    ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight_ = 0.0F;
    float referencePixelsPerUnit_ = 100.0F;

    BRINDLE_FIELDS(CanvasScaler, BRINDLE_STORED_FIELD("uiScaleMode", uiScaleMode_),
                   BRINDLE_STORED_FIELD("scaleFactor", scaleFactor_),
                   BRINDLE_STORED_FIELD("referenceResolution", referenceResolution_),
                   BRINDLE_STORED_FIELD("screenMatchMode", screenMatchMode_),
                   BRINDLE_STORED_FIELD("matchWidthOrHeight", matchWidthOrHeight_),
                   BRINDLE_STORED_FIELD("referencePixelsPerUnit", referencePixelsPerUnit_))
};
BRINDLE_TYPE(CanvasScaler, "Engine.UI", "CanvasScaler");

} // namespace Engine

/*
 * Works out how many screen pixels one canvas unit takes, from the chosen mode and the canvas's
 * pixel size. Each setter that calls Apply stores its value first, so the canvas is placed again
 * with the new setting; a rejected value throws before anything is stored.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "runtime/Errors.h"

#include <algorithm>
#include <cmath>

namespace Engine {

BRINDLE_COMPONENT(CanvasScaler);

void CanvasScaler::SetUiScaleMode(ScaleMode value) {
    uiScaleMode_ = value;
    Apply();
}

void CanvasScaler::SetScaleFactor(float value) {
    // Written as a negated comparison so that NaN is refused too; the second test refuses
    // infinity.
    if (!(value > 0.0F) || !std::isfinite(value)) {
        throw Runtime::ArgumentOutOfRangeError("value");
    }
    scaleFactor_ = value;
    Apply();
}

void CanvasScaler::SetReferenceResolution(const Vector2& value) {
    if (!(value.x > 0.0F) || !(value.y > 0.0F) || !std::isfinite(value.x) || !std::isfinite(value.y)) {
        throw Runtime::ArgumentOutOfRangeError("value");
    }
    referenceResolution_ = value;
    Apply();
}

void CanvasScaler::SetScreenMatchMode(ScreenMatchMode value) {
    screenMatchMode_ = value;
    Apply();
}

void CanvasScaler::SetMatchWidthOrHeight(float value) {
    matchWidthOrHeight_ = Mathf::Clamp01(value);
    Apply();
}

float CanvasScaler::ComputeScaleFactor(const Vector2& pixelSize) const {
    if (uiScaleMode_ == ScaleMode::ConstantPixelSize) {
        return scaleFactor_;
    }
    // A canvas without area would give a factor of 0 or a logarithm of 0, so 1 stands in.
    if (!(pixelSize.x > 0.0F) || !(pixelSize.y > 0.0F)) {
        return 1.0F;
    }
    const float widthRatio = pixelSize.x / referenceResolution_.x;
    const float heightRatio = pixelSize.y / referenceResolution_.y;
    switch (screenMatchMode_) {
    case ScreenMatchMode::Expand:
        return std::min(widthRatio, heightRatio);
    case ScreenMatchMode::Shrink:
        return std::max(widthRatio, heightRatio);
    case ScreenMatchMode::MatchWidthOrHeight:
        break;
    }
    // With a reference of 800 by 600 and a canvas of 1600 by 600 the ratios are 2 and 1, their
    // logarithms 1 and 0. A match of 0.5 gives 0.5, hence a factor of about 1.41.
    const float blended =
        std::log2(widthRatio) + (std::log2(heightRatio) - std::log2(widthRatio)) * matchWidthOrHeight_;
    return std::exp2(blended);
}

void CanvasScaler::Apply() {
    if (auto* canvas = GetComponent<Canvas>(); canvas != nullptr && canvas->isActiveAndEnabled()) {
        canvas->UpdatePlacement();
    }
}

} // namespace Engine

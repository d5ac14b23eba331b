/*
 * Shows a fraction from 0 to 1 through a fill's right anchor, a label's text and a fill image's
 * visibility. The setters store their value and call Rebuild, which derives all three again from
 * the fields and skips parts that are not set. DOProgress animates through SetProgress, so tweened
 * values are clamped and drawn like direct ones.
 */
#include "game/ui/widgets/ProgressBar.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "runtime/Errors.h"
#include "runtime/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

BRINDLE_COMPONENT(GxUiSystem::ProgressBar);

namespace GxUiSystem {

namespace {

float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

// The label's text of a value: whole numbers truncated toward zero (clamped to the 32-bit range so that the
// conversion is defined), else the general form of up to 7 significant digits, or the bar's own format.
std::string ValueText(float value, bool whole, const std::string& format) {
    if (whole) {
        const double truncated = std::trunc(static_cast<double>(value));
        const double clamped = std::clamp(truncated, -2147483648.0, 2147483647.0);
        // std::clamp passes NaN through, and converting it to an integer is undefined, so NaN
        // becomes 0 here. Otherwise 7.9 gives 7 and -7.9 gives -7.
        return Runtime::ToString(std::isnan(value) ? std::int32_t{0} : static_cast<std::int32_t>(clamped));
    }
    return Runtime::ToString(value, format.empty() ? std::string_view("G7") : std::string_view(format));
}

} // namespace

void ProgressBar::SetProgress(float value) {
    // NaN would survive the clamp and reach the anchor, so it counts as no progress.
    progress = std::isnan(value) ? 0.0F : std::clamp(value, 0.0F, 1.0F);
    Rebuild();
}

float ProgressBar::MinProgressValue() const {
    if (!progressValueLabel) {
        throw Runtime::InvalidOperationError("Can't get min progress value without value label");
    }
    return minProgressValue;
}

void ProgressBar::SetMinProgressValue(float value) {
    // The range only affects the label. Without one the setter throws before storing, so the old
    // value stays.
    if (!progressValueLabel) {
        throw Runtime::InvalidOperationError("Can't set min progress value without value label");
    }
    minProgressValue = value;
    Rebuild();
}

float ProgressBar::MaxProgressValue() const {
    if (!progressValueLabel) {
        throw Runtime::InvalidOperationError("Can't get max progress value without value label");
    }
    return maxProgressValue;
}

void ProgressBar::SetMaxProgressValue(float value) {
    if (!progressValueLabel) {
        throw Runtime::InvalidOperationError("Can't set max progress value without value label");
    }
    maxProgressValue = value;
    Rebuild();
}

void ProgressBar::Rebuild() {
    if (Engine::RectTransform* fill = fillTransform.Get()) {
        const Engine::Vector2 anchor = fill->anchorMax();
        // Only x moves: anchors 0.2 and 1.0 at progress 0.5 give 0.6.
        fill->SetAnchorMax(Engine::Vector2(Lerp(minAnchor, maxAnchor, progress), anchor.y));
    }
    if (Engine::Text* label = progressValueLabel.Get()) {
        label->text = ValueText(Lerp(minProgressValue, maxProgressValue, progress), isWholeProgressValue,
                                progressValueFloatFormat);
    }
    if (Engine::Image* image = fillImage.Get()) {
        // The image is hidden only when the flag is set and progress is zero; any progress above
        // that shows it again.
        image->SetEnabled(!shouldDisableFillOnZeroProgress || progress > 0.0F);
    }
}

namespace ProgressBarExtension {

Engine::Tween DOProgress(ProgressBar& bar, float value, float duration) {
    // The tween may outlive the bar, so both lambdas go through this handle: once the bar is gone,
    // reading gives 0 and writing does nothing.
    const Engine::Ref<ProgressBar> handle(&bar);
    return Engine::Tweens::To(
               [handle] {
                   const ProgressBar* live = handle.Get();
                   return live == nullptr ? 0.0F : live->Progress();
               },
               [handle](float progress) {
                   if (ProgressBar* live = handle.Get()) {
                       live->SetProgress(progress);
                   }
               },
               value, duration)
        .SetTarget(&bar);
}

} // namespace ProgressBarExtension

} // namespace GxUiSystem

#pragma once
// ProgressBar: the bar widget of the grind progress and of the targets' health: a fill whose right edge (the x of
// its maximum anchor) moves from minAnchor at progress 0 to maxAnchor at progress 1, with an optional value label
// and fill picture. ProgressBarExtension::DOProgress animates Progress.
//
// - SetProgress clamps to 0 .. 1, stores and rebuilds. Rebuild: the fill's maximum anchor x = lerp(minAnchor,
//   maxAnchor, progress), its y kept; with a label, v = lerp(minProgressValue, maxProgressValue, progress) shows
//   truncated toward zero as a whole number when isWholeProgressValue, else in the invariant general form of up to
//   7 significant digits when progressValueFloatFormat is empty (3.9, 0.3333333), else in that format; with a fill
//   image, it is enabled unless shouldDisableFillOnZeroProgress is set and the progress is not above 0.
// - MinProgressValue / MaxProgressValue read and write only with a label, else Runtime::InvalidOperationError
//   ("Can't get min progress value without value label", "Can't set ...", and the same for max); writing
//   rebuilds.
//
// Content fields: "fillTransform", "minAnchor", "maxAnchor", "progressValueLabel", "minProgressValue",
// "maxProgressValue", "isWholeProgressValue", "progressValueFloatFormat", "shouldDisableFillOnZeroProgress",
// "fillImage", "progress".
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <string>

namespace GxUiSystem {

class ProgressBar final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(ProgressBar)

    Engine::Ref<Engine::RectTransform> fillTransform;
    float minAnchor = 0.0F;
    float maxAnchor = 1.0F;
    Engine::Ref<Engine::Text> progressValueLabel;
    float minProgressValue = 0.0F;
    float maxProgressValue = 1.0F;
    bool isWholeProgressValue = false;
    std::string progressValueFloatFormat;
    bool shouldDisableFillOnZeroProgress = false;
    Engine::Ref<Engine::Image> fillImage;

    float Progress() const noexcept { return progress; }
    void SetProgress(float value);
    float MinAnchor() const noexcept { return minAnchor; }
    float MaxAnchor() const noexcept { return maxAnchor; }
    float MinProgressValue() const;
    void SetMinProgressValue(float value);
    float MaxProgressValue() const;
    void SetMaxProgressValue(float value);

    // Shows the stored progress on the fill, the label and the fill image.
    void Rebuild();

protected:
    void Awake() override { Rebuild(); }

private:
    float progress = 0.0F;

    BRINDLE_FIELDS(ProgressBar, BRINDLE_FIELD(fillTransform), BRINDLE_FIELD(minAnchor), BRINDLE_FIELD(maxAnchor),
                   BRINDLE_FIELD(progressValueLabel), BRINDLE_FIELD(minProgressValue), BRINDLE_FIELD(maxProgressValue),
                   BRINDLE_FIELD(isWholeProgressValue), BRINDLE_FIELD(progressValueFloatFormat),
                   BRINDLE_FIELD(shouldDisableFillOnZeroProgress), BRINDLE_FIELD(fillImage), BRINDLE_FIELD(progress))
};
BRINDLE_TYPE(ProgressBar, "GxUiSystem", "ProgressBar", Bases<Engine::Behaviour>);

namespace ProgressBarExtension {
// A tween of the bar's Progress to `value` over `duration` seconds (the default ease), with the bar as target.
Engine::Tween DOProgress(ProgressBar& bar, float value, float duration);
} // namespace ProgressBarExtension

} // namespace GxUiSystem

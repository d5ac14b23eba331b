#pragma once
// PropertyMotion: a named float or colour of a component (IPropertyTarget.h), from the value it has when the
// motion begins. The component is reached only after its key says it lives (TweenMotion::Alive), so the pointer
// kept here is never used after the component is destroyed.
//
// Internal to the tween module. Thread: the main thread only.

#include "engine/core/math/Color.h"
#include "engine/tween/IPropertyTarget.h"
#include "engine/tween/detail/TweenMotion.h"

#include <string>
#include <utility>

namespace Engine::Detail {

class PropertyMotion final : public TweenMotion {
public:
    // A float property: only the r channel of the colours is used.
    PropertyMotion(IPropertyTarget* target, std::string property, float to)
        : TweenMotion(TweenKey(target)), target_(target), property_(std::move(property)), end_(to, 0.0F, 0.0F, 0.0F),
          isColor_(false) {}
    PropertyMotion(IPropertyTarget* target, std::string property, const Color& to)
        : TweenMotion(TweenKey(target)), target_(target), property_(std::move(property)), end_(to), isColor_(true) {}

    void Capture() override {
        if (captured()) {
            return;
        }
        if (isColor_) {
            start_ = target_->GetColorProperty(property_).value_or(end_);
        } else {
            start_.r = target_->GetFloatProperty(property_).value_or(end_.r);
        }
        MarkCaptured();
    }

    void Apply(float progress) override {
        if (isColor_) {
            target_->SetColorProperty(property_, Color::LerpUnclamped(start_, end_, progress));
        } else {
            target_->SetFloatProperty(property_, start_.r + (end_.r - start_.r) * progress);
        }
    }

    bool MakeFrom() override {
        Capture();
        std::swap(start_, end_);
        Apply(0.0F);
        return true;
    }

private:
    IPropertyTarget* target_;
    std::string property_;
    Color start_;
    Color end_;
    bool isColor_;
};

} // namespace Engine::Detail

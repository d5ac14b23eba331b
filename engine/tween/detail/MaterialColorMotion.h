#pragma once
// MaterialColorMotion: a material's named colour parameter, whole or its alpha alone, from the value it has when
// the motion begins. The material is held weakly: a material nothing else holds any more ends the tween.
//
// Internal to the tween module. Thread: the main thread only.

#include "engine/assets/Material.h"
#include "engine/core/math/Color.h"
#include "engine/tween/detail/TweenMotion.h"

#include <memory>
#include <string>
#include <utility>

namespace Engine::Detail {

class MaterialColorMotion final : public TweenMotion {
public:
    MaterialColorMotion(const std::shared_ptr<Material>& material, std::string property, const Color& to,
                        bool alphaOnly)
        : TweenMotion(TweenKey(material)), material_(material), property_(std::move(property)), end_(to),
          alphaOnly_(alphaOnly) {}

    void Capture() override {
        if (const auto material = material_.lock()) {
            start_ = material->GetColor(property_);
            if (alphaOnly_) {
                end_ = Color(start_.r, start_.g, start_.b, end_.a);
            }
        }
        MarkCaptured();
    }

    void Apply(float progress) override {
        if (const auto material = material_.lock()) {
            Color value = Color::LerpUnclamped(start_, end_, progress);
            if (alphaOnly_) {
                // Only the alpha moves: the colour channels stay what they are now.
                const Color present = material->GetColor(property_);
                value = Color(present.r, present.g, present.b, value.a);
            }
            material->SetColor(property_, value);
        }
    }

private:
    std::weak_ptr<Material> material_;
    std::string property_;
    Color start_;
    Color end_;
    bool alphaOnly_;
};

} // namespace Engine::Detail

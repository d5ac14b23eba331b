#pragma once
// A running engine with a GUI canvas, and progress bars built under it as the screens' templates build them: a
// 400-unit bar with its fill (and, when asked, its value label).

#include "engine/core/GameObject.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/widgets/ProgressBar.h"
#include "tests/engine/core/EngineFixture.h"

#include <string>

namespace Brindle::Testing {

class ProgressBarFixture : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = Make("Gui")->AddComponent<Engine::Canvas>();
    }

    // A bar of 400 units whose fill's right anchor runs from `min` to `max`.
    GxUiSystem::ProgressBar* MakeBar(const std::string& name, float min = 0.0F, float max = 1.0F,
                                     bool withLabel = false) {
        Engine::GameObject* object = Make(name, canvas->gameObject(), false);
        object->AddComponent<Engine::RectTransform>()->SetSizeDelta(Engine::Vector2(400, 40));
        Engine::GameObject* fill = Make("Fill", object);
        auto* bar = object->AddComponent<GxUiSystem::ProgressBar>();
        bar->fillTransform = fill->AddComponent<Engine::RectTransform>();
        bar->fillImage = fill->AddComponent<Engine::Image>();
        bar->minAnchor = min;
        bar->maxAnchor = max;
        if (withLabel) {
            bar->progressValueLabel = Make("Value", object)->AddComponent<Engine::Text>();
        }
        object->SetActive(true);
        return bar;
    }

    Engine::Canvas* canvas = nullptr;
};

} // namespace Brindle::Testing

#pragma once
// The tween tests' fixture: a running Loop on a manual clock (EngineTest) with frames of any length, the log
// captured, the default ease restored after each test, and a journal that callbacks write into.

#include "engine/core/CaptureLogSink.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine::Testing {

class TweenTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Debug::AddSink(log);
        Time::SetMaximumDeltaTime(100.0F);
        object = Make("Object");
        node = object->transform();
    }
    void TearDown() override {
        Tweens::SetDefaultEase(savedEase);
        EngineTest::TearDown();
        Debug::RemoveSink(log);
    }

    // Runs frames of `step` seconds until `seconds` have passed (the last frame may be shorter).
    void Play(double seconds, double step = 0.1) {
        while (seconds > 1e-9) {
            const double frame = seconds < step ? seconds : step;
            Frame(frame);
            seconds -= frame;
        }
    }

    // A callback that writes its name into the journal.
    std::function<void()> Note(std::string name) {
        return [this, name = std::move(name)] { journal.lines.push_back(name); };
    }

    GameObject* object = nullptr;
    Transform* node = nullptr;
    std::shared_ptr<CaptureLogSink> log = std::make_shared<CaptureLogSink>();

private:
    Ease savedEase = Tweens::defaultEase();
};

} // namespace Engine::Testing

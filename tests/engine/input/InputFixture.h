#pragma once
// A running loop with Input wired to a scripted source; Frame() runs one frame of 1/60 s, after which the
// test reads what the frame reports.

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "tests/engine/core/EngineFixture.h"

#include <memory>
#include <sstream>
#include <string>

namespace Engine::Testing {

class InputTest : public EngineTest {
protected:
    void SetUp() override {
        Input::Reset();
        Screen::Reset();
        EngineTest::SetUp();
        Input::RegisterHooks(*loop);
        Input::SetSource(source);
    }
    void TearDown() override {
        EngineTest::TearDown();
        Input::Reset();
    }

    // "id:phase@(x,y)" for each touch of the frame, space-separated: "0:Began@(100,200) 1:Moved@(5,5)".
    static std::string Touches() {
        static constexpr const char* kPhases[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
        std::ostringstream text;
        for (int i = 0; i < Input::touchCount(); ++i) {
            const Touch touch = Input::GetTouch(i);
            text << (i > 0 ? " " : "") << touch.fingerId << ':' << kPhases[static_cast<int>(touch.phase)] << "@("
                 << touch.position.x << ',' << touch.position.y << ')';
        }
        return text.str();
    }

    std::shared_ptr<ScriptedInputSource> source = std::make_shared<ScriptedInputSource>();
};

} // namespace Engine::Testing

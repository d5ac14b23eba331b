#pragma once
// The animator tests' fixture: a running Loop (EngineTest), the in-memory resources layer, the log captured, and
// the test's components: EventSink receives animation events, Gauge has a named float, and the state behaviours
// FirstState, SecondState and ThirdState note their calls. Everything notes into the fixture's journal.

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/tween/IPropertyTarget.h"
#include "runtime/Reflection.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Testing::AnimationTypes {

inline Journal* journal = nullptr;

inline void Note(const std::string& line) {
    if (journal != nullptr) {
        journal->lines.push_back(line);
    }
}

class EventSink : public Behaviour {
public:
    BRINDLE_OBJECT(EventSink)
    void Started() { Note("event Started"); }
    void Halfway() { Note("event Halfway"); }
    void Animator_OnShow_Internal() { Note("event OnShow"); }
    void Animator_OnHide_Internal() { Note("event OnHide"); }
    void Tick() { Note("event Tick"); }
    BRINDLE_FIELDS(EventSink)
};
BRINDLE_TYPE(EventSink, "Tests", "EventSink");

// A second receiver of one of the events, registered for its base only.
class LoudSink : public EventSink {
public:
    BRINDLE_OBJECT(LoudSink)
};
BRINDLE_TYPE(LoudSink, "Tests", "LoudSink", Bases<EventSink>);

// Destroys its object when the animation reaches "Halfway".
class Doomer : public Behaviour {
public:
    BRINDLE_OBJECT(Doomer)
    void Halfway() {
        Note("doomed");
        Object::DestroyImmediate(gameObject());
    }
};
BRINDLE_TYPE(Doomer, "Tests", "Doomer");

class Gauge : public Behaviour, public IPropertyTarget {
public:
    BRINDLE_OBJECT(Gauge)
    std::optional<float> GetFloatProperty(std::string_view name) const override {
        return name == kAlpha ? std::optional<float>(alpha) : std::nullopt;
    }
    bool SetFloatProperty(std::string_view name, float value) override {
        if (name != kAlpha) {
            return false;
        }
        alpha = value;
        return true;
    }
    float alpha = 1.0F;
    BRINDLE_FIELDS(Gauge, BRINDLE_FIELD(alpha))
};
BRINDLE_TYPE(Gauge, "Tests", "Gauge");

class NotingState : public StateBehaviour {
public:
    void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& state) override {
        Note(Label() + " enters " + state.name);
    }
    void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& state) override {
        Note(Label() + " leaves " + state.name);
    }

private:
    std::string Label() const { return GetType().Name(); }
};

class FirstState final : public NotingState {
public:
    BRINDLE_OBJECT(FirstState)
};
BRINDLE_TYPE(FirstState, "Tests", "FirstState");

class SecondState final : public NotingState {
public:
    BRINDLE_OBJECT(SecondState)
};
BRINDLE_TYPE(SecondState, "Tests", "SecondState");

class ThirdState final : public NotingState {
public:
    BRINDLE_OBJECT(ThirdState)
};
BRINDLE_TYPE(ThirdState, "Tests", "ThirdState");

} // namespace Engine::Testing::AnimationTypes

namespace Engine::Testing {

// A screen-like controller: hidden, then shown by "Show" (a 1 s clip with events at 0, 0.5 and 1 that scales the
// child "Panel", fades its Gauge and raises the object), hidden by "Hide" (a 0.5 s clip with an event at its end,
// then back to Hidden at its exit time), a looping state reached by "Loop" while "Level" is above 5, and a state
// reached while the bool "Open" is set.
inline constexpr const char* kScreenController = R"({"dataAsset": "AnimatorController", "fields": {
    "parameters": [{"name": "Show", "type": "Trigger"}, {"name": "Hide", "type": "Trigger"},
                   {"name": "Loop", "type": "Trigger"}, {"name": "Level", "type": "Int", "defaultInt": 1},
                   {"name": "Open", "type": "Bool"}],
    "defaultState": "Hidden",
    "states": [
        {"name": "Looping", "clip": {"length": 0.2, "loop": true, "events": [{"time": 0.1, "function": "Tick"}]}},
        {"name": "Hidden"},
        {"name": "Opened", "clip": {"length": 1}},
        {"name": "Showing", "behaviours": ["Tests.FirstState", "SecondState"],
         "clip": {"length": 1,
                  "tracks": [{"path": "Panel", "property": "scale.x", "curve": [[0, 0, 1, 1], [1, 1, 1, 1]]},
                             {"path": "Panel", "property": "alpha", "curve": [[0, 0, 1, 1], [1, 1, 1, 1]]},
                             {"path": "", "property": "position.y", "curve": [[0, 0, 2, 2], [1, 2, 2, 2]]}],
                  "events": [{"time": 1, "function": "Animator_OnShow_Internal"}, {"time": 0, "function": "Started"},
                             {"time": 0.5, "function": "Halfway"}]}},
        {"name": "Hiding", "behaviours": ["ThirdState"],
         "clip": {"length": 0.5, "events": [{"time": 0.5, "function": "Animator_OnHide_Internal"}]},
         "transitions": [{"destination": "Hidden", "hasExitTime": true, "exitTime": 1}]}],
    "anyStateTransitions": [
        {"destination": "Showing", "conditions": [{"parameter": "Show", "mode": "If"}]},
        {"destination": "Hiding", "conditions": [{"parameter": "Hide", "mode": "If"}]},
        {"destination": "Looping", "conditions": [{"parameter": "Loop", "mode": "If"},
                                                  {"parameter": "Level", "mode": "Greater", "threshold": 5}]},
        {"destination": "Opened", "conditions": [{"parameter": "Open", "mode": "If"}]}]}})";

class AnimatorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Resources::Reset();
        Debug::AddSink(log);
        AnimationTypes::journal = &journal;
        Time::SetMaximumDeltaTime(100.0F);
        Resources::AddFile("Animations/Screen.json", kScreenController);
        screen = Make("Screen");
        panel = Make("Panel", screen);
        gauge = panel->AddComponent<AnimationTypes::Gauge>();
        screen->AddComponent<AnimationTypes::EventSink>();
        animator = screen->AddComponent<Animator>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        AnimationTypes::journal = nullptr;
        Debug::RemoveSink(log);
        Resources::Reset();
    }

    static std::shared_ptr<AnimatorController> Controller(const std::string& path) {
        return Resources::LoadOrThrow<AnimatorController>(path);
    }
    std::string State() const { return animator->GetCurrentAnimatorStateInfo().name; }

    std::shared_ptr<CaptureLogSink> log = std::make_shared<CaptureLogSink>();
    GameObject* screen = nullptr;
    GameObject* panel = nullptr;
    AnimationTypes::Gauge* gauge = nullptr;
    Animator* animator = nullptr;
};

} // namespace Engine::Testing

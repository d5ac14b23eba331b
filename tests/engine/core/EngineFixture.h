#pragma once
// A test fixture with a running Loop on a manual clock, and Recorder, a behaviour that writes each of its
// lifecycle calls into a journal ("Label.Event") and can act inside any of them.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Loop.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine::Testing {

struct Journal {
    std::vector<std::string> lines;
    // The lines written so far; the journal starts empty again.
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(lines);
        return taken;
    }
};

class Recorder : public Behaviour {
public:
    BRINDLE_OBJECT(Recorder)

    static inline Journal* journal = nullptr;
    // FixedUpdate lines are left out unless a test asks for them (most frames have a fixed step).
    static inline bool recordFixedUpdate = false;
    // The label of the next Recorder made (its object's name when empty); taken by the constructor.
    static inline std::string nextLabel;

    Recorder() : label(nextLabel.empty() ? gameObject()->name() : nextLabel) { nextLabel.clear(); }

    std::string label;
    // Runs inside the call of that name ("Awake", "Update", ...), after the journal line.
    std::map<std::string, std::function<void(Recorder&)>> actions;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override {
        if (recordFixedUpdate) {
            Note("FixedUpdate");
        }
    }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const std::string& event) {
        if (journal != nullptr) {
            journal->lines.push_back(label + "." + event);
        }
        const auto action = actions.find(event);
        if (action != actions.end()) {
            // A copy: the action may replace itself.
            const auto run = action->second;
            run(*this);
        }
    }
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Recorder::journal = &journal;
        loop = std::make_unique<Loop>(clock);
    }
    void TearDown() override {
        loop.reset();
        Recorder::journal = nullptr;
        Recorder::recordFixedUpdate = false;
    }

    // Advances the clock by seconds and runs one frame.
    void Frame(double seconds = 1.0 / 60.0) {
        clock->Advance(seconds);
        loop->RunFrame();
    }

    static GameObject* Make(const std::string& name, GameObject* parent = nullptr, bool active = true) {
        GameObject* object = GameObject::Create(name);
        if (!active) {
            object->SetActive(false);
        }
        if (parent != nullptr) {
            object->transform()->SetParent(parent->transform(), false);
        }
        return object;
    }

    // Adds a Recorder with that label.
    static Recorder* AddRecorder(GameObject* object, const std::string& label) {
        Recorder::nextLabel = label;
        return object->AddComponent<Recorder>();
    }

    Journal journal;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    // Failures inside game code fail the test where they happen, unless a test switches this off.
    Guard::ScopedRethrow rethrow{true};
    std::unique_ptr<Loop> loop;
};

using Lines = std::vector<std::string>;

} // namespace Engine::Testing

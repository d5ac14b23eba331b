#pragma once
// ScenarioRunner: plays a scenario (app/Scenario.h) against the running game and keeps its record.
//
// Attach() makes the runner's scripted input the one the engine polls and starts listening: to the game manager's
// state changes, to every event of the game event hub, to the screens and pop-ups the scenario probe reports and
// to the engine log. Update() is called once before the first frame and once after every frame; it works through
// the steps in order, as many as are done, and stops at the first that is not:
// - A wait is done when what it waits for has happened after the previous step was done (a state also counts when
//   it is the current one; a wait for frames when that many frames have run).
// - A gesture is scripted on the engine's input as soon as its points can be found (a named element must be active,
//   with a rectangle), from the next frame on, and is done once all its frames have been polled; its time-out is the
//   wait for its points, and its own frames do not count against it. A gesture with "until" is scripted again each
//   time its frames are over until its wait is done (checked between repeats, so every repeat is whole: a finger
//   is never left down); its time-out then counts all the frames of its repeats.
// - An expected log line is looked for in everything logged since the runner attached; an expected stored value in
//   the stored settings.
// - Leaving levels waits for the game to have started, then raises the result event a level's exit raises, once per
//   level, as a player finishing them would (the progress is stored as the game stores it).
// - A requested state waits for the game to have started, then asks the game manager for it, as the game's own
//   controls do (the manager applies it in its next LateUpdate, with the state's entry actions).
// - A named screenshot asks for DIR/<name>.png of the frame after the step (the screen as the next step finds it);
//   it fails the scenario when the runner has no screenshot folder or the run already took a picture of that name.
// A step that is not done after its time-out in frames fails the scenario: failure() says "step I (WHAT) ..." with
// the step's index and description and what was seen. Nothing runs after a failure.
//
// The record (WriteRecord) is JSON lines, one object a line, each with "frame" (Time::frameCount) and "time" (game
// seconds): "state", "screen", "popup", "event" and "step" entries as they happened, "screenshot" entries for the
// tour's pictures, and one "end" entry. With a screenshot folder, the first time each state, screen and pop-up is
// reached its picture is taken, named state_<name>.png, screen_<name>.png or popup_<name>.png: a state's
// kStateShotDelayFrames frames later (the loader fades out over the first of them), a screen's or pop-up's
// kShownShotDelayFrames later (it has drawn, and may be gone soon); a picture of that name already in the folder
// (left by an earlier run of a tour over one folder) is kept and not taken again. Pictures still due when the
// scenario ends are taken in the next frame. Attach makes the folder when it is missing (Runtime::IoError when it
// cannot).
//
// Thread: the main thread only.

#include "app/Scenario.h"

#include "engine/core/CaptureLogSink.h"
#include "engine/input/ScriptedInputSource.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace App {

class ScenarioRunner {
public:
    enum class Outcome { Running, Passed, Failed };

    static constexpr int kStateShotDelayFrames = 30;
    static constexpr int kShownShotDelayFrames = 2;

    explicit ScenarioRunner(Scenario scenario, std::optional<std::string> screenshotFolder = std::nullopt);
    ~ScenarioRunner();
    ScenarioRunner(const ScenarioRunner&) = delete;
    ScenarioRunner& operator=(const ScenarioRunner&) = delete;

    // Once, with the engine's loop running and before the game's scene is made.
    void Attach();
    // Works through the steps (see the header); gives the outcome so far.
    Outcome Update();
    // Ends a run whose steps are not all done (the frame limit came, the game quit): the scenario fails, naming the
    // step it was on.
    void Stop(const std::string& why);

    Outcome outcome() const noexcept { return outcome_; }
    const std::string& failure() const noexcept { return failure_; }
    // The record's lines so far, and the record written whole to a file (AtomicFile; Runtime::IoError on failure).
    const std::vector<nlohmann::ordered_json>& record() const noexcept { return record_; }
    void WriteRecord(const std::string& path) const;
    // The pictures asked for that are not in the screenshot folder (a write that failed was logged).
    std::vector<std::string> MissingShots() const;

    Engine::ScriptedInputSource& input() noexcept { return *input_; }

private:
    struct Seen {
        std::string type; // "state", "screen", "popup", "event"
        std::string name;
        std::string domain;
    };

    bool Advance(const ScenarioStep& step);
    bool SeenSince(const std::string& type, const ScenarioStep& step);
    std::optional<Engine::Vector2> Resolve(const ScenarioPoint& point) const;
    bool CheckLog(const ScenarioStep& step) const;
    bool TakeNamedShot(const ScenarioStep& step);
    bool CheckPref(const ScenarioStep& step, std::string& found) const;
    void Observe(std::string type, std::string name, std::string domain = {});
    void Note(nlohmann::ordered_json entry);
    void Fail(const std::string& why);
    void TakeDueShots(bool all);

    Scenario scenario_;
    std::optional<std::string> screenshotFolder_;
    std::shared_ptr<Engine::ScriptedInputSource> input_;
    std::shared_ptr<Engine::IInputSource> previousInput_;
    std::shared_ptr<Engine::CaptureLogSink> log_;
    std::vector<std::function<void()>> detach_;
    bool attached_ = false;

    std::vector<Seen> seen_;
    // Where waits look from in seen_: just after what the previous step was done by.
    std::size_t cursor_ = 0;
    std::size_t step_ = 0;
    int stepFrames_ = 0;
    bool started_ = false;
    bool scripted_ = false;
    Outcome outcome_ = Outcome::Running;
    std::string failure_;
    std::vector<nlohmann::ordered_json> record_;
    // Pictures to take: file name and the frame to take it at; names taken so far.
    std::vector<std::pair<std::string, std::int64_t>> shots_;
    std::set<std::string> shotNames_;
};

} // namespace App

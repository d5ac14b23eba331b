#pragma once
// Scenario: a scripted run of the game read from a JSON file (docs/scenarios.md has the format with examples).
//
// A scenario is an object {"description": "...", "steps": [...]}; each step has one kind and a time-out in
// frames ("timeout"): waits for a game state, a game event, a shown screen or pop-up, or a number of frames;
// taps, holds and drags at a screen point (normalised to the screen, or in pixels) or on a named UI element, once
// or repeated until a state, event, screen or pop-up comes;
// expectations of a log line (a substring or a regular expression) or a stored value; leaving the current level;
// asking the game manager for a game state; and writing a named picture of the screen. ReadScenario checks the whole
// file before anything runs: an unknown kind or member, a missing or mistyped value, an unknown game state or event, a
// bad regular expression or an out-of-range number is refused with one line that names the step (its index from 0) and
// the member.
//
// Thread: any; the reader keeps no state.

#include "engine/core/math/Vector2.h"

#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace App {

// A place on the screen: a point, or the centre of a named UI element (found as GameObject::Find finds it).
// Points are normalised (0 .. 1 from the bottom-left corner, y up) unless `pixels` is set; pixel points have the
// same origin and direction as the engine's input.
struct ScenarioPoint {
    Engine::Vector2 position;
    bool pixels = false;
    std::string element;
};

struct ScenarioStep {
    enum class Kind {
        WaitState,
        WaitEvent,
        WaitScreen,
        WaitPopup,
        WaitFrames,
        Tap,
        Hold,
        Drag,
        ExpectLog,
        ExpectPref,
        LeaveLevel,
        RequestState,
        Screenshot,
    };

    Kind kind = Kind::WaitFrames;
    // Frames the step may take before it fails (for an expectation: 0, checked once, unless given).
    int timeout = 0;
    // The state, event, screen or pop-up waited for; the state requested; the stored key; the log text or pattern;
    // the picture's name (letters, digits, '-' and '_': the file is <name>.png in the screenshot folder).
    std::string name;
    // The event's domain ("Grind" ... "Currency"), or empty for an event of that name in any domain.
    std::string domain;
    // WaitFrames: the frames to wait; Hold: the frames the finger stays down; Drag: the frames of each leg of the move.
    int frames = 0;
    // LeaveLevel: the levels to leave.
    int count = 1;
    ScenarioPoint at;
    ScenarioPoint to;
    // Drag: the points the finger passes between `at` and `to`, in order; each leg of the path takes `frames`.
    std::vector<ScenarioPoint> through;
    // ExpectLog with "regex": the pattern (searched in each line).
    std::optional<std::regex> pattern;
    // ExpectPref: the stored value expected, by the kind of JSON value given.
    std::variant<int, float, std::string> value;
    // A gesture with "until": the wait (for a state, an event, a screen or a pop-up) that ends its repeats; the
    // gesture is played again after each of its ends until the wait is done, within the step's time-out.
    std::shared_ptr<const ScenarioStep> until;

    // What the step does, in the words failure messages and the record use: "wait state Menu", "tap at (0.5,
    // 0.5)", "expect pref CurrentLevel = 2" ...
    std::string Describe() const;
};

struct Scenario {
    std::string description;
    std::vector<ScenarioStep> steps;
};

// The defaults of "timeout": waits, gestures on elements and leaving levels 600 frames (10 s of game time);
// expectations 0. A time-out is at most kMaxFrames, as are "frames" and "count".
constexpr int kDefaultWaitTimeout = 600;
constexpr int kMaxFrames = 10000000;

// The scenario in `text`, or a one-line message saying what is wrong with it.
std::variant<Scenario, std::string> ReadScenario(std::string_view text);
// ReadScenario of the file's content; the message then starts with the file's path. Files above 1 MiB are refused.
std::variant<Scenario, std::string> LoadScenarioFile(const std::string& path);

} // namespace App

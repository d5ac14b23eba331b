#pragma once
// ScenarioProbe: what the game reports for scripted runs and the screenshot tour that no engine object tells by
// itself: a screen or a pop-up has been shown.
//
// The presentation's screens and pop-ups call ReportShown with their name as they show (the loader picture reports
// itself as the screen "Loader"); the scenario runner (app/ScenarioRunner.h) listens, so a scenario can wait for a
// screen and the tour can take its picture. Nothing listens in a normal run, and a report then costs a look at an
// empty list.
//
// Listeners are called at once, in the order they were added, with the list as it stood when the report began.
//
// Thread: the main thread only.

#include <cstdint>
#include <functional>
#include <string_view>

namespace Engine {

class ScenarioProbe {
public:
    enum class Shown { Screen, Popup };
    using Listener = std::function<void(Shown kind, std::string_view name)>;

    static void ReportShown(Shown kind, std::string_view name);
    // Adds a listener (an empty one is ignored: id 0) and gives the id that removes it.
    static std::uint64_t AddListener(Listener listener);
    // False when the id is unknown or already removed.
    static bool RemoveListener(std::uint64_t id);
};

// "screen" or "popup".
std::string_view ShownKindName(ScenarioProbe::Shown kind) noexcept;

} // namespace Engine

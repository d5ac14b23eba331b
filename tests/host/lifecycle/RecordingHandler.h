#pragma once
// A lifecycle handler that writes "<name>.<call>" for each call it gets and runs the action given for a call, if
// any: the host's and the dispatcher's tests read the order of the walks from the lines.

#include "host/lifecycle/IAppLifecycleHandler.h"
#include "runtime/TypeInfo.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace HostTests {

using Lines = std::vector<std::string>;

class RecordingHandler final : public Modules::Zellum::IAppLifecycleHandler {
public:
    BRINDLE_OBJECT(RecordingHandler)
    RecordingHandler(std::string name, Lines& lines) : name_(std::move(name)), lines_(lines) {}

    void OnAppLaunch() override { Note("Launch"); }
    void OnAppResume() override { Note("Resume"); }
    void OnAppPause() override { Note("Pause"); }
    void OnAppQuit() override { Note("Quit"); }

    std::map<std::string, std::function<void()>> actions;

private:
    void Note(const std::string& call) {
        lines_.push_back(name_ + "." + call);
        if (const auto found = actions.find(call); found != actions.end()) {
            found->second();
        }
    }
    std::string name_;
    Lines& lines_;
};
BRINDLE_TYPE(RecordingHandler, "HostTests", "RecordingHandler", Bases<Modules::Zellum::IAppLifecycleHandler>);

} // namespace HostTests

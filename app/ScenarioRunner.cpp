/*
 * Plays a scripted list of steps against the running game and decides whether it passed. What the
 * game does reaches Observe through the callbacks Attach sets up; each call adds a line to the
 * record, an entry to seen_ and perhaps a picture to shots_. Update, run once a frame, asks for
 * the pictures that are due and then offers the current step to Advance, moving on while steps are
 * done. Waits search seen_ from cursor_, so the order of things matters and not just their
 * presence. Once outcome_ leaves Running it is final, and Update then only deals with pictures.
 */
#include "app/ScenarioRunner.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/ScenarioProbe.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/files/AtomicFile.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/play/GameManager.h"
#include "game/services/ServicesHub.h"
#include "game/services/events/IGameEventService.h"
#include "runtime/EnumInfo.h"
#include "runtime/Errors.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <utility>

namespace App {

namespace {

using Brindle::Game::GameManager;
using Brindle::Game::GameStateType;
using json = nlohmann::ordered_json;

// Keeps letters, digits, '-' and '_' of a name, so that it can be part of a file name.
std::string FileNamePart(std::string_view name) {
    std::string part;
    for (const char c : name) {
        // Plain ASCII ranges keep the result independent of the locale; each byte of a multi-byte
        // character becomes its own '_'.
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        part += plain ? c : '_';
    }
    // "Level 1/2" gives "Level_1_2"; an empty name gives "_", so the file name still has a part
    // for it.
    return part.empty() ? "_" : part;
}

} // namespace

ScenarioRunner::ScenarioRunner(Scenario scenario, std::optional<std::string> screenshotFolder)
    : scenario_(std::move(scenario)), screenshotFolder_(std::move(screenshotFolder)),
      input_(std::make_shared<Engine::ScriptedInputSource>()), log_(std::make_shared<Engine::CaptureLogSink>()) {}

ScenarioRunner::~ScenarioRunner() {
    // The callbacks hold this runner's address, so they are taken away here, before its members
    // are destroyed, and in the reverse of the order they were added. Only what Attach got round
    // to adding is in the list.
    for (auto it = detach_.rbegin(); it != detach_.rend(); ++it) {
        (*it)();
    }
}

void ScenarioRunner::Attach() {
    // A second pass would add every handler again, and each event would then be noted twice.
    if (attached_) {
        return;
    }
    attached_ = true;
    if (screenshotFolder_) {
        std::error_code error;
        std::filesystem::create_directories(*screenshotFolder_, error);
        // The folder itself is the test, since create_directories also returns false when the
        // folder was already there. This comes before anything is hooked up, so the throw leaves
        // nothing to undo.
        if (!std::filesystem::is_directory(*screenshotFolder_)) {
            throw Runtime::IoError("The screenshot folder '" + *screenshotFolder_ +
                                   "' cannot be made: " + error.message());
        }
    }
    previousInput_ = Engine::Input::SetSource(input_);
    detach_.emplace_back([this] {
        // Only a source that is still ours is handed back.
        if (Engine::Input::SetSource(previousInput_) != input_) {
            Engine::Input::SetSource(nullptr);
        }
    });
    Engine::Debug::AddSink(log_);
    detach_.emplace_back([this] { Engine::Debug::RemoveSink(log_); });

    // The handler is kept in a variable because the same one has to be given to Remove later.
    const Runtime::Event<GameManager&>::Handler changed(
        [this](GameManager& manager) { Observe("state", Runtime::EnumName(manager.GameState())); });
    GameManager::OnGameStateChanged().Add(changed);
    detach_.emplace_back([changed] { GameManager::OnGameStateChanged().Remove(changed); });

    const std::uint64_t probe =
        Engine::ScenarioProbe::AddListener([this](Engine::ScenarioProbe::Shown kind, std::string_view name) {
            Observe(std::string(Engine::ShownKindName(kind)), std::string(name));
        });
    detach_.emplace_back([probe] { Engine::ScenarioProbe::RemoveListener(probe); });

    // The hub lives for the whole process, so the runner takes its handlers away again when it goes.
    const std::shared_ptr<Brindle::Services::Events::IGameEventService> hub =
        Gx::Services::ServicesHub::Instance().GameEventService();
    // The handler takes arguments of every kind and ignores them, so one lambda fits events of
    // different signatures. The removal callback refers to the event itself, and holds the hub as
    // well so that the event is still there when it runs.
    Brindle::Services::Events::ForEachGameEvent(*hub, [this, hub](std::string_view domain, auto& event) {
        using Handler = typename std::decay_t<decltype(event)>::Handler;
        const Handler handler([this, domain, name = std::string(event.Name())](auto&&...) {
            Observe("event", name, std::string(domain));
        });
        event.Add(handler);
        detach_.emplace_back([&event, handler, hub] { event.Remove(handler); });
    });
}

// Turns one happening into a record line, a possible picture and an entry for the waits. A state X
// is recorded with "type": "state" and "state": "X"; a domain is added only when there is one.
void ScenarioRunner::Observe(std::string type, std::string name, std::string domain) {
    json entry{{"type", type}};
    entry[type == "event" ? "event" : type] = name;
    if (!domain.empty()) {
        entry["domain"] = domain;
    }
    Note(std::move(entry));
    if (screenshotFolder_ && type != "event") {
        const std::string file = FileNamePart(type) + "_" + FileNamePart(name) + ".png";
        // A picture an earlier run of the tour left in the folder is kept: the first run to reach a state shows it.
        std::error_code error;
        // If the check itself fails, the picture counts as not there and is taken.
        const bool earlier = std::filesystem::exists(std::filesystem::path(*screenshotFolder_) / file, error);
        // The insert comes first, so the name is marked as used even when an earlier picture is
        // kept. Later visits in this run then ask for nothing.
        if (shotNames_.insert(file).second && !earlier) {
            // A state noted in frame 100 is due in frame 130, a screen or pop-up in frame 102.
            const int delay = type == "state" ? kStateShotDelayFrames : kShownShotDelayFrames;
            shots_.emplace_back(file, static_cast<std::int64_t>(Engine::Time::frameCount()) + delay);
        }
    }
    // Moved only now, as the record line and the file name above still read these strings. Entries
    // are never removed from seen_, which keeps cursor_ valid as an index.
    seen_.push_back(Seen{std::move(type), std::move(name), std::move(domain)});
}

void ScenarioRunner::Note(json entry) {
    // The JSON type keeps insertion order, so frame and time lead every line and the entry's own
    // keys follow in their order.
    json line{{"frame", Engine::Time::frameCount()}, {"time", Engine::Time::timeAsDouble()}};
    for (auto& [key, value] : entry.items()) {
        line[key] = std::move(value);
    }
    record_.push_back(std::move(line));
}

ScenarioRunner::Outcome ScenarioRunner::Update() {
    TakeDueShots(false);
    while (outcome_ == Outcome::Running) {
        // Also true at once for a scenario without steps, which passes on the first call.
        if (step_ >= scenario_.steps.size()) {
            outcome_ = Outcome::Passed;
            Note(json{{"type", "end"}, {"result", "passed"}});
            // Pictures not yet due are asked for now, because the caller may run just one more
            // frame after the end.
            TakeDueShots(true);
            break;
        }
        const ScenarioStep& step = scenario_.steps[step_];
        // The first look at a step counts as frame 0. A wait for 3 frames is looked at with 0, 1,
        // 2 and 3, and so is done three frames after it began.
        if (!started_) {
            started_ = true;
            stepFrames_ = 0;
        } else {
            ++stepFrames_;
        }
        // Advance comes before the time-out test, so a step done in its last allowed frame still
        // passes, and a time-out of 0 means one look. Advance can also end the run through Fail,
        // which is why the outcome is tested again below.
        if (Advance(step)) {
            Note(json{{"type", "step"}, {"index", step_}, {"step", step.Describe()}, {"result", "passed"}});
            ++step_;
            started_ = false;
            scripted_ = false;
            continue;
        }
        // A gesture's own frames do not count against its time-out, which is the wait for its element; a repeated
        // gesture's time-out counts every frame of its repeats.
        if (outcome_ == Outcome::Running && (!scripted_ || step.until) && stepFrames_ >= step.timeout) {
            std::string why = fmt::format("timed out after {} frames", step.timeout);
            std::string found;
            if (step.kind == ScenarioStep::Kind::ExpectLog) {
                why = step.timeout == 0 ? "failed: no log line matches" : "failed: no log line matched in time";
            } else if (step.kind == ScenarioStep::Kind::ExpectPref) {
                // Asked again only for the text, since Advance drops what its own check found.
                CheckPref(step, found);
                why = "failed: " + found;
            } else if (step.kind == ScenarioStep::Kind::WaitState) {
                if (const GameManager* manager = GameManager::InstanceIfExist()) {
                    why += " (the state is " + Runtime::EnumName(manager->GameState()) + ")";
                }
            }
            Fail(why);
        }
        break;
    }
    return outcome_;
}

// Uses up the match: two waits in a row for the same event need it to happen twice. Entries before
// the match are passed over too, so with A then B in the list, waiting for B first means that A is
// no longer found. Without a match the cursor stays. A step without a domain accepts any.
bool ScenarioRunner::SeenSince(const std::string& type, const ScenarioStep& step) {
    for (std::size_t i = cursor_; i < seen_.size(); ++i) {
        const Seen& seen = seen_[i];
        if (seen.type == type && seen.name == step.name && (step.domain.empty() || seen.domain == step.domain)) {
            cursor_ = i + 1;
            return true;
        }
    }
    return false;
}

bool ScenarioRunner::Advance(const ScenarioStep& step) {
    using Kind = ScenarioStep::Kind;
    switch (step.kind) {
    case Kind::WaitState: {
        // The list is asked before the current state, so a state that came and went between two
        // calls still counts.
        if (SeenSince("state", step)) {
            return true;
        }
        const GameManager* manager = GameManager::InstanceIfExist();
        return manager != nullptr && manager->IsGameStarted() && Runtime::EnumName(manager->GameState()) == step.name;
    }
    case Kind::WaitEvent:
        return SeenSince("event", step);
    case Kind::WaitScreen:
        return SeenSince("screen", step);
    case Kind::WaitPopup:
        return SeenSince("popup", step);
    case Kind::WaitFrames:
        if (stepFrames_ >= step.frames) {
            // What happened during the wait is behind the cursor now, and a later wait will not
            // find it.
            cursor_ = seen_.size();
            return true;
        }
        return false;
    case Kind::Tap:
    case Kind::Hold:
    case Kind::Drag: {
        // A gesture whose frames have all been polled is done, unless it repeats until a wait is done.
        if (scripted_ && input_->framesPending() == 0) {
            // The inner wait shares cursor_ and stepFrames_ with the gesture, and its own time-out
            // is not read; the gesture's applies to the whole.
            if (!step.until || Advance(*step.until)) {
                cursor_ = seen_.size();
                return true;
            }
            // Falls through to the code below, so the repeat is scripted in this same call, with
            // its points looked up afresh in case an element has moved.
            scripted_ = false;
        }
        if (!scripted_) {
            const std::optional<Engine::Vector2> from = Resolve(step.at);
            // Only a drag has an end point; the others get a dummy, so that one test below serves
            // all three.
            const std::optional<Engine::Vector2> to =
                step.kind == Kind::Drag ? Resolve(step.to) : std::optional<Engine::Vector2>(Engine::Vector2());
            if (!from || !to) {
                return false;
            }
            if (step.kind == Kind::Tap) {
                input_->Tap(*from);
            } else if (step.kind == Kind::Hold) {
                input_->Press(*from).Wait(step.frames).Release();
            } else {
                // The whole path is found before the press is scripted. A point that cannot be
                // found yet then leaves the input untouched, and the step is tried again next
                // frame.
                std::vector<Engine::Vector2> path;
                for (const ScenarioPoint& point : step.through) {
                    const std::optional<Engine::Vector2> resolved = Resolve(point);
                    if (!resolved) {
                        return false;
                    }
                    path.push_back(*resolved);
                }
                path.push_back(*to);
                input_->Press(*from);
                for (const Engine::Vector2& point : path) {
                    // Each leg takes the step's frames: two points on the way and 10 frames make
                    // three legs of 10.
                    input_->Drag(point, step.frames);
                }
                input_->Wait().Release();
            }
            scripted_ = true;
        }
        return false;
    }
    case Kind::ExpectLog:
        return CheckLog(step);
    case Kind::ExpectPref: {
        std::string found;
        return CheckPref(step, found);
    }
    case Kind::LeaveLevel: {
        const GameManager* manager = GameManager::InstanceIfExist();
        if (manager == nullptr || !manager->IsGameStarted()) {
            return false;
        }
        const auto events = Gx::Services::ServicesHub::Instance().GameEventService();
        // A count of 0 or less raises nothing, and the step is still done.
        for (int i = 0; i < step.count; ++i) {
            events->GetResultEvents().PrepareLevelExit();
        }
        cursor_ = seen_.size();
        return true;
    }
    case Kind::RequestState: {
        GameManager* manager = GameManager::InstanceIfExist();
        if (manager == nullptr || !manager->IsGameStarted()) {
            return false;
        }
        // The step's name must be that of a GameStateType value, as the parsed result is used
        // directly.
        manager->RequestGameState(*Runtime::TryParseEnum<GameStateType>(step.name));
        // A wait for this state can still follow: it is met by a change noted later, or by the
        // state being the current one.
        cursor_ = seen_.size();
        return true;
    }
    case Kind::Screenshot:
        return TakeNamedShot(step);
    }
    return false;
}

// Never waits: it is done or fails the scenario on the first look.
bool ScenarioRunner::TakeNamedShot(const ScenarioStep& step) {
    if (!screenshotFolder_) {
        Fail("failed: there is no screenshot folder (the run needs --window and --screens DIR)");
        return false;
    }
    const std::string file = step.name + ".png";
    // The names are shared with the automatic pictures, so a name one of those has used is refused
    // as well. Unlike those, a file left by an earlier run does not hold this one back.
    if (!shotNames_.insert(file).second) {
        Fail("failed: the picture " + file + " was already taken in this run");
        return false;
    }
    // Written in the next frame's render phase, as the state and screen pictures are.
    Engine::ScreenCapture::CaptureScreenshot((std::filesystem::path(*screenshotFolder_) / file).string());
    Note(json{{"type", "screenshot"}, {"file", file}});
    return true;
}

// No value means "not there yet", which the gesture steps answer by trying again next frame.
std::optional<Engine::Vector2> ScenarioRunner::Resolve(const ScenarioPoint& point) const {
    if (point.element.empty()) {
        if (point.pixels) {
            return point.position;
        }
        // Without pixels the position is a fraction of the screen: x 0.5 on a width of 1080 gives
        // 540.
        return Engine::Vector2(point.position.x * static_cast<float>(Engine::Screen::width()),
                               point.position.y * static_cast<float>(Engine::Screen::height()));
    }
    Engine::GameObject* object = Engine::GameObject::Find(point.element);
    if (object == nullptr) {
        return std::nullopt;
    }
    auto* rect = object->GetComponent<Engine::RectTransform>();
    if (rect == nullptr) {
        return std::nullopt;
    }
    Engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // Corners 0 and 2 are taken as opposite ones, so their midpoint is the centre even of a turned
    // rectangle: (100, 200) and (300, 260) give (200, 230).
    const Engine::Vector3 centre = (corners[0] + corners[2]) * 0.5F;
    Engine::Canvas* canvas = object->GetComponentInParent<Engine::Canvas>();
    const Engine::Camera* camera = canvas != nullptr ? canvas->rootCanvas()->eventCamera() : nullptr;
    if (camera == nullptr) {
        // An overlay's world units are screen pixels.
        return Engine::Vector2(centre.x, centre.y);
    }
    const Engine::Vector3 screen = camera->WorldToScreenPoint(centre);
    return Engine::Vector2(screen.x, screen.y);
}

bool ScenarioRunner::CheckLog(const ScenarioStep& step) const {
    for (const Engine::LogEntry& entry : log_->Entries()) {
        // Both ways match anywhere in the message. The plain text is compared exactly, including
        // upper and lower case.
        const bool match = step.pattern ? std::regex_search(entry.message, *step.pattern)
                                        : entry.message.find(step.name) != std::string::npos;
        if (match) {
            return true;
        }
    }
    return false;
}

bool ScenarioRunner::CheckPref(const ScenarioStep& step, std::string& found) const {
    if (!Engine::PlayerPrefs::HasKey(step.name)) {
        found = "nothing is stored under " + step.name;
        return false;
    }
    if (const int* expected = std::get_if<int>(&step.value)) {
        // The fallback always differs from the expected value, so that getting it back cannot pass
        // for a match: 0 is asked for with 1, and 5 with 0. The float and string checks below do
        // the same.
        const int stored = Engine::PlayerPrefs::GetInt(step.name, *expected == 0 ? 1 : 0);
        found = fmt::format("the stored value is {}", stored);
        return stored == *expected;
    }
    if (const float* expected = std::get_if<float>(&step.value)) {
        const float stored = Engine::PlayerPrefs::GetFloat(step.name, *expected == 0.0F ? 1.0F : 0.0F);
        found = fmt::format("the stored value is {}", stored);
        // Compared exactly, with no tolerance.
        return stored == *expected;
    }
    const std::string& expected = std::get<std::string>(step.value);
    const std::string stored = Engine::PlayerPrefs::GetString(step.name, expected.empty() ? "\x01" : "");
    found = fmt::format("the stored value is \"{}\"", stored);
    return stored == expected;
}

void ScenarioRunner::Stop(const std::string& why) {
    // A decided run keeps its result, so the caller may call this at every end of a run.
    if (outcome_ == Outcome::Running) {
        Fail(why);
    }
}

void ScenarioRunner::Fail(const std::string& why) {
    outcome_ = Outcome::Failed;
    // There is no step to name when an empty scenario is stopped before its first Update.
    if (step_ < scenario_.steps.size()) {
        const ScenarioStep& step = scenario_.steps[step_];
        failure_ = fmt::format("step {} ({}) {}", step_, step.Describe(), why);
        Note(json{{"type", "step"}, {"index", step_}, {"step", step.Describe()}, {"result", "failed"}, {"why", why}});
    } else {
        failure_ = why;
    }
    Note(json{{"type", "end"}, {"result", "failed"}, {"failure", failure_}});
    // Pictures still waiting are asked for even on failure, and need one more frame to be written.
    TakeDueShots(true);
}

void ScenarioRunner::TakeDueShots(bool all) {
    if (!screenshotFolder_) {
        return;
    }
    const auto now = static_cast<std::int64_t>(Engine::Time::frameCount());
    for (auto it = shots_.begin(); it != shots_.end();) {
        // Pictures whose frame has already gone by are caught too, not just those due exactly now.
        if (all || it->second <= now) {
            const std::string path = (std::filesystem::path(*screenshotFolder_) / it->first).string();
            // Written in the next frame's render phase.
            Engine::ScreenCapture::CaptureScreenshot(path);
            Note(json{{"type", "screenshot"}, {"file", it->first}});
            it = shots_.erase(it);
        } else {
            ++it;
        }
    }
}

// Goes by the record, so it should be asked after the frame that writes the last pictures; before
// that, pictures still on their way count as missing.
std::vector<std::string> ScenarioRunner::MissingShots() const {
    std::vector<std::string> missing;
    for (const json& line : record_) {
        if (line["type"] == "screenshot") {
            const std::string file = line["file"].get<std::string>();
            // The folder is certain to be set here, because screenshot lines are noted only when
            // there is one.
            if (!std::filesystem::is_regular_file(std::filesystem::path(*screenshotFolder_) / file)) {
                missing.push_back(file);
            }
        }
    }
    return missing;
}

void ScenarioRunner::WriteRecord(const std::string& path) const {
    std::string text;
    for (const json& line : record_) {
        // An indent of -1 keeps each entry on one line. Bytes that are not valid UTF-8 are
        // replaced, where the default would throw and lose the record.
        text += line.dump(-1, ' ', false, json::error_handler_t::replace);
        text += '\n';
    }
    Engine::AtomicFile::Write(path, text);
}

} // namespace App

/*
 * Reads a scenario from JSON into a list of ScenarioStep values, and puts steps back into words.
 * LoadScenarioFile passes a file's text to ReadScenario, which hands each entry to ReadStep; that
 * picks the reader for waits, actions or expectations by the step's kind. The readers fetch
 * members through a StepReader, which remembers what was fetched so that leftovers can be refused
 * at the end. Problems inside a step travel as Refused exceptions up to ReadScenario, which adds
 * the step's index and returns text, so a scenario comes back complete or not at all.
 */
#include "app/Scenario.h"

#include "game/play/GameStateType.h"
#include "game/services/events/GameEventService.h"
#include "runtime/EnumInfo.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <limits>
#include <set>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace App {

namespace {

using nlohmann::json;

// A refusal of the step being read; ReadScenario adds where it is.
struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// 1 << 20 is 1048576 bytes, or 1 MiB.
constexpr std::size_t kMaxFileBytes = 1U << 20U;
// Long patterns are refused: the standard library's matcher recurses over the pattern and the text.
constexpr std::size_t kMaxPatternLength = 256;
// A picture's name becomes a file name, so it stays well within the file system's limit.
constexpr std::size_t kMaxShotNameLength = 100;
// A drag passes at most this many points between its ends.
constexpr std::size_t kMaxThroughPoints = 64;

// Holds copies of both strings, because the hub they are read from is gone once the list is built.
struct KnownEvent {
    std::string domain;
    std::string name;
};

// Every (domain, name) of the game event hub.
const std::vector<KnownEvent>& KnownEvents() {
    // Built on the first call and kept for the rest of the run. The language makes this
    // initialisation happen once even when several threads arrive together.
    static const std::vector<KnownEvent> events = [] {
        std::vector<KnownEvent> all;
        // A hub made just to be walked for its names; it is destroyed when the lambda returns.
        Brindle::Services::Events::GameEventService hub;
        Brindle::Services::Events::ForEachGameEvent(hub, [&all](std::string_view domain, const auto& event) {
            all.push_back(KnownEvent{std::string(domain), std::string(event.Name())});
        });
        return all;
    }();
    return events;
}

// A point of a step: a UI element's path, or [x, y] normalised (0 .. 1) or in pixels; `what` names it in a refusal.
ScenarioPoint PointOf(const json& value, const std::string& what, bool pixels) {
    ScenarioPoint point;
    point.pixels = pixels;
    // A path is accepted without looking the element up. An empty string falls through to the
    // refusal below, since it is not an array either.
    if (value.is_string() && !value.get_ref<const std::string&>().empty()) {
        point.element = value.get<std::string>();
        return point;
    }
    // The limit is inclusive: [1, 1] is a valid normalised point, while [540, 960] passes only
    // with pixels set.
    const float limit = pixels ? 16384.0F : 1.0F;
    if (value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number()) {
        const double x = value[0].get<double>();
        const double y = value[1].get<double>();
        // The range is tested on the doubles, before they are narrowed to float.
        if (std::isfinite(x) && std::isfinite(y) && x >= 0 && y >= 0 && x <= limit && y <= limit) {
            point.position = Engine::Vector2(static_cast<float>(x), static_cast<float>(y));
            return point;
        }
    }
    throw Refused(fmt::format("{} must be a UI element's path or a point [x, y] with both from 0 to {}", what,
                              pixels ? "16384 pixels" : "1 (normalised)"));
}

// Wraps one step's JSON object and notes each member fetched through Get. CheckAllRead compares
// that note with the object, so it is useful only after the reading is done, and a new optional
// member must be fetched through this class or files that use it are refused.
class StepReader {
public:
    explicit StepReader(const json& object) : object_(object) {
        if (!object.is_object()) {
            throw Refused("a step must be a JSON object");
        }
    }

    // Asking does not count as reading: a member that is only tested here is still reported by
    // CheckAllRead.
    bool Has(const std::string& member) const { return object_.contains(member); }

    // The reference points into the JSON document and is valid only as long as that document is.
    const json& Get(const std::string& member) {
        const auto it = object_.find(member);
        if (it == object_.end()) {
            throw Refused(fmt::format("\"{}\" is missing", member));
        }
        read_.insert(member);
        return *it;
    }

    std::string String(const std::string& member) {
        const json& value = Get(member);
        if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
            throw Refused(fmt::format("\"{}\" must be a non-empty string", member));
        }
        return value.get<std::string>();
    }

    // The fallback stands in only for an absent member and is not checked against min. A member
    // that is present but null is refused, as it is not an integer.
    int Count(const std::string& member, int fallback, int min) {
        if (!Has(member)) {
            return fallback;
        }
        const json& value = Get(member);
        // The integer test has to come first, because get would quietly cut 2.5 down to 2.
        if (!value.is_number_integer() || value.get<std::int64_t>() < min || value.get<std::int64_t>() > kMaxFrames) {
            throw Refused(fmt::format("\"{}\" must be a whole number from {} to {}", member, min, kMaxFrames));
        }
        return static_cast<int>(value.get<std::int64_t>());
    }

    ScenarioPoint Point(const std::string& member, bool pixels) {
        return PointOf(Get(member), "\"" + member + "\"", pixels);
    }

    // A drag's "through": the points the finger passes on its way from "from" to "to", in order.
    std::vector<ScenarioPoint> Points(const std::string& member, bool pixels) {
        const json& value = Get(member);
        if (!value.is_array() || value.empty() || value.size() > kMaxThroughPoints) {
            throw Refused(fmt::format("\"{}\" must be a list of 1 to {} points", member, kMaxThroughPoints));
        }
        std::vector<ScenarioPoint> points;
        for (std::size_t i = 0; i < value.size(); ++i) {
            // The index goes into the name, so a bad third point is reported as "through"[2].
            points.push_back(PointOf(value[i], fmt::format("\"{}\"[{}]", member, i), pixels));
        }
        return points;
    }

    // Every member was read: a misspelt one is refused instead of being ignored.
    void CheckAllRead() const {
        for (const auto& [member, value] : object_.items()) {
            if (read_.count(member) == 0) {
                throw Refused(fmt::format("unknown member \"{}\"", member));
            }
        }
    }

private:
    // A reference, not a copy: the object must outlive the reader. ReadStep meets this by making
    // the reader on its own stack for the object it was given.
    const json& object_;
    std::set<std::string> read_;
};

ScenarioStep ReadWait(StepReader& reader, const std::string& what) {
    ScenarioStep step;
    // Read before the kind is known, so each wait takes a "timeout" and gets 600 frames without
    // one.
    step.timeout = reader.Count("timeout", kDefaultWaitTimeout, 0);
    if (what == "state") {
        step.kind = ScenarioStep::Kind::WaitState;
        step.name = reader.String("state");
        // Parsed only to check the spelling; the step keeps the text.
        if (!Runtime::TryParseEnum<Brindle::Game::GameStateType>(step.name)) {
            throw Refused(fmt::format("unknown game state \"{}\"", step.name));
        }
    } else if (what == "event") {
        step.kind = ScenarioStep::Kind::WaitEvent;
        std::string name = reader.String("event");
        // Splits at the first dot: "A.B" gives domain "A" and name "B", while "B" alone leaves the
        // domain empty and matches that name in any domain.
        const std::size_t dot = name.find('.');
        if (dot != std::string::npos) {
            step.domain = name.substr(0, dot);
            name = name.substr(dot + 1);
        }
        step.name = name;
        bool known = false;
        for (const KnownEvent& event : KnownEvents()) {
            known = known || (event.name == step.name && (step.domain.empty() || event.domain == step.domain));
        }
        if (!known) {
            // By now the local name may have lost its domain, so the member is read again to quote
            // it as the file has it.
            throw Refused(fmt::format("unknown game event \"{}\"", reader.String("event")));
        }
    } else if (what == "screen") {
        step.kind = ScenarioStep::Kind::WaitScreen;
        step.name = reader.String("screen");
    } else if (what == "popup") {
        step.kind = ScenarioStep::Kind::WaitPopup;
        step.name = reader.String("popup");
    } else if (what == "frames") {
        step.kind = ScenarioStep::Kind::WaitFrames;
        step.frames = reader.Count("frames", 0, 0);
        // Count gives 0 for an absent member, which would pass for a wait of no frames, so absence
        // is checked separately.
        if (!reader.Has("frames")) {
            throw Refused("\"frames\" is missing");
        }
        // A wait for frames cannot time out before it is done.
        step.timeout = std::max(step.timeout, step.frames);
    } else {
        throw Refused(fmt::format("unknown wait \"{}\" (state, event, screen, popup or frames)", what));
    }
    return step;
}

// Declared ahead because the readers form a circle: ReadStep calls ReadAction, which calls
// ReadUntil, which calls ReadStep.
ScenarioStep ReadStep(const json& object);

// The wait that ends a repeated gesture: a wait step without a time-out of its own (the gesture's counts).
std::shared_ptr<const ScenarioStep> ReadUntil(const json& object) {
    using Kind = ScenarioStep::Kind;
    const bool wait = object.is_object() && object.contains("wait");
    // Looked for in the JSON itself, because ReadWait fills in the default and the finished step
    // no longer shows whether one was given.
    if (!wait || object.contains("timeout")) {
        throw Refused("\"until\" must be a wait for a state, an event, a screen or a pop-up, without a \"timeout\"");
    }
    ScenarioStep until;
    try {
        // The nesting ends here: the object has a "wait", so ReadStep either takes it to ReadWait,
        // which reads no "until", or refuses it for having a second kind.
        until = ReadStep(object);
    } catch (const Refused& refused) {
        // Thrown again with a prefix, so the message shows that the fault lies in the inner step
        // and not in the gesture around it.
        throw Refused(fmt::format("\"until\": {}", refused.what()));
    }
    // Only waits get this far, so the kind turned away here is the wait for frames.
    if (until.kind != Kind::WaitState && until.kind != Kind::WaitEvent && until.kind != Kind::WaitScreen &&
        until.kind != Kind::WaitPopup) {
        throw Refused("\"until\" must be a wait for a state, an event, a screen or a pop-up, without a \"timeout\"");
    }
    // A step cannot hold another step by value, hence the pointer. Copies of the gesture share the
    // one wait, which is const so that none can change it for the others.
    return std::make_shared<const ScenarioStep>(std::move(until));
}

ScenarioStep ReadAction(StepReader& reader, const std::string& what) {
    ScenarioStep step;
    step.timeout = reader.Count("timeout", kDefaultWaitTimeout, 0);
    bool pixels = false;
    // Settled before any point is read, because PointOf needs it to choose between the limits 1
    // and 16384. Without "units" the points are normalised.
    if (reader.Has("units")) {
        const std::string units = reader.String("units");
        if (units != "normalized" && units != "pixels") {
            throw Refused(fmt::format("\"units\" must be \"normalized\" or \"pixels\", not \"{}\"", units));
        }
        pixels = units == "pixels";
    }
    if (what == "tap") {
        step.kind = ScenarioStep::Kind::Tap;
        step.at = reader.Point("at", pixels);
    } else if (what == "hold") {
        step.kind = ScenarioStep::Kind::Hold;
        step.at = reader.Point("at", pixels);
        step.frames = reader.Count("frames", 30, 1);
    } else if (what == "drag") {
        step.kind = ScenarioStep::Kind::Drag;
        step.at = reader.Point("from", pixels);
        // Optional, but when it is present Points wants at least one entry; a straight drag leaves
        // the member out.
        if (reader.Has("through")) {
            step.through = reader.Points("through", pixels);
        }
        step.to = reader.Point("to", pixels);
        step.frames = reader.Count("frames", 10, 1);
    } else if (what == "leaveLevel") {
        step.kind = ScenarioStep::Kind::LeaveLevel;
        step.count = reader.Count("count", 1, 1);
    } else if (what == "requestState") {
        step.kind = ScenarioStep::Kind::RequestState;
        step.name = reader.String("state");
        if (!Runtime::TryParseEnum<Brindle::Game::GameStateType>(step.name)) {
            throw Refused(fmt::format("unknown game state \"{}\"", step.name));
        }
    } else if (what == "screenshot") {
        step.kind = ScenarioStep::Kind::Screenshot;
        step.name = reader.String("name");
        // Dots and slashes are outside the set, so the name stays a single path component with no
        // extension of its own. The empty name was already refused by String.
        const bool plain = std::all_of(step.name.begin(), step.name.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        });
        if (!plain || step.name.size() > kMaxShotNameLength) {
            throw Refused(fmt::format("\"name\" must be at most {} letters, digits, '-' or '_' (it names the file "
                                      "<name>.png in the screenshot folder), not \"{}\"",
                                      kMaxShotNameLength, step.name));
        }
    } else {
        throw Refused(
            fmt::format("unknown action \"{}\" (tap, hold, drag, leaveLevel, requestState or screenshot)", what));
    }
    // For the other actions "until" is left unread, so ReadStep refuses it as an unknown member.
    const bool gesture = what == "tap" || what == "hold" || what == "drag";
    if (gesture && reader.Has("until")) {
        step.until = ReadUntil(reader.Get("until"));
    }
    return step;
}

ScenarioStep ReadExpect(StepReader& reader, const std::string& what) {
    ScenarioStep step;
    // Unlike waits and actions, an expectation gets 0 here when no "timeout" is given.
    step.timeout = reader.Count("timeout", 0, 0);
    if (what == "log") {
        step.kind = ScenarioStep::Kind::ExpectLog;
        const bool text = reader.Has("text");
        // The two flags are equal when both members are there and when neither is, so one test
        // covers both mistakes.
        if (text == reader.Has("regex")) {
            throw Refused("an expected log line needs one of \"text\" and \"regex\"");
        }
        step.name = reader.String(text ? "text" : "regex");
        if (!text) {
            // The length is checked before the pattern is compiled.
            if (step.name.size() > kMaxPatternLength) {
                throw Refused(fmt::format("\"regex\" is longer than {} characters", kMaxPatternLength));
            }
            try {
                // Compiled while reading, so a bad pattern is refused before the scenario runs.
                // The source text stays in name, where Describe finds it.
                step.pattern.emplace(step.name, std::regex::ECMAScript);
            } catch (const std::regex_error& error) {
                throw Refused(fmt::format("\"regex\" is not a regular expression ({})", error.what()));
            }
        }
    } else if (what == "pref") {
        step.kind = ScenarioStep::Kind::ExpectPref;
        step.name = reader.String("key");
        const json& value = reader.Get("value");
        // A whole number outside the range of int, such as 3000000000, fails this test and is no
        // float or string either, so it ends in the refusal below.
        if (value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
            value.get<std::int64_t>() <= std::numeric_limits<int>::max()) {
            step.value = static_cast<int>(value.get<std::int64_t>());
        } else if (value.is_number_float() && std::isfinite(value.get<double>())) {
            // How the number is written decides the type: 2 is kept as an int and 2.0 as a float.
            step.value = value.get<float>();
        } else if (value.is_string()) {
            step.value = value.get<std::string>();
        } else {
            throw Refused("\"value\" must be a whole number (as stored ints are), a number or a string");
        }
    } else {
        throw Refused(fmt::format("unknown expectation \"{}\" (log or pref)", what));
    }
    return step;
}

// Reads one step: finds its kind, lets that kind's reader take the members it knows, and refuses
// whatever is left over. It also serves the inner wait of an "until".
ScenarioStep ReadStep(const json& object) {
    StepReader reader(object);
    static const char* const kKinds[] = {"wait", "do", "expect"};
    const char* kind = nullptr;
    // Goes on after the first match, so that a step with both "wait" and "do" is refused instead
    // of being taken as a wait.
    for (const char* candidate : kKinds) {
        if (reader.Has(candidate)) {
            if (kind != nullptr) {
                throw Refused(fmt::format("a step has one kind, not both \"{}\" and \"{}\"", kind, candidate));
            }
            kind = candidate;
        }
    }
    if (kind == nullptr) {
        throw Refused("a step needs a kind: \"wait\", \"do\" or \"expect\"");
    }
    const std::string what = reader.String(kind);
    // Compared as string_view, because == on two char pointers would compare addresses and not
    // text.
    ScenarioStep step = kind == std::string_view("wait") ? ReadWait(reader, what)
                        : kind == std::string_view("do") ? ReadAction(reader, what)
                                                         : ReadExpect(reader, what);
    // Has to follow the kind's reader: any earlier, members that are yet to be fetched would count
    // as unknown.
    reader.CheckAllRead();
    return step;
}

std::string DescribePoint(const ScenarioPoint& point) {
    // A non-empty path decides the form; PointOf fills in either the path or the position, so the
    // other one is still at its default.
    if (!point.element.empty()) {
        return "on " + point.element;
    }
    return fmt::format("at ({}, {}){}", point.position.x, point.position.y, point.pixels ? " px" : "");
}

std::string DescribeUntil(const std::shared_ptr<const ScenarioStep>& until) {
    // "wait state ShootingGallery" reads "until state ShootingGallery".
    return until ? " until " + until->Describe().substr(std::string_view("wait ").size()) : "";
}

} // namespace

// The wording is used by DescribeUntil as well as by callers, so a change to the wait texts shows
// up in gestures too.
std::string ScenarioStep::Describe() const {
    switch (kind) {
    case Kind::WaitState:
        return "wait state " + name;
    case Kind::WaitEvent:
        return "wait event " + (domain.empty() ? name : domain + "." + name);
    case Kind::WaitScreen:
        return "wait screen " + name;
    case Kind::WaitPopup:
        return "wait popup " + name;
    case Kind::WaitFrames:
        return fmt::format("wait frames {}", frames);
    case Kind::Tap:
        return "tap " + DescribePoint(at) + DescribeUntil(until);
    case Kind::Hold:
        return fmt::format("hold {} for {} frames{}", DescribePoint(at), frames, DescribeUntil(until));
    case Kind::Drag:
        return fmt::format("drag from {}{} to {}{}", DescribePoint(at),
                           through.empty() ? std::string() : fmt::format(" through {} points", through.size()),
                           DescribePoint(to), DescribeUntil(until));
    case Kind::ExpectLog:
        return fmt::format("expect log {} \"{}\"", pattern ? "regex" : "text", name);
    case Kind::ExpectPref:
        return "expect pref " + name + " = " +
               std::visit(
                   [](const auto& v) -> std::string {
                       // Strings are quoted so that a stored "2" reads differently from the number
                       // 2.
                       if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
                           return "\"" + v + "\"";
                       } else {
                           return fmt::format("{}", v);
                       }
                   },
                   value);
    case Kind::LeaveLevel:
        return fmt::format("leave {} level{}", count, count == 1 ? "" : "s");
    case Kind::RequestState:
        return "request state " + name;
    case Kind::Screenshot:
        return "screenshot " + name;
    }
    // Each enumerator returns inside the switch, so this is reached only by a kind outside the
    // enumeration. Leaving out a default case lets compilers warn when a new kind is not handled.
    return "step";
}

std::variant<Scenario, std::string> ReadScenario(std::string_view text) {
    json document;
    try {
        // The parser reports bad text by throwing; it is turned into a message here, so callers
        // need not catch it.
        document = json::parse(text.begin(), text.end());
    } catch (const json::exception& error) {
        return fmt::format("not JSON: {}", error.what());
    }
    if (!document.is_object()) {
        return std::string("a scenario must be a JSON object with \"steps\"");
    }
    Scenario scenario;
    // The member names are checked before "steps" is looked up, so a misspelt "step" is reported
    // as an unknown member and not as a missing list.
    for (const auto& [member, value] : document.items()) {
        if (member == "description") {
            if (!value.is_string()) {
                return std::string("\"description\" must be a string");
            }
            scenario.description = value.get<std::string>();
        } else if (member != "steps") {
            return fmt::format("unknown member \"{}\" (a scenario has \"description\" and \"steps\")", member);
        }
    }
    const auto steps = document.find("steps");
    if (steps == document.end() || !steps->is_array() || steps->empty()) {
        return std::string("\"steps\" must be a non-empty list of steps");
    }
    std::set<std::string> shotNames;
    for (std::size_t i = 0; i < steps->size(); ++i) {
        // The try sits inside the loop because the handler needs the index; the first step is step
        // 0.
        try {
            scenario.steps.push_back(ReadStep((*steps)[i]));
            const ScenarioStep& step = scenario.steps.back();
            // Two pictures of one name would overwrite each other.
            if (step.kind == ScenarioStep::Kind::Screenshot && !shotNames.insert(step.name).second) {
                throw Refused(fmt::format("the picture \"{}\" is already taken by an earlier step", step.name));
            }
        } catch (const Refused& refused) {
            return fmt::format("step {}: {}", i, refused.what());
        }
    }
    return scenario;
}

std::variant<Scenario, std::string> LoadScenarioFile(const std::string& path) {
    // Binary mode keeps the bytes as they are, so the size limit counts what is in the file.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return fmt::format("{}: cannot be read", path);
    }
    std::string text;
    std::array<char, 65536> buffer{};
    // The last, short read sets the stream's fail state but still delivers bytes, which is why
    // gcount is asked too. A file of 100000 bytes gives 65536, then 34464, and the next attempt
    // gives 0 and ends the loop.
    while (file.read(buffer.data(), buffer.size()) || file.gcount() > 0) {
        text.append(buffer.data(), static_cast<std::size_t>(file.gcount()));
        // Checked after each block, so an oversized file is given up at most one buffer past the
        // limit instead of being read to its end.
        if (text.size() > kMaxFileBytes) {
            return fmt::format("{}: larger than {} bytes", path, kMaxFileBytes);
        }
    }
    auto result = ReadScenario(text);
    // get_if gives null when the variant holds a Scenario, so only a message gets the path in
    // front.
    if (auto* error = std::get_if<std::string>(&result)) {
        return path + ": " + *error;
    }
    return result;
}

} // namespace App

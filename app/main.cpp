// The brindle executable: reads the command line, boots the engine and runs its frame loop.
//
// Start-up: the data folder is checked (an unusable one is reported in the log, and the run goes on with the
// stored settings in memory), the engine loop is made (with its empty scene), the window opens (unless
// --headless; without a display the run goes on headless, with a warning) with its input, renderer and sound
// output, the load hooks run once, the game's scene is instantiated from its template (the game manager wakes
// and starts the game, see game/play/GameManager.h), and the frames begin. With --screenshot the last frame is written
// as a PNG. Frames are paced to the target frame rate (60 a second unless the game sets another) on the monotonic
// clock, or run back to back with --fast. The run ends after --frames frames, on SIGINT / SIGTERM or when the
// game asks to quit (Application::Quit), and always through the normal quit path (Loop::SendQuitSequence):
// OnApplicationPause(true) and then OnApplicationQuit to every behaviour (with their hooks, which commit the
// stored settings), then the simulated Java side's threads are stopped and joined while the loop's main-thread
// dispatcher still stands, and every object is disabled and destroyed with its OnDisable and OnDestroy calls,
// all before static objects end. A second signal during that
// ends the process at once, as a signal normally would.
//
// With --scenario FILE the file is read first (a malformed one, or one with a screenshot step but no --screens, is
// refused before anything starts), and the run is scripted (app/ScenarioRunner.h): headless unless --window is
// given, the runner's input instead of the window's, the random source seeded (--seed, else
// CommandLine::kDefaultSeed), and the fast clock: frames back to back on a manual clock that moves 1/60 s a frame,
// so that game time and frame counts agree from run to run. The run ends
// when every step has passed or one has failed (or after --frames frames, which fails a scenario still running),
// one frame later when pictures are still to be written (--screens: the folder is made when missing, and a
// picture that could not be written fails the run with exit code 1); the record is written then (--record).
//
// Exit codes: 0 after a normal quit (and a scenario whose steps all passed), 2 for a bad command line or a
// scenario file that cannot be read, 3 for a failed scenario (standard error names the step), 1 when the engine
// itself failed.

#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "app/Scenario.h"
#include "app/ScenarioRunner.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Debug.h"
#include "engine/core/LoadHooks.h"
#include "engine/core/Loop.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/files/Paths.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInputSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Graphics.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Window.h"
#include "framework/runtime/StartUpTimes.h"
#include "game/play/PlayContentNeeds.h"
#include "monetization/abtest/AbTestServiceSettings.h"
#include "platform/haptics/HapticPlayer.h"
#include "platform/java/DesktopReports.h"
#include "platform/java/JavaVm.h"
#include "runtime/Errors.h"

#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <fmt/format.h>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace {

constexpr int kTargetFrameRate = 60;
constexpr std::string_view kSceneTemplate = Brindle::Game::SceneTemplatePath;

// Set by the signal handler; the loop reads it between frames.
std::atomic<bool> quitRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler needs a lock-free flag");

extern "C" void RequestQuit(int /*signal*/) {
    quitRequested.store(true);
}

void InstallQuitSignals() {
    struct sigaction action {};
    action.sa_handler = &RequestQuit;
    // One signal asks for the normal quit; the handler then reverts to the default, so a second one still
    // ends a run whose quit path hangs.
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

// Stops the simulated Java side's threads (the SDK stand-ins' callbacks) when the run ends, normally or by an
// error, before the loop ends and before main returns: a callback that ran on while the loop's dispatcher or
// the process's static objects end would deliver into what is gone.
struct JavaThreadsStop {
    JavaThreadsStop() = default;
    JavaThreadsStop(const JavaThreadsStop&) = delete;
    JavaThreadsStop& operator=(const JavaThreadsStop&) = delete;
    ~JavaThreadsStop() { Platform::Java::JavaVm::Current().StopThreads(); }
};

constexpr int kScenarioFailed = 3;

int Run(const App::CommandLine& line, std::optional<App::Scenario> scenario) {
    if (line.dataDir) {
        Engine::Paths::SetDataDirectory(*line.dataDir);
    }
    if (line.abEndpoint) {
        AbTest::AbTestServiceSettings::SetDefaultEndpoint(*line.abEndpoint);
    }
    // The engine log's default sink is standard error, so this one entry reaches the log and the terminal.
    if (const std::optional<std::string> problem = App::DataFolderProblem()) {
        Engine::Debug::LogError(*problem);
    }
    InstallQuitSignals();

    // A scenario's fast clock moves one frame at the target rate before each frame.
    const std::shared_ptr<Engine::ManualClock> fastClock = scenario ? std::make_shared<Engine::ManualClock>() : nullptr;
    Engine::Loop loop(fastClock);
    // Declared after the loop, so that it ends before it: the threads are joined while the loop's main-thread
    // dispatcher, which their callbacks post to, still stands; the objects the loop's end destroys may still call
    // the Java side, which then starts no callback thread.
    const JavaThreadsStop javaThreadsStop;
    Engine::PlayerPrefs::RegisterHooks(loop);
    Engine::Input::RegisterHooks(loop);
    // The window's focus and minimise, and the network's reachability, reported as a phone's plug-in would.
    Platform::Java::DesktopReports::RegisterHooks(loop);
    Engine::Time::SetTargetFrameRate(kTargetFrameRate);
    if (line.seed || scenario) {
        Engine::Random::SeedRun(line.seed.value_or(App::CommandLine::kDefaultSeed));
    }
    const bool headless = line.headless || (scenario && !line.windowGiven);
    if (!headless) {
        Engine::WindowSettings settings;
        settings.width = line.windowWidth;
        settings.height = line.windowHeight;
        std::string error;
        if (Engine::Window::Open(settings, error)) {
            Engine::Input::SetSource(std::make_shared<Engine::SdlInputSource>());
            Engine::Graphics::RegisterHooks(loop);
            Engine::AudioOutput::Open(Engine::AudioOutput::Device::System);
            Platform::HapticPlayer::OpenRumble();
        } else if (line.screenshot || line.screens) {
            throw Runtime::InvalidOperationError(std::string(line.screenshot ? "--screenshot" : "--screens") +
                                                 " needs a window, and " + error);
        } else {
            Engine::Debug::LogWarning("Running headless: " + error);
        }
    }
    // Sounds play on the system's output with a window, else on the null device, which keeps their timing.
    Engine::AudioOutput::RegisterHooks(loop);
    if (line.audioWav) {
        Engine::AudioOutput::StartRecording();
    }
    // The immediate-mode GUI pass runs headless too, so that its screens answer scripted input.
    Engine::ImmediateGui::RegisterHooks(loop);
    std::unique_ptr<App::ScenarioRunner> runner;
    if (scenario) {
        runner = std::make_unique<App::ScenarioRunner>(std::move(*scenario), line.screens);
        runner->Attach();
    }
    Modules::General::StartUpTimes::Step("engine ready");
    Engine::LoadHooks::Shared().RunOnce();
    // The game's one scene; its root component starts the game as it wakes.
    Engine::Instantiate(Engine::Resources::LoadOrThrow<Engine::Template>(kSceneTemplate));
    Modules::General::StartUpTimes::Step("scene made");

    std::int64_t framesRun = 0;
    // Frames still to run once the scenario has ended (the pictures it asked for are written in the next one).
    int closingFrames = line.screens ? 1 : 0;
    const auto keepRunning = [&line, &framesRun, &runner, &closingFrames] {
        if (runner && runner->Update() != App::ScenarioRunner::Outcome::Running && closingFrames-- <= 0) {
            return false;
        }
        if (quitRequested.load() || (line.frames && framesRun >= *line.frames)) {
            return false;
        }
        ++framesRun;
        if (line.screenshot && framesRun == *line.frames) {
            Engine::ScreenCapture::CaptureScreenshot(*line.screenshot);
        }
        return true;
    };
    if (fastClock) {
        while (!loop.quitRequested() && keepRunning()) {
            fastClock->Advance(1.0 / kTargetFrameRate);
            loop.RunFrame();
        }
    } else if (line.fast) {
        // Application::Quit asks the loop to stop after the current frame, as the paced Run does.
        while (!loop.quitRequested() && keepRunning()) {
            loop.RunFrame();
        }
    } else {
        loop.Run(keepRunning);
    }
    int result = 0;
    if (runner) {
        runner->Stop(fmt::format("did not finish: the run ended after {} frames", framesRun));
        if (runner->outcome() == App::ScenarioRunner::Outcome::Failed) {
            Engine::Debug::LogError("Scenario failed: " + runner->failure());
            std::fprintf(stderr, "brindle: scenario failed: %s\n", runner->failure().c_str());
            result = kScenarioFailed;
        } else {
            Engine::Debug::Log("Scenario passed");
        }
        if (line.record) {
            runner->WriteRecord(*line.record);
        }
        // A picture of the tour that could not be written was logged; the run then fails.
        for (const std::string& file : runner->MissingShots()) {
            Engine::Debug::LogError("The picture " + file + " was not written");
            result = result == 0 ? 1 : result;
        }
        // The runner hands the input back and stops listening before the game goes.
        runner.reset();
    }
    loop.SendQuitSequence();
    if (line.audioWav) {
        Engine::AudioOutput::StopRecording();
        Engine::AudioOutput::WriteWav(*line.audioWav, Engine::AudioOutput::recording());
    }
    Engine::AudioOutput::Close();
    Platform::HapticPlayer::CloseRumble();
    Engine::ImmediateGui::Shutdown();
    Engine::Window::Close();
    // The loop's end disables and destroys every remaining object. A screenshot that could not be written was
    // logged; the run then fails.
    const bool shotWritten = !line.screenshot || std::ifstream(*line.screenshot).good();
    return !shotWritten ? 1 : result;
}

} // namespace

int main(int argc, char** argv) {
    const auto parsed = App::ParseCommandLine(argc, argv);
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "brindle: %s (try --help)\n", error->c_str());
        return 2;
    }
    const auto& line = std::get<App::CommandLine>(parsed);
    switch (line.action) {
    case App::CommandLine::Action::PrintVersion:
        std::printf("brindle %s\n", BRINDLE_VERSION);
        return 0;
    case App::CommandLine::Action::PrintHelp:
        std::fwrite(App::kUsage.data(), 1, App::kUsage.size(), stdout);
        return 0;
    case App::CommandLine::Action::Run:
        break;
    }
    std::optional<App::Scenario> scenario;
    if (line.scenario) {
        auto loaded = App::LoadScenarioFile(*line.scenario);
        if (const auto* error = std::get_if<std::string>(&loaded)) {
            std::fprintf(stderr, "brindle: scenario %s\n", error->c_str());
            return 2;
        }
        scenario = std::move(std::get<App::Scenario>(loaded));
        // A named picture needs somewhere to go: refused before the game starts, as a malformed file is.
        if (!line.screens) {
            for (std::size_t i = 0; i < scenario->steps.size(); ++i) {
                if (scenario->steps[i].kind == App::ScenarioStep::Kind::Screenshot) {
                    std::fprintf(stderr,
                                 "brindle: scenario %s: step %zu: a screenshot needs --window WxH and --screens DIR\n",
                                 line.scenario->c_str(), i);
                    return 2;
                }
            }
        }
    }
    try {
        return Run(line, std::move(scenario));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brindle: %s\n", Runtime::DescribeError(error).c_str());
        return 1;
    }
}

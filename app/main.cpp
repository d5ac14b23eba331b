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
// stored settings), then every object is disabled and destroyed with its OnDisable and OnDestroy calls. A
// second signal during that ends the process at once, as a signal normally would.
//
// Exit codes: 0 after a normal quit, 2 for a bad command line, 1 when the engine itself failed.

#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Debug.h"
#include "engine/core/LoadHooks.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/files/Paths.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInputSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Graphics.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Window.h"
#include "game/play/GameManager.h"
#include "game/play/PlayContentNeeds.h"
#include "game/services/ServicesHub.h"
#include "monetization/abtest/AbTestServiceSettings.h"
#include "platform/haptics/HapticPlayer.h"
#include "runtime/Errors.h"

#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <exception>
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

int Run(const App::CommandLine& line) {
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

    Engine::Loop loop;
    Engine::PlayerPrefs::RegisterHooks(loop);
    Engine::Input::RegisterHooks(loop);
    Engine::Time::SetTargetFrameRate(kTargetFrameRate);
    if (!line.headless) {
        Engine::WindowSettings settings;
        settings.width = line.windowWidth;
        settings.height = line.windowHeight;
        std::string error;
        if (Engine::Window::Open(settings, error)) {
            Engine::Input::SetSource(std::make_shared<Engine::SdlInputSource>());
            Engine::Graphics::RegisterHooks(loop);
            Engine::AudioOutput::Open(Engine::AudioOutput::Device::System);
            Platform::HapticPlayer::OpenRumble();
        } else if (line.screenshot) {
            throw Runtime::InvalidOperationError("--screenshot needs a window, and " + error);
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
    Engine::LoadHooks::Shared().RunOnce();
    // The game's one scene; its root component starts the game as it wakes.
    Engine::Instantiate(Engine::Resources::LoadOrThrow<Engine::Template>(kSceneTemplate));

    std::int64_t framesRun = 0;
    int levelsToFinish = line.finishLevels;
    const auto keepRunning = [&line, &framesRun, &levelsToFinish] {
        if (quitRequested.load() || (line.frames && framesRun >= *line.frames)) {
            return false;
        }
        if (levelsToFinish > 0) {
            const Brindle::Game::GameManager* manager = Brindle::Game::GameManager::InstanceIfExist();
            if (manager != nullptr && manager->IsGameStarted()) {
                const auto events = Gx::Services::ServicesHub::Instance().GameEventService();
                for (; levelsToFinish > 0; --levelsToFinish) {
                    events->GetResultEvents().PrepareLevelExit();
                }
            }
        }
        ++framesRun;
        if (line.screenshot && framesRun == *line.frames) {
            Engine::ScreenCapture::CaptureScreenshot(*line.screenshot);
        }
        return true;
    };
    if (line.fast) {
        // Application::Quit asks the loop to stop after the current frame, as the paced Run does.
        while (!loop.quitRequested() && keepRunning()) {
            loop.RunFrame();
        }
    } else {
        loop.Run(keepRunning);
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
    return shotWritten ? 0 : 1;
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
    try {
        return Run(line);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brindle: %s\n", Runtime::DescribeError(error).c_str());
        return 1;
    }
}

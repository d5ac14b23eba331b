#pragma once
// The shipped screens and pop-ups on a running engine: resources from the source tree's assets, the two canvases
// the screen service puts them under, the game's sound player, the prefs in memory (what the settings' switches
// flip stays away from the player's settings file) under a service hub made anew, and every show and close event of a
// screen or pop-up written to `events` as "show <type>" and "close <type>". No shipped screen may need the end
// time-out: a case that logs a warning fails.

#include "engine/assets/Resources.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "game/services/screens/IGuiRoots.h"
#include "game/services/screens/PopupBase.h"
#include "game/services/screens/ScreenBase.h"
#include "game/ui/sound/SoundManager.h"
#include "runtime/EnumInfo.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/game/services/FreshServicesHub.h"
#include "tests/game/services/ShippedResources.h"
#include "tests/game/services/screens/TestGuiRoots.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace GameUiTests {

using Gx::Gui::PopupBase;
using Gx::Gui::PopupType;
using Gx::Gui::ScreenBase;
using Gx::Gui::ScreenType;
using Lines = std::vector<std::string>;

class ShippedGuiTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Brindle::Testing::UseShippedResources();
        previous = Engine::PlayerPrefs::SetStore(Engine::PrefsStore::InMemory());
        Brindle::Testing::RenewServicesHub();
        Engine::GameObject* object = Make("Canvases");
        roots = object->AddComponent<Brindle::Testing::TestGuiRoots>();
        roots->gui = Make("GuiRoot", object)->transform();
        roots->late = Make("LateGuiRoot", object)->transform();
        Gx::Services::GuiRoots::SetCurrent(roots);
        // The game's scene holds the sound player, which the settings pop-up's sounds service reaches.
        Make("SoundManager")->AddComponent<Modules::Sound::SoundManager>();
        ScreenBase::OnShowScreen().Add(
            [this](ScreenType type) { events.push_back("show " + Runtime::EnumName(type)); });
        ScreenBase::OnCloseScreen().Add(
            [this](ScreenType type) { events.push_back("close " + Runtime::EnumName(type)); });
        PopupBase::OnShowPopup().Add([this](PopupType type) { events.push_back("show " + Runtime::EnumName(type)); });
        PopupBase::OnClosePopup().Add([this](PopupType type) { events.push_back("close " + Runtime::EnumName(type)); });
        Engine::Debug::AddSink(log);
    }
    void TearDown() override {
        EXPECT_TRUE(log->Messages(Engine::LogType::Warning).empty());
        Engine::Debug::RemoveSink(log);
        ScreenBase::ResetStaticEventsForTests();
        PopupBase::ResetStaticEventsForTests();
        Gx::Services::GuiRoots::SetCurrent(nullptr);
        Engine::Resources::Reset();
        EngineTest::TearDown();
        Brindle::Testing::RenewServicesHub();
        Engine::PlayerPrefs::SetStore(previous);
    }
    void Run(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0 + 0.5); ++frame) {
            Frame();
        }
    }

    Brindle::Testing::TestGuiRoots* roots = nullptr;
    Lines events;
    std::shared_ptr<Engine::CaptureLogSink> log = std::make_shared<Engine::CaptureLogSink>();
    std::shared_ptr<Engine::PrefsStore> previous;
};

} // namespace GameUiTests

#pragma once
// The grind sticks under scripted touches: a running UI engine over the shipped content with its prefs in memory,
// the A/B-test service of record (its control mode picks the stick that shows), the stick repository emptied
// around each case, and the game event hub's touch events counted.

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "framework/runtime/Services.h"
#include "game/play/controls/StickInputRepository.h"
#include "game/services/ServicesHub.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/game/play/controls/AbTestRecord.h"
#include "tests/game/services/ShippedResources.h"

#include <memory>

namespace Brindle::Testing {

// Counts the touch events of the game event hub.
struct TouchEvents {
    int began = 0;
    int ended = 0;
    void OnBegan() { ++began; }
    void OnEnded() { ++ended; }
};

class StickFixture : public Engine::Testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        UseShippedResources();
        previousStore = Engine::PlayerPrefs::SetStore(Engine::PrefsStore::InMemory());
        abTest = AbTestServiceOfRecord::Register();
        Grinding::Input::StickInputRepository::Instance().ResetForTests();
        auto& grind = Gx::Services::ServicesHub::Instance().GameEventService()->GetGrindEvents();
        grind.TouchBegan += {&touches, &TouchEvents::OnBegan};
        grind.TouchEnded += {&touches, &TouchEvents::OnEnded};
    }
    void TearDown() override {
        auto& grind = Gx::Services::ServicesHub::Instance().GameEventService()->GetGrindEvents();
        grind.TouchBegan -= {&touches, &TouchEvents::OnBegan};
        grind.TouchEnded -= {&touches, &TouchEvents::OnEnded};
        UiTest::TearDown();
        Grinding::Input::StickInputRepository::Instance().ResetForTests();
        Modules::General::Services::ResetForTests();
        Engine::PlayerPrefs::SetStore(previousStore);
        Engine::Resources::Reset();
    }

    std::shared_ptr<AbTestServiceOfRecord> abTest;
    std::shared_ptr<Engine::PrefsStore> previousStore;
    TouchEvents touches;
};

} // namespace Brindle::Testing

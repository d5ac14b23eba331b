// The level finisher: the result is prepared once the wait of game time has passed, each run on its own, and a
// finisher cleared during its wait (its level torn down) never prepares it.

#include "game/play/LevelFinisher.h"

#include "game/services/ServicesHub.h"
#include "tests/game/play/LevelFixture.h"

namespace Brindle::Level {
namespace {

using Services::Events::GameEvent;

class LevelFinisherTest : public Testing::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        events = Gx::Services::ServicesHub::Instance().GameEventService();
        owner = Make("Listener");
        events->GetResultEvents().PreparingResultEnter.Add(GameEvent<>::Handler([this] { ++prepared; }),
                                                           Engine::Ref<Engine::Object>(owner));
    }
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            Frame();
        }
    }

    std::shared_ptr<Services::Events::IGameEventService> events;
    Engine::GameObject* owner = nullptr;
    int prepared = 0;
};

TEST_F(LevelFinisherTest, EachRunPreparesTheResultAfterItsWaitAndAClearedOneNever) {
    LevelFinisher finisher(events);
    finisher.Run(1.0F);
    finisher.Run(2.0F);
    Frames(54);
    EXPECT_EQ(prepared, 0);
    Frames(12);
    EXPECT_EQ(prepared, 1);
    Frames(60);
    EXPECT_EQ(prepared, 2);

    finisher.Run(1.0F);
    Frames(30);
    finisher.Clear();
    Frames(120);
    EXPECT_EQ(prepared, 2);

    {
        LevelFinisher gone(events);
        gone.Run(0.5F);
    }
    Frames(60);
    EXPECT_EQ(prepared, 2);
}

TEST_F(LevelFinisherTest, ANullEventHubIsRefused) {
    EXPECT_THROW(LevelFinisher(nullptr), Runtime::ArgumentNullError);
}

} // namespace
} // namespace Brindle::Level

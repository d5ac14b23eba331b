/*
 * Checks the shipped fade panel against a clock of small fixed steps, and apart from it the relay
 * that passes an animation event on to its listeners. The fixture registers its own late GUI root,
 * under which CreateAndRun places the panel. The tests then subscribe to the ends of the fades and
 * step time to just before and just after each expected moment. The relay test needs no clock: it
 * raises the events itself.
 */
#include "game/ui/screens/FadePanel.h"

#include "engine/assets/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "game/services/screens/IGuiRoots.h"
#include "game/ui/screens/AnimationEventsListener.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/game/services/ShippedResources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Brindle::Gui::AnimationEventsListener;
using Brindle::Gui::FadePanel;

class LateRoot final : public Engine::Behaviour, public Gx::Services::IGuiRoots {
public:
    BRINDLE_OBJECT(LateRoot)
    Engine::Transform* GuiRootTransform() const override { return nullptr; }
    Engine::Transform* LateGuiRootTransform() const override { return transform(); }
};

class FadePanelTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Brindle::Testing::UseShippedResources();
        root = Make("LateGuiRoot")->AddComponent<LateRoot>();
        Gx::Services::GuiRoots::SetCurrent(root);
    }
    void TearDown() override {
        // The current roots are set through a static call and would outlast the test, so they are
        // cleared before the base tears down.
        Gx::Services::GuiRoots::SetCurrent(nullptr);
        Engine::Resources::Reset();
        EngineTest::TearDown();
    }

    // Frames of 1/100 s (exact on the clock) up to the time since the panel started.
    void RunTo(double seconds) {
        // The half-step margin absorbs the rounding that builds up in elapsed: RunTo(0.45) runs 45
        // frames, not 46. Times are absolute, so RunTo(0.55) then adds ten.
        while (elapsed + 0.005 < seconds) {
            Frame(0.01);
            elapsed += 0.01;
        }
    }

    LateRoot* root = nullptr;
    double elapsed = 0.0;
};

TEST_F(FadePanelTest, TheShippedPanelFadesInThenOutAndTellsEachEndOnceAtItsTime) {
    // 0.5 s is the length of each fade, so the ends are due at about 0.5 and 1.0 s.
    FadePanel& panel = FadePanel::CreateAndRun(0.5F);
    std::vector<std::string> heard;
    panel.FadeInFinished().Add([&](FadePanel& sender) {
        EXPECT_EQ(&sender, &panel);
        heard.push_back("in " + std::to_string(sender.GetCanvasGroup()->alpha));
    });
    panel.FadeOutFinished().Add(
        [&](FadePanel& sender) { heard.push_back("out " + std::to_string(sender.GetCanvasGroup()->alpha)); });
    EXPECT_EQ(panel.transform()->parent(), root->transform());
    EXPECT_EQ(panel.GetCanvasGroup()->alpha, 0.0F);
    RunTo(0.45);
    EXPECT_TRUE(heard.empty());
    EXPECT_GT(panel.GetCanvasGroup()->alpha, 0.5F);
    RunTo(0.55);
    EXPECT_EQ(heard, std::vector<std::string>{"in " + std::to_string(1.0F)});
    RunTo(1.05);
    EXPECT_EQ(heard, (std::vector<std::string>{"in " + std::to_string(1.0F), "out " + std::to_string(0.0F)}));
}

TEST_F(FadePanelTest, APanelDestroyedWhileFadingOutNeverTellsItsEnd) {
    FadePanel& panel = FadePanel::CreateAndRun(0.5F);
    int outs = 0;
    panel.FadeOutFinished().Add([&](FadePanel&) { ++outs; });
    // 0.7 s lies between the two ends, so the panel goes while fading out; 1.5 s is well past the
    // time its end was due.
    RunTo(0.7);
    Engine::Object::Destroy(panel.gameObject());
    RunTo(1.5);
    EXPECT_EQ(outs, 0);
}

TEST_F(FadePanelTest, TheEventRelayCallsEachListenerOnceForTheNextEventOnly) {
    auto* relay = Make("Relay")->AddComponent<AnimationEventsListener>();
    std::vector<std::string> heard;
    struct Listener {
        std::vector<std::string>* heard;
        std::string name;
        void Hear() { heard->push_back(name); }
    };
    Listener first{&heard, "first"};
    Listener second{&heard, "second"};
    relay->AnimationEvent();
    EXPECT_TRUE(heard.empty()) << "an event without listeners does nothing";

    relay->AddListener({&first, &Listener::Hear});
    relay->AddListener({&second, &Listener::Hear});
    // Adding "first" again moves it behind "second" instead of entering it twice.
    relay->AddListener({&first, &Listener::Hear});
    relay->AnimationEvent();
    EXPECT_EQ(heard, (std::vector<std::string>{"second", "first"})) << "a listener is held once, at its last place";

    relay->AnimationEvent();
    EXPECT_EQ(heard.size(), 2U) << "each listener hears one event";
    relay->AddListener({&first, &Listener::Hear});
    relay->AddListener({&second, &Listener::Hear});
    // The listener is matched by its object and method, so a newly built pair removes the one
    // added above.
    relay->RemoveListener({&second, &Listener::Hear});
    relay->AnimationEvent();
    EXPECT_EQ(heard, (std::vector<std::string>{"second", "first", "first"}));
}

} // namespace

// The GUI data's two button controllers as shipped: switching a button to bouncing makes it hop and come back
// to its size within each loop; switching it back stands it still at its own size at once, even mid-hop.

#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "game/services/DataHub.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class ButtonControllersTest : public Engine::Testing::EngineTest {
protected:
    void TearDown() override {
        EngineTest::TearDown();
        Engine::Resources::Reset();
    }
};

TEST_F(ButtonControllersTest, ABouncingButtonHopsEveryLoopAndAStillOneStandsAtItsSizeAtOnce) {
    const auto gui = Brindle::Data::DataHub::Instance().Gui();
    ASSERT_NE(gui, nullptr);
    ASSERT_NE(gui->buttonStaticController, gui->buttonBounceController);
    Engine::GameObject* button = Make("Button");
    auto* animator = button->AddComponent<Engine::Animator>();

    gui->SetButtonBounceActive(animator, true);
    ASSERT_EQ(animator->controller, gui->buttonBounceController);
    const float loop = animator->GetCurrentAnimatorStateInfo().length;
    ASSERT_GT(loop, 0.0F);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().loop);
    float largest = 0.0F;
    float smallest = 10.0F;
    for (int frame = 0; frame < static_cast<int>(loop * 60.0F * 2.0F); ++frame) {
        Frame();
        largest = std::max(largest, button->transform()->localScale().y);
        smallest = std::min(smallest, button->transform()->localScale().y);
    }
    EXPECT_GT(largest, 1.05F) << "the hop swells the button";
    EXPECT_LT(smallest, 1.0F) << "and squashes it back past its size";
    EXPECT_LT(largest, 1.25F) << "without leaving its place in the layout";

    // Stopped mid-hop: the still controller puts the button back at its size.
    for (int frame = 0; frame < 9; ++frame) {
        Frame();
    }
    ASSERT_NE(button->transform()->localScale().x, 1.0F);
    gui->SetButtonBounceActive(animator, false);
    EXPECT_EQ(animator->controller, gui->buttonStaticController);
    Frame();
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1.0F);
    EXPECT_FLOAT_EQ(button->transform()->localScale().y, 1.0F);
    gui->SetButtonBounceActive(nullptr, true); // a missing animator is ignored
}

} // namespace

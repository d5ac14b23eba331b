// The shipped grinding screen under scripted touches: on a 540 x 960 screen the GUI canvas scales its 1080 x 1920
// units by one half, the invisible stick hears a press anywhere and measures the drag in screen widths, and the
// visible stick's knob follows the finger in its area's units.

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "game/play/controls/StickInputRepository.h"
#include "game/play/controls/VisibleStickInput.h"
#include "game/services/abtest/AbTestData.h"
#include "game/services/paths/Paths.h"
#include "tests/game/play/controls/StickFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Brindle::Grinding::Input::StickInputRepository;
using Engine::Vector2;
using Gx::Services::AbTest::ControlMode;

class ShippedGrindingScreenTest : public Brindle::Testing::StickFixture {
protected:
    void SetUp() override {
        StickFixture::SetUp();
        Engine::Canvas* canvas = MakeCanvas("GuiRoot");
        auto* scaler = canvas->gameObject()->AddComponent<Engine::CanvasScaler>();
        scaler->SetUiScaleMode(Engine::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution(Vector2(1080, 1920));
        MakeEventSystem();
        const auto screen =
            Engine::Resources::Load<Engine::Template>(Brindle::Paths::Screens::Get(Gx::Gui::ScreenType::Grinding));
        ASSERT_NE(screen, nullptr);
        root = Engine::Instantiate(screen, canvas->transform());
        Frame();
    }
    Engine::GameObject* root = nullptr;
};

TEST_F(ShippedGrindingScreenTest, TheInvisibleStickTakesAPressAnywhereAndMeasuresInScreenWidths) {
    Brindle::Grinding::Input::IStickInput* stick = StickInputRepository::Instance().Input();
    ASSERT_NE(stick, nullptr);
    EXPECT_EQ(stick->Mode(), Gx::Services::Ua::InputMode::InvisibleStick);

    // Over the tap hint and below the progress bars: neither takes the touch from the stick's zone.
    input->Press(Vector2(270, 300)).Wait().Drag(Vector2(324, 300), 3);
    RunScript();
    EXPECT_EQ(touches.began, 1);
    ASSERT_TRUE(stick->IsDragging());
    EXPECT_NEAR(stick->SidePower(), 0.3F, 1e-5F) << "a tenth of the width at the shipped sensitivity 3";
    input->Release();
    RunScript();
    EXPECT_EQ(touches.ended, 1);

    input->Press(Vector2(270, 900));
    RunScript();
    EXPECT_EQ(touches.began, 2) << "the top of the screen, over the progress bars, is the stick's too";
}

TEST_F(ShippedGrindingScreenTest, TheVisibleStickShowsInItsModeAndItsKnobStaysInItsArea) {
    abTest->data->controlMode = ControlMode::VisibleStick;
    StickInputRepository::Instance().RefreshMode();
    auto* stick = dynamic_cast<Brindle::Grinding::Input::VisibleStickInput*>(StickInputRepository::Instance().Input());
    ASSERT_NE(stick, nullptr);
    EXPECT_TRUE(stick->gameObject()->activeInHierarchy());
    Frame();

    // The area's centre is 400 units (200 pixels) above the bottom; its radius 230 units (115 pixels).
    const Vector2 centre(270, 200);
    input->Press(centre).Wait().Drag(centre + Vector2(57.5F, 0), 3);
    RunScript();
    ASSERT_TRUE(stick->IsDragging());
    EXPECT_NEAR(stick->SidePower(), 0.5F, 1e-3F);
    EXPECT_NEAR(stick->knobRoot->transform()->localPosition().x, 115, 0.1F);

    input->Drag(centre + Vector2(0, 400), 3);
    RunScript();
    EXPECT_NEAR(stick->SidePower(), 1, 1e-5F);
    EXPECT_NEAR(stick->knobRoot->transform()->localPosition().y, 230, 0.1F) << "on the rim";
    input->Release();
    RunScript();
    EXPECT_FALSE(stick->IsTouching());
    EXPECT_EQ(stick->knobRoot->transform()->localPosition().y, 0);

    input->Press(Vector2(270, 700));
    RunScript();
    EXPECT_FALSE(stick->IsTouching()) << "away from the area the visible stick hears nothing";
    EXPECT_EQ(touches.began, 1);
}

} // namespace

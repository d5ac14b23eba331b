// The shipped screens through the screen service: every screen type's template loads, shows with its events in
// order, reaches the end of its show, hides and is destroyed; two quick screen requests leave only the newer one.

#include "engine/ui/CanvasGroup.h"
#include "game/services/screens/ScreenAnimations.h"
#include "game/services/screens/ScreenServiceImpl.h"
#include "tests/game/ui/ShippedGuiFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace GameUiTests;
using Gx::Services::ScreenAnimations;
using State = ScreenAnimations::State;

// Runs a real ScreenServiceImpl over the shipped popup assets and takes screens through show,
// rest, hide and destruction on simulated frames. Each stage is read from three places: the state
// of the screen's ScreenAnimations, the alpha of its CanvasGroup and the lines gathered in events.
// The service is a member, so every test starts with a new one.
class ShippedScreensTest : public ShippedGuiTest {
protected:
    Gx::Services::ScreenServiceImpl service{std::make_shared<Gx::Services::Assets::PopupAssetService>()};
};

TEST_F(ShippedScreensTest, EveryScreenShowsWithItsEventsThenHidesAndIsDestroyed) {
    for (const auto& entry : Runtime::EnumInfoOf<ScreenType>().Declared()) {
        // Each declared value but zero is shown, so a screen type added to the enum is covered
        // here without an edit.
        if (entry.value == 0) {
            continue;
        }
        const auto type = static_cast<ScreenType>(entry.value);
        const std::string name(entry.name);
        events.clear();
        ScreenBase& screen = service.ShowScreen(type);
        // Once the hide has ended, screen and animations point at destroyed objects; this handle
        // is what may still be asked.
        const Engine::Ref<ScreenBase> handle(&screen);
        auto* animations = screen.gameObject()->GetComponent<ScreenAnimations>();
        ASSERT_NE(animations, nullptr) << name;
        EXPECT_EQ(screen.GetScreenType(), type) << name;
        EXPECT_EQ(screen.transform()->parent(), roots->gui) << name;
        EXPECT_EQ(animations->GetState(), State::Showing) << name;
        EXPECT_EQ(screen.gameObject()->GetComponent<Engine::CanvasGroup>()->alpha, 0.0F) << name;
        Run(0.5);
        EXPECT_EQ(animations->GetState(), State::None) << name;
        EXPECT_EQ(screen.gameObject()->GetComponent<Engine::CanvasGroup>()->alpha, 1.0F) << name;

        // This starts the hide and returns: the state is Hiding and no close line has come yet, so
        // animations can still be read until the next Run.
        service.DestroyActiveScreens();
        EXPECT_EQ(animations->GetState(), State::Hiding) << name;
        EXPECT_EQ(events, Lines{"show " + name}) << name;
        Run(0.5);
        EXPECT_FALSE(handle) << name;
        EXPECT_EQ(events, (Lines{"show " + name, "close " + name})) << name;
    }
    EXPECT_EQ(roots->gui->childCount(), 0);
}

TEST_F(ShippedScreensTest, TwoQuickScreenRequestsLeaveOnlyTheNewerAfterTheOlderHasHidden) {
    ScreenBase& menu = service.ShowScreen(ScreenType::Menu);
    const Engine::Ref<ScreenBase> menuHandle(&menu);
    Frame();
    // The menu is one frame into its show when it is told to hide. The new screen does not wait
    // for it, which is why "show Grinding" comes before "close Menu".
    ScreenBase& grinding = service.ShowScreen(ScreenType::Grinding);
    EXPECT_EQ(menu.gameObject()->GetComponent<ScreenAnimations>()->GetState(), State::Hiding);
    Run(0.5);
    EXPECT_FALSE(menuHandle);
    EXPECT_EQ(events, (Lines{"show Menu", "show Grinding", "close Menu"}));
    EXPECT_EQ(service.CurrentScreens(), std::vector<ScreenBase*>{&grinding});
    EXPECT_EQ(grinding.gameObject()->GetComponent<ScreenAnimations>()->GetState(), State::None);
}

} // namespace

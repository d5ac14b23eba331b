// The shipped menu screen and pop-ups drawn into a real (hidden) window through the game's two GUI canvases: the
// menu's title band across the top, each pop-up's light panel in the middle over the dimmed screen. With
// BRINDLE_SCREENSHOT_DIR set, each drawn frame is also written there as a PNG, for looking at.

#include "tests/engine/render/WindowFixture.h"

#include "engine/assets/Resources.h"
#include "engine/core/LayerMask.h"
#include "engine/files/AtomicFile.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Ui.h"
#include "game/play/LevelController.h"
#include "game/services/PrefsKeys.h"
#include "game/services/ServicesHub.h"
#include "game/services/screens/IGuiRoots.h"
#include "game/services/screens/ScreenServiceImpl.h"

#include <cstdlib>
#include <span>
#include <string>

namespace Engine::Testing {
namespace {

using Gx::Gui::PopupType;
using Gx::Gui::ScreenType;

class WindowCanvases final : public Behaviour, public Gx::Services::IGuiRoots {
public:
    BRINDLE_OBJECT(WindowCanvases)
    Transform* GuiRootTransform() const override { return gui->transform(); }
    Transform* LateGuiRootTransform() const override { return late->transform(); }
    Canvas* gui = nullptr;
    Canvas* late = nullptr;
};

// Levels go under a parent of the test's, run by the real level controller.
class ControllerHost final : public Brindle::Level::ILevelHost {
public:
    explicit ControllerHost(Transform* parent) : parent(parent) {}
    Transform* LevelParent() override { return parent.Get(); }
    Brindle::Level::ILevelController& AddLevelController(GameObject& root) override {
        return *root.AddComponent<Brindle::Level::LevelController>();
    }
    Ref<Transform> parent;
};

class ScreensWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        const char* source = std::getenv("BRINDLE_SOURCE_DIR");
        Resources::SetRootDirectory(std::string(source != nullptr ? source : ".") + "/assets/Resources");
        Camera* camera = MakeCamera("GuiCamera", Color(0.15F, 0.12F, 0.3F, 1));
        camera->SetOrthographic(true);
        // The GUI alone: a level built by a test stays out of the picture.
        camera->SetCullingMask(LayerMask::GetMask({"UI"}));
        canvases = Make("Canvases")->AddComponent<WindowCanvases>();
        canvases->gui = MakeCanvas("GuiRoot", camera, 0);
        canvases->late = MakeCanvas("LateGuiRoot", camera, 10);
        Gx::Services::GuiRoots::SetCurrent(canvases);
    }
    void TearDown() override {
        Gx::Services::GuiRoots::SetCurrent(nullptr);
        Resources::Reset();
        WindowTest::TearDown();
    }

    Canvas* MakeCanvas(const std::string& name, Camera* camera, int order) {
        GameObject* object = Make(name, canvases->gameObject());
        auto* canvas = object->AddComponent<Canvas>();
        canvas->renderMode = RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = camera;
        canvas->planeDistance = 1.0F - 0.01F * static_cast<float>(order);
        canvas->sortingOrder = order;
        auto* scaler = object->AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution(Vector2(1080, 1920));
        return canvas;
    }

    // Lets the show animations end, draws, and writes the frame when asked to.
    void DrawAndKeep(const std::string& name) {
        for (int frame = 0; frame < 40; ++frame) {
            Frame();
        }
        Draw();
        if (const char* folder = std::getenv("BRINDLE_SCREENSHOT_DIR")) {
            const auto png = ScreenCapture::EncodePng(pixels, width, height);
            AtomicFile::Write(std::string(folder) + "/" + name + ".png",
                              std::span<const std::uint8_t>(png.data(), png.size()));
        }
    }

    WindowCanvases* canvases = nullptr;
};

TEST_F(ScreensWindowTest, TheMenuAndEachPopupAboveItAreDrawn) {
    const auto screens = Gx::Services::ServicesHub::Instance().ScreenService();
    screens->ShowScreen(ScreenType::Menu);
    DrawAndKeep("Gui_Screens_Menu");
    const float middleX = static_cast<float>(width) / 2.0F;
    const float middleY = static_cast<float>(height) / 2.0F;
    const Color background = At(middleX, middleY);
    // The title band is lighter than the body below it.
    const Color band = At(middleX / 4.0F, static_cast<float>(height) - 4.0F);
    EXPECT_GT(band.r + band.g + band.b, background.r + background.g + background.b + 0.05F);

    for (const PopupType type : {PopupType::Settings, PopupType::NoInternet}) {
        Gx::Gui::PopupBase& popup = screens->ShowPopup(type);
        DrawAndKeep("Gui_Popups_" + Runtime::EnumName(type));
        // The panel's light paper in the middle (between the rows), the dimmed menu at the edge.
        const Color panel = At(middleX - static_cast<float>(width) * 0.3F, middleY);
        EXPECT_GT(panel.r, 0.8F) << Runtime::EnumName(type);
        const Color edge = At(2.0F, middleY);
        EXPECT_LT(edge.r + edge.g + edge.b, background.r + background.g + background.b) << Runtime::EnumName(type);
        screens->DestroyPopup(popup);
        Frame();
    }
    screens->DestroyActiveScreens();
    for (int frame = 0; frame < 40; ++frame) {
        Frame();
    }
}

TEST_F(ScreensWindowTest, TheGrindingScreenAndTheBossIntroCardAreDrawn) {
    const auto previous = PlayerPrefs::SetStore(PrefsStore::InMemory());
    // The shipped level list's first boss level.
    PlayerPrefs::SetInt(std::string(Gx::Constants::PrefsKeys::CurrentLevel), 10);
    const auto levels = Gx::Services::ServicesHub::Instance().LevelService();
    levels->SetLevelHost(std::make_shared<ControllerHost>(Make("GameRoot")->transform()));
    levels->CreateLevel();
    const auto screens = Gx::Services::ServicesHub::Instance().ScreenService();
    screens->ShowScreen(ScreenType::Grinding);
    DrawAndKeep("Gui_Screens_Grinding");
    const float middleX = static_cast<float>(width) / 2.0F;
    const float middleY = static_cast<float>(height) / 2.0F;
    const Color background = At(middleX, middleY);
    // The first progress bar's dark frame, centred 130 reference units below the top edge (the GUI scales with the
    // screen's width, 1080 reference units).
    const Color frame = At(middleX * 1.4F, static_cast<float>(height) - 130.0F * static_cast<float>(width) / 1080.0F);
    EXPECT_LT(frame.r + frame.g + frame.b, background.r + background.g + background.b - 0.1F);

    Gx::Services::ServicesHub::Instance().GameEventService()->GetBossEvents().StartFirstGrind();
    DrawAndKeep("Gui_Screens_Grinding_BossIntro");
    // The card's dark panel over the dimmed screen, the boss's light picture in its middle.
    const Color panelEdge = At(middleX * 0.3F, middleY * 1.4F);
    EXPECT_LT(panelEdge.r + panelEdge.g + panelEdge.b, background.r + background.g + background.b);
    const Color boss = At(middleX, middleY + static_cast<float>(height) * 0.02F);
    EXPECT_GT(boss.r + boss.g + boss.b, panelEdge.r + panelEdge.g + panelEdge.b + 0.3F);

    screens->DestroyActiveScreens();
    levels->DisposeActiveLevel();
    levels->SetLevelHost(nullptr);
    for (int frame = 0; frame < 40; ++frame) {
        Frame();
    }
    PlayerPrefs::SetStore(previous);
}

TEST_F(ScreensWindowTest, TheShootingGalleryScreenDrawsItsAngleBarAndThenTheBossExtraTryOffer) {
    const auto screens = Gx::Services::ServicesHub::Instance().ScreenService();
    screens->ShowScreen(ScreenType::ShootingGallery);
    for (int frame = 0; frame < 40; ++frame) {
        Frame(); // the angle bar fades in over a second
    }
    DrawAndKeep("Gui_Screens_ShootingGallery");
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const Color background = At(w / 2.0F, h / 2.0F);
    // The angle bar's middle (yellow) third stands at the left edge, and nothing yellow on the right.
    const auto yellowIn = [this, h](float fromX, float toX) {
        for (float x = fromX; x < toX; x += 2.0F) {
            for (float y = 1.0F; y < h; y += 2.0F) {
                const Color pixel = At(x, y);
                if (pixel.r > 0.7F && pixel.g > 0.6F && pixel.b < 0.5F) {
                    return true;
                }
            }
        }
        return false;
    };
    EXPECT_TRUE(yellowIn(1.0F, w / 5.0F));
    EXPECT_FALSE(yellowIn(w / 2.0F, w - 1.0F));
    EXPECT_LT(background.r, 0.5F) << "the body is see-through: the level shows behind it";

    Gx::Services::ServicesHub::Instance().GameEventService()->GetBossEvents().RequestExtraTry();
    DrawAndKeep("Gui_Screens_ShootingGallery_ExtraTry");
    // The offer's light panel in the middle, the dimmed screen at the edge.
    EXPECT_GT(At(w / 2.0F - w * 0.3F, h / 2.0F).r, 0.8F);
    const Color edge = At(w - 2.0F, h / 4.0F);
    EXPECT_LT(edge.r + edge.g + edge.b, background.r + background.g + background.b);
    screens->DestroyActiveScreens();
    for (int frame = 0; frame < 40; ++frame) {
        Frame();
    }
}

} // namespace
} // namespace Engine::Testing

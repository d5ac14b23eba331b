/*
 * Checks that UI elements work with the engine's tweens and particles, using real frames of the UI
 * fixture's loop. One test starts tweens on an image, a raw image and a canvas group, lets them
 * finish and reads the end values. The other puts a one-particle system between two images of a
 * camera canvas, then compares sorting orders and projects the particle's corners back to screen
 * pixels.
 */
#include "tests/engine/ui/UiFixture.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"

namespace Engine::Testing {
namespace {

class UiTweenAndParticlesTest : public UiTest {};

TEST_F(UiTweenAndParticlesTest, ImagesRawImagesAndCanvasGroupsAreTweenTargets) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage("Curtain", canvas, {0, 0}, {100, 100});
    image->SetType(ImageType::Filled);
    auto* raw = Make("Gradient", canvas->gameObject())->AddComponent<RawImage>();
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    Tweens::Fade(image, 0.25F, 0.5F);
    Tweens::Property(image, std::string(IPropertyTarget::kFillAmount), 0.0F, 0.5F);
    Tweens::ColorTo(raw, Color(1, 0, 0, 1), 0.5F);
    Tweens::Fade(group, 0.0F, 0.5F);
    // The frames must carry the loop's time past the tweens' 0.5 seconds, since only end values
    // are checked.
    for (int frame = 0; frame < 40; ++frame) {
        Frame();
    }
    EXPECT_FLOAT_EQ(image->color().a, 0.25F);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.0F);
    EXPECT_EQ(raw->color(), Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(group->alpha, 0.0F);
    // A fill amount beyond the range is kept inside it.
    EXPECT_TRUE(image->SetFloatProperty(IPropertyTarget::kFillAmount, 1.5F));
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0F);
    // A property name the target does not have is refused with false.
    EXPECT_FALSE(group->SetFloatProperty("color", 1.0F));
}

TEST_F(UiTweenAndParticlesTest, ParticlesInACanvasDrawAtTheirPlaceInTheHierarchyInCanvasUnits) {
    Camera* camera = Make("GuiCamera")->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->transform()->SetPosition(Vector3(0, 0, -10));
    Canvas* canvas = MakeCanvas("Canvas");
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    canvas->planeDistance = 5.0F;
    Image* below = MakeImage("Below", canvas, {0, 0}, {100, 100});
    RectTransform* effect = MakeRect("Effect", canvas, {0.5F, 0.5F}, {0.5F, 0.5F}, {0, 0}, {10, 10});
    auto* system = effect->gameObject()->AddComponent<ParticleSystem>();
    system->startSize = 48.0F;
    system->startSpeed = 0.0F;
    system->rateOverTime = 0.0F;
    // With no speed and no steady rate, this burst at time 0 leaves exactly one particle, standing
    // still.
    system->bursts = {ParticleBurst{0.0F, 1}};
    effect->gameObject()->AddComponent<UiParticles>();
    // Created after the effect, so it is the later sibling and must be drawn over the particles.
    Image* above = MakeImage("Above", canvas, {0, 0}, {100, 100});
    Frame();
    Frame();
    const int order = system->sortingOrder();
    EXPECT_GT(order, below->GetComponent<CanvasRenderer>()->sortingOrder());
    EXPECT_LT(order, above->GetComponent<CanvasRenderer>()->sortingOrder());
    ASSERT_EQ(system->particleCount(), 1);
    RenderGeometry geometry;
    system->BuildGeometry(*camera, geometry);
    ASSERT_EQ(geometry.vertices.size(), 4U);
    // 48 canvas units are 48 of the screen's pixels.
    const Vector3 low = camera->WorldToScreenPoint(geometry.vertices[0].position);
    // Vertices 0 and 2 are opposite corners of the quad, so their difference gives both width and
    // height.
    const Vector3 high = camera->WorldToScreenPoint(geometry.vertices[2].position);
    EXPECT_NEAR(high.x - low.x, 48.0F, 0.05F);
    EXPECT_NEAR(high.y - low.y, 48.0F, 0.05F);
}

} // namespace
} // namespace Engine::Testing

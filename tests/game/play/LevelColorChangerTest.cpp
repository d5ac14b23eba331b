/*
 * Exercises the backdrop tint that follows hits on targets. The tests raise damage and destroy
 * events on the shared game event service, step frames for as long as the levels data says a tint
 * lasts, and read the colour the renderer then shows. The first fixture builds a lone backdrop
 * with a known starting colour, while the last one builds a shipped level and restarts it. Both
 * depend on the changer taking its backup colour when it is enabled, before the first hit arrives.
 */
#include "game/play/LevelColorChanger.h"

#include "engine/assets/Material.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "game/play/LevelController.h"
#include "game/play/targets/TargetDef.h"
#include "game/services/DataHub.h"
#include "game/services/LevelServiceExtension.h"
#include "game/services/ServicesHub.h"
#include "tests/framework/runtime/FrameworkFixture.h"
#include "tests/game/play/LevelFixture.h"
#include "tests/game/services/ShippedResources.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Brindle::Level::LevelColorChanger;
using Brindle::Services::Events::ShootGrindableHitInfo;
using Brindle::ShootingGallery::Targets::TargetDef;
using Brindle::ShootingGallery::Targets::TargetType;
using Engine::Color;

const Color Start(0.2F, 0.4F, 0.6F, 1.0F);
const Color Red(0.9F, 0.1F, 0.1F, 1.0F);
const Color Blue(0.1F, 0.2F, 0.9F, 1.0F);
const Color Grey(0.5F, 0.5F, 0.5F, 1.0F);

class LevelColorChangerTest : public Brindle::Testing::ShippedContentTest {
protected:
    void SetUp() override {
        ShippedContentTest::SetUp();
        const auto levels = Brindle::Data::DataHub::Instance().Levels();
        ASSERT_NE(levels, nullptr);
        duration = levels->ColorChangerDuration();
        // A tint without length would have no half-way point to look at.
        ASSERT_GT(duration, 0.0F);

        shared = std::make_shared<Engine::Material>("Standard", "Backdrop");
        shared->SetColor(Start);
        backdrop = Make("Backdrop");
        renderer = backdrop->AddComponent<Engine::MeshRenderer>();
        renderer->SetSharedMaterial(shared);
        // Added last, because the changer takes its backup from the renderer's colour on being
        // enabled; the material and Start must already be in place.
        changer = backdrop->AddComponent<LevelColorChanger>();
    }

    // An empty levelColor makes a target that asks for the backup colour instead of a tint of its
    // own.
    TargetDef* MakeTarget(std::optional<Color> levelColor) {
        auto* target = Make("Target")->AddComponent<TargetDef>();
        target->Initialize(0, TargetType::Common_Target_L, 10.0F, 1, false, levelColor);
        return target;
    }
    static const Brindle::Services::Events::ShootEvents& Shoot() {
        return Gx::Services::ServicesHub::Instance().GameEventService()->GetShootEvents();
    }
    // Counts 60 frames to a second, rounds up and adds one, so that a tint of that length has
    // surely ended: 0.5 s gives 30 + 1 = 31 frames.
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(std::ceil(seconds * 60.0F)) + 1; ++i) {
            Frame();
        }
    }
    // Reads the material the renderer holds at the moment, which after a tint is its own copy and
    // no longer `shared`.
    Color Shown() const { return renderer->sharedMaterial()->color(); }

    // Compares with a tolerance, since a tinted colour comes out of float interpolation.
    static void ExpectColor(const Color& actual, const Color& expected) {
        EXPECT_NEAR(actual.r, expected.r, 1e-4F);
        EXPECT_NEAR(actual.g, expected.g, 1e-4F);
        EXPECT_NEAR(actual.b, expected.b, 1e-4F);
        EXPECT_NEAR(actual.a, expected.a, 1e-4F);
    }

    float duration = 0.0F;
    std::shared_ptr<Engine::Material> shared;
    Engine::GameObject* backdrop = nullptr;
    Engine::MeshRenderer* renderer = nullptr;
    LevelColorChanger* changer = nullptr;
};

TEST_F(LevelColorChangerTest, EachHitTintsToTheTargetsLevelColourOrBackToTheBackup) {
    TargetDef* gone = MakeTarget(Color::green);
    // The reference is taken while the target lives and outlasts it. Its green must not be used:
    // the row with this reference expects Start.
    const Engine::Ref<TargetDef> goneRef(gone);
    Engine::Object::DestroyImmediate(gone->gameObject());
    struct Case {
        const char* what;
        bool destroyed;
        Engine::Ref<TargetDef> target;
        Color expected;
    };
    // The rows cross both events with coloured and colourless targets, to show that the target's
    // colour decides the result and the kind of event does not. The last two rows have no living
    // target and fall back to the backup.
    const std::vector<Case> cases{
        {"a damaged target with a colour", false, Engine::Ref<TargetDef>(MakeTarget(Red)), Red},
        {"a destroyed target without one", true, Engine::Ref<TargetDef>(MakeTarget(std::nullopt)), Start},
        {"a destroyed target with a colour", true, Engine::Ref<TargetDef>(MakeTarget(Blue)), Blue},
        {"a damaged target without one", false, Engine::Ref<TargetDef>(MakeTarget(std::nullopt)), Start},
        {"a target no longer there", false, goneRef, Start},
        {"an event without a target", true, Engine::Ref<TargetDef>(), Start},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts from a colour that none of them ends at, so every tint has a way to go.
        Shoot().DamageTarget({Engine::Ref<TargetDef>(MakeTarget(Grey)), std::nullopt});
        Seconds(duration);
        const Color before = Shown();
        ExpectColor(before, Grey);
        const ShootGrindableHitInfo hit{c.target, std::nullopt};
        if (c.destroyed) {
            Shoot().DestroyTarget(hit);
        } else {
            Shoot().DamageTarget(hit);
        }
        // The colour moves over the levels data's duration.
        Seconds(duration * 0.5F);
        const Color half = Shown();
        EXPECT_GT(std::abs(half.r - before.r) + std::abs(half.b - before.b), 0.01F) << "half-way it has moved";
        EXPECT_GT(std::abs(half.r - c.expected.r) + std::abs(half.b - c.expected.b), 0.01F) << "but not arrived";
        Seconds(duration);
        ExpectColor(Shown(), c.expected);
    }
    // The renderer tints its own copy: the material asset the level's template shares stays as it was.
    EXPECT_NE(renderer->sharedMaterial(), shared);
    ExpectColor(shared->color(), Start);
}

TEST_F(LevelColorChangerTest, ALaterHitReplacesTheRunningTintAndDestroyingPutsTheBackupBack) {
    Shoot().DamageTarget({Engine::Ref<TargetDef>(MakeTarget(Red)), std::nullopt});
    Seconds(duration * 0.5F);
    // Taken in the middle of the red tint, so that tint is in the count. Replacing it leaves the
    // number as it was, whereas a second tint running beside it would add one. No frame is stepped
    // in between, so the swap has to happen within the event call itself.
    const int running = Engine::Tweens::ActiveCount();
    Shoot().DestroyTarget({Engine::Ref<TargetDef>(MakeTarget(Blue)), std::nullopt});
    EXPECT_EQ(Engine::Tweens::ActiveCount(), running) << "the red tint is killed, not left to fight the blue one";
    Seconds(duration);
    ExpectColor(Shown(), Blue);

    // Destroyed in the middle of a tint: the tint stops and the colour is the backup at once.
    Shoot().DamageTarget({Engine::Ref<TargetDef>(MakeTarget(Red)), std::nullopt});
    Seconds(duration * 0.5F);
    // Only the component is destroyed; the backdrop and its renderer stay, so the colour can still
    // be read. No frame passes before the check, which means the backup must be restored during
    // the destruction.
    Engine::Object::DestroyImmediate(changer);
    ExpectColor(Shown(), Start);
    EXPECT_FALSE(Engine::Tweens::IsTweening(Engine::TweenKey(renderer->sharedMaterial())));
    // A tint that had survived would move the colour away from Start during these frames.
    Seconds(duration);
    ExpectColor(Shown(), Start);
    // Nothing listens any more.
    Shoot().DamageTarget({Engine::Ref<TargetDef>(MakeTarget(Red)), std::nullopt});
    Seconds(duration);
    ExpectColor(Shown(), Start);
}

TEST_F(LevelColorChangerTest, ADisabledChangerIgnoresHitsAndTheBackupIsTheColourAtItsLastEnable) {
    changer->SetEnabled(false);
    Shoot().DamageTarget({Engine::Ref<TargetDef>(MakeTarget(Red)), std::nullopt});
    Seconds(duration);
    ExpectColor(Shown(), Start);

    // Changed while the changer is disabled, so that enabling it has a new colour to take as
    // backup in place of Start.
    renderer->material()->SetColor(Blue);
    changer->SetEnabled(true);
    ExpectColor(changer->ColorBackup(), Blue);
    // Tints away from Blue first; otherwise the colourless hit below would begin and end at Blue
    // and prove nothing.
    Shoot().DamageTarget({Engine::Ref<TargetDef>(MakeTarget(Red)), std::nullopt});
    Seconds(duration);
    Shoot().DestroyTarget({Engine::Ref<TargetDef>(MakeTarget(std::nullopt)), std::nullopt});
    Seconds(duration);
    ExpectColor(Shown(), Blue);

    // Without a renderer (or a material) there is nothing to tint and a hit changes nothing.
    Engine::GameObject* bare = Make("Bare");
    // This renderer has no material, and the count below checks that a hit does not give it one.
    bare->AddComponent<Engine::MeshRenderer>();
    auto* lone = bare->AddComponent<LevelColorChanger>();
    auto* none = Make("None")->AddComponent<LevelColorChanger>();
    // One event reaches both incomplete changers as well as the fixture's own, which is still
    // listening.
    EXPECT_NO_THROW(Shoot().DestroyTarget({Engine::Ref<TargetDef>(MakeTarget(Red)), std::nullopt}));
    Seconds(duration);
    EXPECT_EQ(bare->GetComponent<Engine::MeshRenderer>()->materialCount(), 0);
    Engine::Object::DestroyImmediate(lone);
    Engine::Object::DestroyImmediate(none);
}

class ShippedLevelColorChangerTest : public Brindle::Testing::LevelFixture {};

TEST_F(ShippedLevelColorChangerTest, AShippedLevelTintsItsOwnBackdropAndTheNextBuildStartsFromTheAssetsColour) {
    Brindle::Level::LevelController* level = Build("a1", 1);
    ASSERT_NE(level, nullptr);
    auto* changer = level->GetComponentInChildren<LevelColorChanger>();
    ASSERT_NE(changer, nullptr);
    // Read before the hit, as the reference for the rebuilt level at the end.
    const Color original = changer->ColorBackup();
    auto* target = Make("Target")->AddComponent<TargetDef>();
    target->Initialize(0, TargetType::Common_Target_L, 10.0F, 1, false, Red);
    Gx::Services::ServicesHub::Instance().GameEventService()->GetShootEvents().DamageTarget(
        {Engine::Ref<TargetDef>(target), std::nullopt});
    const float duration = Brindle::Data::DataHub::Instance().Levels()->ColorChangerDuration();
    for (int i = 0; i < static_cast<int>(std::ceil(duration * 60.0F)) + 2; ++i) {
        Frame();
    }
    const Color tinted = changer->GetComponent<Engine::Renderer>()->sharedMaterial()->color();
    EXPECT_NEAR(tinted.r, Red.r, 1e-4F);
    EXPECT_NEAR(tinted.b, Red.b, 1e-4F);

    Brindle::Level::LevelServiceExtension::Restart(*levelService);
    Frame();
    // The active level is asked for again because the restart builds it anew; pointers into the
    // first build, such as `level` and `changer`, are not used past this point.
    auto* rebuilt = dynamic_cast<Brindle::Level::LevelController*>(levelService->ActiveLevel());
    ASSERT_NE(rebuilt, nullptr);
    auto* again = rebuilt->GetComponentInChildren<LevelColorChanger>();
    ASSERT_NE(again, nullptr);
    // Had the tint been written into the material asset, the new build would show Red here instead
    // of the original colour.
    const Color shown = again->GetComponent<Engine::Renderer>()->sharedMaterial()->color();
    EXPECT_NEAR(shown.r, original.r, 1e-4F);
    EXPECT_NEAR(shown.g, original.g, 1e-4F);
    EXPECT_NEAR(shown.b, original.b, 1e-4F);
}

} // namespace

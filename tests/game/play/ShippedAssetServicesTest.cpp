// The asset services over the shipped content: every grinder skin, every grindable and the boss rack are built
// from their templates under a parent, with the component the gameplay room reads on the clone's root; every
// target's health bar, a world-space canvas, stands over its model once the UI has placed it, its parts inside it.
#include "game/play/grinding/grinders/Grinder.h"
#include "game/play/modes/GrindablesRack.h"
#include "game/services/assets/AssetServices.h"
#include "game/services/paths/Paths.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/play/targets/TargetHealthBar.h"
#include "runtime/EnumInfo.h"
#include "tests/framework/runtime/FrameworkFixture.h"
#include "tests/game/services/ShippedResources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

class ShippedAssetServicesTest : public Brindle::Testing::ShippedContentTest {
protected:
    Gx::Services::Assets::AssetServices services;
};

TEST_F(ShippedAssetServicesTest, EveryGrinderSkinGrindableAndTheRackIsBuiltUnderItsParent) {
    Engine::GameObject* holder = Make("Holder");
    for (const auto& [skin, postfix] : Brindle::Paths::Skins::GrinderSkinPostfixes()) {
        Engine::GameObject& grinder = services.Grinder()->InstantiateGrinder(skin, holder->transform());
        EXPECT_EQ(grinder.transform()->parent(), holder->transform()) << Runtime::EnumName(skin);
        EXPECT_NE(grinder.GetComponent<Brindle::Grinding::Grinders::Grinder>(), nullptr) << Runtime::EnumName(skin);
        Engine::Object::DestroyImmediate(&grinder);
    }
    for (const auto& [type, path] : Brindle::Paths::Grindables::Paths()) {
        Engine::GameObject& grindable = services.Grindable()->InstantiateGrindable(type, holder->transform());
        EXPECT_EQ(grindable.transform()->parent(), holder->transform()) << Runtime::EnumName(type);
        EXPECT_FALSE(grindable.name().empty()) << Runtime::EnumName(type);
        Engine::Object::DestroyImmediate(&grindable);
    }
    Engine::GameObject& rack = services.Boss()->InstantiateRack(holder->transform());
    const auto* grindablesRack = rack.GetComponent<Brindle::Modes::Boss::GrindablesRack>();
    ASSERT_NE(grindablesRack, nullptr);
    EXPECT_EQ(grindablesRack->slots.size(), 7U);
    Engine::Object::DestroyImmediate(&rack);
    EXPECT_EQ(holder->transform()->childCount(), 0);
}

// The bar's canvas is a root in world space: the UI pass must keep it where the template puts it, over the model, not
// at the target's feet, and only the game camera may draw it (the GUI camera's flat projection drew every bar of the
// row in one dark heap over the cannon).
TEST_F(ShippedAssetServicesTest, EveryTargetsHealthBarStandsOverItsModelOnceTheUiHasPlacedIt) {
    using Brindle::ShootingGallery::Targets::TargetType;
    Engine::GameObject* row = Make("Row");
    row->transform()->SetPosition({0, 0, 20});
    for (const auto& entry : Runtime::EnumInfoOf<TargetType>().Declared()) {
        const auto type = static_cast<TargetType>(entry.value);
        if (type == TargetType::None || Runtime::EnumName(type) != entry.name) {
            continue;
        }
        SCOPED_TRACE(std::string(entry.name));
        Engine::GameObject& target = services.Target()->InstantiateTarget(type, row->transform());
        auto* bar = target.GetComponentInChildren<Brindle::ShootingGallery::Targets::TargetHealthBar>(true);
        if (bar == nullptr) {
            Engine::Object::DestroyImmediate(&target);
            continue;
        }
        Frame();
        float modelTop = 0.0F;
        for (const Engine::MeshRenderer* renderer : target.GetComponentsInChildren<Engine::MeshRenderer>()) {
            if (renderer->gameObject()->GetComponentInParent<Engine::RectTransform>() == nullptr) {
                modelTop = std::max(modelTop, renderer->bounds().max().y);
            }
        }
        Engine::Vector3 corners[4];
        bar->GetComponent<Engine::RectTransform>()->GetWorldCorners(corners);
        EXPECT_GT(modelTop, 0.0F);
        EXPECT_GE(corners[0].y, modelTop) << "the bar's bottom is below the model's top";
        EXPECT_NEAR(corners[0].z, 20.0F, 1e-3F) << "the bar stands in the target's plane";
        // Every part of the bar (its dark back, its fill) stays inside the bar: a part left at the default size
        // grew 100 units past it each way, a dark board over the model that hid the targets behind it in the row.
        for (Engine::RectTransform* part : bar->GetComponentsInChildren<Engine::RectTransform>(true)) {
            Engine::Vector3 partCorners[4];
            part->GetWorldCorners(partCorners);
            SCOPED_TRACE(part->gameObject()->name());
            EXPECT_GE(partCorners[0].x, corners[0].x - 1e-4F);
            EXPECT_GE(partCorners[0].y, corners[0].y - 1e-4F);
            EXPECT_LE(partCorners[2].x, corners[2].x + 1e-4F);
            EXPECT_LE(partCorners[2].y, corners[2].y + 1e-4F);
        }
        // The UI layer is the GUI camera's: a bar on it would be drawn a second time, flat, over the scene.
        for (const Engine::Transform* part : bar->GetComponentsInChildren<Engine::Transform>(true)) {
            EXPECT_NE(part->gameObject()->layer(), Engine::LayerMask::NameToLayer("UI")) << part->gameObject()->name();
        }
        Engine::Object::DestroyImmediate(&target);
    }
}

} // namespace

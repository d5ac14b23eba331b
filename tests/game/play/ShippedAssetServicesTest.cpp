// The asset services over the shipped content: every grinder skin, every grindable and the boss rack are built
// from their templates under a parent, with the component the gameplay room reads on the clone's root.
#include "game/play/grinding/grinders/Grinder.h"
#include "game/play/modes/GrindablesRack.h"
#include "game/services/assets/AssetServices.h"
#include "game/services/paths/Paths.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "runtime/EnumInfo.h"
#include "tests/framework/runtime/FrameworkFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

class ShippedAssetServicesTest : public Framework::Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        const char* source = std::getenv("BRINDLE_SOURCE_DIR");
        Engine::Resources::SetRootDirectory(std::string(source != nullptr ? source : ".") + "/assets/Resources");
    }
    void TearDown() override {
        Engine::Resources::Reset();
        FrameworkTest::TearDown();
    }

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

} // namespace

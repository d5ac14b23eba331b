/*
 * The asset services turn enumeration values and names into resource paths, and these tests pin
 * the paths down. Each test starts with resources that hold nothing, adds a sprite or template at
 * the expected path and checks that the service finds it there. Two kinds of failure are kept
 * apart: a key without a table entry raises an error, while a known key whose asset is absent
 * gives null from the Load methods and an error from the Instantiate methods. Engine::Resources is
 * shared state, so it is emptied between cases and after each test.
 */
#include "game/services/assets/AssetServices.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "game/services/inventory/InventoryItem.h"
#include "game/services/shop/ShopItem.h"
#include "runtime/Errors.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Brindle::Characters::Judges::JudgeItemType;
using Brindle::Characters::Judges::JudgeType;
using Brindle::Grinding::GrindableType;
using Brindle::Gui::ProgressMapItemState;
using Brindle::Level::EnvironmentType;
using Brindle::Level::LevelType;
using Brindle::ShootingGallery::Targets::TargetType;
using Brindle::Upgrade::CannonSkinType;
using Brindle::Upgrade::GrinderSkinType;
using Gui::Announcer::AnnouncerEmotionType;
using Gx::Services::EnumValue;
using Gx::Services::InventoryItem;
using Gx::Services::InventoryItemType;
using Gx::Services::ShopItem;
using Gx::Services::Assets::AssetServices;

class AssetServicePathsTest : public Engine::Testing::EngineTest {
protected:
    // Isolate runs after the base set-up, so the empty root folder is what the test body starts
    // with.
    void SetUp() override {
        EngineTest::SetUp();
        Isolate();
    }
    // The resources are reset here because their state is static and would otherwise carry the
    // added assets and the empty root into the next test.
    void TearDown() override {
        Engine::Resources::Reset();
        EngineTest::TearDown();
    }

    // Only what a test adds is there: the resources read an empty folder, not the shipped content.
    static void Isolate() {
        // The reset comes before the new root, so that it cannot undo it. Loops call this between
        // cases too, since an asset left by one case could satisfy the next.
        Engine::Resources::Reset();
        Engine::Resources::SetRootDirectory(testing::TempDir() + "/asset-service-paths-none");
    }

    // The sprite is registered in memory under the path, with no file behind it. It is returned so
    // that a test can compare pointers and know that the load reached exactly this asset.
    static std::shared_ptr<Engine::Sprite> AddSprite(const std::string& path) {
        auto sprite = Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(4, 4), Engine::Rect(0, 0, 4, 4));
        Engine::Resources::AddAsset(path, sprite);
        return sprite;
    }

    // Adds a JSON template file. The extension belongs to the file only; services ask for the path
    // without it. The position is pasted in as JSON text, so "[1, 2, 3]" with the name Part gives
    // {"template": {"name": "Part", "transform": {"position": [1, 2, 3]}}}, and an empty one
    // leaves the transform out. The name is not escaped, so it must hold no quotes.
    static void AddTemplate(const std::string& path, const std::string& name, const std::string& position = "") {
        const std::string transform = position.empty() ? "" : R"(, "transform": {"position": )" + position + "}";
        Engine::Resources::AddFile(path + ".json", R"({"template": {"name": ")" + name + "\"" + transform + "}}");
    }

    AssetServices services;
};

TEST_F(AssetServicePathsTest, EachPictureLoadReadsItsKeysPath) {
    using Load = std::function<std::shared_ptr<Engine::Sprite>(const AssetServices&)>;
    struct Case {
        std::string path;
        Load load;
    };
    // The file names do not follow from the enumeration names by one rule. Bat gains _00 while
    // Rocket_01 keeps its own number, KitchenBanana is split in two, and the Purple grinder has no
    // number where Crystal has one. DefaultBlue shares the pirate picture with BonusPirates.
    const std::vector<Case> cases{
        {"Textures/ProgressMap/Icons/ProgressMap_Icons_Bonuses_pirate",
         [](const AssetServices& s) { return s.ProgressMap()->LoadBonusIcon(EnvironmentType::DefaultBlue); }},
        {"Textures/ProgressMap/Icons/ProgressMap_Icons_Bonuses_pirate",
         [](const AssetServices& s) { return s.ProgressMap()->LoadBonusIcon(EnvironmentType::BonusPirates); }},
        {"Textures/ProgressMap/Icons/ProgressMap_Icons_Bonuses_food",
         [](const AssetServices& s) { return s.ProgressMap()->LoadBonusIcon(EnvironmentType::BonusKitchen); }},
        {"Textures/ProgressMap/Icons/ProgressMap_Icons_Bosses_safe",
         [](const AssetServices& s) { return s.ProgressMap()->LoadBossIcon(TargetType::Boss_Safe); }},
        {"Textures/ProgressMap/Icons/ProgressMap_Icons_Bosses_phone",
         [](const AssetServices& s) { return s.ProgressMap()->LoadBossIcon(TargetType::Boss_Phone); }},
        {"Textures/Shop/Shop_Icons_Cannons_Star",
         [](const AssetServices& s) { return s.Shop()->LoadCannonIcon(CannonSkinType::Star); }},
        {"Textures/Shop/Shop_Icons_Grindables_Kitchen_Banana_00",
         [](const AssetServices& s) { return s.Shop()->LoadGrindableIcon(GrindableType::KitchenBanana); }},
        {"Textures/Shop/Shop_Icons_Grindables_Pirates_Hook_00",
         [](const AssetServices& s) { return s.Shop()->LoadGrindableIcon(GrindableType::PiratesHook); }},
        {"Textures/Shop/Shop_Icons_Grindables_Rocket_01",
         [](const AssetServices& s) { return s.Shop()->LoadGrindableIcon(GrindableType::Rocket_01); }},
        {"Textures/Shop/Shop_Icons_Grindables_Crystal_00",
         [](const AssetServices& s) { return s.Shop()->LoadGrindableIcon(GrindableType::Crystal_00); }},
        {"Textures/Shop/Shop_Icons_Grindables_Bat_00",
         [](const AssetServices& s) { return s.Shop()->LoadGrindableIcon(GrindableType::Bat); }},
        {"Textures/Shop/Shop_Icons_Grindables_DarkBark_00",
         [](const AssetServices& s) { return s.Shop()->LoadGrindableIcon(GrindableType::DarkBark); }},
        {"Textures/Shop/Shop_Icons_Grindables_Lollipop_00",
         [](const AssetServices& s) { return s.Shop()->LoadGrindableIcon(GrindableType::Lollipop); }},
        {"Textures/Shop/Shop_Icons_Grinders_Purple",
         [](const AssetServices& s) { return s.Shop()->LoadGrinderIcon(GrinderSkinType::Purple); }},
        {"Textures/Shop/Shop_Icons_Grinders_Crystal_00",
         [](const AssetServices& s) { return s.Shop()->LoadGrinderIcon(GrinderSkinType::Crystal); }},
        {"Textures/Shop/Shop_Icons_Targets_Boss_Diamond",
         [](const AssetServices& s) { return s.Shop()->LoadTargetIcon(TargetType::Boss_Diamond); }},
        {"Textures/Lobby/Items/Lobby_Items_Swing",
         [](const AssetServices& s) { return s.Lobby()->LoadUnlockPanelSprite("Swing"); }},
        {"Textures/BossIntro/BossIntro_Boss_Phone",
         [](const AssetServices& s) { return s.Boss()->LoadIntroIcon(TargetType::Boss_Phone); }},
        {"Textures/Announcer/Announcer_negative_00",
         [](const AssetServices& s) { return s.Announcer()->LoadEmotionIcon(AnnouncerEmotionType::Negative_00); }},
        {"Textures/Announcer/Announcer_negative_02",
         [](const AssetServices& s) { return s.Announcer()->LoadEmotionIcon(AnnouncerEmotionType::Negative_02); }},
        {"Textures/Announcer/Announcer_positive_00",
         [](const AssetServices& s) { return s.Announcer()->LoadEmotionIcon(AnnouncerEmotionType::Positive_00); }},
        {"Textures/Announcer/Announcer_positive_04",
         [](const AssetServices& s) { return s.Announcer()->LoadEmotionIcon(AnnouncerEmotionType::Positive_04); }},
    };
    for (const Case& c : cases) {
        // Loading before the sprite exists shows that an absent picture is no error. It also shows
        // that nothing from an earlier case answers, which matters for the first two cases because
        // they use the same path.
        EXPECT_EQ(c.load(services), nullptr) << c.path << ": a missing picture gives none";
        const auto sprite = AddSprite(c.path);
        EXPECT_EQ(c.load(services), sprite) << c.path;
        // Removes this case's sprite, so the next case starts from nothing again.
        Isolate();
    }
}

TEST_F(AssetServicePathsTest, EachTemplateLoadReadsItsKeysPathAndAnswersTheTemplate) {
    using Load = std::function<std::shared_ptr<Engine::Template>(const AssetServices&)>;
    struct Case {
        std::string path;
        Load load;
    };
    // Judges of a themed group have the group in their path, as Cook_02 does with Kitchen_cook_02.
    // A progress map item is found by two keys together: the level type gives the middle part and
    // the state the ending, so Boss with Current becomes Bosses_current.
    const std::vector<Case> cases{
        {"Prefabs/Characters/Characters_bee",
         [](const AssetServices& s) { return s.Judges()->LoadJudge(JudgeType::Bee); }},
        {"Prefabs/Characters/Characters_tamsel",
         [](const AssetServices& s) { return s.Judges()->LoadJudge(JudgeType::Tamsel); }},
        {"Prefabs/Characters/Characters_Kitchen_cook_02",
         [](const AssetServices& s) { return s.Judges()->LoadJudge(JudgeType::Cook_02); }},
        {"Prefabs/Characters/Characters_Pirates_pirate_03",
         [](const AssetServices& s) { return s.Judges()->LoadJudge(JudgeType::Pirate_03); }},
        {"Prefabs/Judges/Items/Judges_Items_Pirates_parrot_00",
         [](const AssetServices& s) { return s.Judges()->LoadJudgeItem(JudgeItemType::PiratesParrot); }},
        {"Prefabs/Judges/Items/Judges_Items_score_table",
         [](const AssetServices& s) { return s.Judges()->LoadJudgeItem(JudgeItemType::ScoreTable); }},
        {"Prefabs/ProgressMap/Items/ProgressMap_Items_Bosses_current",
         [](const AssetServices& s) {
             return s.ProgressMap()->LoadItem(LevelType::Boss, ProgressMapItemState::Current);
         }},
        {"Prefabs/ProgressMap/Items/ProgressMap_Items_Bonuses_complete",
         [](const AssetServices& s) {
             return s.ProgressMap()->LoadItem(LevelType::Bonus, ProgressMapItemState::Complete);
         }},
        {"Prefabs/ProgressMap/Items/ProgressMap_Items_Default_incomplete",
         [](const AssetServices& s) {
             return s.ProgressMap()->LoadItem(LevelType::Default, ProgressMapItemState::Incomplete);
         }},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.load(services), nullptr) << c.path << ": a missing template gives none";
        AddTemplate(c.path, "T");
        const auto first = c.load(services);
        // An assertion rather than an expectation, because the lines below need a template to
        // unload and compare.
        ASSERT_NE(first, nullptr) << c.path;
        // No pool stands between the service and the resources: a forgotten template is read again.
        Engine::Resources::UnloadAsset(first);
        // The variable first still holds the old template, so its address cannot be taken by the
        // new one and different pointers do mean a second read.
        EXPECT_NE(c.load(services), first) << c.path;
        // Loading answers the template alone; an object in the scene would mean that the service
        // had instantiated it.
        EXPECT_EQ(Engine::Object::FindObjectsOfType<Engine::GameObject>(true).size(), 0U) << c.path << ": not cloned";
        Isolate();
    }
}

TEST_F(AssetServicePathsTest, KeysWithoutAnEntryFailWithTheMissingKeyErrorBeforeLoading) {
    struct Case {
        // The key as the error message names it, not a path.
        std::string key;
        std::function<void(const AssetServices&)> call;
    };
    // The resources are empty, so a load that got as far as reading would give null, or the
    // no-template error when instantiating. A KeyNotFoundError can therefore come only from the
    // key lookup. LoadItem is tried with None in each of its two keys, and the null parents do not
    // matter because the lookup fails first.
    const std::vector<Case> cases{
        {"None", [](const AssetServices& s) { s.Judges()->LoadJudge(JudgeType::None); }},
        {"None", [](const AssetServices& s) { s.Judges()->LoadJudgeItem(JudgeItemType::None); }},
        {"None",
         [](const AssetServices& s) { s.ProgressMap()->LoadItem(LevelType::None, ProgressMapItemState::Current); }},
        {"None",
         [](const AssetServices& s) { s.ProgressMap()->LoadItem(LevelType::Boss, ProgressMapItemState::None); }},
        {"Common_Target_L", [](const AssetServices& s) { s.ProgressMap()->LoadBossIcon(TargetType::Common_Target_L); }},
        {"DefaultGreen", [](const AssetServices& s) { s.ProgressMap()->LoadBonusIcon(EnvironmentType::DefaultGreen); }},
        {"BossSafe", [](const AssetServices& s) { s.ProgressMap()->LoadBonusIcon(EnvironmentType::BossSafe); }},
        {"BonusKitchen", [](const AssetServices& s) { s.Shop()->LoadGrinderIcon(GrinderSkinType::BonusKitchen); }},
        {"BonusPirates", [](const AssetServices& s) { s.Shop()->LoadGrinderIcon(GrinderSkinType::BonusPirates); }},
        {"None", [](const AssetServices& s) { s.Shop()->LoadGrindableIcon(GrindableType::None); }},
        {"None", [](const AssetServices& s) { s.Grinder()->InstantiateGrinder(GrinderSkinType::None, nullptr); }},
        {"None", [](const AssetServices& s) { s.Grindable()->InstantiateGrindable(GrindableType::None, nullptr); }},
        {"None", [](const AssetServices& s) { s.Announcer()->LoadEmotionIcon(AnnouncerEmotionType::None); }},
        // An integer the enumeration does not name is named by its digits.
        {"9", [](const AssetServices& s) { s.Announcer()->LoadEmotionIcon(static_cast<AnnouncerEmotionType>(9)); }},
    };
    for (const Case& c : cases) {
        try {
            // The results are dropped, since the call is expected to throw. An error of another
            // type is not caught below and ends the test as a failure.
            c.call(services);
            ADD_FAILURE() << c.key << " gave no error";
        } catch (const Runtime::KeyNotFoundError& error) {
            EXPECT_EQ(std::string(error.what()), "The given key '" + c.key + "' was not present in the dictionary.");
        }
    }
}

TEST_F(AssetServicePathsTest, EveryGrindableButNoneHasAShopIconName) {
    const auto& names = Gx::Services::Assets::ShopAssetService::TypeToGrindable();
    // Walking the declared values instead of a fixed list makes a newly declared grindable fail
    // here until it gets an icon name.
    for (const auto& entry : Runtime::EnumInfoOf<GrindableType>().Declared()) {
        const auto type = static_cast<GrindableType>(entry.value);
        // None must be absent from the table, which is what lets LoadGrindableIcon refuse it with
        // the missing key error.
        EXPECT_EQ(names.count(type), type == GrindableType::None ? 0U : 1U) << entry.name;
    }
    // Three samples of the naming: a plain kind gains _00, one that already ends in a number is
    // left as it is, and a kitchen kind is split after Kitchen.
    EXPECT_EQ(names.at(GrindableType::Gildon), "Gildon_00");
    EXPECT_EQ(names.at(GrindableType::Bark_00), "Bark_00");
    EXPECT_EQ(names.at(GrindableType::KitchenZucchini), "Kitchen_Zucchini_00");
}

TEST_F(AssetServicePathsTest, AShopItemsIconFollowsItsKindsEnumerationAndOtherKindsFail) {
    // The kind and the value are given separately because an inventory item stores them so;
    // nothing ties the value to the kind's own enumeration.
    struct Case {
        InventoryItemType kind;
        EnumValue value;
        std::string path;
    };
    const std::vector<Case> cases{
        {InventoryItemType::Cannon, EnumValue(CannonSkinType::Gold), "Textures/Shop/Shop_Icons_Cannons_Gold"},
        {InventoryItemType::Grindable, EnumValue(GrindableType::Bone), "Textures/Shop/Shop_Icons_Grindables_Bone_00"},
        {InventoryItemType::Grinder, EnumValue(GrinderSkinType::Space), "Textures/Shop/Shop_Icons_Grinders_Space_00"},
        {InventoryItemType::Target, EnumValue(TargetType::Boss_Safe), "Textures/Shop/Shop_Icons_Targets_Boss_Safe"},
        // The kind decides how the integer is read: 7 of the grinder kind is the Crystal skin.
        {InventoryItemType::Grinder, EnumValue(CannonSkinType::Fire), "Textures/Shop/Shop_Icons_Grinders_Crystal_00"},
    };
    // The resources are not emptied between these cases. The five paths differ and the sprites are
    // compared by pointer, so a sprite from an earlier case cannot pass for the right one.
    for (const Case& c : cases) {
        const auto sprite = AddSprite(c.path);
        const ShopItem item(std::make_shared<const InventoryItem>(c.kind, c.value), false);
        EXPECT_EQ(services.Shop()->LoadIcon(item), sprite) << c.path;
    }
    // The value is a real cannon skin, but without a kind it selects no icon.
    const ShopItem none(std::make_shared<const InventoryItem>(InventoryItemType::None, EnumValue(CannonSkinType::Gold)),
                        false);
    EXPECT_THROW(services.Shop()->LoadIcon(none), Runtime::InvalidOperationError);
    // A shop item that holds no inventory item fails with the same error type as one of kind None.
    EXPECT_THROW(services.Shop()->LoadIcon(ShopItem(nullptr, false)), Runtime::InvalidOperationError);
}

TEST_F(AssetServicePathsTest, InstantiatingClonesUnderTheParentKeepingTheLocalPoseOrFailsWithThePath) {
    struct Case {
        std::string path;
        // Returns a reference, so a build without a template has no null to answer with and must
        // throw.
        std::function<Engine::GameObject&(const AssetServices&, Engine::Transform*)> build;
    };
    const std::vector<Case> cases{
        {"Prefabs/Grinders/Grinders_Blue_00",
         [](const AssetServices& s, Engine::Transform* p) -> Engine::GameObject& {
             return s.Grinder()->InstantiateGrinder(GrinderSkinType::Blue, p);
         }},
        {"Prefabs/Grindables/Grindables_Bat_00",
         [](const AssetServices& s, Engine::Transform* p) -> Engine::GameObject& {
             return s.Grindable()->InstantiateGrindable(GrindableType::Bat, p);
         }},
        {"Prefabs/Objects/Objects_rack_00",
         [](const AssetServices& s, Engine::Transform* p) -> Engine::GameObject& {
             return s.Boss()->InstantiateRack(p);
         }},
        {"Prefabs/Lobby/Room/Lobby_Room",
         [](const AssetServices& s, Engine::Transform* p) -> Engine::GameObject& {
             return s.Lobby()->InstantiateRoom(p);
         }},
        {"Prefabs/Lobby/FunFair/Lobby_FunFair",
         [](const AssetServices& s, Engine::Transform* p) -> Engine::GameObject& {
             return s.Lobby()->InstantiateFunFair(p);
         }},
    };
    Engine::GameObject* holder = Make("Holder");
    // Moving the holder makes local and world positions differ. A clone that kept its world
    // position of (1, 2, 3) would have the local position (-9, 2, 3) and fail the check below.
    holder->transform()->SetPosition(Engine::Vector3(10, 0, 0));
    for (const Case& c : cases) {
        try {
            // No template has been added yet, so this call must throw, and the message must carry
            // the full path that was tried.
            c.build(services, holder->transform());
            ADD_FAILURE() << c.path << " built without a template";
        } catch (const Runtime::InvalidOperationError& error) {
            EXPECT_EQ(std::string(error.what()), "There is no object template at '" + c.path + "'.");
        }
        // The failed build left nothing under the holder. From the second case on, this also
        // relies on the earlier clones being gone.
        EXPECT_EQ(holder->transform()->childCount(), 0) << c.path;

        AddTemplate(c.path, "Part", "[1, 2, 3]");
        Engine::GameObject& clone = c.build(services, holder->transform());
        EXPECT_EQ(clone.transform()->parent(), holder->transform()) << c.path;
        EXPECT_EQ(clone.transform()->localPosition(), Engine::Vector3(1, 2, 3)) << c.path;
        // The suffix shows that the result is a copy and not the template itself, which is named
        // Part.
        EXPECT_EQ(clone.name(), "Part(Clone)");
        // A null parent is allowed and puts the clone at the scene root.
        Engine::GameObject& atRoot = c.build(services, nullptr);
        EXPECT_EQ(atRoot.transform()->parent(), nullptr) << c.path;
        // Destroyed at once, not at the end of a frame, because the next case expects the holder
        // to have no children.
        Engine::Object::DestroyImmediate(&clone);
        Engine::Object::DestroyImmediate(&atRoot);
        Isolate();
    }
}

TEST_F(AssetServicePathsTest, TheLobbySpawnEffectFallsBackToTheGenericOne) {
    const std::string generic = "Prefabs/VFX/Lobby/VFX_Lobby_Item_Spawn";
    Engine::GameObject* holder = Make("Holder");
    // With neither the specific nor the generic template added there is nothing to fall back to,
    // so the call throws.
    EXPECT_THROW(services.Lobby()->CreateSpawnVfx(holder->transform(), "Swing"), Runtime::InvalidOperationError);
    AddTemplate(generic, "Generic");
    // The specific effect lives at the generic path followed by an underscore and the item's id.
    AddTemplate(generic + "_Swing", "Swing");
    struct Case {
        std::string id;
        std::string clone;
    };
    // Swing has its own template and uses it. Slide has none and takes the generic one, as does an
    // empty id.
    for (const Case& c : {Case{"Swing", "Swing(Clone)"}, Case{"Slide", "Generic(Clone)"}, Case{"", "Generic(Clone)"}}) {
        Engine::GameObject& effect = services.Lobby()->CreateSpawnVfx(holder->transform(), c.id);
        EXPECT_EQ(effect.name(), c.clone) << "'" << c.id << "'";
        EXPECT_EQ(effect.transform()->parent(), holder->transform());
    }
    // The effects are not destroyed in the loop, so three calls leave three children; the failed
    // call at the start added none.
    EXPECT_EQ(holder->transform()->childCount(), 3);
}

} // namespace

// The repository's content read with every game type known: every file loads, the game's scene template among
// them, with the references of its root component resolved; and every path the code builds in the groups made so
// far holds content of its kind, with what its template kind or data asset type requires.

#include "engine/assets/ComponentType.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "game/services/paths/ContentNeeds.h"
#include "game/services/paths/Paths.h"
#include "game/ui/UiContentNeeds.h"
#include "tests/engine/mesh/MeshFixture.h"
#include "tests/game/services/ShippedResources.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <iostream>
#include <string>

namespace {

class ShippedGameContentTest : public ::testing::Test {
protected:
    void SetUp() override { Brindle::Testing::UseShippedResources(); }
    void TearDown() override { Engine::Resources::Reset(); }
};

TEST_F(ShippedGameContentTest, EveryFileLoadsWithTheGamesTypes) {
    for (const Engine::ContentProblem& problem : Engine::ContentCheck::Run()) {
        ADD_FAILURE() << problem.message;
    }
    EXPECT_NE(Engine::Resources::LoadOrThrow<Engine::Template>("Scenes/Scene_Game"), nullptr);
}

TEST_F(ShippedGameContentTest, EveryNeedOfTheMadeGroupsIsMet) {
    const Brindle::Paths::ContentNeeds needs = Brindle::Ui::UiContentNeeds();
    // A made group that names no need is a misspelt group: the check would pass over it.
    for (const std::string& group : Brindle::Paths::MadeGroups()) {
        EXPECT_TRUE(std::any_of(needs.Needs().begin(), needs.Needs().end(),
                                [&](const auto& need) { return need.group == group; }))
            << "no need belongs to the made group '" << group << "'";
    }
    const Brindle::Paths::ContentReport report = needs.Check(Brindle::Paths::MadeGroups());
    for (const Brindle::Paths::ContentFault& fault : report.faults) {
        ADD_FAILURE() << Brindle::Paths::DescribeFault(fault);
    }
    std::cout << report.Summary() << "\n";
}

// What the grinding code relies on in every grindable: one renderer on an object named with "_Base", with no
// move, turn or scale between it and the root; its mesh closed and wound outward (the slicer caps every cut from
// the cut's edges), within the slicer's budget, and with its top at the root's origin (the limit line and the
// safe zone are placed from there).
TEST_F(ShippedGameContentTest, EveryGrindableIsOneClosedMeshWithItsTopAtTheRoot) {
    constexpr int kTriangleBudget = 2000;
    for (const auto& [type, path] : Brindle::Paths::Grindables::Paths()) {
        SCOPED_TRACE(path);
        const auto loaded = Engine::Resources::LoadOrThrow<Engine::Template>(path);
        std::vector<int> bases;
        for (std::size_t i = 0; i < loaded->nodes().size(); ++i) {
            const Engine::TemplateNode& node = loaded->nodes()[i];
            const bool renders = std::any_of(node.components.begin(), node.components.end(), [](const auto& entry) {
                return entry.type != nullptr && entry.type->IsNamed("MeshRenderer");
            });
            if (renders && node.name.find("_Base") != std::string::npos) {
                bases.push_back(static_cast<int>(i));
            }
        }
        ASSERT_EQ(bases.size(), 1U) << "renderers named with _Base";
        std::shared_ptr<Engine::Mesh> mesh;
        for (int at = bases.front(); at >= 0; at = loaded->nodes()[static_cast<std::size_t>(at)].parent) {
            const Engine::TemplateNode& node = loaded->nodes()[static_cast<std::size_t>(at)];
            EXPECT_EQ(node.localPosition, Engine::Vector3::zero) << node.name;
            EXPECT_EQ(node.localRotation, Engine::Quaternion::identity) << node.name;
            EXPECT_EQ(node.localScale, Engine::Vector3::one) << node.name;
            for (const Engine::TemplateComponent& entry : node.components) {
                if (entry.type != nullptr && entry.type->IsNamed("MeshFilter")) {
                    mesh = Engine::Resources::LoadOrThrow<Engine::Mesh>(
                        entry.fields->at("sharedMesh").at("asset").get<std::string>());
                }
            }
        }
        ASSERT_NE(mesh, nullptr);
        const Engine::MeshData data = mesh->GetMeshData();
        EXPECT_TRUE(Engine::Testing::IsClosed(data));
        EXPECT_GT(Engine::Testing::SignedVolume(data), 0.0);
        EXPECT_LE(mesh->triangles().size() / 3, static_cast<std::size_t>(kTriangleBudget));
        // Implicit shapes are meshed on a grid and simplified, and their noise moves the surface: their top comes
        // within 2% of their height of where the shape puts it.
        const float height = mesh->bounds().size().y;
        EXPECT_NEAR(mesh->bounds().max().y, 0.0F, 0.02F * height) << "the top stands off the root's origin";
        EXPECT_TRUE(height >= 0.9F && height <= 2.0F) << "height " << height;
    }
}

} // namespace

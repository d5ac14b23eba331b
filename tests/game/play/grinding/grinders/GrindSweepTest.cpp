#include "engine/core/GameObject.h"
#include "engine/core/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/play/grinding/grinders/Grinder.h"
#include "game/play/grinding/limit/SplitHelper.h"
#include "game/play/grinding/progress/GrindProgress.h"
#include "game/play/grinding/sliceables/DestroyPositiveCutPart.h"
#include "game/play/grinding/sliceables/GrindableSlicer.h"
#include "game/services/ServicesHub.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/engine/mesh/MeshFixture.h"

#include <cmath>
#include <vector>

namespace Brindle::Grinding {
namespace {

using Engine::GameObject;
using Engine::MeshFilter;
using Engine::Vector3;
using Grinders::Grinder;
using Progress::GrindProgress;

class FixedVolumeToSave final : public Progress::IVolumeToSaveProvider {
public:
    explicit FixedVolumeToSave(float volume) : volume(volume) {}
    float Get() const override { return volume; }

private:
    float volume;
};

// A bat-like lathe 2 units tall standing with its top at y = 2, split at a quarter of its height (y = 1.5) into the
// part to cut above and the part to save below, with the progress tracker on its root; a grinder whose plane faces
// up (it removes what lies above it) and whose box sweeps down through the grindable.
class GrindSweepTest : public Engine::Testing::EngineTest {
protected:
    static constexpr float Ratio = 0.25F;
    static constexpr float LimitY = 1.5F;

    void SetUp() override {
        EngineTest::SetUp();
        Engine::Physics::SetQueriesHitTriggers(true);
        root = Make("Grindable_root_Bat");
        root->transform()->SetPosition({0, 2, 0});
        GameObject* part = Make("Bat_Base", root);
        part->AddComponent<MeshFilter>()->SetSharedMesh(Engine::Testing::Generated(
            "lathe", nlohmann::json::parse(R"({"profile": [[0, -2], [0.15, -2], [0.12, -1.2], [0.3, -0.1],
                                                             [0.28, 0], [0, 0]], "segments": 20})")));
        part->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials({body});
        part->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
        part->AddComponent<Sliceables::GrindableSlicer>()->SetCapMaterial(body);
        Engine::SliceResult split;
        Limit::SplitHelper::Split(*part->GetComponent<Sliceables::GrindableSlicer>(), Ratio,
                                  [&](const Engine::SliceResult& result) { split = result; });
        ASSERT_TRUE(split.cut);
        toCut = split.positive->GetComponent<MeshFilter>();
        toSave = split.negative->GetComponent<MeshFilter>();
        for (auto* slicer : root->GetComponentsInChildren<Sliceables::GrindableSlicer>()) {
            slicer->gameObject()->AddComponent<Sliceables::DestroyPositiveCutPart>();
        }
        volumeToCut = GrindProgress::MeasurePart(toCut);
        volumeToSave = GrindProgress::MeasurePart(toSave);
        progress = root->AddComponent<GrindProgress>();
        progress->Initialize(toCut, toSave);
        progress->SetVolumeToCutSource([this]() { return volumeToCut; });

        cutPoint = Make("Cut_point");
        GameObject* grinderObject = Make("Grinder");
        grinderObject->transform()->SetRotation(Engine::Quaternion::LookRotation(Vector3::up, Vector3::back));
        grinder = grinderObject->AddComponent<Grinder>();
        grinder->SetCutPointRoot(cutPoint->transform());
        grinder->SetBoxCastSize({1, 0.2F, 1});
        MoveGrinderTo(3.0F);

        auto& events = Gx::Services::ServicesHub::Instance().GameEventService()->GetGrindEvents();
        events.ProgressChanged.Add(
            Services::Events::GameEvent<float>::Handler([this](float total) { totals.push_back(total); }),
            Engine::Ref<Engine::Object>(root));
        events.GrindSliceMade.Add(
            Services::Events::GameEvent<Vector3>::Handler([this](Vector3 point) { slicePoints.push_back(point); }),
            Engine::Ref<Engine::Object>(root));
    }

    void MoveGrinderTo(float y) {
        grinder->transform()->SetPosition({0, y, 0});
        cutPoint->transform()->SetPosition({0, y, 0});
    }

    // Lowers the grinder from its height to y in steps, a frame each, then lets the tracker see the last slice.
    void GrindDownTo(float y, int steps) {
        const float from = grinder->transform()->position().y;
        for (int i = 1; i <= steps; ++i) {
            MoveGrinderTo(from + (y - from) * static_cast<float>(i) / static_cast<float>(steps));
            Frame();
        }
        Frame();
    }

    std::shared_ptr<Engine::Material> body = std::make_shared<Engine::Material>("Standard", "Body");
    GameObject* root = nullptr;
    GameObject* cutPoint = nullptr;
    Engine::Ref<MeshFilter> toCut;
    Engine::Ref<MeshFilter> toSave;
    GrindProgress* progress = nullptr;
    Grinder* grinder = nullptr;
    float volumeToCut = 0.0F;
    float volumeToSave = 0.0F;
    std::vector<float> totals;
    std::vector<Vector3> slicePoints;
};

TEST_F(GrindSweepTest, GrindingDownToTheLimitTakesThePartToCutAndNothingElse) {
    ASSERT_NEAR(grinder->transform()->forward().y, 1.0F, 1e-5F);
    progress->SetVolumeToSaveProvider(std::make_shared<FixedVolumeToSave>(volumeToSave * 0.5F));
    GrindDownTo(LimitY + 0.01F, 20);
    EXPECT_NEAR(progress->IncorrectProgress(), 0.0F, 1e-6F);
    // What is left of the part to cut is the 0.01 sliver above the limit.
    EXPECT_GT(progress->CorrectProgress(), 0.95F);
    EXPECT_LT(progress->CorrectProgress(), 1.0F);
    EXPECT_NEAR(GrindProgress::MeasurePart(toSave), volumeToSave, 1e-5F);
    ASSERT_FALSE(totals.empty());
    for (std::size_t i = 1; i < totals.size(); ++i) {
        EXPECT_GT(totals[i], totals[i - 1]); // raised only when the total grew
    }
    EXPECT_FALSE(slicePoints.empty());
    // Every piece the grinder took off is gone: only the two parts remain under the model.
    EXPECT_EQ(root->GetComponentsInChildren<Sliceables::GrindableSlicer>().size(), 2U);
}

TEST_F(GrindSweepTest, GrindingPastTheLimitCountsTheLossOfThePartToSave) {
    const struct {
        float volumeToSaveShare; // the volume to save, as a share of the part to save
        float depth;             // how far below the limit the grinder goes
    } cases[] = {{1.0F, 0.1F}, {0.05F, 0.1F}, {0.5F, 0.3F}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.volumeToSaveShare);
        TearDown();
        SetUp();
        progress->SetVolumeToSaveProvider(std::make_shared<FixedVolumeToSave>(volumeToSave * c.volumeToSaveShare));
        GrindDownTo(LimitY - c.depth, 30);
        const float lost = volumeToSave - GrindProgress::MeasurePart(toSave);
        EXPECT_GT(lost, 0.0F);
        const float incorrect = std::min(1.0F, lost / (volumeToSave * c.volumeToSaveShare));
        EXPECT_NEAR(progress->IncorrectProgress(), incorrect, 1e-4F);
        EXPECT_LE(progress->CorrectProgress(), 1.0F - progress->IncorrectProgress() + 1e-6F);
    }
}

TEST_F(GrindSweepTest, APartLyingWhollyBeyondThePlaneIsRemovedWhole) {
    // A quick stroke: in one frame the plane goes from above the top to the limit itself, where the plane meets
    // the part to cut only at its bottom and cuts nothing of it.
    progress->SetVolumeToSaveProvider(std::make_shared<FixedVolumeToSave>(volumeToSave));
    Frame();
    MoveGrinderTo(LimitY);
    Frame();
    Frame();
    EXPECT_FALSE(toCut);
    EXPECT_TRUE(toSave);
    EXPECT_NEAR(progress->CorrectProgress(), 1.0F, 1e-5F);
    EXPECT_NEAR(progress->IncorrectProgress(), 0.0F, 1e-6F);
    ASSERT_FALSE(totals.empty());
    EXPECT_GE(totals.back(), 1.0F - 1e-5F);
    EXPECT_EQ(slicePoints.size(), 1U);
}

} // namespace
} // namespace Brindle::Grinding

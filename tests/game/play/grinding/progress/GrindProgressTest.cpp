// The grind progress measured from its two parts' volumes: each frame's loss of the part to save counts as incorrect
// progress and voids that frame's correct progress, the A/B speed multiplier scales the incorrect progress without
// a second clamp, the events come only on change or growth, and the finish freezes the values.

#include "game/play/grinding/progress/GrindProgress.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "game/services/ServicesHub.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/engine/mesh/MeshFixture.h"
#include "tests/game/play/controls/AbTestRecord.h"

#include <string>
#include <vector>

namespace Brindle::Grinding::Progress {
namespace {

using Engine::GameObject;
using Engine::MeshFilter;
using Services::Events::GameEvent;

class FixedVolumeToSave final : public IVolumeToSaveProvider {
public:
    explicit FixedVolumeToSave(float volume) : volume(volume) {}
    float Get() const override { return volume; }

private:
    float volume;
};

// Two parts whose meshes the test swaps for shorter cylinders of the same width, which is all a slice does to the
// volumes the tracker reads; volume to cut 1 and volume to save 0.5, in units of a cylinder 1 tall.
class GrindProgressTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        abTest = Testing::AbTestServiceOfRecord::Register();
        unit = Volume(1.0F);
        GameObject* root = Make("Grindable_root_Bat");
        toCut = Make("Cut", root)->AddComponent<MeshFilter>();
        toSave = Make("Save", root)->AddComponent<MeshFilter>();
        toCut->SetSharedMesh(Cylinder(2.0F));
        toSave->SetSharedMesh(Cylinder(3.0F));
        progress = root->AddComponent<GrindProgress>();
        progress->Initialize(toCut, toSave);
        progress->SetVolumeToCutSource([this] { return unit; });
        progress->SetVolumeToSaveProvider(std::make_shared<FixedVolumeToSave>(0.5F * unit));
        auto& events = Gx::Services::ServicesHub::Instance().GameEventService()->GetGrindEvents();
        events.ProgressChanged.Add(GameEvent<float>::Handler([this](float total) { totals.push_back(total); }),
                                   Engine::Ref<Engine::Object>(root));
        events.IncorrectProgressChanged.Add(
            GameEvent<float>::Handler([this](float value) { incorrects.push_back(value); }),
            Engine::Ref<Engine::Object>(root));
    }
    void TearDown() override {
        EngineTest::TearDown();
        Modules::General::Services::ResetForTests();
    }

    static std::shared_ptr<Engine::Mesh> Cylinder(float height) {
        return Engine::Testing::Generated(
            "lathe", nlohmann::json::parse("{\"profile\": [[0, 0], [0.5, 0], [0.5, " + std::to_string(height) +
                                           "], [0, " + std::to_string(height) + "]], \"segments\": 16}"));
    }
    static float Volume(float height) { return Engine::MeshVolume::Calculate(*Cylinder(height)); }

    // One frame in which the parts are left `cutHeight` and `saveHeight` tall.
    void Step(float cutHeight, float saveHeight) {
        toCut->SetSharedMesh(Cylinder(cutHeight));
        toSave->SetSharedMesh(Cylinder(saveHeight));
        progress->UpdateProgress();
    }

    std::shared_ptr<Testing::AbTestServiceOfRecord> abTest;
    float unit = 0.0F;
    MeshFilter* toCut = nullptr;
    MeshFilter* toSave = nullptr;
    GrindProgress* progress = nullptr;
    std::vector<float> totals;
    std::vector<float> incorrects;
};

TEST_F(GrindProgressTest, AFrameInWhichThePartToSaveLosesVolumeCountsIncorrectProgressAndNoCorrectProgress) {
    const struct {
        const char* what;
        float cutHeight, saveHeight; // what is left of the parts after the frame
        float correct, incorrect;    // the progress then
        bool grew;                   // ProgressChanged raised
    } frames[] = {
        {"the part to cut loses 0.4", 1.6F, 3.0F, 0.4F, 0.0F, true},
        {"nothing changes", 1.6F, 3.0F, 0.4F, 0.0F, false},
        {"both lose: the cut's 0.3 is not counted", 1.3F, 2.9F, 0.4F, 0.2F, true},
        {"the part to cut loses 0.5 more: the raw 0.9 is capped at 1 - 0.2", 0.8F, 2.9F, 0.8F, 0.2F, true},
        // The raw value stands at 0.9 while the cap 1 - 0.6 falls further below it: the total stays at 1.
        {"the part to save loses 0.2 more", 0.8F, 2.7F, 0.4F, 0.6F, false},
        {"more than the volume to save is lost in all", 0.8F, 2.0F, 0.0F, 1.0F, false},
    };
    for (const auto& frame : frames) {
        SCOPED_TRACE(frame.what);
        const std::size_t totalsBefore = totals.size();
        Step(frame.cutHeight, frame.saveHeight);
        EXPECT_NEAR(progress->CorrectProgress(), frame.correct, 2e-3F);
        EXPECT_NEAR(progress->IncorrectProgress(), frame.incorrect, 2e-3F);
        EXPECT_EQ(totals.size(), totalsBefore + (frame.grew ? 1U : 0U));
    }
    // IncorrectProgressChanged came once per change of the value.
    ASSERT_EQ(incorrects.size(), 3U);
    EXPECT_NEAR(incorrects.back(), 1.0F, 1e-6F);
}

TEST_F(GrindProgressTest, TheSpeedMultiplierScalesTheClampedShareAndCanPushCorrectProgressBelowZero) {
    const struct {
        float multiplier;
        float saveHeight; // 0.25 lost: half the volume to save
        float incorrect;
    } cases[] = {{1.0F, 2.75F, 0.5F}, {2.0F, 2.75F, 1.0F}, {3.0F, 2.75F, 1.5F}, {3.0F, 2.0F, 3.0F}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.multiplier);
        TearDown();
        SetUp();
        abTest->data->incorrectProgressSpeedMultiplier = c.multiplier;
        Step(1.5F, 3.0F); // half the volume to cut first, in a frame without loss
        Step(1.5F, c.saveHeight);
        EXPECT_NEAR(progress->IncorrectProgress(), c.incorrect, 4e-3F);
        EXPECT_NEAR(progress->CorrectProgress(), std::min(0.5F, 1.0F - c.incorrect), 4e-3F);
    }
}

TEST_F(GrindProgressTest, TheFinishDisablesTheTrackerAndItsValuesStay) {
    Frame();
    toCut->SetSharedMesh(Cylinder(1.0F));
    Frame();
    EXPECT_NEAR(progress->CorrectProgress(), 1.0F, 1e-3F) << "measured every frame while enabled";
    Gx::Services::ServicesHub::Instance().GameEventService()->GetGrindEvents().FinishGrind({1.0F, 0.0F});
    EXPECT_FALSE(progress->enabled());
    toSave->SetSharedMesh(Cylinder(1.0F));
    Frame();
    EXPECT_NEAR(progress->IncorrectProgress(), 0.0F, 1e-6F);
    EXPECT_NEAR(progress->CorrectProgress(), 1.0F, 1e-3F);
}

} // namespace
} // namespace Brindle::Grinding::Progress

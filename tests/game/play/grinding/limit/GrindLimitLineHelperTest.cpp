/*
 * Checks how the limit line is switched on and off and where its shader globals come from. The
 * first test toggles keywords through an object hierarchy and reads them back from the shared
 * materials themselves, so a change made to per-renderer copies would fail it. The second fills
 * the global shader values for a kind of grindable and compares them with the data hub, which
 * supplies both shared settings and one colour per kind.
 */
#include "game/play/grinding/limit/GrindLimitLineHelper.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/services/DataHub.h"
#include "runtime/Errors.h"
#include "tests/engine/core/EngineFixture.h"

namespace Brindle::Grinding::Limit {
namespace {

class GrindLimitLineHelperTest : public Engine::Testing::EngineTest {};

TEST_F(GrindLimitLineHelperTest, BothKeywordsSwitchTogetherOnEveryActiveRenderer) {
    const auto body = std::make_shared<Engine::Material>("Standard", "Body");
    const auto cap = std::make_shared<Engine::Material>("Standard", "Cap");
    const auto hidden = std::make_shared<Engine::Material>("Standard", "Hidden");
    Engine::GameObject* root = Make("Root");
    Make("Part", root)->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials({body, cap});
    Make("Parked", root, false)->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials({hidden});
    // On comes before off because the keywords must first be set for the second pass to prove that
    // they are cleared.
    for (const bool isActive : {true, false}) {
        SCOPED_TRACE(isActive);
        GrindLimitLineHelper::SetActive(*root, isActive);
        for (const auto& material : {body, cap}) {
            EXPECT_EQ(material->IsKeywordEnabled(GrindLimitLineHelper::LimitZone), isActive);
            EXPECT_EQ(material->IsKeywordEnabled(GrindLimitLineHelper::LimitZoneUpperBlink), isActive);
        }
        // The inactive object's renderer is left as it was.
        EXPECT_FALSE(hidden->IsKeywordEnabled(GrindLimitLineHelper::LimitZone));
    }
    // The overload for a single material hands back the pointer it was given, and null passes
    // through without an error.
    EXPECT_EQ(GrindLimitLineHelper::SetActive(body, true), body);
    EXPECT_EQ(GrindLimitLineHelper::SetActive(nullptr, true), nullptr);
}

TEST_F(GrindLimitLineHelperTest, TheGlobalValuesComeFromTheDataAndTheKindsRecord) {
    const auto data = Data::DataHub::Instance().Grindables();
    ASSERT_FALSE(data->Order().empty());
    Engine::Shader::ResetGlobals();
    // The globals persist between passes, so the second kind must overwrite the blink colour left
    // by the first.
    for (const GrindableType type : {data->Order().front(), data->Order().back()}) {
        GrindLimitLineHelper::SetupGlobalData(type);
        EXPECT_EQ(Engine::Shader::GetGlobalColor("_LimitZoneColor"), data->LimitLineColor());
        EXPECT_EQ(Engine::Shader::GetGlobalFloat("_LimitZoneWidth"), data->LimitLineWidth());
        EXPECT_EQ(Engine::Shader::GetGlobalFloat("_LimitZoneUpperBlinkSpeed"), data->LimitLineUpperBlinkSpeed());
        EXPECT_EQ(Engine::Shader::GetGlobalColor("_LimitZoneUpperBlinkColor"),
                  data->Get(type)->LimitLineUpperBlinkColor());
    }
    // A kind without a record is reported as a missing key.
    EXPECT_THROW(GrindLimitLineHelper::SetupGlobalData(GrindableType::None), Runtime::KeyNotFoundError);
    Engine::Shader::ResetGlobals();
}

} // namespace
} // namespace Brindle::Grinding::Limit

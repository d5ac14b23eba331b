#include "game/play/targets/TargetApproachZone.h"
#include "game/play/targets/TargetDef.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/shooting/CannonShot.h"
#include "game/services/ServicesHub.h"
#include "tests/game/play/targets/TargetsFixture.h"

namespace Brindle::ShootingGallery::Targets {
namespace {

using Testing::TargetsTest;

class TargetApproachZoneTest : public TargetsTest {
protected:
    // A shot flying along +z at the row's height: an object carrying a grindable with the shot's component, a
    // kinematic body and two colliders (a shot enters a zone with each of them).
    Engine::Transform& Shot(const std::string& name, float height, bool isShot = true) {
        Engine::GameObject* root = Make("CannonShot_" + name);
        Engine::GameObject* grindable = Make(name, root);
        // The grindable's up axis is its flight axis.
        grindable->transform()->SetLocalRotation(Engine::Quaternion::Euler(90, 0, 0));
        if (isShot) {
            grindable->AddComponent<Cannon::CannonShot>();
        } else {
            grindable->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        }
        grindable->AddComponent<Engine::BoxCollider>()->SetSize({0.2F, 0.6F, 0.2F});
        Engine::GameObject* tip = Make(name + "_Tip", grindable);
        tip->transform()->SetLocalPosition({0, 0.4F, 0});
        tip->AddComponent<Engine::BoxCollider>()->SetSize({0.1F, 0.2F, 0.1F});
        root->transform()->SetPosition({0, height, -12});
        return *root->transform();
    }
    void Fly(Engine::Transform& shot, float toZ) {
        while (shot.position().z < toZ) {
            shot.SetPosition(shot.position() + Engine::Vector3(0, 0, 0.1F));
            Frame();
        }
    }
};

TEST_F(TargetApproachZoneTest, AShotIsReportedOnceAsItEntersWithTheDistanceToTheTarget) {
    Engine::GameObject& object = targetAssets->InstantiateTarget(TargetType::Common_IceBox_M, nullptr);
    auto* target = object.AddComponent<TargetDef>();
    target->Initialize(0, TargetType::Common_IceBox_M, 0.5F, 10, false, std::nullopt);
    std::vector<float> distances;
    Gx::Services::ServicesHub::Instance().GameEventService()->GetShootEvents().TargetApproaching.Add(
        [&distances, target](const Services::Events::TargetApproachingInfo& info) {
            EXPECT_EQ(info.TargetDef.Get(), target);
            distances.push_back(info.Distance);
        });
    Frame();
    Engine::Transform& first = Shot("Bat", 0.45F);
    Fly(first, -0.8F);
    ASSERT_EQ(distances.size(), 1U);
    // The zone's face stands at z -2.25 and the box's front at z -0.45: the shot's tip (0.5 ahead of it) touches
    // the zone with the shot about 2.3 from where its axis meets the box.
    EXPECT_NEAR(distances[0], 2.3F, 0.15F);
    // The next shot is reported again.
    Engine::Transform& second = Shot("Bone", 0.45F);
    Fly(second, -0.8F);
    EXPECT_EQ(distances.size(), 2U);
    // Something that is no shot, and a shot whose path misses the target, raise nothing.
    Fly(Shot("Stone", 0.45F, false), -0.8F);
    Fly(Shot("High", 1.5F), -0.8F);
    EXPECT_EQ(distances.size(), 2U);
}

} // namespace
} // namespace Brindle::ShootingGallery::Targets

// The grindable's flight trail: where its positioner keeps it, the trail every shipped grindable carries, a
// grindable built from a model without one, and the shooting gallery showing it only while the shot flies.

#include "engine/assets/ComponentType.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/math/Quaternion.h"
#include "game/play/grinding/GrindableRoot.h"
#include "game/play/grinding/GrindableTrailPositioner.h"
#include "game/play/grinding/GrindingController.h"
#include "game/play/shooting/ShootingGalleryController.h"
#include "game/services/DataHub.h"
#include "game/services/ServicesHub.h"
#include "game/services/paths/Paths.h"
#include "runtime/EnumInfo.h"
#include "tests/game/play/LevelFixture.h"
#include "tests/game/play/controls/FakeStick.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Brindle::Grinding {
namespace {

using Engine::GameObject;
using Engine::Vector3;
using Services::Events::GameEvent;

// The trail's node among the root's descendants, hidden ones included: none when there is none.
Engine::Transform* TrailOf(GameObject& root) {
    // The search has to take in inactive nodes, because a freshly set up grindable has its trail
    // switched off and an active-only walk would miss it.
    for (Engine::Transform* node : root.GetComponentsInChildren<Engine::Transform>(true)) {
        const std::string& name = node->gameObject()->name();
        // The length test comes first because size() is unsigned: for a shorter name, size() - 6
        // would wrap round to a huge position. For "Bat_Trail", 9 characters, the comparison
        // starts at index 3.
        if (name.size() >= 6 && name.compare(name.size() - 6, 6, "_Trail") == 0) {
            return node;
        }
    }
    return nullptr;
}

class GrindableTrailTest : public Testing::LevelFixture {};

TEST_F(GrindableTrailTest, TheTrailKeepsItsDistanceAndHeightOnTheSideOfTheGrindableAwayFromTheCamera) {
    // A root tilted off the world axes, so that its up, right and the camera's height all matter.
    GameObject* root = Make("Grindable_root_Bat");
    root->transform()->SetPosition({1, 2, 3});
    root->transform()->SetRotation(Engine::Quaternion::Euler(25, 40, -10));
    GameObject* model = Make("Model", root);
    model->transform()->SetLocalRotation(Engine::Quaternion::Euler(0, 70, 0)); // the spin in flight
    // The trail hangs under the spun model and not directly under the root, so its world position
    // carries both rotations. The checks below therefore work from world positions.
    GameObject* trail = Make("Bat_Trail", model);
    trail->transform()->SetLocalPosition({0.3F, -0.8F, 0.1F});
    auto* positioner = trail->AddComponent<GrindableTrailPositioner>();
    positioner->grindableTransform = root->transform();
    GameObject* camera = Make("Camera");
    positioner->cameraTransform = camera->transform();

    const Vector3 g = root->transform()->position();
    const Vector3 u = root->transform()->up();
    // Taken before the first frame, so it is the layout as built. It splits into a height along
    // the root's up and a distance across it. With the model at the root's origin, its turn about
    // the root's own up axis changes neither: the height is -0.8 and the distance the square root
    // of 0.09 + 0.01, about 0.32.
    const Vector3 startOffset = trail->transform()->position() - g;
    const float height = Vector3::Dot(startOffset, u);
    const float distance = Vector3::ProjectOnPlane(startOffset, u).magnitude();
    // The offsets run along the world axes and are added to the root's position without its
    // rotation. None lies along the root's up, since such a camera gives no direction across the
    // axis to compare with; that case is tested separately after the loop.
    const struct {
        const char* side;
        Vector3 camera; // relative to the root
    } cases[] = {
        {"in front", {0, 1, -6}},           {"behind", {0, 1, 6}},
        {"on the right", {6, 0, 0}},        {"on the left", {-6, 3, 0}},
        {"high up and aslant", {2, 9, -2}}, {"below", {-1, -5, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        camera->transform()->SetPosition(g + c.camera);
        // The positioner moves the trail during the frame. The trail is not put back between
        // cases, so a height or distance that drifted from one case to the next would show against
        // the values measured at the start.
        Frame();
        const Vector3 offset = trail->transform()->position() - g;
        EXPECT_NEAR(Vector3::Dot(offset, u), height, 1e-4F);
        const Vector3 across = Vector3::ProjectOnPlane(offset, u);
        EXPECT_NEAR(across.magnitude(), distance, 1e-4F);
        // Flattening both directions onto the plane across the root's up leaves the camera's
        // height out of the comparison. A dot product of -1 between unit vectors means exactly
        // opposite directions.
        const Vector3 toCamera = Vector3::ProjectOnPlane(c.camera, u).normalized();
        EXPECT_NEAR(Vector3::Dot(across.normalized(), toCamera), -1.0F, 1e-4F) << "straight away from the camera";
    }

    // Seen along the root's axis the grindable has no far side: the trail stays where it was.
    const Vector3 before = trail->transform()->position();
    // An offset of 7 along the root's up flattens to zero, give or take rounding, so it holds no
    // direction from which a far side could be worked out.
    camera->transform()->SetPosition(g + u * 7.0F);
    Frame();
    EXPECT_NEAR((trail->transform()->position() - before).magnitude(), 0.0F, 1e-5F);
    // Without a camera it is left alone too.
    positioner->cameraTransform = nullptr;
    // The trail is moved by hand to a new spot, and the check after the frame is exact, where the
    // earlier ones allow a tolerance: the positioner must not write a position at all.
    trail->transform()->SetPosition(g + Vector3(0, 0, 1));
    Frame();
    EXPECT_EQ(trail->transform()->position(), g + Vector3(0, 0, 1));
}

// Works in two halves: the first reads the model template of every kind without building it, the
// second builds the bat alone and follows its trail through set-up, showing and hiding.
TEST_F(GrindableTrailTest, EveryShippedGrindableCarriesATrailTheSetUpHidesAndTheRootShowsAndHides) {
    const auto grindables = Data::DataHub::Instance().Grindables();
    for (const GrindableType type : grindables->Order()) {
        SCOPED_TRACE(Runtime::EnumName(type));
        const auto model = Engine::Resources::LoadOrThrow<Engine::Template>(Paths::Grindables::Get(type));
        int trails = 0;
        for (const Engine::TemplateNode& node : model->nodes()) {
            // An entry's type can be null, so that is tested before the type is asked for its
            // name.
            const bool ribbon = std::any_of(node.components.begin(), node.components.end(), [](const auto& entry) {
                return entry.type != nullptr && entry.type->IsNamed("TrailRenderer");
            });
            const bool named = node.name.size() > 6 && node.name.compare(node.name.size() - 6, 6, "_Trail") == 0;
            // The ribbon and the name must sit on the same node: a ribbon on one node and the
            // suffix on another count as 0, and two complete trails as 2, which fails as well.
            trails += ribbon && named ? 1 : 0;
        }
        EXPECT_EQ(trails, 1) << "one ribbon on a node named with \"_Trail\"";
    }

    GameObject* level = Make("Level");
    auto* controller = level->AddComponent<GrindingController>();
    GrindableRoot* root = controller->CreateGrindable(GrindableType::Bat);
    // Fetched with this file's own search, because FindTrail passes over the trail while it is
    // inactive.
    Engine::Transform* trail = TrailOf(*root->gameObject());
    ASSERT_NE(trail, nullptr);
    // activeSelf shows that the trail's own switch is off; activeInHierarchy would also be false
    // if just a parent were hidden. For the shown state below it is the other way round: the
    // parents must be active too.
    EXPECT_FALSE(trail->gameObject()->activeSelf());
    EXPECT_EQ(GrindableRoot::FindTrail(*root->gameObject()), nullptr) << "only active nodes are searched";
    const auto* positioner = trail->GetComponent<GrindableTrailPositioner>();
    ASSERT_NE(positioner, nullptr);
    // The positioner must measure from the root, whose up axis gives the trail its height, and not
    // from a model node that may spin under it.
    EXPECT_EQ(positioner->grindableTransform.Get(), root->transform());
    root->SetTrailActive(true);
    EXPECT_TRUE(trail->gameObject()->activeInHierarchy());
    EXPECT_EQ(GrindableRoot::FindTrail(*root->gameObject()), trail);
    root->SetTrailActive(false);
    EXPECT_FALSE(trail->gameObject()->activeSelf());
}

// The replacement file must be in place before CreateGrindable loads the bat. Its two decoys fail
// the suffix test in different ways: "Bat_Trail_Old" has "_Trail" in the middle and ends in
// "il_Old", while "Trail" lacks the underscore and is only five characters long.
TEST_F(GrindableTrailTest, AGrindableWhoseModelHasNoTrailGetsNoneAndShowingItDoesNothing) {
    // The bat's model without its trail, and with nodes whose names only look like one.
    Engine::Resources::AddFile(Paths::Grindables::Get(GrindableType::Bat) + ".json", R"({"template": {
        "name": "Grindables_Bat_00", "children": [
            {"name": "Bat_Base", "components": [
                {"type": "MeshFilter", "fields": {"sharedMesh": {"asset": "Meshes/Grindables/Grindables_Bat"}}},
                {"type": "MeshRenderer",
                 "fields": {"sharedMaterials": [{"asset": "Materials/Grindables/Grindables_Bat"}]}}]},
            {"name": "Bat_Trail_Old"}, {"name": "Trail"}]}})");
    GameObject* level = Make("Level");
    GrindableRoot* root = level->AddComponent<GrindingController>()->CreateGrindable(GrindableType::Bat);
    EXPECT_EQ(GrindableRoot::FindTrail(*root->gameObject()), nullptr);
    // Hidden nodes are searched too, so a positioner added to an inactive node would also be
    // found.
    EXPECT_TRUE(root->GetComponentsInChildren<GrindableTrailPositioner>(true).empty());
    root->SetTrailActive(true);
    for (Engine::Transform* node : root->GetComponentsInChildren<Engine::Transform>(true)) {
        EXPECT_TRUE(node->gameObject()->activeSelf()) << node->gameObject()->name();
    }
    // Hiding is the sharper half of this test: the nodes are all active already, so showing a
    // wrong one would change nothing, while hiding it would switch it off.
    root->SetTrailActive(false);
    for (Engine::Transform* node : root->GetComponentsInChildren<Engine::Transform>(true)) {
        EXPECT_TRUE(node->gameObject()->activeSelf()) << node->gameObject()->name() << " is no trail to hide";
    }
}

TEST_F(GrindableTrailTest, TheShootingGalleryShowsTheTrailFromTheShotUntilTheShotFinishes) {
    auto* stick = Make("Stick")->AddComponent<Testing::FakeStick>();
    // The hub's own level service, which the gallery and the shot's scoring ask for the active level.
    const auto hubLevels =
        std::dynamic_pointer_cast<Level::LevelServiceImpl>(Gx::Services::ServicesHub::Instance().LevelService());
    ASSERT_NE(hubLevels, nullptr);
    // The host is set before Restart, and the active level is read only after it, along with the
    // grindable and trail that belong to that level.
    hubLevels->SetLevelHost(std::make_shared<Testing::ControllerHost>(gameRoot->transform()));
    Level::LevelServiceExtension::Restart(*hubLevels);
    auto* level = dynamic_cast<Level::LevelController*>(hubLevels->ActiveLevel());
    ASSERT_NE(level, nullptr);
    GrindableRoot* root = Level::LevelControllerExtension::GetGrindingController(*level)->ActiveGrindable();
    ASSERT_NE(root, nullptr);
    Engine::Transform* trail = TrailOf(*root->gameObject());
    ASSERT_NE(trail, nullptr);
    GameObject* camera = Make("Camera");
    // The positioner is given a plain object as its camera, so the test itself decides which side
    // of the grindable the trail has to be on.
    trail->GetComponent<GrindableTrailPositioner>()->cameraTransform = camera->transform();

    const auto hub = Gx::Services::ServicesHub::Instance().GameEventService();
    int loaded = 0;
    int shot = 0;
    // Starts as true, the failing value, so that the last check passes only if the handler has run
    // and seen the trail hidden.
    bool shownAtTheFinish = true;
    int finished = 0;
    hub->GetGrindEvents().GrindableLoadedInCannon.Add(GameEvent<>::Handler([&loaded] { ++loaded; }),
                                                      Engine::Ref<Engine::Object>(level));
    hub->GetShootEvents().CannonShot.Add(GameEvent<>::Handler([&shot] { ++shot; }), Engine::Ref<Engine::Object>(level));
    // Heard after the gallery's own handler, which hides the trail.
    hub->GetShootEvents().ShootFinished.Add(GameEvent<const Services::Events::ShootFinishEventInfo&>::Handler(
                                                [&](const Services::Events::ShootFinishEventInfo&) {
                                                    ++finished;
                                                    // Recorded inside the handler, at the moment of the
                                                    // event, so that a trail hidden some frames later
                                                    // would not pass.
                                                    shownAtTheFinish = trail->gameObject()->activeInHierarchy();
                                                }),
                                            Engine::Ref<Engine::Object>(level));

    stick->touching = true;
    stick->power = 1.0F;
    // The stick turns 6 degrees a frame, a full circle in 60 frames, so the limit of 900 allows 15
    // circles. If the grind never ends, the loop still does, and the check on loaded fails.
    for (int frame = 0; frame < 900 && loaded == 0; ++frame) {
        const float angle = static_cast<float>(frame) * 6.0F * Engine::Mathf::Deg2Rad;
        stick->direction = {std::cos(angle), std::sin(angle)};
        Frame();
        EXPECT_FALSE(trail->gameObject()->activeInHierarchy()) << "hidden while grinding and loading";
    }
    stick->touching = false;
    // Exactly 1, so an event raised twice fails just as a missing one does.
    ASSERT_EQ(loaded, 1);
    camera->transform()->SetPosition(root->transform()->position() + Vector3(0, 2, -8));
    level->GetComponent<ShootingGallery::ShootingGalleryController>()->ShootCannon();
    // No frame runs between the shot and this check, so ShootCannon has to show the trail before
    // it returns.
    EXPECT_TRUE(trail->gameObject()->activeInHierarchy()) << "shown as the cannon fires";
    // The shot event may come some frames after the call. If it was already raised during the
    // call, the loop runs no frame.
    for (int frame = 0; frame < 600 && shot == 0; ++frame) {
        Frame();
    }
    ASSERT_EQ(shot, 1);
    for (int frame = 0; frame < 10; ++frame) {
        Frame();
    }
    // Flying: shown, and behind the grindable as the camera sees it.
    ASSERT_TRUE(trail->gameObject()->activeInHierarchy());
    // Position and up are read afresh, because the grindable has moved since the shot while the
    // camera stands still.
    const Vector3 g = root->transform()->position();
    const Vector3 u = root->transform()->up();
    const Vector3 across = Vector3::ProjectOnPlane(trail->transform()->position() - g, u);
    const Vector3 toCamera = Vector3::ProjectOnPlane(camera->transform()->position() - g, u);
    // The sign alone is tested, as these vectors are not normalized: below zero, the trail and the
    // camera are more than 90 degrees apart around the root's up.
    EXPECT_LT(Vector3::Dot(across, toCamera), 0.0F);
    for (int frame = 0; frame < 900 && finished == 0; ++frame) {
        Frame();
    }
    ASSERT_EQ(finished, 1);
    EXPECT_FALSE(shownAtTheFinish);
}

} // namespace
} // namespace Brindle::Grinding

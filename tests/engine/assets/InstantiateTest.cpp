/*
 * Clones templates, live objects and single components with Instantiate and inspects the result.
 * The cases follow a clone through its stages: objects are built, fields are filled and references
 * are pointed into the new tree, then components wake, and the caller gets the clone or null. The
 * fixture's journal records the wake calls in order, and the scene's root list shows where a clone
 * ended up or that a failed one left nothing behind.
 */
#include "AssetsFixture.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace Engine::Testing {
namespace {

using AssetTypes::Ammo;
using AssetTypes::Dummy;
using AssetTypes::Gun;
using AssetTypes::ITarget;
using AssetTypes::Marker;
using AssetTypes::Stray;

// A stored field whose type cannot be copied: cloning fails only after the clone's objects exist.
class Vault : public Behaviour {
public:
    BRINDLE_OBJECT(Vault)
    std::unique_ptr<int> key;
    // Listing the field as stored makes cloning try to copy it. A field left out of the list would
    // keep the constructor's value, as cache does in Gun, and the clone would succeed.
    BRINDLE_FIELDS(Vault, BRINDLE_FIELD(key))
};
BRINDLE_TYPE(Vault, "Tests", "Vault");
BRINDLE_COMPONENT(Vault);

class InstantiateTest : public AssetsTest {
protected:
    // Builds a three-level tree, Rig, Arm and Hand, whose references cover an object, a Transform,
    // a named component, an interface and a list. Paths start at the template's root, not at the
    // object that holds the field: "Arm/Hand" goes two levels down, and the empty path written on
    // Arm means Rig.
    static std::shared_ptr<Template> Rig() {
        return Template::Parse(R"({"template": {
            "name": "Rig",
            "components": [{"type": "Gun", "fields": {
                "shots": 1,
                "target": {"ref": "Arm/Hand"},
                "muzzle": {"ref": "Arm/Hand"},
                "partner": {"ref": "Arm", "component": "Tests.Gun"},
                "aimAt": {"ref": "Arm/Hand"},
                "slots": [{"ref": ""}, {"ref": "Arm"}, null]}}],
            "children": [
                {"name": "Arm", "transform": {"position": [0, 1, 0]},
                 "components": [{"type": "Gun", "fields": {"shots": 2, "partner": {"ref": "", "component": "Gun"}}}],
                 "children": [{"name": "Hand",
                               "components": [{"type": "Marker"}, {"type": "Dummy", "fields": {"points": 5}}]}]}]}})",
                               "Rig");
    }

    // Lets a test compare the scene before and after a failed clone; a leftover root would raise
    // the count.
    static std::size_t RootCount() { return SceneManager::GetActiveScene().GetRootGameObjects().size(); }
};

TEST_F(InstantiateTest, EachCloneOfATemplateGetsReferencesIntoItself) {
    const auto rig = Rig();
    GameObject* first = Instantiate(rig);
    GameObject* second = Instantiate(rig);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Both clones exist before either is checked, so a reference that making the second one
    // redirected in the first would show up here.
    for (GameObject* clone : {first, second}) {
        SCOPED_TRACE(clone == first ? "first clone" : "second clone");
        EXPECT_EQ(clone->name(), "Rig(Clone)");
        Transform* arm = clone->transform()->Find("Arm");
        Transform* hand = clone->transform()->Find("Arm/Hand");
        ASSERT_NE(arm, nullptr);
        ASSERT_NE(hand, nullptr);
        EXPECT_EQ(arm->gameObject()->name(), "Arm") << "only the root's name gets the suffix";
        const Gun* gun = clone->GetComponent<Gun>();
        const Gun* armGun = arm->GetComponent<Gun>();
        EXPECT_EQ(gun->target, hand->gameObject());
        EXPECT_EQ(gun->muzzle, hand);
        EXPECT_EQ(gun->partner, armGun);
        // The two guns refer to each other, so references can only be resolved once both
        // components exist.
        EXPECT_EQ(armGun->partner, gun);
        ASSERT_TRUE(gun->aimAt);
        // Hand lists Marker before Dummy, yet the reference must skip Marker and settle on Dummy.
        EXPECT_EQ(gun->aimAt.Get(), static_cast<ITarget*>(hand->GetComponent<Dummy>()))
            << "an interface reference takes the first component that implements it";
        EXPECT_EQ(gun->aimAt->Points(), 5);
        // The null entry keeps its place in the list; dropping it would leave two slots and shift
        // later ones.
        ASSERT_EQ(gun->slots.size(), 3U);
        EXPECT_EQ(gun->slots[0], clone->transform());
        EXPECT_EQ(gun->slots[1], arm);
        EXPECT_EQ(gun->slots[2], nullptr);
        EXPECT_EQ(arm->localPosition(), Vector3(0, 1, 0));
    }
    // Guards against references resolved once for the template: both clones would then share one
    // partner.
    EXPECT_NE(first->GetComponent<Gun>()->partner, second->GetComponent<Gun>()->partner);
}

TEST_F(InstantiateTest, ALiveCloneRemapsInternalReferencesAndKeepsExternalOnes) {
    GameObject* outside = Make("Outside");
    GameObject* root = Make("Root");
    GameObject* child = Make("Child", root);
    auto* gun = root->AddComponent<Gun>();
    auto* childGun = child->AddComponent<Gun>();
    childGun->SetEnabled(false);
    childGun->shots = 7;
    gun->target = outside;
    gun->partner = childGun;
    // Mixes the three cases in one list: the child and the root have counterparts in the clone,
    // while the outside object has none. Remapping therefore has to decide per element and keep
    // the order.
    gun->slots = {child->transform(), outside->transform(), root->transform()};
    gun->reserve = std::make_shared<Ammo>(Ammo{3, 2.0F, {"a"}});
    gun->material = std::make_shared<Material>("Standard");
    // This 99 must not reach the clone because the field is not stored, whereas the 5 set through
    // a method on the next line must.
    gun->cache = 99;
    gun->SetHidden(5);
    gun->title = "original";

    GameObject* clone = Instantiate(root);
    ASSERT_NE(clone, nullptr);
    const Gun* cloneGun = clone->GetComponent<Gun>();
    GameObject* cloneChild = clone->transform()->GetChild(0)->gameObject();
    const Gun* cloneChildGun = cloneChild->GetComponent<Gun>();
    EXPECT_EQ(cloneGun->target, outside) << "an object outside the cloned tree stays the target";
    EXPECT_EQ(cloneGun->partner, cloneChildGun);
    EXPECT_EQ(cloneGun->slots,
              (std::vector<Ref<Transform>>{cloneChild->transform(), outside->transform(), clone->transform()}));
    ASSERT_NE(cloneGun->reserve, nullptr);
    EXPECT_NE(cloneGun->reserve, gun->reserve) << "a record held by pointer is copied, not shared";
    EXPECT_EQ(cloneGun->reserve->labels, (std::vector<std::string>{"a"}));
    // The opposite of the reserve check: a material is an asset, so both guns must hold the same
    // pointer.
    EXPECT_EQ(cloneGun->material, gun->material) << "assets are shared";
    EXPECT_EQ(cloneGun->title, "original");
    EXPECT_EQ(cloneGun->Hidden(), 5);
    EXPECT_EQ(cloneGun->cache, 0) << "a field that is not stored keeps the constructor's value";
    // The enabled flag belongs to the component rather than to its listed fields, and has to be
    // carried over as well.
    EXPECT_FALSE(cloneChildGun->enabled());
    EXPECT_EQ(cloneChildGun->shots, 7);
    // Remapping must write to the clone only; were it done on the source, this partner would now
    // lie in the clone.
    EXPECT_EQ(gun->partner, childGun) << "the original is untouched";
}

TEST_F(InstantiateTest, ComponentsWakeInsideTheCallInTreeOrderWithTheirFieldsAlreadySet) {
    // The partner reference names no component. The field's own type decides, so "A/A1" resolves
    // to the Gun on A1.
    const auto source = Template::Parse(R"({"template": {
        "name": "R", "components": [{"type": "Gun", "fields": {"shots": 1, "partner": {"ref": "A/A1"}}}],
        "children": [
            {"name": "A", "components": [{"type": "Gun", "fields": {"shots": 2}}],
             "children": [{"name": "A1", "components": [{"type": "Gun", "fields": {"shots": 3}}]}]},
            {"name": "B", "active": false, "components": [{"type": "Gun"}]},
            {"name": "C", "components": [{"type": "Gun", "enabled": false}, {"type": "Dummy"}]}]}})",
                                        "R");
    // Empties the journal, so the next Take holds only what Instantiate causes.
    journal.Take();
    GameObject* clone = Instantiate(source);
    // Parents wake before their children, and B is inactive, so it adds no line. C has two
    // components: the disabled Gun gives the first C.Awake and no OnEnable, then Dummy gives the
    // second C.Awake and C.OnEnable.
    EXPECT_EQ(journal.Take(), (Lines{"R(Clone).Awake", "R(Clone).OnEnable", "A.Awake", "A.OnEnable", "A1.Awake",
                                     "A1.OnEnable", "C.Awake", "C.Awake", "C.OnEnable"}));
    const Gun* gun = clone->GetComponent<Gun>();
    EXPECT_EQ(gun->shotsAtAwake, 1);
    // The root wakes first and A1 much later, yet the root already reads 3 from A1. If fields were
    // filled object by object between the Awake calls, it would see the default.
    EXPECT_EQ(gun->partnerShotsAtAwake, 3) << "every component is filled before the first Awake";

    // B is still inactive at this point, so the new tree is built complete but none of its
    // components may wake.
    GameObject* inactive = Instantiate(source, clone->transform()->Find("B"));
    EXPECT_EQ(journal.Take(), Lines{}) << "a clone under an inactive parent stays asleep";
    clone->transform()->Find("B")->gameObject()->SetActive(true);
    // B's own Gun wakes first, then the nested clone in the order seen above. The nested clone has
    // a B of its own whose active flag is false, so activating the outer B does not wake that one.
    EXPECT_EQ(journal.Take(), (Lines{"B.Awake", "B.OnEnable", "R(Clone).Awake", "R(Clone).OnEnable", "A.Awake",
                                     "A.OnEnable", "A1.Awake", "A1.OnEnable", "C.Awake", "C.Awake", "C.OnEnable"}));
    EXPECT_TRUE(inactive->activeInHierarchy());
}

TEST_F(InstantiateTest, TheCloneIsPlacedAsTheLastChildWithTheRequestedPose) {
    GameObject* parent = Make("Parent");
    Make("Existing", parent);
    // With this offset and the scale of 2 set below, and no rotation, a child's world position is
    // (10, 0, 0) plus twice its local position.
    parent->transform()->SetPosition(Vector3(10, 0, 0));
    parent->transform()->SetLocalScale(Vector3(2, 2, 2));
    const auto source = Template::Parse(
        R"({"template": {"transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [3, 3, 3]}}})", "Box");

    struct Case {
        const char* title;
        std::function<GameObject*()> make;
        Vector3 localPosition;
        Vector3 worldPosition;
        Vector3 localScale;
    };
    // Local (1, 2, 3) under the parent lands at (10 + 2, 4, 6). Kept as a world pose, (1, 2, 3)
    // needs the local position ((1 - 10) / 2, 1, 1.5), and the scale 3 / 2 = 1.5 keeps the world
    // size at 3. A given world position (12, 0, 0) becomes local (1, 0, 0), while the local scale
    // stays 3.
    const std::vector<Case> cases = {
        {"under a parent the template's local pose is kept", [&] { return Instantiate(source, parent->transform()); },
         Vector3(1, 2, 3), Vector3(12, 4, 6), Vector3(3, 3, 3)},
        {"in world space the template's pose is the world pose",
         [&] { return Instantiate(source, parent->transform(), true); }, Vector3(-4.5F, 1, 1.5F), Vector3(1, 2, 3),
         Vector3(1.5F, 1.5F, 1.5F)},
        {"a given position and rotation are world values; the local scale stays",
         [&] { return Instantiate(source, Vector3(12, 0, 0), Quaternion::identity, parent->transform()); },
         Vector3(1, 0, 0), Vector3(12, 0, 0), Vector3(3, 3, 3)},
        {"without a parent the clone is a root", [&] { return Instantiate(source); }, Vector3(1, 2, 3),
         Vector3(1, 2, 3), Vector3(3, 3, 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The clone is made here and not when the table is built, so it is the newest object when
        // its place among its siblings is checked. Earlier clones stay under the parent, which
        // makes the last index grow.
        GameObject* clone = c.make();
        const Transform* t = clone->transform();
        EXPECT_NEAR(Vector3::Distance(t->localPosition(), c.localPosition), 0.0F, 1e-4F);
        EXPECT_NEAR(Vector3::Distance(t->position(), c.worldPosition), 0.0F, 1e-4F);
        EXPECT_NEAR(Vector3::Distance(t->localScale(), c.localScale), 0.0F, 1e-4F);
        // Roots have no parent to count children in, so their place is read from the scene's root
        // list.
        if (t->parent() != nullptr) {
            EXPECT_EQ(t->GetSiblingIndex(), t->parent()->childCount() - 1);
        } else {
            EXPECT_EQ(SceneManager::GetActiveScene().GetRootGameObjects().back(), clone);
        }
    }
    EXPECT_EQ(parent->transform()->GetChild(0)->gameObject()->name(), "Existing");
}

TEST_F(InstantiateTest, CloningAComponentReturnsTheClonesMatchingComponent) {
    GameObject* root = Make("Root");
    GameObject* child = Make("Child", root);
    child->AddComponent<Marker>();
    auto* second = child->AddComponent<Gun>();
    second->shots = 4;
    // The whole child object is cloned, Marker included; the call then hands back the clone's Gun
    // in place of the object.
    Gun* clone = Instantiate(second);
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone, second);
    EXPECT_EQ(clone->shots, 4);
    EXPECT_EQ(clone->gameObject()->name(), "Child(Clone)") << "the component's own object is cloned, not the root";
    // A clone made without a parent argument becomes a root, even though its source was a child of
    // Root.
    EXPECT_EQ(clone->transform()->parent(), nullptr);
    EXPECT_EQ(Instantiate(child->transform(), root->transform())->gameObject()->transform()->parent(),
              root->transform());
}

TEST_F(InstantiateTest, FailuresLeaveNoPartialClone) {
    // Taken before the originals are made. Stray and Vault then add one root each, and Inner is a
    // child, which gives the 2 expected at the end.
    const std::size_t roots = RootCount();
    EXPECT_THROW(
        {
            try {
                // The cast selects the GameObject overload for the null argument.
                Instantiate(static_cast<const GameObject*>(nullptr));
            } catch (const Runtime::ArgumentError& error) {
                EXPECT_STREQ(error.what(), "The Object you want to instantiate is null.");
                EXPECT_EQ(error.ParamName(), "original");
                // Passes the error on after its text was checked, so that EXPECT_THROW still sees
                // it.
                throw;
            }
        },
        Runtime::ArgumentError);
    EXPECT_THROW(Instantiate(std::shared_ptr<Template>()), Runtime::ArgumentError);

    GameObject* stray = Make("Stray");
    // The component sits on a child, so the message has to name the object that holds it and not
    // the root passed to Instantiate.
    Make("Inner", stray)->AddComponent<Stray>();
    try {
        Instantiate(stray);
        ADD_FAILURE() << "no error";
    } catch (const Runtime::NotSupportedError& error) {
        EXPECT_NE(std::string(error.what()).find("Tests.Stray on 'Inner'"), std::string::npos) << error.what();
    }

    GameObject* vault = Make("Vault");
    // This failure comes late, with the clone's objects already made, so the call has to remove
    // them before the error leaves it.
    vault->AddComponent<Vault>();
    EXPECT_THROW(Instantiate(vault), Runtime::NotSupportedError);
    EXPECT_EQ(RootCount(), roots + 2) << "only the two originals are roots";
    EXPECT_EQ(GameObject::Find("Vault(Clone)"), nullptr);
}

TEST_F(InstantiateTest, ACloneDestroyedByItsOwnAwakeIsReportedAsNone) {
    const auto source = Template::Parse(R"({"template": {"components": [{"type": "Gun"}]}})", "Doomed");
    // The hook is static because the Gun it acts on does not exist yet: it runs during the clone's
    // Awake, inside Instantiate. The call must notice the destruction and return null instead of a
    // pointer to a dead object.
    Gun::onAwake = [](Gun& gun) { Object::DestroyImmediate(gun.gameObject()); };
    EXPECT_EQ(Instantiate(source), nullptr);
}

} // namespace
} // namespace Engine::Testing

/*
 * Checks how components are found on an object, in its children, in its parents and across the
 * active and the persistent scene, and what layers, tags and instance ids promise. The tests build
 * small trees with Make and AddItem and number the Items, so that comparing the numbers a search
 * returns checks both which components were found and in what order. The trees live in the Loop
 * that the fixture makes in SetUp, and what a test leaves behind goes when TearDown ends that
 * Loop.
 */
#include "EngineFixture.h"

#include "engine/core/LayerMask.h"
#include "runtime/Errors.h"

namespace Engine::Testing {
namespace {

class GameObjectTest : public EngineTest {};

// Has no tie to Component, so a search for it can match only through what a component's own class
// implements.
struct ISelectable {
    virtual ~ISelectable() = default;
    virtual int Id() const = 0;
};

// Reachable by class and by interface; the id tells several Items on one tree apart.
class Item : public Behaviour, public ISelectable {
public:
    BRINDLE_OBJECT(Item)
    int id = 0;
    int Id() const override { return id; }
};

// Neither a Behaviour nor an ISelectable, so it must stay out of searches for either Item or the
// interface.
class Plain : public Component {
public:
    BRINDLE_OBJECT(Plain)
};

// The id is set only after AddComponent has returned, so code that runs during the adding still
// sees 0.
Item* AddItem(GameObject* object, int id) {
    Item* item = object->AddComponent<Item>();
    item->id = id;
    return item;
}

std::vector<int> Ids(const std::vector<Item*>& items) {
    std::vector<int> ids;
    for (const Item* item : items) {
        ids.push_back(item->id);
    }
    return ids;
}

// The interface has no id field, so this overload has to ask through the virtual Id.
std::vector<int> Ids(const std::vector<ISelectable*>& items) {
    std::vector<int> ids;
    for (const ISelectable* item : items) {
        ids.push_back(item->Id());
    }
    return ids;
}

TEST_F(GameObjectTest, ComponentsByClassAndByInterfaceInOrder) {
    GameObject* object = Make("A");
    AddItem(object, 1);
    object->AddComponent<Plain>();
    AddItem(object, 2);
    // With two Items on the object, the one added first wins.
    EXPECT_EQ(object->GetComponent<Item>()->id, 1);
    EXPECT_EQ(object->GetComponent<ISelectable>()->Id(), 1);
    EXPECT_EQ(Ids(object->GetComponents<ISelectable>()), (std::vector<int>{1, 2}));
    EXPECT_EQ(object->GetComponent<Transform>(), object->transform());
    // Four in the order of adding: the Transform, Item 1, Plain, Item 2.
    EXPECT_EQ(object->GetComponents<Component>().size(), 4U) << "the Transform comes first";
    EXPECT_EQ(object->GetComponents<Component>().front(), object->transform());
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(object->GetComponent<Plain>()->gameObject(), object);
    // A component passes lookups, its name and SetName on to its object, so renaming through the
    // Item renames A itself.
    EXPECT_EQ(object->GetComponent<Item>()->GetComponent<Plain>(), object->GetComponent<Plain>());
    EXPECT_EQ(object->GetComponent<Item>()->name(), "A");
    object->GetComponent<Item>()->SetName("Renamed");
    EXPECT_EQ(object->name(), "Renamed");
}

TEST_F(GameObjectTest, SearchesInChildrenGoDepthFirstAndSkipInactiveUnlessAsked) {
    // R(1) -> A(2) -> A1 inactive(3) -> A1a(4) ; A -> A2(5) ; R -> B(6)
    GameObject* root = Make("R");
    AddItem(root, 1);
    GameObject* a = Make("A", root);
    AddItem(a, 2);
    GameObject* a1 = Make("A1", a);
    AddItem(a1, 3);
    AddItem(Make("A1a", a1), 4);
    // A1a keeps its own active flag but is inactive through A1, so an active-only search loses
    // both 3 and 4.
    a1->SetActive(false);
    AddItem(Make("A2", a), 5);
    AddItem(Make("B", root), 6);

    struct Case {
        const char* title;
        GameObject* from;
        bool includeInactive;
        std::vector<int> all;
    };
    const std::vector<Case> cases = {
        {"active only", root, false, {1, 2, 5, 6}},
        {"inactive included", root, true, {1, 2, 3, 4, 5, 6}},
        {"from an inactive object", a1, false, {}},
        {"from an inactive object, inactive included", a1, true, {3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(Ids(c.from->GetComponentsInChildren<Item>(c.includeInactive)), c.all);
        Item* first = c.from->GetComponentInChildren<Item>(c.includeInactive);
        // -1 stands for "nothing found"; it can't be mistaken for a result because the ids here
        // start at 1.
        EXPECT_EQ(first == nullptr ? -1 : first->id, c.all.empty() ? -1 : c.all.front());
    }
    // The first match below the object, when it has none itself.
    root->GetComponent<Item>()->id = 1;
    // The search goes down only: Empty hangs below A1 and R, which carry Items, and still finds
    // none.
    EXPECT_EQ(Make("Empty", a1)->GetComponentInChildren<Item>(true), nullptr);
    // The path leads through the inactive A1, so Find on a Transform does not need active objects.
    EXPECT_EQ(a->transform()->Find("A1/A1a")->gameObject()->GetComponentInChildren<ISelectable>(true)->Id(), 4);
    Object::DestroyImmediate(root->GetComponent<Item>());
    EXPECT_EQ(root->GetComponentInChildren<Item>()->id, 2) << "self first, then the first child's subtree";
}

// The only moment to see an object half destroyed is from a call made during its destruction, so
// the searches run inside the Recorder's OnDisable.
TEST_F(GameObjectTest, SearchesInChildrenSkipAnObjectBeingDestroyedAsTheyDoAnInactiveOne) {
    GameObject* root = Make("R");
    AddItem(root, 1);
    GameObject* dying = Make("Dying", root);
    AddItem(dying, 2);
    std::vector<int> seenActive;
    std::vector<int> seenAll;
    // Starts as true so that the check below also fails if OnDisable never runs.
    bool dyingActive = true;
    dying->AddComponent<Recorder>()->actions["OnDisable"] = [&](Recorder& self) {
        dyingActive = self.gameObject()->activeInHierarchy();
        seenActive = Ids(root->GetComponentsInChildren<Item>());
        seenAll = Ids(root->GetComponentsInChildren<Item>(true));
    };
    Object::DestroyImmediate(dying);
    EXPECT_FALSE(dyingActive);
    EXPECT_EQ(seenActive, (std::vector<int>{1}));
    // Dying's Item is still attached while OnDisable runs, so a search that includes inactive
    // objects returns it.
    EXPECT_EQ(seenAll, (std::vector<int>{1, 2}));
}

TEST_F(GameObjectTest, SearchInParentsStartsAtTheObjectAndSkipsInactiveUnlessAsked) {
    GameObject* root = Make("R");
    AddItem(root, 1);
    GameObject* middle = Make("M", root);
    AddItem(middle, 2);
    GameObject* leaf = Make("L", middle);
    EXPECT_EQ(leaf->GetComponentInParent<Item>()->id, 2);
    EXPECT_EQ(middle->GetComponentInParent<Item>()->id, 2);
    middle->SetActive(false);
    // L is itself inactive here, through M, yet the search still climbs on to R; a search in
    // children that starts at an inactive object finds nothing.
    EXPECT_EQ(leaf->GetComponentInParent<Item>()->id, 1) << "the inactive middle is passed over";
    EXPECT_EQ(leaf->GetComponentInParent<Item>(true)->id, 2);
    EXPECT_EQ(Make("Other")->GetComponentInParent<Item>(), nullptr);
}

TEST_F(GameObjectTest, FindAndFindObjectsSeeActiveObjectsOfBothScenes) {
    GameObject* root = Make("Root");
    AddItem(root, 1);
    GameObject* hidden = Make("Hidden", root, false);
    AddItem(hidden, 2);
    GameObject* persistent = Make("Keeper");
    AddItem(persistent, 3);
    Object::DontDestroyOnLoad(persistent);
    AddItem(Make("Child", root), 4);
    // A second Child, under the persistent object, so that the bare name is ambiguous between the
    // two scenes.
    Make("Child", persistent);

    EXPECT_EQ(GameObject::Find("Root"), root);
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(GameObject::Find("Keeper"), persistent);
    EXPECT_EQ(GameObject::Find("Child")->transform()->parent(), root->transform()) << "active scene first";
    EXPECT_EQ(GameObject::Find("Keeper/Child")->transform()->parent(), persistent->transform());
    EXPECT_EQ(GameObject::Find("/Root/Child")->transform()->parent(), root->transform());
    EXPECT_EQ(GameObject::Find("/Child"), nullptr) << "a leading slash anchors at the roots";
    EXPECT_EQ(GameObject::Find("Root/Hidden"), nullptr);
    EXPECT_EQ(GameObject::Find("Nobody"), nullptr);

    // Item 3 was made before Item 4 but comes last, because the active scene is walked before the
    // persistent one.
    EXPECT_EQ(Ids(Object::FindObjectsOfType<Item>()), (std::vector<int>{1, 4, 3}));
    EXPECT_EQ(Ids(Object::FindObjectsOfType<ISelectable>(true)), (std::vector<int>{1, 2, 4, 3}));
    EXPECT_EQ(Object::FindObjectOfType<Item>()->id, 1);
    EXPECT_EQ(Object::FindObjectOfType<Recorder>(), nullptr);
    root->SetActive(false);
    // Switching Root off hides Child with it, so the first active Item left is the persistent one.
    EXPECT_EQ(Object::FindObjectOfType<Item>()->id, 3);
}

TEST_F(GameObjectTest, LayersTagsAndIds) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("LateGeometry"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("Nothing"), -1);
    EXPECT_EQ(LayerMask::LayerToName(5), "UI");
    EXPECT_EQ(LayerMask::LayerToName(31), "");
    // The unknown name adds no bit, although NameToLayer gives -1 for it: the mask is 1 + 32 + 256
    // = 289.
    EXPECT_EQ(LayerMask::GetMask({"Default", "UI", "Unknown", "LateGeometry"}), (1 << 0) | (1 << 5) | (1 << 8));

    GameObject* a = Make("A");
    EXPECT_EQ(a->layer(), 0);
    a->SetLayer(LayerMask::NameToLayer("LateGeometry"));
    EXPECT_EQ(a->layer(), 8);
    // Valid layers run from 0 to 31. The -1 that NameToLayer returns for an unknown name is
    // therefore refused too.
    EXPECT_THROW(a->SetLayer(32), Runtime::ArgumentOutOfRangeError);
    EXPECT_THROW(a->SetLayer(-1), Runtime::ArgumentOutOfRangeError);
    EXPECT_EQ(a->tag(), "Untagged");
    a->SetTag("Player");
    EXPECT_TRUE(a->AddComponent<Item>()->CompareTag("Player"));

    GameObject* b = Make("B");
    EXPECT_GT(a->GetInstanceID(), 0);
    EXPECT_NE(a->GetInstanceID(), b->GetInstanceID());
    EXPECT_NE(a->GetInstanceID(), a->transform()->GetInstanceID());
    // Copied now, because b must not be used once it is destroyed.
    const std::int32_t old = b->GetInstanceID();
    Object::DestroyImmediate(b);
    EXPECT_GT(Make("C")->GetInstanceID(), old) << "ids are never reused";
}

TEST_F(GameObjectTest, ComponentsAreMadeOnlyByAddComponent) {
    // A component has to know its object while it is being constructed (Recorder's constructor
    // already reads the name), and a bare constructor call has no object to offer.
    EXPECT_THROW(Plain(), Runtime::InvalidOperationError);
}

} // namespace
} // namespace Engine::Testing

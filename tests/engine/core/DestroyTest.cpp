/*
 * Pins down what happens to objects, components and the Ref handles to them when they are
 * destroyed. The tests build small trees in the fixture's loop and destroy parts of them, either
 * at once or through a pending Destroy that a Frame carries out, then check the handles and the
 * order of calls in the journal. Functions placed in a Recorder's actions run inside the named
 * call, which lets a test destroy things in the middle of an update or of another destruction.
 * Take also empties the journal, so calls from the setup are dropped by taking them before the
 * step under test.
 */
#include "EngineFixture.h"

#include "engine/core/CaptureLogSink.h"
#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine::Testing {
namespace {

class DestroyTest : public EngineTest {};

// Not an Object itself, only a second base for a component; the virtual destructor makes it
// polymorphic.
struct Marker {
    virtual ~Marker() = default;
};

// With two polymorphic bases, the Marker part lies at another address than the Recorder part, so
// handles made through either cannot be matched by comparing raw addresses.
class MarkedRecorder : public Recorder, public Marker {
public:
    BRINDLE_OBJECT(MarkedRecorder)
};

TEST_F(DestroyTest, DestroyDuringUpdateWaitsForTheEndOfTheFrame) {
    GameObject* a = Make("A");
    GameObject* b = Make("B");
    a->AddComponent<Recorder>();
    auto* victim = b->AddComponent<Recorder>();
    const Ref<GameObject> object = b;
    const Ref<Recorder> component = victim;
    // The first frame gets the one-time calls out of the way, so the frames compared below hold
    // only updates and the destruction.
    Frame();
    journal.Take();

    // Captures the handle and not the pointer, because this runs again in the last frame, when B
    // is gone. Get then returns null, which Destroy ignores.
    a->GetComponent<Recorder>()->actions["Update"] = [object](Recorder&) { Object::Destroy(object.Get()); };
    bool seenAliveInRender = false;
    bool seenDeadAfterDestroys = false;
    // The two hooks bracket the point where pending destroys are carried out: at Render B still
    // answers in every way checked, at SettingsFlush both handles and Find have lost it.
    loop->AddHook(FramePhase::Render, "render", [&] {
        seenAliveInRender = object && component && GameObject::Find("B") == b && b->GetComponent<Recorder>() == victim;
    });
    loop->AddHook(FramePhase::SettingsFlush, "flush",
                  [&] { seenDeadAfterDestroys = !object && !component && GameObject::Find("B") == nullptr; });
    Frame();
    EXPECT_TRUE(seenAliveInRender);
    EXPECT_TRUE(seenDeadAfterDestroys);
    // B keeps its calls for the rest of the frame, then goes.
    EXPECT_EQ(journal.Take(),
              (Lines{"A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate", "B.OnDisable", "B.OnDestroy"}));
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(object.Get(), nullptr);
    EXPECT_THROW((void)object->name(), Runtime::ObjectDisposedError);
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"A.Update", "A.LateUpdate"}));
}

TEST_F(DestroyTest, HandlesReadAsNoneOnceTheTargetIsGone) {
    struct Case {
        const char* title;
        bool immediate;
        bool destroyComponentOnly;
    };
    for (const Case& c :
         {Case{"Destroy of the object", false, false}, Case{"DestroyImmediate of the object", true, false},
          Case{"Destroy of a component", false, true}, Case{"DestroyImmediate of a component", true, true}}) {
        SCOPED_TRACE(c.title);
        GameObject* object = Make("Target");
        auto* behaviour = object->AddComponent<MarkedRecorder>();
        const Ref<GameObject> objectRef = object;
        const Ref<Recorder> componentRef = behaviour;
        const Ref<Marker> interfaceRef = static_cast<Marker*>(behaviour);
        const Ref<Marker> interfaceAgain = static_cast<Marker*>(behaviour);
        const Ref<Behaviour> baseRef = componentRef;
        ASSERT_TRUE(interfaceRef);

        // One arm is cast to Object so that the other converts to it; a component pointer and a
        // GameObject pointer have no common type the conditional could choose alone.
        Object* target = c.destroyComponentOnly ? static_cast<Object*>(behaviour) : object;
        if (c.immediate) {
            Object::DestroyImmediate(target);
        } else {
            Object::Destroy(target);
            EXPECT_TRUE(componentRef && interfaceRef && baseRef) << "a pending destroy keeps its target";
            Frame();
        }
        EXPECT_FALSE(componentRef);
        EXPECT_FALSE(interfaceRef);
        EXPECT_FALSE(baseRef);
        // Comparing with nullptr asks whether the target is gone, while comparing two handles asks
        // whether they were made for the same object. So this holds although componentRef differs
        // from an empty Ref below.
        EXPECT_EQ(componentRef, nullptr);
        EXPECT_EQ(interfaceRef.Get(), nullptr);
        EXPECT_THROW((void)baseRef->enabled(), Runtime::ObjectDisposedError);
        EXPECT_EQ(baseRef, componentRef) << "a dead handle keeps its identity, whatever type it is seen through";
        EXPECT_EQ(interfaceRef, interfaceAgain) << "handles through an interface have the identity of the object";
        EXPECT_NE(interfaceRef, Ref<Marker>());
        EXPECT_NE(componentRef, Ref<Recorder>()) << "a dead handle is not a null handle, though it reads as none";
        // Destroying a component leaves its object alive, so the object is removed here and the
        // next case does not start with a leftover Target.
        if (c.destroyComponentOnly) {
            ASSERT_TRUE(objectRef);
            EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
            Object::DestroyImmediate(object);
        }
        EXPECT_FALSE(objectRef);
        journal.Take();
    }
}

TEST_F(DestroyTest, HandlesAreEqualWhenMadeForTheSameObjectAliveOrNot) {
    struct Case {
        const char* title;
        // Makes the two handles compared from objects a and b.
        std::function<std::pair<Ref<Object>, Ref<Object>>(GameObject& a, GameObject& b)> make;
        bool equal; // before and after the destruction
    };
    const std::vector<Case> cases = {
        {"a handle and its copy",
         [](GameObject& a, GameObject&) {
             const Ref<Object> handle = &a;
             return std::make_pair(handle, handle);
         },
         true},
        {"two handles made apart for one object",
         [](GameObject& a, GameObject&) { return std::make_pair(Ref<Object>(&a), Ref<Object>(&a)); }, true},
        {"one component through a converted handle and made as its base",
         [](GameObject& a, GameObject&) {
             // This handle passes from MarkedRecorder through Recorder to Object, the other starts
             // from a Behaviour pointer; both must end with the identity of the one component.
             const Ref<Recorder> byClass = a.GetComponent<MarkedRecorder>();
             return std::make_pair(Ref<Object>(byClass), Ref<Object>(a.GetComponent<Behaviour>()));
         },
         true},
        {"two different objects",
         [](GameObject& a, GameObject& b) { return std::make_pair(Ref<Object>(&a), Ref<Object>(&b)); }, false},
        {"an object and its component",
         [](GameObject& a, GameObject&) {
             return std::make_pair(Ref<Object>(&a), Ref<Object>(a.GetComponent<MarkedRecorder>()));
         },
         false},
        {"an object and a null handle",
         [](GameObject& a, GameObject&) { return std::make_pair(Ref<Object>(&a), Ref<Object>()); }, false},
    };
    for (const Case& c : cases) {
        // Every case runs once for each way of destroying. Equality is checked before and after
        // the deaths and, for the deferred way, also while both destroys are pending.
        for (const bool immediate : {true, false}) {
            SCOPED_TRACE(std::string(c.title) + (immediate ? ", DestroyImmediate" : ", Destroy"));
            GameObject* a = Make("A");
            a->AddComponent<MarkedRecorder>();
            GameObject* b = Make("B");
            const auto [first, second] = c.make(*a, *b);
            const std::hash<Ref<Object>> hash;
            EXPECT_EQ(first == second, c.equal);
            // Both objects go even where a case uses only a, so no B is left for the next round.
            for (GameObject* doomed : {a, b}) {
                if (immediate) {
                    Object::DestroyImmediate(doomed);
                } else {
                    Object::Destroy(doomed);
                }
            }
            if (!immediate) {
                EXPECT_EQ(first == second, c.equal) << "while the destroy is pending";
                Frame();
            }
            EXPECT_FALSE(first);
            EXPECT_FALSE(second);
            EXPECT_EQ(first == second, c.equal);
            EXPECT_TRUE(first == first) << "a handle stays equal to itself after its target dies";
            // Unequal handles may share a hash by chance, so nothing is asked of them.
            if (c.equal) {
                EXPECT_EQ(hash(first), hash(second)) << "equal handles hash alike";
            }
            journal.Take();
        }
    }
}

TEST_F(DestroyTest, HandlesKeyMapsThroughTheirTargetsDeaths) {
    std::unordered_map<Ref<GameObject>, std::string> names;
    std::vector<GameObject*> objects;
    for (const char* name : {"A", "B", "C"}) {
        objects.push_back(Make(name));
        // The pointer becomes a Ref key. Its hash and equality must not change when the target
        // dies, or the entry could no longer be found in its bucket.
        names.emplace(objects.back(), name);
    }
    // Taken while the targets live, because the raw pointers in objects must not be used for a
    // lookup after the destruction.
    const Ref<GameObject> first = objects[0];
    const Ref<GameObject> second = objects[1];
    Object::DestroyImmediate(objects[0]);
    Object::DestroyImmediate(objects[1]);
    ASSERT_EQ(names.size(), 3U) << "three keys, though two of them read as none";
    EXPECT_EQ(names.at(first), "A");
    EXPECT_EQ(names.at(second), "B");
    EXPECT_EQ(names.at(objects[2]), "C");
    // Looking up null finds neither of the dead keys, though each of them compares equal to
    // nullptr.
    EXPECT_EQ(names.count(nullptr), 0U);
}

TEST_F(DestroyTest, AStaleHandleNeverReadsAsALaterObject) {
    // A destroyed object's slot in the handle table goes to the next object made; a new loop starts a new table,
    // whose first slots its first objects take.
    GameObject* first = Make("First");
    const Ref<GameObject> staleObject = first;
    const Ref<Transform> staleTransform = first->transform();
    Object::DestroyImmediate(first);
    // Made straight after the destruction, so that Second can take over a slot that First gave up.
    GameObject* second = Make("Second");
    const Ref<GameObject> fresh = second;
    EXPECT_FALSE(staleObject);
    EXPECT_FALSE(staleTransform);
    EXPECT_TRUE(fresh);
    EXPECT_NE(staleObject, fresh);

    // A step of its own: assigning a new Loop directly would build it while the old one still
    // lived, and fresh could not be checked between the two worlds.
    loop.reset();
    EXPECT_FALSE(fresh) << "its world has ended";
    loop = std::make_unique<Loop>(clock);
    std::vector<Ref<GameObject>> later;
    // Eight objects outnumber the two of the old world, so by the rule above the slots that the
    // old handles name are in use again.
    for (int i = 0; i < 8; ++i) {
        later.emplace_back(Make("Later"));
    }
    EXPECT_FALSE(fresh) << "a later world's objects in the same slots";
    EXPECT_FALSE(staleObject);
    EXPECT_FALSE(staleTransform);
    for (const Ref<GameObject>& handle : later) {
        EXPECT_TRUE(handle);
        EXPECT_NE(handle, fresh);
    }
}

// G sits under C1, and C1 and C2 under R. Disabling visits a parent before its children, giving R,
// C1, G, C2; destroying visits children first, giving G, C1, C2, R. The two components of C2 are
// destroyed in the order they were added.
TEST_F(DestroyTest, SubtreeDisablesTopDownAndDestroysChildrenFirst) {
    GameObject* root = Make("R");
    root->AddComponent<Recorder>();
    GameObject* c1 = Make("C1", root);
    c1->AddComponent<Recorder>();
    Make("G", c1)->AddComponent<Recorder>();
    GameObject* c2 = Make("C2", root);
    c2->AddComponent<Recorder>();
    // Switched off after it was added; what it writes about that is dropped by the Take below, so
    // the destruction shows no OnDisable for it.
    AddRecorder(c2, "C2b")->SetEnabled(false);
    Make("Sleeper", c2, false)->AddComponent<Recorder>();
    const Ref<GameObject> grandchild = c1->transform()->GetChild(0)->gameObject();
    journal.Take();

    Object::DestroyImmediate(root);
    EXPECT_EQ(journal.Take(), (Lines{"R.OnDisable", "C1.OnDisable", "G.OnDisable", "C2.OnDisable", "G.OnDestroy",
                                     "C1.OnDestroy", "C2.OnDestroy", "C2b.OnDestroy", "R.OnDestroy"}))
        << "the disabled C2b woke, so it gets OnDestroy without OnDisable; the never-active Sleeper gets nothing";
    EXPECT_FALSE(grandchild);
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
}

TEST_F(DestroyTest, ParentStillAnswersDuringChildrensOnDestroy) {
    GameObject* root = Make("R");
    root->AddComponent<Recorder>();
    GameObject* child = Make("C", root);
    bool parentVisible = false;
    // The new Ref made inside the call must read as alive, not just the pointer be non-null. A
    // parent may therefore count as dead only after its children have had their OnDestroy.
    child->AddComponent<Recorder>()->actions["OnDestroy"] = [&parentVisible](Recorder& self) {
        Transform* parent = self.transform()->parent();
        parentVisible =
            parent != nullptr && parent->GetComponent<Recorder>() != nullptr && Ref<GameObject>(parent->gameObject());
    };
    Object::DestroyImmediate(root);
    EXPECT_TRUE(parentVisible);
}

TEST_F(DestroyTest, DestroyingAnAncestorFromInsideADestructionCallsEachBehaviourOnce) {
    GameObject* top = Make("P");
    top->AddComponent<Recorder>();
    GameObject* middle = Make("R", top);
    middle->AddComponent<Recorder>();
    GameObject* bottom = Make("C", middle);
    bottom->AddComponent<Recorder>()->actions["OnDestroy"] = [top](Recorder&) { Object::DestroyImmediate(top); };
    const Ref<GameObject> handles[] = {top, middle, bottom};
    journal.Take();

    // The destruction of R reaches C.OnDestroy, which destroys P. That inner call disables and
    // destroys P but passes over R and C, whose destruction is already under way; R.OnDestroy
    // follows when the outer call goes on.
    Object::DestroyImmediate(middle);
    EXPECT_EQ(journal.Take(),
              (Lines{"R.OnDisable", "C.OnDisable", "C.OnDestroy", "P.OnDisable", "P.OnDestroy", "R.OnDestroy"}));
    for (const auto& handle : handles) {
        EXPECT_FALSE(handle);
    }
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
}

TEST_F(DestroyTest, AComponentWhoseDestructionDestroysItsObjectHearsEachCallOnce) {
    struct Case {
        const char* title;
        const char* event; // the call of A, the destroyed component, that destroys the object
        bool immediate;    // DestroyImmediate of A, else Destroy and a frame
        Lines expected;
    };
    // When A destroys the object from OnDestroy, A is finished and only B and C follow. From
    // OnDisable, A still lacks its OnDestroy, so the inner destruction delivers it before B's, and
    // the outer one does not repeat it.
    const std::vector<Case> cases = {
        {"from OnDestroy",
         "OnDestroy",
         true,
         {"A.OnDisable", "A.OnDestroy", "B.OnDisable", "C.OnDisable", "C.OnDestroy", "B.OnDestroy"}},
        {"from OnDisable",
         "OnDisable",
         true,
         {"A.OnDisable", "B.OnDisable", "C.OnDisable", "C.OnDestroy", "A.OnDestroy", "B.OnDestroy"}},
        {"from OnDestroy, deferred",
         "OnDestroy",
         false,
         {"A.OnDisable", "A.OnDestroy", "B.OnDisable", "C.OnDisable", "C.OnDestroy", "B.OnDestroy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        GameObject* object = Make("O");
        Recorder* a = AddRecorder(object, "A");
        AddRecorder(object, "B");
        AddRecorder(Make("Child", object), "C");
        a->actions[c.event] = [](Recorder& self) { Object::DestroyImmediate(self.gameObject()); };
        const Ref<GameObject> handle = object;
        Frame();
        journal.Take();
        if (c.immediate) {
            Object::DestroyImmediate(a);
        } else {
            Object::Destroy(a);
            Frame();
        }
        Lines lines;
        for (const auto& line : journal.Take()) {
            // Drops Update and LateUpdate alike, since the frames run here write them too and only
            // the destruction calls are compared.
            if (line.find("Update") == std::string::npos) {
                lines.push_back(line);
            }
        }
        EXPECT_EQ(lines, c.expected);
        EXPECT_FALSE(handle);
    }
}

TEST_F(DestroyTest, DestroyImmediateOfTheCallersOwnObjectKeepsItsMemoryUntilTheCallReturns) {
    GameObject* a = Make("A");
    auto* self = a->AddComponent<Recorder>();
    const Ref<Recorder> handle = self;
    bool deadInside = false;
    std::string labelAfter;
    // This function is stored in the component's own actions, so releasing the component early
    // would also take away the captures it is still using.
    self->actions["Update"] = [&](Recorder& me) {
        Object::DestroyImmediate(me.gameObject());
        deadInside = !handle;
        labelAfter = me.label; // the sanitizer build fails here if the memory were already released
    };
    journal.Take();
    Frame();
    EXPECT_TRUE(deadInside);
    EXPECT_EQ(labelAfter, "A");
    // Start appears because this is the component's first frame; LateUpdate does not, because the
    // component died in its Update.
    EXPECT_EQ(journal.Take(), (Lines{"A.Start", "A.Update", "A.OnDisable", "A.OnDestroy"}));
}

TEST_F(DestroyTest, DestroyWithDelayFollowsGameTime) {
    struct Case {
        float timeScale;
        int framesAlive; // frames of 1/60 s after which the object still lives; it is gone one frame later
    };
    // The delay of 0.26 s is 15.6 frames at full speed: after 15 frames 0.25 s have passed, after
    // 16 about 0.267 s. At half speed a frame counts 1/120 s, so it is 31.2 frames, alive after 31
    // and gone after 32.
    for (const Case& c : {Case{1.0F, 15}, Case{0.5F, 31}}) {
        SCOPED_TRACE(c.timeScale);
        Time::SetTimeScale(c.timeScale);
        GameObject* object = Make("Delayed");
        const Ref<GameObject> handle = object;
        Object::Destroy(object, 0.26F);
        for (int i = 0; i < c.framesAlive; ++i) {
            Frame();
        }
        EXPECT_TRUE(handle);
        Frame();
        EXPECT_FALSE(handle);
    }
    Time::SetTimeScale(0.0F);
    GameObject* frozen = Make("Frozen");
    const Ref<GameObject> handle = frozen;
    Object::Destroy(frozen, 0.01F);
    // Thirty frames are half a second of unscaled time, far beyond the 0.01 s delay, so only the
    // stopped game time can keep the object alive.
    for (int i = 0; i < 30; ++i) {
        Frame();
    }
    EXPECT_TRUE(handle) << "with the game time stopped a delayed destroy never comes due";
}

// Reads its own transform and its parent's name in its destructor.
class ReadsItsPlaceWhenFreed : public Behaviour {
public:
    BRINDLE_OBJECT(ReadsItsPlaceWhenFreed)
    static inline std::vector<std::string>* reads = nullptr;
    // Uses reads without a null check, so a test must set it before the first instance is freed
    // and keep the list until the last one is.
    ~ReadsItsPlaceWhenFreed() override {
        const Transform* parent = transform()->parent();
        reads->push_back(name() + " at " + std::to_string(transform()->localPosition().x) + " under " +
                         (parent != nullptr ? parent->gameObject()->name() : "none"));
    }
};

TEST_F(DestroyTest, ComponentDestructorsStillSeeTheirTransformAndTheirParent) {
    // Memory goes children first and each object's components last first, so a destructor that reads its
    // place finds it there (the sanitizer build fails otherwise).
    std::vector<std::string> reads;
    ReadsItsPlaceWhenFreed::reads = &reads;
    GameObject* root = Make("Root");
    root->AddComponent<ReadsItsPlaceWhenFreed>();
    GameObject* child = Make("Child", root);
    child->transform()->SetLocalPosition({2, 0, 0});
    child->AddComponent<ReadsItsPlaceWhenFreed>();
    Object::DestroyImmediate(root);
    // No Frame lies between, so outside a behaviour's call DestroyImmediate has run the
    // destructors by the time it returns. The child's x of 2 is printed by to_string with six
    // decimals.
    EXPECT_EQ(reads, (std::vector<std::string>{"Child at 2.000000 under Root", "Root at 0.000000 under none"}));

    // A component destroyed on its own in the same frame as its object, before it.
    reads.clear();
    GameObject* object = Make("Object");
    auto* alone = object->AddComponent<ReadsItsPlaceWhenFreed>();
    object->AddComponent<ReadsItsPlaceWhenFreed>();
    // Both destroys are pending in one frame. The two lines read the same, so they do not tell the
    // order, but they show that each destructor ran once and still found its transform.
    Object::Destroy(alone);
    Object::Destroy(object);
    Frame();
    EXPECT_EQ(reads, (std::vector<std::string>{"Object at 0.000000 under none", "Object at 0.000000 under none"}));
    // The list is a local of this test, so the static pointer is cleared before the list goes
    // away.
    ReadsItsPlaceWhenFreed::reads = nullptr;
}

TEST_F(DestroyTest, TransformCannotBeDestroyedAndNullTargetsAreIgnored) {
    const auto capture = std::make_shared<CaptureLogSink>();
    const ScopedLogSink sink(capture);
    GameObject* object = Make("A");
    Object::Destroy(object->transform());
    Object::DestroyImmediate(object->transform());
    Object::Destroy(nullptr);
    Object::DestroyImmediate(nullptr);
    Frame();
    // One error for each of the two attempts on the transform; the two null calls add none.
    EXPECT_EQ(capture->Messages(LogType::Error).size(), 2U);
    EXPECT_TRUE(Ref<GameObject>(object));
    EXPECT_NE(object->transform(), nullptr);
}

TEST_F(DestroyTest, NothingCanBePutUnderADyingObject) {
    GameObject* root = Make("R");
    Ref<GameObject> late;
    // Runs while R is being disabled, when its transform can still be reached but no longer
    // accepts children. Late is created as a root, so the failed SetParent leaves it where it was.
    root->AddComponent<Recorder>()->actions["OnDisable"] = [&late](Recorder& self) {
        GameObject* child = GameObject::Create("Late");
        child->AddComponent<Recorder>();
        EXPECT_THROW(child->transform()->SetParent(self.transform()), Runtime::InvalidOperationError);
        late = child;
    };
    journal.Take();
    Object::DestroyImmediate(root);
    // Late wakes and is enabled inside R.OnDisable, hence its lines between the two of R. It gets
    // no OnDisable or OnDestroy, as it is not part of the dying tree.
    EXPECT_EQ(journal.Take(), (Lines{"R.OnDisable", "Late.Awake", "Late.OnEnable", "R.OnDestroy"}));
    EXPECT_TRUE(late) << "it could not be put under the dying parent, so it lives on as a root";
}

TEST_F(DestroyTest, DestroyHandlersThatKeepDestroyingCannotHangTheFrame) {
    // Each OnDestroy makes a new object and destroys it; the frame ends anyway.
    std::function<void()> spawn;
    int made = 0;
    // Every object made here calls spawn again from its OnDestroy, which queues one more destroy
    // while the pending ones are being carried out, a chain with no end of its own.
    spawn = [&] {
        ++made;
        GameObject* object = GameObject::Create("Spawn");
        object->AddComponent<Recorder>()->actions["OnDestroy"] = [&spawn](Recorder&) { spawn(); };
        Object::Destroy(object);
    };
    spawn();
    Frame();
    // More than one shows that the chain really started; the upper bound shows that the frame
    // stopped following it.
    EXPECT_GT(made, 1);
    EXPECT_LT(made, 1000);
    // An object may still be waiting with an OnDestroy that calls spawn. The empty function ends
    // the chain, and the loop is closed here because those handlers refer to spawn, a local of
    // this test.
    spawn = [] {};
    loop.reset();
}

} // namespace
} // namespace Engine::Testing

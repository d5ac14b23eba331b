/*
 * Exercises pooled copies of a template object, from the first request through return and reuse to
 * destroyed copies and faulty setups. ObjectPoolHelper chooses between a pool and a plain copy,
 * PoolManager finds or makes the pool for a template, and ObjectPool parks the copies and hands
 * them out. A PoolableObjectInfo on a copy points back to its pool, which is how a returned object
 * finds its way home. A listener on the template notes the callbacks in one list, so the tests can
 * compare their order. Preparing copies and ordinary destruction wait for a call of Frame.
 */
#include "host/pool/ObjectPool.h"
#include "host/pool/IPoolCallback.h"
#include "host/pool/ObjectPoolHelper.h"
#include "host/pool/PoolManager.h"
#include "host/pool/PoolableObjectInfo.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "runtime/Errors.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace PoolTest {

// Records the pool's calls as "<object>.<call>" in a shared list.
class PoolListener final : public Engine::Behaviour, public IPoolCallback {
public:
    BRINDLE_OBJECT(PoolListener)
    static inline std::vector<std::string>* calls = nullptr;

    // The two calls named FromPool and ToPool reach listeners on the copy and on its children,
    // while OnPop and OnPush reach the copy's root alone. The expected lists in the tests rest on
    // this difference.
    void OnCreateFromPool() override { Note("OnCreateFromPool"); }
    void OnReturnToPool() override { Note("OnReturnToPool"); }
    void OnPop() override { Note("OnPop"); }
    void OnPush() override { Note("OnPush"); }

    BRINDLE_FIELDS(PoolListener)

private:
    // Stays silent while no list is connected. The name is read at the moment of the call, so a
    // copy must already carry its template's name when it gets OnCreateFromPool.
    void Note(const std::string& call) const {
        if (calls != nullptr) {
            calls->push_back(gameObject()->name() + "." + call);
        }
    }
};
BRINDLE_TYPE(PoolListener, "PoolTest", "PoolListener");
BRINDLE_COMPONENT(PoolListener);

} // namespace PoolTest

namespace {

using Engine::GameObject;
using Engine::Vector3;
using PoolTest::PoolListener;
using Strings = std::vector<std::string>;

class ObjectPoolTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The listener's list is static because the engine creates the components and the test
        // cannot pass it to them.
        PoolListener::calls = &calls;
    }
    void TearDown() override {
        // Disconnected before the base fixture cleans up. Each test has its own fixture object,
        // and the static pointer must not outlive the list inside it.
        PoolListener::calls = nullptr;
        EngineTest::TearDown();
    }

    // A template "Bullet" with a child "Trail", each with a listener.
    static GameObject* MakeTemplate(const std::string& name = "Bullet") {
        GameObject* original = Make(name);
        original->AddComponent<PoolListener>();
        // The listener on the child shows which callbacks go down into the hierarchy.
        Make("Trail", original)->AddComponent<PoolListener>();
        return original;
    }

    Strings calls;
    std::shared_ptr<Engine::CaptureLogSink> log = std::make_shared<Engine::CaptureLogSink>();
    Engine::ScopedLogSink logScope{log};
};

// With no pool for the template and automatic creation turned off, Clone makes an ordinary copy:
// it has no pool mark, gets no callbacks, and no manager comes into being on the way.
TEST_F(ObjectPoolTest, CloneWithoutAPoolMakesPlainCopies) {
    GameObject* original = MakeTemplate();
    GameObject* first = ObjectPoolHelper::Clone(original, false);
    GameObject* second = ObjectPoolHelper::Clone(original, false);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->name(), "Bullet");
    EXPECT_EQ(first->GetComponent<PoolableObjectInfo>(), nullptr);
    // InstanceIfExist only looks, so it can prove that there is no manager. Instance would create
    // one.
    EXPECT_EQ(PoolManager::InstanceIfExist(), nullptr);
    EXPECT_TRUE(calls.empty());
}

// The first Clone makes the manager, the pool and one copy. After its return that copy is the one
// parked object, and the second Clone must hand out the same pointer.
TEST_F(ObjectPoolTest, CloneWithAutoCreatedPoolReusesReturnedCopies) {
    GameObject* original = MakeTemplate();
    GameObject* copy = ObjectPoolHelper::Clone(original, true);
    PoolManager* manager = PoolManager::InstanceIfExist();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject()->name(), "PoolManager");
    ObjectPool* pool = manager->FindPool(original);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->gameObject()->name(), "BulletPool");
    EXPECT_EQ(pool->transform()->parent(), manager->transform());
    EXPECT_TRUE(pool->autoExtend);
    EXPECT_EQ(copy->name(), "Bullet");
    EXPECT_EQ(copy->GetComponent<PoolableObjectInfo>()->poolReference.Get(), pool);
    EXPECT_EQ(calls, (Strings{"Bullet.OnCreateFromPool", "Trail.OnCreateFromPool", "Bullet.OnPop"}));

    // Cleared so that the next comparison holds the calls of the return alone.
    calls.clear();
    ObjectPoolHelper::ReturnToPool(copy);
    EXPECT_EQ(calls, (Strings{"Bullet.OnReturnToPool", "Trail.OnReturnToPool", "Bullet.OnPush"}));
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->transform()->position(), ObjectPool::GO_POOL_POSITION);
    // The pool's first frame has not come yet: no Parent, so the copy waits under the manager's root.
    EXPECT_EQ(copy->transform()->parent(), manager->PoolObjectsRoot());
    EXPECT_EQ(manager->PoolObjectsRoot()->gameObject()->name(), "PoolObjectsRoot");
    // Counts the parked copies and not those handed out: 1 after the return, and 0 again after the
    // next Clone.
    EXPECT_EQ(pool->currentCount, 1);

    EXPECT_EQ(ObjectPoolHelper::Clone(original, true), copy);
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_FALSE(copy->GetComponent<PoolableObjectInfo>()->inPool);
    EXPECT_EQ(pool->currentCount, 0);
    // The second Clone used the pool it found and did not add another one for the same template.
    EXPECT_EQ(manager->Pools(), (std::vector<ObjectPool*>{pool}));
}

// Pushing a copy that is already parked parks it once: the pool never hands one copy out twice.
TEST_F(ObjectPoolTest, CopyPushedTwiceIsParkedOnce) {
    GameObject* original = MakeTemplate();
    ObjectPool* pool = PoolManager::Instance()->PoolForObject(original);
    GameObject* copy = pool->Pop();
    calls.clear();
    pool->Push(copy);
    pool->Push(copy);
    // The helper's way back is covered as well: a third return of the parked copy changes nothing.
    ObjectPoolHelper::ReturnToPool(copy);
    EXPECT_EQ(pool->GetObjectsCount(), 1);
    EXPECT_EQ(pool->currentCount, 1);
    // The three calls are OnReturnToPool for the copy and for its child, and OnPush for the copy.
    EXPECT_EQ(calls.size(), 3U) << "the callbacks ran for the first push only";

    EXPECT_EQ(pool->Pop(), copy);
    // The one parked copy is out by now, so this request has to create a new object.
    GameObject* other = pool->Pop();
    EXPECT_NE(other, copy);
    EXPECT_NE(other, nullptr) << "the pool extends itself";
}

TEST_F(ObjectPoolTest, EmptyPoolThatDoesNotExtendGivesNoneAndCloneFallsBack) {
    GameObject* original = MakeTemplate();
    ObjectPool* pool = PoolManager::Instance()->PoolForObject(original);
    pool->autoExtend = false;
    // Nothing is parked and the pool may not grow, so the answer is null and not an error. Code
    // that calls Pop directly has to expect this.
    EXPECT_EQ(pool->Pop(), nullptr);

    // A template that is itself a copy of the pool: its mark finds the pool.
    GameObject* marked = Make("Marked");
    marked->AddComponent<PoolableObjectInfo>()->poolReference = pool;
    int preActions = 0;
    // Automatic creation is off, so the mark is what leads to the pool. The pool gives null, and
    // Clone then copies the object it was asked for: the result is called "Marked", not "Bullet"
    // after the pool's own template.
    GameObject* plain = ObjectPoolHelper::Clone(marked, false, [&preActions](GameObject*) { ++preActions; });
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->name(), "Marked");
    EXPECT_EQ(preActions, 0) << "a plain copy gets no preAction";
    EXPECT_TRUE(calls.empty());
}

// For a newly made copy the preAction comes first, before OnCreateFromPool and OnPop. It sees an
// object that is active and no longer marked as parked, but it cannot rely on anything a listener
// sets up in those callbacks.
TEST_F(ObjectPoolTest, PopCallsThePreActionOnTheActiveCopy) {
    GameObject* original = MakeTemplate();
    ObjectPool* pool = PoolManager::Instance()->PoolForObject(original);
    bool activeInPreAction = false;
    GameObject* copy = pool->Pop([&](GameObject* go) {
        activeInPreAction = go->activeSelf() && !go->GetComponent<PoolableObjectInfo>()->inPool;
        calls.emplace_back("preAction");
    });
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(activeInPreAction);
    EXPECT_EQ(calls, (Strings{"preAction", "Bullet.OnCreateFromPool", "Trail.OnCreateFromPool", "Bullet.OnPop"}));
}

TEST_F(ObjectPoolTest, ReturningWhatIsNoPoolsCopyDestroysIt) {
    GameObject* stray = Make("Stray");
    // A raw pointer could not be tested after the destruction; the handle turns false once the
    // object is gone.
    const Engine::Ref<GameObject> handle(stray);
    ObjectPoolHelper::ReturnToPool(stray);
    EXPECT_TRUE(handle) << "destruction waits for the end of the frame";
    Frame();
    EXPECT_FALSE(handle);
    // Null is accepted here and ends without an error, unlike in ObjectPool's own Push.
    ObjectPoolHelper::ReturnToPool(nullptr);
}

TEST_F(ObjectPoolTest, FirstFrameMakesThePreparedCopiesUnderThePool) {
    GameObject* original = MakeTemplate();
    original->SetActive(false);
    GameObject* poolObject = Make("Pool");
    ObjectPool* pool = poolObject->AddComponent<ObjectPool>();
    pool->template_ = original;
    // Set after the component was added, which works because the copies are made in the first
    // frame: the count is still 0 before Frame and 3 after it.
    pool->preInstantiateCount = 3;
    EXPECT_EQ(pool->GetObjectsCount(), 0);
    Frame();
    // The test leaves Parent unset, and the first frame fills it with the pool's own transform, so
    // the parked copies become its children.
    EXPECT_EQ(pool->Parent.Get(), poolObject->transform());
    EXPECT_EQ(pool->GetStackLenght(), 3);
    EXPECT_EQ(pool->currentCount, 3);
    EXPECT_EQ(poolObject->transform()->childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const GameObject* parked = poolObject->transform()->GetChild(i)->gameObject();
        EXPECT_EQ(parked->name(), "Bullet");
        EXPECT_FALSE(parked->activeSelf());
        EXPECT_TRUE(parked->GetComponent<PoolableObjectInfo>()->inPool);
    }

    // A parked copy destroyed meanwhile is never handed out.
    GameObject* doomed = poolObject->transform()->GetChild(2)->gameObject();
    // Destroyed at once, so the pool holds a dead entry when Pop is called. Of three parked copies
    // one is destroyed and one is popped, which leaves a count of 1: the dead entry is not
    // counted.
    Engine::Object::DestroyImmediate(doomed);
    GameObject* popped = pool->Pop();
    ASSERT_NE(popped, nullptr);
    EXPECT_NE(popped->transform()->parent(), nullptr);
    EXPECT_EQ(pool->GetObjectsCount(), 1);
}

TEST_F(ObjectPoolTest, PoolWithoutATemplateCannotMakeCopies) {
    GameObject* poolObject = Make("EmptyPool");
    ObjectPool* pool = poolObject->AddComponent<ObjectPool>();
    // Growing is allowed, so Pop has to create a copy and reaches the missing template. The error
    // names the pool's object so that it can be found in the scene.
    pool->autoExtend = true;
    try {
        pool->Pop();
        FAIL() << "a copy of nothing";
    } catch (const Runtime::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "The pool has no object template: EmptyPool");
    }
    EXPECT_THROW(pool->Push(nullptr), Runtime::ArgumentNullError);
}

// The manager collects the pools under it when it wakes: a pool without a template and a second pool of one
// template are reported, and the first pool of a template serves.
TEST_F(ObjectPoolTest, ManagerReportsItsSetupProblemsAndKeepsTheFirstPool) {
    GameObject* original = MakeTemplate();
    // Created inactive so that the manager does not wake before the pools exist and have their
    // templates. SetActive below is what starts the collecting.
    GameObject* managerObject = Make("Managers", nullptr, false);
    const auto addPool = [&](const std::string& name, GameObject* objectTemplate) {
        ObjectPool* pool = Make(name, managerObject)->AddComponent<ObjectPool>();
        pool->template_ = objectTemplate;
        return pool;
    };
    // The order of these calls matters: the pool added first for a template is the one that
    // FindPool gives.
    ObjectPool* first = addPool("First", original);
    addPool("Second", original);
    addPool("Blank", nullptr);
    managerObject->AddComponent<PoolManager>();
    managerObject->SetActive(true);

    PoolManager* manager = PoolManager::InstanceIfExist();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject(), managerObject);
    EXPECT_EQ(manager->FindPool(original), first);
    // The duplicate and the blank pool are reported but stay in the list, although the lookup by
    // template does not lead to them.
    EXPECT_EQ(manager->Pools().size(), 3U);
    EXPECT_EQ(log->Messages(Engine::LogType::Error),
              (Strings{"Duplicate : Bullet", "ObjectPool has no object template: Blank"}));

    manager->RemoveObjectPool(first);
    // Removing the serving pool does not promote the duplicate: Second has the same template and
    // is still among the two pools left, yet the lookup finds nothing.
    EXPECT_EQ(manager->FindPool(original), nullptr);
    EXPECT_EQ(manager->Pools().size(), 2U);
    // Instance gives the manager already in the scene and does not create its own object.
    EXPECT_EQ(PoolManager::Instance(), manager);
}

} // namespace

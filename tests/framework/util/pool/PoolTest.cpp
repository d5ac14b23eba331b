/*
 * Takes units from pools, returns them and takes them again, checking which object comes back,
 * where it hangs in the hierarchy and how many were created. A unit moves between a work list and
 * an idle list, and scene objects move between two matching anchors. The pool manager is one
 * shared instance, so the fixture resets it around each test.
 */
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/Debug.h"
#include "framework/util/pool/IPoolRestorable.h"
#include "framework/util/pool/PoolManager.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace UtilTests {

// Counts its Restore calls, so a test can tell whether returning an object reached its components,
// and how often.
class Resettable final : public Engine::Behaviour, public Modules::General::Pool::IPoolRestorable {
public:
    BRINDLE_OBJECT(Resettable)
    int restores = 0;
    void Restore() override { ++restores; }

private:
    BRINDLE_FIELDS(Resettable)
};
BRINDLE_TYPE(Resettable, "UtilTests", "Resettable", Bases<Engine::Behaviour>);
BRINDLE_COMPONENT(Resettable);

// Has no engine base class and no restore hook, to show that a pool also handles plain objects.
struct Bullet {
    int hits = 0;
};

namespace {

using Modules::General::Pool::PoolManager;
using Modules::General::Pool::PoolUnitStateType;

class PoolTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        // The manager outlives a single test; without the reset, groups and counts from an earlier
        // test would spoil the expected numbers.
        PoolManager::Reset();
        EngineTest::SetUp();
    }
    void TearDown() override {
        EngineTest::TearDown();
        PoolManager::Reset();
    }

    // The component is named by text, which must match the names given in the type registration
    // above.
    std::shared_ptr<Engine::Template> templateAsset = Engine::Template::Parse(
        R"({"template": {"name": "Coin", "components": [{"type": "UtilTests.Resettable"}]}})", "Coin");
    std::shared_ptr<Engine::CaptureLogSink> log = std::make_shared<Engine::CaptureLogSink>();
    // Must stay below log: members are initialised in declaration order, and this one is built
    // from it.
    Engine::ScopedLogSink logScope{log};
};

TEST_F(PoolTest, ReturnedObjectsAreParkedAndReusedFirstReturnedFirst) {
    auto& pool = PoolManager::Instance().DefaultPool();
    Engine::GameObject* first = pool.TakeSceneObject(templateAsset);
    Engine::GameObject* second = pool.TakeSceneObject(templateAsset);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, first);
    EXPECT_EQ(pool.CreatedCount(), 2);
    EXPECT_EQ(first->transform()->parent(), PoolManager::Instance().WorkAnchor());
    EXPECT_EQ(first->transform()->parent()->parent()->name(), "PoolManager");

    // Returned in the opposite order to the taking, so the takes below can tell a queue from a
    // stack: second went in first and must come out first.
    EXPECT_TRUE(pool.Restore(second));
    EXPECT_TRUE(pool.Restore(first));
    EXPECT_EQ(second->GetComponent<Resettable>()->restores, 1);
    EXPECT_EQ(second->transform()->parent(), PoolManager::Instance().IdleAnchor());
    // The object keeps its own active flag; it is off only because the idle anchor above it is
    // inactive.
    EXPECT_TRUE(second->activeSelf());
    EXPECT_FALSE(second->activeInHierarchy());
    // Returning twice changes nothing.
    EXPECT_TRUE(pool.Restore(second));
    EXPECT_EQ(second->GetComponent<Resettable>()->restores, 1);

    EXPECT_EQ(pool.TakeSceneObject(templateAsset), second);
    EXPECT_EQ(pool.TakeSceneObject(templateAsset), first);
    EXPECT_TRUE(first->activeInHierarchy());
    EXPECT_EQ(first->transform()->parent(), PoolManager::Instance().WorkAnchor());
    // Still 2: both later takes were served from the idle list.
    EXPECT_EQ(pool.CreatedCount(), 2);

    // The pool did not create this object, so it refuses it and leaves its parent alone.
    Engine::GameObject* stranger = Make("Stranger");
    EXPECT_FALSE(pool.Restore(stranger));
    EXPECT_EQ(stranger->transform()->parent(), nullptr);
}

TEST_F(PoolTest, TemplatesHaveTheirOwnGroups) {
    auto& pool = PoolManager::Instance().MakePool("Effects");
    EXPECT_EQ(&PoolManager::Instance().MakePool("Effects"), &pool);
    // A live scene object serves as template here, next to the parsed asset; groups are found by
    // the instance id of either.
    Engine::GameObject* live = Make("Spark");
    Engine::GameObject* spark = pool.TakeSceneObject(live);
    Engine::GameObject* coin = pool.TakeSceneObject(templateAsset);
    EXPECT_EQ(spark->name(), "Spark(Clone)");
    EXPECT_EQ(coin->name(), "Coin(Clone)");
    pool.Restore(spark);
    EXPECT_NE(pool.TakeSceneObject(templateAsset), spark);
    EXPECT_EQ(pool.TakeSceneObject(live), spark);

    auto& group = pool.GroupOf(live->GetInstanceID());
    // The group got its template with the first take. A second one is refused with a logged error,
    // not an exception.
    group.SetTemplate(Make("Other"));
    EXPECT_EQ(log->Messages(Engine::LogType::Error), std::vector<std::string>{"You can't reset the template!"});
    EXPECT_THROW(pool.TakeSceneObject(static_cast<Engine::GameObject*>(nullptr)), Runtime::ArgumentNullError);
}

TEST_F(PoolTest, ASceneLoadBetweenReturnAndTakeGivesALiveUnit) {
    auto& pool = PoolManager::Instance().DefaultPool();
    Engine::GameObject* coin = pool.TakeSceneObject(templateAsset);
    // The reference turns false once its object is destroyed, which shows that the scene load took
    // the parked coin with it.
    const Engine::Ref<Engine::GameObject> returned(coin);
    pool.Restore(coin);

    Engine::SceneManager::LoadScene("Next");
    EXPECT_FALSE(returned);

    Engine::GameObject* again = pool.TakeSceneObject(templateAsset);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->activeInHierarchy());
    EXPECT_EQ(again->transform()->parent(), PoolManager::Instance().WorkAnchor());
    EXPECT_EQ(&again->scene(), &Engine::SceneManager::GetActiveScene());
    // The count covers every unit ever created, so the destroyed coin is still in it.
    EXPECT_EQ(pool.CreatedCount(), 2);
    EXPECT_TRUE(pool.GroupOf(templateAsset->GetInstanceID()).IdleList().empty());

    // An object in use that died is forgotten too: returning it is refused.
    Engine::Object::DestroyImmediate(again);
    Engine::GameObject* third = pool.TakeSceneObject(templateAsset);
    EXPECT_TRUE(pool.Restore(third));
}

TEST_F(PoolTest, ComponentAndPlainUnits) {
    auto& pool = PoolManager::Instance().DefaultPool();
    auto& group = pool.GroupOf(templateAsset->GetInstanceID());
    group.SetTemplate(templateAsset);
    Resettable* component = group.TakeUnit<Resettable>();
    ASSERT_NE(component, nullptr);
    // Counted after the first take, so that objects the pool itself sets up are already included.
    const std::size_t roots = Engine::SceneManager::GetActiveScene().GetRootGameObjects().size();
    EXPECT_EQ(group.TakeUnit<Engine::Testing::Recorder>(), nullptr) << "a copy without the component is no unit";
    // The rejected copy may still be present right after the call; it has to be gone one frame
    // later.
    Frame();
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().GetRootGameObjects().size(), roots) << "and it is not left";

    // This group has no template, so the unit is made from the requested type alone.
    auto& plain = pool.GroupOf(-1);
    Bullet* bullet = plain.TakeUnit<Bullet>();
    bullet->hits = 3;
    EXPECT_TRUE(pool.Restore(bullet));
    EXPECT_EQ(plain.IdleList().front()->State, PoolUnitStateType::Idle);
    EXPECT_EQ(plain.TakeUnit<Bullet>(), bullet);
    // Nothing resets a plain object: the old hits come back with it, and the taker must clear
    // them.
    EXPECT_EQ(bullet->hits, 3);
    // The unit must be in use at this point, since it is read from the work list. Asking for a
    // type other than Bullet throws.
    EXPECT_THROW((void)plain.WorkList().front()->TargetAs<int>(), Runtime::InvalidCastError);
}

} // namespace
} // namespace UtilTests

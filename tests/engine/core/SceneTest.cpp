/*
 * Drives scene loads and checks which objects live through them, which scene they end up in and in
 * what order the lifecycle callbacks run. Recorder components write lines such as
 * "Level.OnDisable" to the fixture's journal. journal.Take() returns what has gathered and empties
 * it, so a Take just before the step under test drops the lines of the setup. A load called
 * outside a frame is finished when LoadScene returns, while one asked for during Frame() waits for
 * that frame's deferred-destroy phase.
 */
#include "EngineFixture.h"

#include "engine/core/CaptureLogSink.h"
#include "engine/core/Debug.h"
#include "engine/core/Ref.h"

namespace Engine::Testing {
namespace {

class SceneTest : public EngineTest {};

TEST_F(SceneTest, LoadDestroysEverythingButTheSurvivorsThenRunsTheSetup) {
    GameObject* level = Make("Level");
    level->AddComponent<Recorder>();
    Make("Piece", level)->AddComponent<Recorder>();
    GameObject* keeper = Make("Keeper");
    keeper->AddComponent<Recorder>();
    // Marking a component keeps its whole GameObject, and with it whatever is parented below that
    // object afterwards.
    Object::DontDestroyOnLoad(keeper->GetComponent<Recorder>()); // through a component
    GameObject* adopted = Make("Adopted");
    adopted->transform()->SetParent(keeper->transform());
    // A Ref turns false once its object is destroyed, which the raw pointer cannot show.
    const Ref<GameObject> levelRef = level;
    journal.Take();

    std::string setupSaw;
    // Outside a frame the setup runs before this call returns, so it may capture locals by
    // reference.
    SceneManager::LoadScene("Next", [&](Scene& scene) {
        setupSaw = scene.name() + " with " + std::to_string(scene.rootCount()) + " roots";
        Make("Fresh")->AddComponent<Recorder>();
    });
    // Disabling goes from parent to child through the whole tree before destruction goes from
    // child to parent. Keeper writes nothing, since a survivor is not disabled and enabled again.
    EXPECT_EQ(journal.Take(), (Lines{"Level.OnDisable", "Piece.OnDisable", "Piece.OnDestroy", "Level.OnDestroy",
                                     "Fresh.Awake", "Fresh.OnEnable"}));
    EXPECT_EQ(setupSaw, "Next with 0 roots");
    EXPECT_FALSE(levelRef);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Next");
    EXPECT_EQ(&GameObject::Find("Fresh")->scene(), &SceneManager::GetActiveScene());
    EXPECT_EQ(&keeper->scene(), &SceneManager::GetPersistentScene());
    EXPECT_EQ(&adopted->scene(), &SceneManager::GetPersistentScene()) << "children follow their parent's scene";
    EXPECT_EQ(SceneManager::GetPersistentScene().name(), "DontDestroyOnLoad");
    // Neither object has had a frame yet, so both get Start here. Each phase reaches both objects
    // before the next phase begins.
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"Keeper.Start", "Fresh.Start", "Keeper.Update", "Fresh.Update",
                                     "Keeper.LateUpdate", "Fresh.LateUpdate"}));
}

TEST_F(SceneTest, LoadRequestedDuringAFrameHappensAfterItsDeferredDestroys) {
    GameObject* old = Make("Old");
    old->AddComponent<Recorder>()->actions["Update"] = [](Recorder& self) {
        self.actions.erase("Update");
        // Two requests in one frame leave one load to do, so this name must not become the active
        // scene.
        SceneManager::LoadScene("Ignored");
        SceneManager::LoadScene("Second", [](Scene&) { Make("New"); });
    };
    GameObject* doomed = Make("Doomed");
    doomed->AddComponent<Recorder>();
    Object::Destroy(doomed);
    const Ref<GameObject> oldRef = old;
    bool oldAliveInRender = false;
    // Render comes after Update, so an Old that is still alive here shows that the load did not
    // run inside the Update that asked for it.
    loop->AddHook(FramePhase::Render, "render", [&] { oldAliveInRender = static_cast<bool>(oldRef); });
    journal.Take();

    Frame();
    EXPECT_TRUE(oldAliveInRender);
    EXPECT_FALSE(oldRef);
    const Lines lines = journal.Take();
    // The frame also records its ordinary callbacks first, so only the last four lines are
    // compared. Doomed's pair must come before Old's: deferred destroys first, then the load's
    // teardown.
    const Lines tail(lines.end() - 4, lines.end());
    EXPECT_EQ(tail, (Lines{"Doomed.OnDisable", "Doomed.OnDestroy", "Old.OnDisable", "Old.OnDestroy"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second") << "the later request replaces the earlier one";
    EXPECT_NE(GameObject::Find("New"), nullptr);
}

TEST_F(SceneTest, ARootMarkedToSurviveByADestroyHandlerDuringTheLoadSurvivesIt) {
    GameObject* first = Make("First");
    GameObject* second = Make("Second");
    AddRecorder(second, "S");
    // First is torn down before Second, so its handler runs while Second is still untouched. The
    // load has to check each root when it reaches it; a list of victims fixed at the start would
    // destroy Second too.
    AddRecorder(first, "F")->actions["OnDestroy"] = [second](Recorder&) { Object::DontDestroyOnLoad(second); };
    const Ref<GameObject> survivor = second;
    journal.Take();
    SceneManager::LoadScene("Next");
    EXPECT_EQ(journal.Take(), (Lines{"F.OnDisable", "F.OnDestroy"}));
    // ASSERT stops the test here, because the next line follows the raw pointer.
    ASSERT_TRUE(survivor);
    EXPECT_EQ(&second->scene(), &SceneManager::GetPersistentScene());
}

TEST_F(SceneTest, ALoadAskedForWhileALoadRunsFollowsItAndTeardownIgnoresOne) {
    // Outside a frame a load happens at once; one asked for by a destroy handler of that load comes after it.
    GameObject* level = Make("Level");
    AddRecorder(level, "L")->actions["OnDestroy"] = [](Recorder&) {
        SceneManager::LoadScene("Menu", [](Scene&) { AddRecorder(Make("MenuRoot"), "M"); });
    };
    journal.Take();
    SceneManager::LoadScene("Next", [](Scene&) { AddRecorder(Make("NextRoot"), "N"); });
    // L's handler asks for Menu while Next is loading. Next is still built in full (N wakes), then
    // the waiting load tears it down again and builds Menu.
    EXPECT_EQ(journal.Take(), (Lines{"L.OnDisable", "L.OnDestroy", "N.Awake", "N.OnEnable", "N.OnDisable",
                                     "N.OnDestroy", "M.Awake", "M.OnEnable"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");

    // During a frame it waits for the next frame's deferred-destroy phase, as any load asked for in a frame.
    GameObject* menu = GameObject::Find("MenuRoot");
    menu->GetComponent<Recorder>()->actions["OnDestroy"] = [](Recorder&) { SceneManager::LoadScene("Shop"); };
    menu->GetComponent<Recorder>()->actions["Update"] = [](Recorder& self) {
        self.actions.erase("Update");
        SceneManager::LoadScene("Level", [](Scene&) { AddRecorder(Make("LevelRoot"), "L2"); });
    };
    // Update asks for Level, and the load at the end of this frame destroys MenuRoot, whose
    // handler asks for Shop. That second request is left for the following frame, so Level is
    // active in between.
    Frame();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level");
    Frame();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Shop");
    journal.Take();
    SceneManager::LoadScene("Menu", [](Scene&) { AddRecorder(Make("MenuRoot"), "M"); });
    journal.Take();

    // The loop's end destroys everything; a load asked for meanwhile builds nothing.
    GameObject::Find("MenuRoot")->GetComponent<Recorder>()->actions["OnDestroy"] = [](Recorder&) {
        SceneManager::LoadScene("Again", [](Scene&) { AddRecorder(Make("Late"), "Late"); });
    };
    // MenuRoot is disabled and destroyed as usual, but its request leaves no "Late" lines.
    loop.reset();
    EXPECT_EQ(journal.Take(), (Lines{"M.OnDisable", "M.OnDestroy"}));
}

TEST_F(SceneTest, OnlyRootsCanSurviveLoads) {
    const auto capture = std::make_shared<CaptureLogSink>();
    const ScopedLogSink sink(capture);
    GameObject* parent = Make("Parent");
    GameObject* child = Make("Child", parent);
    const Ref<GameObject> childRef = child;
    // The call is refused with one warning and the child stays in its parent's scene, so the load
    // below destroys it along with the parent.
    Object::DontDestroyOnLoad(child);
    EXPECT_EQ(capture->Messages(LogType::Warning).size(), 1U);
    EXPECT_EQ(&child->scene(), &SceneManager::GetActiveScene());
    SceneManager::LoadScene("Next");
    EXPECT_FALSE(childRef);
}

} // namespace
} // namespace Engine::Testing

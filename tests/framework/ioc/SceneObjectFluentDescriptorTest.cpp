/*
 * Checks how SceneObjectFluentDescriptor registers engine objects in a ServiceContainer and what
 * each resolution then returns. A test puts an asset at a resource path or supplies a reference or
 * instance, configures the descriptor through its chained setters, and finishes with a lifetime
 * call or Apply. It then resolves through GetService and tells the possible sources apart by
 * pointer identity or by name, where "(Clone)" marks a copy made in the scene. The resource table
 * is shared between tests, so the fixture resets it on both sides of each one.
 */
#include "framework/ioc/SceneObjectFluentDescriptor.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/ioc/Ioc.h"
#include "framework/runtime/SceneObjectServices.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::Resources;
using Engine::Template;
using Foundation::Ioc::CreateSceneObjectService;
using Foundation::Ioc::GetService;
using Foundation::Ioc::ServiceContainer;

class SceneObjectFluentDescriptorTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Resources::Reset();
    }
    // Undoes SetUp in reverse, and drops the container first so that its registrations go while
    // the resources and the engine are still up.
    void TearDown() override {
        container.reset();
        Resources::Reset();
        EngineTest::TearDown();
    }

    // Puts a template whose clones are named after it at the path, replacing what was there.
    static std::shared_ptr<Template> Put(const std::string& path, const std::string& name) {
        auto source = Template::Parse(R"({"template": {}})", name);
        Resources::AddAsset(path, source);
        return source;
    }

    // Held by pointer so that a test can replace the container, or destroy it early and look at
    // what survives.
    std::unique_ptr<ServiceContainer> container = std::make_unique<ServiceContainer>();
};

// Swaps the asset between two resolutions. With keep off, the second one loads the path again and
// gives "Second"; with keep on, it still gives "First". The registration is transient because a
// singleton would return its first object under either setting.
TEST_F(SceneObjectFluentDescriptorTest, KeepReferenceDecidesWhetherEveryResolutionLoadsAgain) {
    struct Case {
        bool keep;
        const char* second; // the template the second resolution gives after the path's asset was replaced
    };
    for (const Case c : {Case{false, "Second"}, Case{true, "First"}}) {
        SCOPED_TRACE(c.keep);
        // Each case registers Template again, so it needs a container without the previous
        // registration.
        container = std::make_unique<ServiceContainer>();
        const auto first = Put("Prefabs/Box", "First");
        CreateSceneObjectService<Template>(*container)
            .SetPathToResource("Prefabs/Box")
            .SetKeepReferenceToResource(c.keep)
            .SetInstantiateOnDemand(false)
            .BindTo<Template>()
            .AsTransient();
        EXPECT_EQ(GetService<Template>(*container), first);
        Resources::UnloadAsset(first);
        const auto second = Put("Prefabs/Box", "Second");
        EXPECT_EQ(GetService<Template>(*container)->name(), c.second);
    }
}

// Scene objects reach the container through pointers that own nothing (the scene owns them).
std::shared_ptr<GameObject> Unowned(GameObject* object) {
    // The aliasing constructor with an empty owner gives a pointer that is non-null but has a use
    // count of zero, so it never deletes the object. A weak_ptr made from it would be expired at
    // once.
    return {std::shared_ptr<void>(), object};
}

TEST_F(SceneObjectFluentDescriptorTest, ADestroyedReferenceIsLoadedAgainFromThePathAndKept) {
    GameObject* referenced = Make("Referenced");
    GameObject* onPath = Make("OnPath");
    Resources::AddAsset("Scene/Object", Unowned(onPath));
    CreateSceneObjectService<GameObject>(*container)
        .SetPathToResource("Scene/Object")
        .SetReferenceToResource(Unowned(referenced))
        .SetKeepReferenceToResource(true)
        .SetInstantiateOnDemand(false)
        .BindTo<GameObject>()
        .AsTransient();
    // Both a path and a reference are set, and the live reference wins.
    EXPECT_EQ(GetService<GameObject>(*container).get(), referenced);
    // The shared_ptr in the registration stays non-null after this, so the fallback to the path
    // depends on noticing that the engine object itself was destroyed.
    Engine::Object::DestroyImmediate(referenced);
    EXPECT_EQ(GetService<GameObject>(*container).get(), onPath);
    // Clearing the resources takes the path away, so the last resolution can only succeed with the
    // object kept from the previous one.
    Resources::Reset();
    EXPECT_EQ(GetService<GameObject>(*container).get(), onPath);
}

TEST_F(SceneObjectFluentDescriptorTest, InstantiateOffRegistersTheLoadedTemplateItself) {
    const auto source = Put("Prefabs/Box", "Box");
    CreateSceneObjectService<Template>(*container)
        .SetPathToResource("Prefabs/Box")
        .SetInstantiateOnDemand(false)
        .BindTo<Template>()
        .AsSingleton();
    // The same pointer comes back, not a copy, and the scene holds no "Box(Clone)".
    EXPECT_EQ(GetService<Template>(*container), source);
    EXPECT_EQ(GameObject::Find("Box(Clone)"), nullptr);
}

TEST_F(SceneObjectFluentDescriptorTest, InstantiateOnCopiesIntoTheSceneOncePerSingletonAndPerTransientResolve) {
    Put("Prefabs/Box", "Box");
    // SetInstantiateOnDemand is left out here, so this also pins the default, which is to
    // instantiate. The implementation type is Template, but what gets resolved is its clone, hence
    // the binding to GameObject.
    CreateSceneObjectService<Template>(*container).SetPathToResource("Prefabs/Box").BindTo<GameObject>().AsSingleton();
    const auto one = GetService<GameObject>(*container);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->name(), "Box(Clone)");
    EXPECT_EQ(GetService<GameObject>(*container), one);

    // A second container is used because the first already has a registration for Template.
    ServiceContainer transients;
    CreateSceneObjectService<Template>(transients).SetPathToResource("Prefabs/Box").BindTo<GameObject>().AsTransient();
    const auto a = GetService<GameObject>(transients);
    const auto b = GetService<GameObject>(transients);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);

    // The scene owns the copies: neither the container's disposal nor its destruction destroys them.
    const Ref<GameObject> kept(one.get());
    // The check below goes through the Ref because `one` is a shared_ptr and would stay non-null
    // whatever happened to the scene object.
    container->Dispose();
    container.reset();
    EXPECT_TRUE(kept);
    EXPECT_EQ(kept->name(), "Box(Clone)");
}

// A path with no asset gives null for both bindings instead of an exception, whether or not the
// descriptor would have instantiated what it loaded.
TEST_F(SceneObjectFluentDescriptorTest, AMissingResourceResolvesToNone) {
    for (const bool instantiate : {false, true}) {
        SCOPED_TRACE(instantiate);
        ServiceContainer services;
        CreateSceneObjectService<Template>(services)
            .SetPathToResource("Prefabs/Nothing")
            .SetInstantiateOnDemand(instantiate)
            .BindTo<Template>()
            .BindTo<GameObject>()
            .AsSingleton();
        EXPECT_EQ(GetService<Template>(services), nullptr);
        EXPECT_EQ(GetService<GameObject>(services), nullptr);
    }
}

TEST_F(SceneObjectFluentDescriptorTest, AReferenceIsUsedBeforeThePathAndUseInstanceRegistersTheSetInstance) {
    const auto onPath = Put("Prefabs/Box", "OnPath");
    const auto referenced = Template::Parse(R"({"template": {}})", "Referenced");
    CreateSceneObjectService<Template>(*container)
        .SetPathToResource("Prefabs/Box")
        .SetReferenceToResource(referenced)
        .SetInstantiateOnDemand(false)
        .BindTo<Template>()
        .AsSingleton();
    // Instantiation is off so that identity can show which source was used: the reference,
    // although the path also holds a template.
    EXPECT_EQ(GetService<Template>(*container), referenced);

    // SetUseInstance drops the factory, so the set instance is the whole registration.
    for (const bool useInstance : {false, true}) {
        SCOPED_TRACE(useInstance);
        ServiceContainer instances;
        const auto instance = Template::Parse(R"({"template": {}})", "Instance");
        // The descriptor is a named local, not a chain ending in a lifetime call, so the test can
        // apply it explicitly and then inspect its factory.
        Foundation::Ioc::SceneObjectFluentDescriptor<Template> descriptor(instances);
        descriptor.SetPathToResource("Prefabs/Box").SetImplementationInstance(instance).BindTo<Template>();
        if (useInstance) {
            descriptor.SetUseInstance();
        }
        descriptor.Apply();
        // Without SetUseInstance the factory is still there, with it the factory is empty. The set
        // instance is resolved in both cases, ahead of the "OnPath" template that is still at the
        // path.
        EXPECT_EQ(descriptor.ImplementationFactory().IsEmpty(), useInstance);
        EXPECT_EQ(GetService<Template>(instances), instance);
    }
}

// These forms register in the locator's static container and not in the fixture's, so the test
// resets the locator itself, at the start, between the two forms and at the end.
TEST_F(SceneObjectFluentDescriptorTest, TheLocatorsFormsRegisterInItsContainer) {
    Modules::General::Services::ResetForTests();
    const auto instance = Template::Parse(R"({"template": {}})", "Instance");
    // The first form takes a ready instance and exposes it under the service type, so resolving
    // Engine::Object gives that very template and no clone.
    Modules::General::Services::CreateSceneObjectService<Engine::Object, Template>(instance).AsSingleton();
    EXPECT_EQ(Modules::General::Services::GetService<Engine::Object>(), instance);

    // One implementation type per container: the second form starts in a fresh one.
    Modules::General::Services::ResetForTests();
    Put("Prefabs/Box", "Box");
    Modules::General::Services::CreateSceneObjectService<Template>()
        .SetPathToResource("Prefabs/Box")
        .BindTo<GameObject>()
        .AsSingleton();
    const auto clone = Modules::General::Services::GetService<GameObject>();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->name(), "Box(Clone)");
    Modules::General::Services::ResetForTests();
}

} // namespace

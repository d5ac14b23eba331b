// The host's scene-object registration: the core's registration over the engine's resource source (its rules are
// tested with the game's container), here in the host's container and without the game's SetUseInstance.

#include "host/ioc/SceneObjectFluentDescriptor.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "host/ioc/Ioc.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Engine::GameObject;
using Engine::Resources;
using Engine::Template;
using namespace Modules::Zellum::Ioc;

// The host's registration has no step that drops its factory.
template <class T>
concept HasUseInstance = requires(ISceneObjectFluentDescriptor<T>& descriptor) {
    // Holds if a call of SetUseInstance without arguments compiles on the interface. The
    // expression is not run.
    descriptor.SetUseInstance();
};
// Checked at compile time: if the interface gains such a method, this test file no longer builds.
static_assert(!HasUseInstance<Template>);

// Gives each test a resource table with one known template at "Prefabs/Box".
class ZellumSceneObjectDescriptorTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The resource table is shared by the whole process, so it is emptied before the asset is
        // added and again in TearDown, and no test sees another's assets.
        Resources::Reset();
        source = Template::Parse(R"({"template": {}})", "Box");
        Resources::AddAsset("Prefabs/Box", source);
    }
    void TearDown() override {
        Resources::Reset();
        EngineTest::TearDown();
    }

    // Kept so that a test can compare the resolved object with the registered one by identity.
    std::shared_ptr<Template> source;
};

TEST_F(ZellumSceneObjectDescriptorTest, ResolvesTheResourceOrACopyOfIt) {
    ServiceContainer container;
    SceneObjectFluentDescriptorExtensions::CreateSceneObjectService<Template>(container)
        .SetPathToResource("Prefabs/Box")
        .SetInstantiateOnDemand(false)
        .BindTo<Template>()
        .AsSingleton();
    // With instantiation on demand turned off, the container gives the asset itself, the same
    // pointer and not a copy.
    EXPECT_EQ(GetService<Template>(container), source);

    ServiceContainer copies;
    // Here SetInstantiateOnDemand is not called and the binding is to GameObject, so the resource
    // is instantiated. As a transient it gives a new object for each request, named after the
    // template with "(Clone)" added.
    CreateSceneObjectService<Template>(copies).SetPathToResource("Prefabs/Box").BindTo<GameObject>().AsTransient();
    const auto first = GetService<GameObject>(copies);
    const auto second = GetService<GameObject>(copies);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->name(), "Box(Clone)");
}

TEST_F(ZellumSceneObjectDescriptorTest, AnInstanceComesBeforeTheResource) {
    ServiceContainer container;
    const auto instance = Template::Parse(R"({"template": {}})", "Instance");
    CreateSceneObjectService<Template>(container)
        .SetPathToResource("Prefabs/Box")
        .SetImplementationInstance(instance)
        .SetInstantiateOnDemand(false)
        .BindTo<Template>()
        .AsSingleton();
    // The path names an asset that exists, so this result shows that the instance takes
    // precedence, not that it fills in for a missing resource.
    EXPECT_EQ(GetService<Template>(container), instance);
}

} // namespace

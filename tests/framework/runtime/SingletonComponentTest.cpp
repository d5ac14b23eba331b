/*
 * Exercises components that act as the one instance of their type. A waking component counts
 * itself in its type's static registry and a destroyed one counts itself out; Instance() answers
 * the registered one or creates an object under the "AutoSingletons" root. When the count falls
 * back to zero, a flag ends creation for good. Audio takes the ordinary path, Loose opts out of
 * the counting, and Fleeting is gone before it can be looked up. The tests expect an unset
 * registry at their start, and they read the logged warnings as well as the pointers.
 */
#include "framework/runtime/SingletonComponent.h"

#include "FrameworkFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace SingletonCases {

class Audio final : public SingletonComponent<Audio> {
public:
    BRINDLE_OBJECT(Audio)
};
// The registered namespace differs from the C++ one; object names and log lines below show just
// "Audio".
BRINDLE_TYPE(Audio, "Game.Sound", "Audio");

// Answers false: takes no part in the bookkeeping.
class Loose final : public SingletonComponent<Loose> {
public:
    BRINDLE_OBJECT(Loose)
    bool IsSingletonObject() const override { return false; }
};
BRINDLE_TYPE(Loose, "Game", "Loose");

// Destroys its own object while waking, so that creating it on demand finds no component.
class Fleeting final : public SingletonComponent<Fleeting> {
public:
    BRINDLE_OBJECT(Fleeting)

protected:
    void Awake() override {
        // The base call comes first, so the component has gone through the normal registration
        // before it is destroyed.
        SingletonComponent::Awake();
        Engine::Object::DestroyImmediate(this);
    }
};
BRINDLE_TYPE(Fleeting, "Game", "Fleeting");

// Not registered: named by their C++ names.
struct Plain {};
// Gives ShortName a type whose template argument carries a namespace of its own.
template <class T> struct Holder {};

} // namespace SingletonCases

namespace {

using Framework::Testing::FrameworkTest;
using SingletonCases::Audio;
using SingletonCases::Fleeting;
using SingletonCases::Loose;
using Strings = std::vector<std::string>;

using SingletonComponentTest = FrameworkTest;

TEST_F(SingletonComponentTest, InstanceCreatesOneUnderThePersistentRootOnceAndThenAnswersIt) {
    EXPECT_FALSE(Audio::HasFoundInstance());
    Audio* audio = Audio::Instance();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->gameObject()->name(), "Audio");
    Engine::Transform* root = audio->transform()->parent();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->gameObject()->name(), "AutoSingletons");
    EXPECT_EQ(&root->gameObject()->scene(), &Engine::SceneManager::GetPersistentScene());
    EXPECT_EQ(Warnings(), Strings{"Create singleton : Audio"});

    EXPECT_EQ(Audio::Instance(), audio);
    EXPECT_EQ(Audio::InstanceIfExist(), audio);
    EXPECT_TRUE(Audio::HasFoundInstance());
    // Still the single warning from the creation, so the lookups since then made nothing new.
    EXPECT_EQ(Warnings().size(), 1U);

    // The root and what hangs under it survive a scene load.
    Engine::SceneManager::LoadScene("Next");
    EXPECT_EQ(Audio::InstanceIfExist(), audio);
}

TEST_F(SingletonComponentTest, InstanceIfExistNeverCreates) {
    EXPECT_EQ(Audio::InstanceIfExist(), nullptr);
    // Neither the object nor the root may appear as a side effect of asking.
    EXPECT_EQ(Engine::GameObject::Find("Audio"), nullptr);
    EXPECT_EQ(Engine::GameObject::Find("AutoSingletons"), nullptr);
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(SingletonComponentTest, AComponentInTheSceneIsTheInstanceAndASecondOneIsOnlyCounted) {
    Audio* first = Make("Music")->AddComponent<Audio>();
    Audio* second = Make("Music copy")->AddComponent<Audio>();
    EXPECT_EQ(Warnings(), Strings{"More than one awake of SingletonComponent Audio"});
    EXPECT_EQ(Audio::Instance(), first);
    // The count covers each awake component, the surplus one too, although Instance() goes on
    // answering the first.
    EXPECT_EQ(Audio::Registry::globalInstanceCount(), 2);

    // Destroying the copy leaves the first registered.
    Engine::Object::DestroyImmediate(second->gameObject());
    EXPECT_EQ(Audio::Instance(), first);
    // A scene component served as the instance throughout, so there was no reason to make the
    // root.
    EXPECT_EQ(Engine::GameObject::Find("AutoSingletons"), nullptr);
}

TEST_F(SingletonComponentTest, AfterTheLastOneIsDestroyedNothingIsEverCreatedAgain) {
    Audio* audio = Audio::Instance();
    Engine::Object::Destroy(audio->gameObject());
    // A pending destroy still answers.
    EXPECT_EQ(Audio::Instance(), audio);
    // Destroy takes effect with the frame. The count then goes from 1 to 0, which sets the flag
    // checked below.
    Frame();
    // Removes the "Create singleton" warning from the start of the test, so that the empty check
    // below speaks for the later lookups.
    log->Clear();

    EXPECT_TRUE(Audio::Registry::destroySingletonCalled());
    EXPECT_EQ(Audio::Instance(), nullptr);
    EXPECT_EQ(Audio::InstanceIfExist(), nullptr);
    EXPECT_FALSE(Audio::HasFoundInstance());
    EXPECT_TRUE(Warnings().empty());
    EXPECT_EQ(Engine::GameObject::Find("AutoSingletons/Audio"), nullptr);
}

TEST_F(SingletonComponentTest, TheRegisteredOneDestroyedWhileACopyLivesLeavesNoneButAllowsCreation) {
    // The count stays above zero, so the shut-down flag is not set; the registered handle reads as none and the
    // next Instance makes a new one, which the copy's count turns into a second awake.
    Audio* first = Make("First")->AddComponent<Audio>();
    // The count runs 1, then 2 with the copy, and back to 1 when the first is destroyed. The
    // component made by Instance() raises it to 2 again, hence the warning about a second awake.
    Make("Copy")->AddComponent<Audio>();
    Engine::Object::DestroyImmediate(first->gameObject());
    EXPECT_FALSE(Audio::HasFoundInstance());
    EXPECT_FALSE(Audio::Registry::destroySingletonCalled());
    log->Clear();
    Audio* made = Audio::Instance();
    ASSERT_NE(made, nullptr);
    // The awake warning comes first because the new component wakes while it is being created,
    // before the creation is logged.
    EXPECT_EQ(Warnings(), (Strings{"More than one awake of SingletonComponent Audio", "Create singleton : Audio"}));
    EXPECT_EQ(Audio::Instance(), made);
}

TEST_F(SingletonComponentTest, SurplusDestroyIsLoggedAndIgnored) {
    // Called with the count at zero. It must neither go below zero nor set the flag, since the
    // last line still expects a new instance to be created.
    Audio::Registry::InternalDestroy();
    EXPECT_EQ(Warnings(), Strings{"More than one destroy of SingletonComponent Audio"});
    EXPECT_FALSE(Audio::Registry::destroySingletonCalled());
    EXPECT_NE(Audio::Instance(), nullptr);
}

TEST_F(SingletonComponentTest, AComponentAnsweringFalseTakesNoPart) {
    Make("A")->AddComponent<Loose>();
    Make("B")->AddComponent<Loose>();
    // Two live components and yet a count of zero, so no warning about a second awake either.
    EXPECT_EQ(Loose::Registry::globalInstanceCount(), 0);
    EXPECT_TRUE(Warnings().empty());
    EXPECT_FALSE(Loose::HasFoundInstance());
}

TEST_F(SingletonComponentTest, ACreatedObjectWithoutItsComponentIsLoggedAndAnswersNone) {
    // Creation runs Awake, which destroys the component, so the lookup on the new object comes
    // back empty. The result is an error line and a null pointer, not an exception.
    EXPECT_EQ(Fleeting::Instance(), nullptr);
    EXPECT_EQ(Errors(), Strings{"Auto created object does not have component Fleeting"});
}

TEST_F(SingletonComponentTest, AnExistingRootIsReusedAndEveryTypeSharesIt) {
    // Make puts this object into the active scene. The root is found by its name, so any object
    // called "AutoSingletons" is taken.
    Engine::GameObject* existing = Make("AutoSingletons");
    EXPECT_EQ(Audio::Instance()->transform()->parent(), existing->transform());
    // The found root was not made here, so it was not moved into the persistent scene.
    EXPECT_EQ(&existing->scene(), &Engine::SceneManager::GetActiveScene());
    EXPECT_EQ(InternalSingleton::SingletonRegistryBase::AutocreateRoot(), existing->transform());
}

TEST_F(SingletonComponentTest, ShortNamesDropNamespacesOutsideTemplateArguments) {
    using Base = InternalSingleton::SingletonRegistryBase;
    EXPECT_EQ(Base::ShortName(Runtime::TypeOf<Audio>()), "Audio");
    EXPECT_EQ(Base::ShortName(Runtime::TypeOf<SingletonCases::Plain>()), "Plain");
    // Cutting at the last "::" of the whole name would leave "Plain>". The outer namespace is
    // dropped, and the text between the angle brackets stays as it is.
    EXPECT_EQ(Base::ShortName(Runtime::TypeOf<SingletonCases::Holder<SingletonCases::Plain>>()),
              "Holder<SingletonCases::Plain>");
}

} // namespace

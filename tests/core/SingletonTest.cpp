// The singleton bases: lookup, caching, survival across scenes, and the data-asset errors; a service kept
// by a caller that asks for it every frame.

#include <gtest/gtest.h>

#include "core/AssetBaseSingleton.h"
#include "core/BaseSingleton.h"
#include "core/DestroyableOnDisable.h"
#include "core/PersistentBaseSingleton.h"
#include "core/RoutineManager.h"
#include "core/SceneService.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "support/EngineFixture.h"

namespace vk {
namespace {

// Tests the singleton bases through minimal types that add next to nothing of their own.
// GetInstance looks for a living component or a registered asset and answers null when there is
// none. Object::Destroy only marks a component's object, so tests run one frame before they expect
// it to be gone. Persistent types move to the persistent scene, where the first copy stays and
// later ones destroy themselves. The last test does the same kind of lookup for a plain interface
// that components implement.
class SceneThing : public BaseSingleton<SceneThing> {};
class PersistentThing : public PersistentBaseSingleton<PersistentThing> {
public:
    // Tells the surviving copy from a new one, which would start at 0.
    int State = 0;
};
class ConfigAsset : public AssetBaseSingleton<ConfigAsset> {};
struct Counter {
    virtual ~Counter() = default;
};
// Counter is not a component itself; the desk brings it in as a second base, so the service is
// found by its interface and not by a component type.
class CounterDesk : public Component, public Counter {};

using SingletonTest = test::EngineTest;

TEST_F(SingletonTest, SceneWithoutTheTypeGivesNullAndKeepsNothing) {
    EXPECT_EQ(SceneThing::GetInstance(), nullptr);
    EXPECT_EQ(PersistentThing::GetInstance(), nullptr);
    EXPECT_EQ(SceneThing::GetInstance(), nullptr);
    // A lookup that misses must not create the object it was looking for.
    EXPECT_TRUE(engine.Scenes().PersistentScene().objects().empty());
}

TEST_F(SingletonTest, SceneSingletonIsFoundAgainAfterItsObjectIsDestroyed) {
    auto* first = GameObject::Create("first")->AddComponent<SceneThing>();
    EXPECT_EQ(SceneThing::GetInstance(), first);
    Object::Destroy(&first->gameObject());
    engine.RunFrames(1);
    EXPECT_EQ(SceneThing::GetInstance(), nullptr);

    engine.Scenes().CreateAndActivate("next");
    auto* second = GameObject::Create("second")->AddComponent<SceneThing>();
    // Finding the new object shows that the earlier null answer was not remembered.
    EXPECT_EQ(SceneThing::GetInstance(), second);
}

TEST_F(SingletonTest, DestroyingASecondCopyClearsTheCacheAndTheRemainingCopyIsFound) {
    auto* a = GameObject::Create("a")->AddComponent<SceneThing>();
    auto* b = GameObject::Create("b")->AddComponent<SceneThing>();
    // Makes a the current answer while both exist, so the later lookup has to let go of it before
    // it can reach b.
    EXPECT_EQ(SceneThing::GetInstance(), a);
    Object::Destroy(&a->gameObject());
    engine.RunFrames(1);
    EXPECT_EQ(SceneThing::GetInstance(), b);
}

TEST_F(SingletonTest, ReloadedSceneKeepsTheFirstPersistentCopyWithItsState) {
    auto* first = GameObject::Create("music")->AddComponent<PersistentThing>();
    first->State = 7;
    ASSERT_EQ(PersistentThing::GetInstance(), first);
    EXPECT_EQ(first->gameObject().scene(), &engine.Scenes().PersistentScene());

    // The scene is loaded again: its own copy wakes and destroys itself.
    engine.Scenes().CreateAndActivate("game");
    // Held by Ref because the copy is destroyed within the next frame, after which a plain pointer
    // would dangle.
    Ref<PersistentThing> copyRef(GameObject::Create("music")->AddComponent<PersistentThing>());
    engine.RunFrames(1);
    EXPECT_FALSE(copyRef);
    EXPECT_EQ(PersistentThing::GetInstance(), first);
    EXPECT_EQ(PersistentThing::GetInstance()->State, 7);
}

TEST_F(SingletonTest, DataAssetErrorsForNoneAndTwoThenWarningAfterQuit) {
    // With no asset yet the answer is null and an error. That miss must not stick, as the asset
    // added next is found.
    EXPECT_EQ(ConfigAsset::GetInstance(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No instance of the asset 'ConfigAsset'"));

    auto& one = engine.Assets().Add(std::make_unique<ConfigAsset>(), "config/a");
    EXPECT_EQ(ConfigAsset::GetInstance(), &one);
    EXPECT_TRUE(one.keepLoaded());

    engine.Quit();
    // Cleared after quitting, so that only the next lookup can supply the expected warning.
    log.Clear();
    EXPECT_EQ(ConfigAsset::GetInstance(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "[Singleton] Instance 'ConfigAsset' already destroyed. Returning null."));
}

TEST_F(SingletonTest, TwoDataAssetsGiveTheMoreThanOneError) {
    engine.Assets().Add(std::make_unique<ConfigAsset>(), "config/a");
    engine.Assets().Add(std::make_unique<ConfigAsset>(), "config/b");
    // Two candidates give null rather than an arbitrary pick, so the duplicate is noticed.
    EXPECT_EQ(ConfigAsset::GetInstance(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "More than one instance of the asset 'ConfigAsset'"));
}

TEST_F(SingletonTest, DestroyedDataAssetAnswersNullWithTheWarning) {
    auto& one = engine.Assets().Add(std::make_unique<ConfigAsset>(), "config/a");
    ASSERT_EQ(ConfigAsset::GetInstance(), &one);
    Object::Destroy(&one);
    // No frame is run here: a destroyed asset stops being the answer at once. As it had been found
    // before, the log gets a warning, not the error for a type that has no asset.
    EXPECT_EQ(ConfigAsset::GetInstance(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "already destroyed"));
}

TEST_F(SingletonTest, RoutineHostKeepsTheFirstAndIgnoresUnknownHandles) {
    auto* host = GameObject::Create("host")->AddComponent<RoutineManager>();
    EXPECT_EQ(RoutineManager::GetInstance(), host);
    EXPECT_EQ(host->gameObject().scene(), &engine.Scenes().PersistentScene());
    Ref<RoutineManager> second(GameObject::Create("host2")->AddComponent<RoutineManager>());
    engine.RunFrames(1);
    EXPECT_FALSE(second);
    host->StopRoutine(RoutineHandle{424242});  // never started here: nothing happens
    EXPECT_EQ(RoutineManager::GetInstance(), host);
}

TEST_F(SingletonTest, DestroyableOnDisableDestroysItsObjectWhenSwitchedOff) {
    auto* go = GameObject::Create("popup");
    go->AddComponent<DestroyableOnDisable>();
    Ref<GameObject> ref(go);
    // Switching the object off also disables its components, and that is what sets off the
    // destruction.
    go->SetActive(false);
    engine.RunFrames(1);
    EXPECT_FALSE(ref);
}

TEST_F(SingletonTest, AKeptServiceIsLookedForAgainOnceItIsOffOrGoing) {
    KeptSceneService<Counter> kept;
    EXPECT_EQ(kept.Get(), nullptr);
    auto* first = GameObject::Create("first")->AddComponent<CounterDesk>();
    auto* second = GameObject::Create("second")->AddComponent<CounterDesk>();
    EXPECT_EQ(kept.Get(), static_cast<Counter*>(first));
    // Switches off just the component, while the second object below is deactivated as a whole.
    // Either way the service counts as off, and the keeper has to look again.
    first->SetEnabled(false);
    EXPECT_EQ(kept.Get(), static_cast<Counter*>(second));
    second->gameObject().SetActive(false);
    // second is already off at this point, so first is the only usable answer.
    first->SetEnabled(true);
    EXPECT_EQ(kept.Get(), static_cast<Counter*>(first));
    Object::Destroy(&first->gameObject());  // marked now, freed at the frame's end
    // Null although the object still exists until the frame ends: a marked object no longer
    // counts, and second is still inactive.
    EXPECT_EQ(kept.Get(), nullptr);
    second->gameObject().SetActive(true);
    EXPECT_EQ(kept.Get(), static_cast<Counter*>(second));
}

}  // namespace
}  // namespace vk

// The lifecycle order of components, asserted through a component that records every hook it receives.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneQuery.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "support/EngineFixture.h"

namespace vk {
namespace {

std::vector<std::string> g_events;

class Recorder : public Component {
public:
    std::function<void(Recorder&)> OnUpdateDo;
    std::function<void(Recorder&)> OnDisableDo;
    std::function<void(Recorder&)> OnDestroyDo;
    int Updates = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        ++Updates;
        Note("Update");
        if (OnUpdateDo) OnUpdateDo(*this);
    }
    void OnDisable() override {
        Note("OnDisable");
        if (OnDisableDo) OnDisableDo(*this);
    }
    void OnDestroy() override {
        Note("OnDestroy");
        if (OnDestroyDo) OnDestroyDo(*this);
    }

private:
    void Note(const char* hook) { g_events.push_back(gameObject().name() + "." + hook); }
};
VK_TYPE_NO_FIELDS(Recorder, Component);

class LifecycleTest : public test::EngineTest {
protected:
    LifecycleTest() { g_events.clear(); }
    ~LifecycleTest() override { g_events.clear(); }
    static Recorder* Make(const std::string& name, Transform* parent = nullptr) {
        return GameObject::Create(name, parent)->AddComponent<Recorder>();
    }
    static std::vector<std::string> Take() { return std::exchange(g_events, {}); }
};

using Events = std::vector<std::string>;

TEST_F(LifecycleTest, AddingToAnActiveObjectWakesAndEnablesAtOnceAndStartsNextFrame) {
    Make("a");
    EXPECT_EQ(Take(), (Events{"a.Awake", "a.OnEnable"}));
    engine.RunFrames(1);
    EXPECT_EQ(Take(), (Events{"a.Start", "a.Update"}));
    engine.RunFrames(1);
    EXPECT_EQ(Take(), (Events{"a.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenFirstActivated) {
    auto* go = GameObject::Create("a");
    go->SetActive(false);
    go->AddComponent<Recorder>();
    engine.RunFrames(2);
    EXPECT_TRUE(Take().empty());
    go->SetActive(true);
    EXPECT_EQ(Take(), (Events{"a.Awake", "a.OnEnable"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheSubtreeParentFirstAndStopsUpdates) {
    auto* p = Make("p");
    Make("c", &p->transform());
    engine.RunFrames(1);
    Take();
    p->gameObject().SetActive(false);
    EXPECT_EQ(Take(), (Events{"p.OnDisable", "c.OnDisable"}));
    engine.RunFrames(1);
    EXPECT_TRUE(Take().empty());
    p->gameObject().SetActive(true);
    EXPECT_EQ(Take(), (Events{"p.OnEnable", "c.OnEnable"}));  // Awake does not run again
}

TEST_F(LifecycleTest, DestroyIsDeferredAndTakesTheSubtreeChildrenLastToFirst) {
    auto* p = Make("p");
    Make("a", &p->transform());
    auto* b = Make("b", &p->transform());
    Make("b1", &b->transform());
    engine.RunFrames(1);
    Take();
    Ref<GameObject> ref(&p->gameObject());
    Object::Destroy(&p->gameObject());
    EXPECT_TRUE(ref);  // still alive until the end of the frame
    engine.RunFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Take(), (Events{"p.OnDisable", "a.OnDisable", "b.OnDisable", "b1.OnDisable", "b1.OnDestroy",
                              "b.OnDestroy", "a.OnDestroy", "p.OnDestroy"}));
}

// While a parent goes inactive or is destroyed, a child's hook destroys a later sibling at once and switches
// off another subtree (a walk inside the walk). Going inactive, the destroyed sibling goes with all its hooks
// and the walk skips it; being destroyed already, it is left to the parent's destroy. Either way every object
// is reached once and each hook runs once.
TEST_F(LifecycleTest, HooksThatDestroyASiblingOrWalkAnotherSubtreeLeaveTheWalkWhole) {
    struct Case {
        const char* name;
        bool destroyParent;
        Events expected;
    };
    const Case cases[] = {
        {"deactivate",
         false,
         {"p.OnDisable", "a.OnDisable", "c.OnDisable", "c.OnDestroy", "o.OnDisable", "o1.OnDisable",
          "b.OnDisable"}},
        {"destroy",
         true,
         {"p.OnDisable", "a.OnDisable", "o.OnDisable", "o1.OnDisable", "b.OnDisable", "c.OnDisable",
          "c.OnDestroy", "b.OnDestroy", "a.OnDestroy", "p.OnDestroy"}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        auto* p = Make("p");
        auto* a = Make("a", &p->transform());
        Make("b", &p->transform());
        auto* c = Make("c", &p->transform());
        auto* o = Make("o");
        Make("o1", &o->transform());
        Ref<GameObject> cRef(&c->gameObject());
        a->OnDisableDo = [&](Recorder&) {
            if (GameObject* doomed = cRef.Get()) Object::DestroyImmediate(doomed);
            o->gameObject().SetActive(false);
        };
        engine.RunFrames(1);
        Take();
        if (tc.destroyParent)
            Object::DestroyImmediate(&p->gameObject());
        else
            p->gameObject().SetActive(false);
        EXPECT_EQ(Take(), tc.expected);
        EXPECT_FALSE(cRef);
        if (!tc.destroyParent) Object::DestroyImmediate(&p->gameObject());
        Object::DestroyImmediate(&o->gameObject());
        Take();
    }
}

TEST_F(LifecycleTest, DestroyingTwiceRunsTheHooksOnce) {
    auto* a = Make("a");
    engine.RunFrames(1);
    Take();
    Object::Destroy(&a->gameObject());
    Object::Destroy(&a->gameObject());
    engine.RunFrames(1);
    EXPECT_EQ(Take(), (Events{"a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, ObjectDestroyedDuringAnotherUpdateIsSkippedForTheRestOfThePass) {
    auto* first = Make("first");
    auto* second = Make("second");
    Ref<Recorder> secondRef(second);
    first->OnUpdateDo = [secondRef](Recorder&) {
        if (secondRef) Object::Destroy(&secondRef->gameObject());
    };
    engine.RunFrames(1);
    auto events = Take();
    EXPECT_EQ(std::count(events.begin(), events.end(), "second.Update"), 0);
    EXPECT_FALSE(secondRef);
}

TEST_F(LifecycleTest, ObjectAddedDuringAPassStartsAndUpdatesNextFrame) {
    auto* spawner = Make("spawner");
    bool spawned = false;
    spawner->OnUpdateDo = [&](Recorder&) {
        if (!spawned) {
            spawned = true;
            Make("late");
        }
    };
    Take();
    engine.RunFrames(1);
    EXPECT_EQ(Take(), (Events{"spawner.Start", "spawner.Update", "late.Awake", "late.OnEnable"}));
    engine.RunFrames(1);
    EXPECT_EQ(Take(), (Events{"late.Start", "spawner.Update", "late.Update"}));
}

TEST_F(LifecycleTest, ComponentDisabledBeforeStartStartsWhenEnabledAgain) {
    auto* a = Make("a");
    a->SetEnabled(false);
    engine.RunFrames(2);
    EXPECT_EQ(Take(), (Events{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    a->SetEnabled(true);
    engine.RunFrames(1);
    EXPECT_EQ(Take(), (Events{"a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(LifecycleTest, OnDestroyRunsOnlyWhereAwakeRan) {
    auto* go = GameObject::Create("never");
    go->SetActive(false);
    go->AddComponent<Recorder>();
    Object::DestroyImmediate(go);
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, InstantiateCopiesTheSubtreeAndWakesItInsideTheCall) {
    auto* p = Make("p");
    auto* c = Make("c", &p->transform());
    c->transform().SetLocalPosition({1, 2, 0});
    p->transform().SetPosition({5, 0, 0});
    Take();
    GameObject* copy = GameObject::Instantiate(p->gameObject());
    // The whole copy is built before its first Awake.
    EXPECT_EQ(Take(), (Events{"p(Clone).Awake", "p(Clone).OnEnable", "c.Awake", "c.OnEnable"}));
    ASSERT_EQ(copy->transform().childCount(), 1);
    EXPECT_TRUE(ApproxEqual(copy->transform().GetChild(0)->position(), {6, 2, 0}));
    EXPECT_NE(copy->transform().GetChild(0)->GetComponent<Recorder>(), c);
}

class Holder : public Component {
public:
    Ref<Transform> Target;
    Ref<Transform> Outside;
};
VK_TYPE_NO_FIELDS(Holder, Component);

TEST_F(LifecycleTest, InstantiatePointsInternalReferencesAtTheCopies) {
    auto* outside = GameObject::Create("outside");
    auto* root = GameObject::Create("root");
    auto* child = GameObject::Create("child", &root->transform());
    auto* holder = root->AddComponent<Holder>();
    holder->Target = &child->transform();
    holder->Outside = &outside->transform();
    GameObject* copy = GameObject::Instantiate(*root);
    auto* copied = copy->GetComponent<Holder>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->Target.Get(), copy->transform().GetChild(0));
    EXPECT_EQ(copied->Outside.Get(), &outside->transform());
}

TEST_F(LifecycleTest, InstantiatingALargeTreeKeepsEveryInternalReferenceSound) {
    // Enough objects that the engine's own lists grow while the copy is made.
    auto* root = GameObject::Create("root");
    std::vector<GameObject*> children;
    for (int i = 0; i < 40; ++i) children.push_back(GameObject::Create("child", &root->transform()));
    for (int i = 0; i < 40; ++i) {
        auto* holder = children[static_cast<size_t>(i)]->AddComponent<Holder>();
        holder->Target = &children[static_cast<size_t>((i + 1) % 40)]->transform();
    }
    GameObject* copy = GameObject::Instantiate(*root);
    ASSERT_EQ(copy->transform().childCount(), 40);
    for (int i = 0; i < 40; ++i) {
        auto* copied = copy->transform().GetChild(i)->gameObject().GetComponent<Holder>();
        EXPECT_EQ(copied->Target.Get(), copy->transform().GetChild((i + 1) % 40));
    }
}

class Thrower : public Component {
protected:
    void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedWithTheObjectNameAndTheNextFrameRuns) {
    GameObject::Create("bad")->AddComponent<Thrower>();
    auto* good = Make("good");
    engine.RunFrames(2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bad"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
    EXPECT_EQ(good->Updates, 2);
}

TEST_F(LifecycleTest, RefReadsEmptyAfterTheSweepAndPersistentObjectsSurviveASceneChange) {
    auto* keep = Make("keep");
    auto* gone = Make("gone");
    engine.Scenes().KeepAcrossScenes(keep->gameObject());
    Ref<Recorder> keepRef(keep), goneRef(gone);
    engine.Scenes().CreateAndActivate("next");
    EXPECT_TRUE(keepRef);
    EXPECT_FALSE(goneRef);
}

// A scene unload of many roots (more than the teardown fetches ahead of itself) whose hooks reach ahead:
// one root's hook destroys a root not reached yet, another's switches off a root not reached yet, and a third
// makes a new root. Roots go last-to-first, each subtree disabled parent first and destroyed leaves first;
// the root destroyed ahead is torn down once, in the hook; the new root goes in a second round.
TEST_F(LifecycleTest, ASceneUnloadOfManyRootsRunsEveryHookOnceInOrderWhileHooksReachAhead) {
    constexpr int kRoots = 120;
    std::vector<Recorder*> roots;
    for (int i = 0; i < kRoots; ++i) {
        roots.push_back(Make("r" + std::to_string(i)));
        Make("r" + std::to_string(i) + "c", &roots.back()->transform());
    }
    Ref<GameObject> doomed(&roots[40]->gameObject());
    roots[90]->OnDisableDo = [&](Recorder&) {
        if (GameObject* go = doomed.Get()) Object::DestroyImmediate(go);
    };
    roots[80]->OnDisableDo = [&](Recorder&) { roots[20]->gameObject().SetActive(false); };
    bool made = false;
    roots[60]->OnDisableDo = [&](Recorder&) {
        if (!std::exchange(made, true)) Make("late");
    };
    engine.RunFrames(1);
    Take();
    engine.Scenes().CreateAndActivate("next");

    // What a root's own disable hook sets off lands between its disable and its child's.
    Events expected;
    auto tearDown = [&expected](const std::string& root, bool active, const Events& inHook) {
        if (active) {
            expected.push_back(root + ".OnDisable");
            expected.insert(expected.end(), inHook.begin(), inHook.end());
            expected.push_back(root + "c.OnDisable");
        }
        expected.insert(expected.end(), {root + "c.OnDestroy", root + ".OnDestroy"});
    };
    for (int i = kRoots - 1; i >= 0; --i) {
        const std::string root = "r" + std::to_string(i);
        if (i == 90)
            tearDown(root, true, {"r40.OnDisable", "r40c.OnDisable", "r40c.OnDestroy", "r40.OnDestroy"});
        else if (i == 80)
            tearDown(root, true, {"r20.OnDisable", "r20c.OnDisable"});
        else if (i == 60)
            tearDown(root, true, {"late.Awake", "late.OnEnable"});
        else if (i != 40)  // r40 went inside r90's hook
            tearDown(root, i != 20, {});
    }
    expected.insert(expected.end(), {"late.OnDisable", "late.OnDestroy"});  // the second round
    EXPECT_EQ(Take(), expected);
    EXPECT_TRUE(made);
    EXPECT_FALSE(doomed);
}

// During a scene unload a hook sees the roots not reached yet whole and active, its own subtree as going, and
// the roots already torn down as gone; a hook that switches on a root not reached yet wakes it, while one
// that switches on an object of the subtree being torn down wakes nothing.
TEST_F(LifecycleTest, ASceneUnloadsHooksSeeTheRootsAheadLiveTheirOwnSubtreeGoingAndTheRestGone) {
    std::vector<Recorder*> roots;
    for (int i = 0; i < 4; ++i) {
        roots.push_back(Make("r" + std::to_string(i)));
        Make("r" + std::to_string(i) + "c", &roots.back()->transform());
    }
    GameObject* asleep = GameObject::Create("r3d", &roots[3]->transform());
    asleep->SetActive(false);
    asleep->AddComponent<Recorder>();
    roots[1]->gameObject().SetActive(false);
    Ref<GameObject> tornDown(&roots[3]->transform().GetChild(0)->gameObject());
    roots[3]->OnDisableDo = [&](Recorder&) {
        roots[1]->gameObject().SetActive(true);
        asleep->SetActive(true);
    };
    std::vector<std::string> seen;
    roots[2]->OnDestroyDo = [&](Recorder& self) {
        for (const char* name : {"r0", "r1c", "r2c", "r3"})
            seen.push_back(name + std::string(GameObject::Find(name) ? " found" : " gone"));
        seen.push_back(tornDown ? "r3c alive" : "r3c gone");
        seen.push_back(self.gameObject().IsDestroyRequested() ? "self going" : "self kept");
    };
    engine.RunFrames(1);
    Take();
    engine.Scenes().CreateAndActivate("next");

    EXPECT_EQ(Take(),
              (Events{"r3.OnDisable", "r1.OnEnable", "r1c.OnEnable", "r3c.OnDisable", "r3c.OnDestroy",
                      "r3.OnDestroy", "r2.OnDisable", "r2c.OnDisable", "r2c.OnDestroy", "r2.OnDestroy",
                      "r1.OnDisable", "r1c.OnDisable", "r1c.OnDestroy", "r1.OnDestroy", "r0.OnDisable",
                      "r0c.OnDisable", "r0c.OnDestroy", "r0.OnDestroy"}));
    EXPECT_EQ(seen, (std::vector<std::string>{"r0 found", "r1c found", "r2c gone", "r3 gone", "r3c gone",
                                              "self going"}));
}

// The roots an unload walks are those of the moment it starts, whatever the hierarchy was when they were last
// asked for: a root put under another, a child made a root, a new root and a root already asked to go.
TEST_F(LifecycleTest, ASceneUnloadAfterTheHierarchyChangedTearsDownEveryObjectOnce) {
    auto* a = Make("a");
    auto* b = Make("b");
    auto* c = Make("c");
    auto* cc = Make("cc", &c->transform());
    Scene& scene = *engine.Scenes().ActiveScene();
    ASSERT_EQ(scene.GetRootGameObjects().size(), 3u);
    b->transform().SetParent(&a->transform());
    cc->transform().SetParent(nullptr);
    Make("d");
    Object::Destroy(&c->gameObject());
    Take();
    engine.Scenes().CreateAndActivate("next");
    EXPECT_EQ(Take(), (Events{"d.OnDisable", "d.OnDestroy", "cc.OnDisable", "cc.OnDestroy", "c.OnDisable",
                              "c.OnDestroy", "a.OnDisable", "b.OnDisable", "b.OnDestroy", "a.OnDestroy"}));
    engine.RunFrames(1);  // the destroy asked for before the unload finds nothing left to do
    EXPECT_TRUE(Take().empty());
}

// Hooks of an unload that reshape the scene's list behind the walk: one destroys most of the scene (the list
// closes up under the walk), another makes a hundred roots (the list grows and moves). Every object is torn
// down once, in order, and the roots made during the walk go in the next round.
TEST_F(LifecycleTest, ASceneUnloadWhoseHooksShrinkAndGrowTheSceneTearsDownEachObjectOnceInOrder) {
    constexpr int kRoots = 100;
    constexpr int kDestroyedByHook = 90;
    constexpr int kMade = 100;
    std::vector<Recorder*> roots;
    for (int i = 0; i < kRoots; ++i) {
        roots.push_back(Make("r" + std::to_string(i)));
        Make("r" + std::to_string(i) + "c", &roots.back()->transform());
    }
    std::vector<Ref<GameObject>> early;
    for (int i = 0; i < kDestroyedByHook; ++i) early.emplace_back(&roots[i]->gameObject());
    roots[kRoots - 1]->OnDestroyDo = [&](Recorder&) {
        for (auto& ref : early)
            if (GameObject* go = ref.Get()) Object::DestroyImmediate(go);
    };
    roots[95]->OnDisableDo = [&](Recorder&) {
        for (int i = 0; i < kMade; ++i) Make("n" + std::to_string(i));
    };
    engine.RunFrames(1);
    Take();
    engine.Scenes().CreateAndActivate("next");

    Events expected;
    auto tearDown = [&expected](const std::string& root) {
        expected.insert(expected.end(), {root + ".OnDisable", root + "c.OnDisable", root + "c.OnDestroy",
                                         root + ".OnDestroy"});
    };
    tearDown("r99");
    for (int i = 0; i < kDestroyedByHook; ++i) tearDown("r" + std::to_string(i));
    for (int i = kRoots - 2; i >= kDestroyedByHook; --i) {
        const std::string root = "r" + std::to_string(i);
        if (i != 95) {
            tearDown(root);
            continue;
        }
        expected.push_back(root + ".OnDisable");
        for (int k = 0; k < kMade; ++k)
            expected.insert(expected.end(),
                            {"n" + std::to_string(k) + ".Awake", "n" + std::to_string(k) + ".OnEnable"});
        expected.insert(expected.end(), {root + "c.OnDisable", root + "c.OnDestroy", root + ".OnDestroy"});
    }
    for (int k = kMade - 1; k >= 0; --k)
        expected.insert(expected.end(),
                        {"n" + std::to_string(k) + ".OnDisable", "n" + std::to_string(k) + ".OnDestroy"});
    EXPECT_EQ(Take(), expected);
    EXPECT_TRUE(std::none_of(early.begin(), early.end(), [](const Ref<GameObject>& r) { return bool(r); }));
    EXPECT_TRUE(engine.Scenes().ActiveScene()->objects().empty());
}

// An object's component list grows past the largest block the object storage keeps and back: every component
// stays in order, and each block goes back at the size it was taken at.
TEST_F(LifecycleTest, AnObjectWithHundredsOfComponentsKeepsTheirOrderThroughRemovalsAndDestruction) {
    GameObject* go = GameObject::Create("many");
    std::vector<Recorder*> made;
    for (int i = 0; i < 300; ++i) made.push_back(go->AddComponent<Recorder>());
    for (std::size_t i = 0; i < made.size(); i += 3) Object::DestroyImmediate(made[i]);
    std::vector<Recorder*> kept;
    for (std::size_t i = 0; i < made.size(); ++i)
        if (i % 3) kept.push_back(made[i]);
    EXPECT_EQ(go->GetComponents<Recorder>(), kept);
    Object::DestroyImmediate(go);
    GameObject* next = GameObject::Create("next");
    EXPECT_EQ(next->components().size(), 1u);
    EXPECT_EQ(next->components()[0].get(), &next->transform());
}

TEST_F(LifecycleTest, SceneQueriesSeeThePersistentSceneFirstAndOnlyActiveObjects) {
    auto* scene = Make("inScene");
    auto* persistent = Make("persistent");
    engine.Scenes().KeepAcrossScenes(persistent->gameObject());
    EXPECT_EQ(FindFirstObjectByType<Recorder>(), persistent);
    persistent->gameObject().SetActive(false);
    EXPECT_EQ(FindFirstObjectByType<Recorder>(), scene);
    EXPECT_EQ(FindObjectsByType<Recorder>(true).size(), 2u);
    EXPECT_EQ(GameObject::Find("persistent"), nullptr);
    EXPECT_EQ(GameObject::Find("inScene"), &scene->gameObject());
}

// Scenes leave a gap where an object goes and close up once gaps outnumber objects; the update list does the
// same, and drops components whose class has no Update at all. Through many destroys the queries keep the
// order objects were made in, and every updater still updates once a frame.
class Quiet : public Component {};
VK_TYPE_NO_FIELDS(Quiet, Component);

TEST_F(LifecycleTest, ManyDestroysKeepCreationOrderAndEveryUpdaterUpdatesOncePerFrame) {
    std::vector<Recorder*> recorders;
    for (int i = 0; i < 300; ++i) {
        GameObject* go = GameObject::Create("o" + std::to_string(i));
        go->AddComponent<Quiet>();
        if (i % 3 == 0) recorders.push_back(go->AddComponent<Recorder>());
        if (i % 5 == 0) GameObject::Create("child", &go->transform())->AddComponent<Quiet>();
    }
    engine.RunFrames(2);
    // Every second one goes (a gap each), then most of the rest (the lists close up), in two sweeps.
    std::vector<Recorder*> kept;
    for (std::size_t i = 0; i < recorders.size(); ++i) {
        if (i % 2 == 0)
            Object::Destroy(&recorders[i]->gameObject());
        else
            kept.push_back(recorders[i]);
    }
    engine.RunFrames(1);
    for (int i = 0; i < 300; ++i)
        if (i % 7 != 0 && i % 3 != 0)
            if (GameObject* go = GameObject::Find("o" + std::to_string(i))) Object::Destroy(go);
    engine.RunFrames(1);
    Take();

    Scene& scene = *engine.Scenes().ActiveScene();
    std::vector<int> order;
    for (GameObject* root : scene.GetRootGameObjects()) order.push_back(std::stoi(root->name().substr(1)));
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    std::size_t expected = 0;
    for (int i = 0; i < 300; ++i) {
        bool recorderKept = i % 3 == 0 && (i / 3) % 2 == 1;
        bool stays = i % 3 == 0 ? recorderKept : i % 7 == 0;
        if (stays) expected += i % 5 == 0 ? 2 : 1;
    }
    EXPECT_EQ(scene.objects().size(), expected);
    EXPECT_EQ(FindObjectsByType<Recorder>(), kept);
    GameObject* late = GameObject::Create("late");
    EXPECT_EQ(scene.GetRootGameObjects().back(), late);

    std::vector<int> before;
    for (Recorder* r : kept) before.push_back(r->Updates);
    engine.RunFrames(3);
    for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i]->Updates, before[i] + 3) << i;
}

}  // namespace
}  // namespace vk

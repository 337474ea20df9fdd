// The gun in its box at the booth's right edge, as shipped: which days it is there, the box sliding open, the
// gun taken up and a tap firing at the figure under the pointer, and the gun laid back.

#include <gtest/gtest.h>

#include "booth/BaseDamageableNPC.h"
#include "booth/Weapon.h"
#include "core/PersistentData.h"
#include "core/Variables.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/backend/null/ScriptedInput.h"
#include "engine/input/InputSystem.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "support/RenderFixture.h"

namespace vk::test {
namespace {

// A figure the gun can hit, counting its deaths.
class Target : public BaseDamageableNPC {
public:
    // Counts calls instead of setting a flag, so a second hit on a dead figure would show as 2.
    void DoTakeDamage() override { ++deaths; }
    int deaths = 0;
};

// Sets up the scene-data holder and the main camera but no gun: a test calls Open first, and Box,
// Gun and Crosshair then work on the root it leaves behind.
class WeaponTest : public RenderTest {
protected:
    WeaponTest() {
        engine.Assets().SetResourceRoot(VK_SOURCE_DIR "/resources");
        holder = GameObject::Create("PersistentData")->AddComponent<PersistentData>();
        GameObject* cam = GameObject::Create("BoothCamera");
        cam->SetTag("MainCamera");
        // 8.888889 is 5 * 16 / 9, so a 16:9 view of half height 5 centred here spans x 0 to 17.78
        // and y 0 to 10.
        cam->transform().SetPosition({8.888889f, 5, -10});
        camera = cam->AddComponent<Camera>();
    }
    // Mode, story and day are written before the prefab is instantiated, because callers check the
    // box right after Open without running a frame. Each call overwrites root, so a caller that
    // opens twice destroys the earlier gun itself.
    Weapon* Open(bool casual, int day, MainStoryName story = MainStoryName::Ristova) {
        holder->FisrtsceneSceneData.SetChosenSection(casual ? FirstMenuChosenSection::Casual
                                                            : FirstMenuChosenSection::MainStories);
        holder->FisrtsceneSceneData.MainStoryName = story;
        engine.Assets().Load<IntVariable>("data/core/DayNumber")->Value = day;
        root = engine.Assets().Load<Prefab>("prefabs/booth/Weapon")->Instantiate();
        EXPECT_TRUE(engine.Assets().Errors().empty());
        return root ? root->GetComponent<Weapon>() : nullptr;
    }
    // Found by path even while switched off, as the hidden-box cases need.
    GameObject& Box() { return root->transform().Find("Box")->gameObject(); }
    GameObject& Gun() { return root->transform().Find("Box/Gun")->gameObject(); }
    GameObject& Crosshair() { return root->transform().Find("Crosshair")->gameObject(); }
    Vector2 ScreenOf(Vector3 world) const {
        const Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // The click is scripted for the coming frame, so it must be scheduled before the frames run.
    void Tap(Vector2 screen) {
        script.ClickAt(Time::FrameCount() + 1, screen);
        engine.RunFrames(3);
    }
    // The 1 by 1 collider is what a tap can hit: figures at x 6 and 10 cover 5.5 to 6.5 and 9.5 to
    // 10.5, so one tap cannot touch both.
    Target* AddTarget(Vector3 at) {
        GameObject* go = GameObject::Create("Target");
        go->transform().SetPosition(at);
        go->AddComponent<BoxCollider2D>()->SetSize({1, 1});
        return go->AddComponent<Target>();
    }

    PersistentData* holder = nullptr;
    Camera* camera = nullptr;
    GameObject* root = nullptr;
    ScriptedInput script;
    // Takes script by name, so it must stay declared below it: members are built in this order and
    // destroyed in reverse.
    InputSystem input{engine, script};
};

TEST_F(WeaponTest, TheBoxIsThereFromTheModesFirstGunDayButNotOnTheBaseStorysNineteenthDay) {
    struct Case {
        bool casual;
        MainStoryName story;
        int day;
        bool shown;
    };
    // Rows sit on both sides of a change: casual 5 and 6, the base story 11 and 12, then 18, when
    // the box is hidden again, and 19.
    const Case cases[] = {
        {true, MainStoryName::Ristova, 5, false},        {true, MainStoryName::Ristova, 6, true},
        {false, MainStoryName::Ristova, 11, false},      {false, MainStoryName::Ristova, 12, true},
        {false, MainStoryName::Ristova, 18, false},      {false, MainStoryName::Ristova, 19, true},
        {false, MainStoryName::TessuqeVirus, 20, false},
    };
    // The camera stands at z -10, so a depth of 10 gives the edge on the plane z 0.
    const float rightEdge = camera->ViewportToWorldPoint({1, 1, 10}).x;
    for (const Case& c : cases) {
        Weapon* weapon = Open(c.casual, c.day, c.story);
        ASSERT_NE(weapon, nullptr);
        EXPECT_EQ(Box().activeSelf(), c.shown) << static_cast<int>(c.story) << " day " << c.day;
        EXPECT_FALSE(weapon->IsEquipped());
        EXPECT_FALSE(Crosshair().activeSelf());
        if (c.shown) {
            EXPECT_TRUE(weapon->BoxIsClosed());
            // The closed box is centred 2.484 beyond the edge; sliding in by 3.6 brings the centre
            // 1.116 inside it.
            EXPECT_NEAR(Box().transform().position().x, rightEdge + 2.484f, 1e-3f);
            EXPECT_NEAR(Box().transform().position().y, 2.19f, 1e-4f);
        }
        // No frame runs in this loop, so the old gun has to go at once, before the next Open.
        Object::DestroyImmediate(root);
    }
}

TEST_F(WeaponTest, ThePlayerOpensTheBoxTakesTheGunAndShootsTheFigureUnderThePointer) {
    Weapon* weapon = Open(true, 6);
    ASSERT_NE(weapon, nullptr);
    engine.RunFrames(2);
    const float closedX = Box().transform().position().x;
    // The box's button at the right edge of the screen slides it in by 3.6.
    Tap({1250, 158});
    engine.RunFrames(40);
    EXPECT_FALSE(weapon->BoxIsClosed());
    EXPECT_NEAR(Box().transform().position().x, closedX - 3.6f, 1e-3f);

    Tap(ScreenOf(Gun().transform().position()));
    ASSERT_TRUE(weapon->IsEquipped());
    EXPECT_TRUE(Crosshair().activeSelf());
    EXPECT_FALSE(Gun().activeSelf()) << "the gun left the box";

    Target* first = AddTarget({6, 5, 0});
    Target* second = AddTarget({10, 5, 0});
    engine.RunFrames(1);
    Tap(ScreenOf({6, 5, 0}));
    EXPECT_EQ(first->deaths, 1);
    EXPECT_TRUE(first->IsDead());
    EXPECT_EQ(second->deaths, 0);
    EXPECT_NEAR(Crosshair().transform().position().x, 6, 0.05f) << "the crosshair follows the pointer";
    Tap(ScreenOf({6, 5, 0}));
    EXPECT_EQ(first->deaths, 1) << "a dead figure is not hit again";

    // Confused: the crosshair still follows, but a tap does not fire.
    weapon->DeactivateFireAbility();
    // The same tap is repeated once firing is allowed again and then kills, which shows that this
    // miss came from the ability and not from the aim.
    Tap(ScreenOf({10, 5, 0}));
    EXPECT_EQ(second->deaths, 0);
    EXPECT_NEAR(Crosshair().transform().position().x, 10, 0.05f);
    weapon->ActivateFireAbility();
    Tap(ScreenOf({10, 5, 0}));
    EXPECT_EQ(second->deaths, 1);

    // Dragging a paper lays the gun back; closing the box with the gun held does the same.
    weapon->Put();
    EXPECT_FALSE(weapon->IsEquipped());
    EXPECT_FALSE(Crosshair().activeSelf());
    EXPECT_TRUE(Gun().activeSelf());
    weapon->TogglePickUp();
    ASSERT_TRUE(weapon->IsEquipped());
    weapon->MoveWeaponBox();
    EXPECT_FALSE(weapon->IsEquipped());
    // The state flips as soon as the box is told to move; only the position needs the frames
    // below.
    EXPECT_TRUE(weapon->BoxIsClosed());
    engine.RunFrames(40);
    EXPECT_NEAR(Box().transform().position().x, closedX, 1e-3f);
}

}  // namespace
}  // namespace vk::test

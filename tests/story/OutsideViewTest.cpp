// The outside view of the booth section, built from its prefab and played under fixed steps: the queue's
// geometry, the day opening, the panel and its lock, called entrants walking to the door and the queue moving
// up, shots, explosions, the terrorist attack, the war day and the queue going home.

#include <gtest/gtest.h>

#include <cmath>

#include "booth/BaseEntrantController.h"
#include "booth/BoothEventChannels.h"
#include "booth/EntrantVerificationInteraction.h"
#include "core/Date.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Utf8.h"
#include "story/DamageableNPC.h"
#include "story/Navigation.h"
#include "story/ThrowBombTerroristOperation.h"
#include "support/ExpectLogError.h"
#include "support/OutsideFixture.h"

namespace vk::test {
namespace {

// Fixture that listens to the three events the outside view reports through: the story's end, an
// entrant reaching the office and the panel opening or closing. The listeners are attached before
// a test calls Build, so events raised during the build are recorded too.
class OutsideViewTest : public OutsideTest {
protected:
    OutsideViewTest() {
        ended = dynamic_cast<StoryEndedEvent*>(engine.Assets().Load("data/story/events/StoryEnded"));
        entering = dynamic_cast<GameEvent*>(engine.Assets().Load("data/booth/events/EntrantEntering"));
        shown = dynamic_cast<BoolGameEvent*>(engine.Assets().Load("data/story/events/OutsideShown"));
        ended->AddListener(&endings);
        entering->AddListener(&entered);
        shown->AddListener(&panel);
    }
    // The events are given pointers to members of this fixture. They have to be taken back here,
    // before those members are destroyed, or a later raise would call into a dead object.
    ~OutsideViewTest() override {
        ended->RemoveListener(&endings);
        entering->RemoveListener(&entered);
        shown->RemoveListener(&panel);
    }

    // Keeps every ending in order, so a test can check that a story ends once and not only that it
    // ended.
    struct Endings : IGameEventListenerT<StoryEndedEventData> {
        std::vector<GameEndingType> raised;
        void OnEventRaised(GameObject*, StoryEndedEventData& d) override {
            raised.push_back(d.GameEndingType);
        }
    } endings;
    // The count is not reset between calls. A test that calls more than one entrant compares with
    // the value it read before.
    struct Entered : IGameEventListener {
        int count = 0;
        void OnEventRaised() override { ++count; }
    } entered;
    // True for an opened panel, false for a closed one. The day opening closes the panel itself
    // and so leaves one false here.
    struct Panel : IGameEventListenerT<bool> {
        std::vector<bool> raised;
        void OnEventRaised(GameObject*, bool& open) override { raised.push_back(open); }
    } panel;

    // Needs a built view. It returns when the opening is done, which is before the panel has
    // finished sliding, so tests that check its position run more frames.
    void FinishDayOpening() {
        RunUntil([&] { return window->DayOpeningDone(); });
    }

    StoryEndedEvent* ended = nullptr;
    GameEvent* entering = nullptr;
    BoolGameEvent* shown = nullptr;
};

TEST_F(OutsideViewTest, FiftyWalkersQueueBehindTheFrontPoint) {
    Build();
    const std::vector<EntrantInQueue*> queue = outside->Queue();
    ASSERT_EQ(queue.size(), 50u);
    // Slots are kept in the coordinates that Relative gives, while walkers and points report world
    // positions, so the x values are converted before they are compared.
    const Vector3 front = Point("FrontPointInQueue")->position();
    const std::vector<float>& slots = outside->Slots();
    EXPECT_FLOAT_EQ(slots[0], Relative(front).x);
    for (std::size_t i = 1; i < slots.size(); ++i) {
        // Slots fall in x from the front backwards, so the difference is positive. With 49 gaps of
        // 0.35 to 0.55 the fiftieth slot lies 17.15 to 26.95 behind the first.
        const float gap = slots[i - 1] - slots[i];
        EXPECT_GE(gap, 0.35f - 1e-4f);
        EXPECT_LE(gap, 0.55f + 1e-4f);
    }
    EXPECT_FLOAT_EQ(queue[0]->transform().position().y, front.y);
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const Vector3 at = queue[i]->transform().position();
        EXPECT_NEAR(Relative(at).x, slots[i], 1e-4f);
        EXPECT_LE(std::fabs(at.y - front.y), 0.05f + 1e-5f);
        // A lower walker is drawn in front.
        const float y0 = queue[0]->transform().position().y;
        // A walker standing 0.03 lower than the front one has a sorting order 300 higher. Each
        // order is a whole number, so the difference of two may be off by about one.
        EXPECT_NEAR(queue[i]->Sprite()->sortingOrder() - queue[0]->Sprite()->sortingOrder(),
                    (at.y - y0) * -10000.0f, 1.01f);
    }
    // The inspector walks to work; the story character waits, hidden.
    ASSERT_NE(outside->Inspector(), nullptr);
    ASSERT_NE(outside->Eric(), nullptr);
    EXPECT_FALSE(outside->Eric()->gameObject().activeSelf());
}

TEST_F(OutsideViewTest, TheDayOpeningTypesTheDateAndThenUncoversTheDesk) {
    Build(3);
    GameObject* cover = &view->transform().Find("Panel/BottomCover")->gameObject();
    auto* date =
        view->transform().Find("Panel/BottomCover/Date")->gameObject().GetComponent<WorldTextRenderer>();
    EXPECT_TRUE(cover->activeSelf());
    EXPECT_FLOAT_EQ(window->transform().position().y, window->OpenY());
    EXPECT_EQ(date->text(), "");
    auto* origin = dynamic_cast<DateContainer*>(engine.Assets().Load("data/core/OriginDate"));
    const std::string expected = Date::AddDay(origin->Date(), 3).GetFormatDate();
    // Taken before the first step of the opening, so both durations below are measured from the
    // same start.
    const double start = Time::GameTime();
    RunUntil([&] { return date->text() == expected; });
    // While the date shows, the cover hides all of the view below the outside panel.
    const Camera* camera = Camera::main();
    // The orthographic size is half the height of the view; times the aspect ratio it gives half
    // the width.
    const float halfWidth = camera->orthographicSize() * camera->aspect();
    const Vector3 eye = camera->transform().position();
    Transform* black = view->transform().Find("Panel/BottomCover/BgFrame/BlackBg");
    ASSERT_NE(black, nullptr);
    const Bounds backdrop = black->gameObject().GetComponent<SpriteRenderer>()->bounds();
    EXPECT_LE(backdrop.min().x, eye.x - halfWidth);
    EXPECT_GE(backdrop.max().x, eye.x + halfWidth);
    EXPECT_LE(backdrop.min().y, eye.y - camera->orthographicSize());
    // The top of the black backdrop has to meet the panel's lower edge, which lies two scaled
    // units below the panel's position when open.
    EXPECT_NEAR(backdrop.max().y, window->OpenY() - window->transform().lossyScale().y * 2, 0.05f);
    // Counted in characters, not bytes, since the date is typed one character at a time.
    const int letters = static_cast<int>(utf8::Decode(expected).size());
    // Each letter waits 0.02 s, that is two fixed steps.
    const double typed = 2.5 + letters * 2.0 / 60;
    EXPECT_NEAR(Time::GameTime() - start, typed, 3.0 / 60);
    FinishDayOpening();
    EXPECT_NEAR(Time::GameTime() - start, typed + 3.5 + 0.9, 6.0 / 60);
    EXPECT_FALSE(cover->activeSelf());
    EXPECT_FALSE(window->IsOpen());
    // One event only: the panel stands open from the start without reporting it, and just the
    // closing is raised.
    EXPECT_EQ(panel.raised, (std::vector<bool>{false}));
    engine.RunFrames(40);
    EXPECT_NEAR(window->transform().position().y, window->ClosedY(), 1e-3f);
}

TEST_F(OutsideViewTest, ThePanelOpensAndClosesUnlessLocked) {
    Build();
    FinishDayOpening();
    // Drops the false left by the day opening, so the list below holds only what this test causes.
    panel.raised.clear();
    window->ShowOutsideLocation();
    engine.RunFrames(40);
    EXPECT_NEAR(window->transform().position().y, window->OpenY(), 1e-3f);
    window->LockWindow();
    // While locked, the request neither moves the panel nor raises an event, and it is not kept
    // for later: the panel closes only when asked again after the unlock.
    window->HideOutsideLocation();
    engine.RunFrames(40);
    EXPECT_NEAR(window->transform().position().y, window->OpenY(), 1e-3f);
    window->UnLockWindow();
    window->HideOutsideLocation();
    EXPECT_EQ(panel.raised, (std::vector<bool>{true, false}));
    EXPECT_NEAR(window->HeightRatio(), 0.4f, 1e-4f);
}

TEST_F(OutsideViewTest, ACalledEntrantWalksToTheDoorAndTheQueueMovesUp) {
    Build();
    // A copy, so front and second keep their meaning after the queue itself has lost its first
    // walker.
    const std::vector<EntrantInQueue*> queue = outside->Queue();
    EntrantInQueue* front = queue[0];
    EntrantInQueue* second = queue[1];
    NextEntrantEventData data;
    data.EntrantData = std::make_shared<Entrant>();
    outside->OnNextEntrant(nullptr, data);
    // The queue gives up its front walker within the call, before a frame has run; the walking
    // follows in the steps after it.
    EXPECT_EQ(outside->CurrentEntrant(), front);
    EXPECT_EQ(outside->Queue().size(), 49u);
    RunUntil([&] { return entered.count == 1; });
    EXPECT_NEAR(front->transform().position().x, Point("EntryOfficePoint")->position().x, 1e-4f);
    // Both conditions are needed: standing still could also be true before the second walker sets
    // off, and the position alone could match while he is still moving.
    RunUntil([&] {
        return !second->IsWalking() &&
               std::fabs(Relative(second->transform().position()).x - outside->Slots()[0]) < 1e-4f;
    });
    // The new front walker stands on the front point's line.
    EXPECT_FLOAT_EQ(second->transform().position().y, Point("FrontPointInQueue")->position().y);

    // A scripted soldier comes with the command centre: the queue stays.
    NextEntrantEventData soldier;
    soldier.EntrantData = std::make_shared<Entrant>();
    soldier.EntrantData->HasCustomApearance = true;
    soldier.EntrantData->CustomEntrantType = CustomApearnceType::Soldier;
    outside->OnNextEntrant(nullptr, soldier);
    EXPECT_EQ(outside->Queue().size(), 49u);
    EXPECT_EQ(outside->CurrentEntrant(), front);
}

TEST_F(OutsideViewTest, AShotWalkerEndsTheStoryOnceAndTheSquareFlees) {
    Build();
    // The indices stay with the same walkers because this is a copy; the live queue shrinks when
    // one of them is shot.
    std::vector<EntrantInQueue*> queue = outside->Queue();
    EntrantInQueue* watcher = queue[10];
    const float before = watcher->transform().position().x;
    queue[3]->GetComponent<DamageableNPC>()->TakeDamage();
    EXPECT_EQ(endings.raised, (std::vector<GameEndingType>{GameEndingType::PlayerKilledEntrant}));
    EXPECT_EQ(outside->Queue().size(), 49u);
    // Another walker and then the same one again: neither may raise a second ending.
    queue[5]->GetComponent<DamageableNPC>()->TakeDamage();
    queue[3]->GetComponent<DamageableNPC>()->TakeDamage();
    EXPECT_EQ(endings.raised.size(), 1u);
    engine.RunFrames(150);  // past the fright
    // Fleeing leads towards lower x, away from the front of the queue.
    EXPECT_LT(watcher->transform().position().x, before);
}

TEST_F(OutsideViewTest, TheRunningStoryCharacterExplodesAndTheDayResultFollows) {
    Build();
    FinishDayOpening();
    outside->EricRunAndHasBeenExploded();
    EXPECT_TRUE(window->IsLocked());
    EXPECT_TRUE(outside->Eric()->gameObject().activeSelf());
    // The run and the explosion fit into 4.1 s, and the lock on the panel lasts as long as they
    // do. The result section follows within another 5.1 s and must not be asked for earlier.
    engine.RunGameSeconds(4.1f);
    EXPECT_FALSE(window->IsLocked());
    // Killed by the blast, not by the player: a shot at a body changes nothing.
    auto* nearest = outside->Queue().front()->GetComponent<DamageableNPC>();
    EXPECT_TRUE(nearest->IsDead());
    nearest->TakeDamage();
    EXPECT_TRUE(endings.raised.empty());
    EXPECT_TRUE(sections->asked.empty());
    engine.RunGameSeconds(5.1f);
    EXPECT_EQ(sections->asked, (std::vector<SectionType>{SectionType::ResultSection}));
}

TEST_F(OutsideViewTest, ATerroristAttackWithoutAnOperationStillEndsTheDay) {
    ::vk::test::ExpectLogError provoked0{
        "[Outside] no terrorist operation for day 0: the day ends without one"};
    Build();
    // Only the operation component is removed; the view stays whole, so the attack starts and
    // finds nothing to run.
    Object::DestroyImmediate(view->GetComponent<ThrowBombTerroristOperation>());
    outside->StartTerroristAttack();
    // The two waits enclose the 10 s mark: nothing at 9.9 s, the result section by 10.1 s.
    engine.RunGameSeconds(9.9f);
    EXPECT_TRUE(sections->asked.empty());
    engine.RunGameSeconds(0.2f);
    EXPECT_EQ(sections->asked, (std::vector<SectionType>{SectionType::ResultSection}));
}

TEST_F(OutsideViewTest, OnTheWarDayTheQueueIsEmptyAndTheWarEndsInItsEvent) {
    Build(WarDayIndex);
    engine.RunFrames(1);
    EXPECT_TRUE(outside->Queue().empty());
    Transform* vehicle = view->transform().Find("Panel/OutsideRoot/Vehicle");
    outside->StartWar();
    EXPECT_TRUE(window->IsLocked());
    engine.RunGameSeconds(5.1f);
    EXPECT_NEAR(vehicle->localPosition().x, Point("VehicleLast")->localPosition().x, 1e-3f);
    // By now 14.3 s of the war have passed, and 14.6 s after the next wait. The ending has to fall
    // between the two.
    engine.RunGameSeconds(9.2f);
    EXPECT_TRUE(endings.raised.empty()) << "the story ended before the last explosion";
    engine.RunGameSeconds(0.3f);
    EXPECT_FALSE(window->IsLocked());
    EXPECT_TRUE(sections->asked.empty());  // the war ends in the scene's own event, not the result
    // That event ends the story: the war has come back.
    EXPECT_EQ(endings.raised, (std::vector<GameEndingType>{GameEndingType::WarRestarted}));

    // Casual mode has no war day: the queue stands.
    Object::DestroyImmediate(view);
    Build(WarDayIndex, MainStoryName::Casual, true);
    engine.RunFrames(1);
    EXPECT_EQ(outside->Queue().size(), 50u);
}

TEST_F(OutsideViewTest, TheQueueGoesHomeWhenTheWorkingTimeEnds) {
    Build();
    EntrantInQueue* walker = outside->Queue()[20];
    outside->ReturnEntrant();
    EXPECT_TRUE(outside->EntrantsReturn);
    EXPECT_TRUE(log.Contains("TimeFinished"));
    engine.RunGameSeconds(4);
    // After four seconds the walker may be on his way or already at the exit, and both are right.
    // The wait below then requires that he gets there.
    EXPECT_TRUE(walker->IsWalking() ||
                std::fabs(walker->transform().position().x - Point("ExitPoint")->position().x) < 1e-3f);
    RunUntil([&] {
        return std::fabs(walker->transform().position().x - Point("ExitPoint")->position().x) < 1e-3f;
    });
}

}  // namespace
}  // namespace vk::test

namespace vk::test {
namespace {

// Adds to the outside fixture the two ends of a visit: CallFront brings a walker to the door, and
// Leaving makes the event with which he is sent off.
class OutsideExitTest : public OutsideViewTest {
protected:
    // The entrant at the booth with his verdict; `arrested` gives him a paper check that arrested him.
    EntrantExitedEventData Leaving(int verdict, bool arrested = false, bool byCar = false,
                                   CustomApearnceType look = CustomApearnceType::None) {
        GameObject* go = GameObject::Create("Entrant");
        auto* controller = go->AddComponent<EntrantController>();
        // In these tests 0 lets the entrant into the country, while 1 and -1 both send him back to
        // the exit.
        controller->VerificationType = verdict;
        controller->CommingWithCar = byCar;
        controller->Entrant = std::make_shared<Entrant>();
        controller->Entrant->HasCustomApearance = look != CustomApearnceType::None;
        controller->Entrant->CustomEntrantType = look;
        // An arrest is not part of the verdict but is read from the paper check among the
        // controller's interactions, so it can be combined with any verdict.
        if (arrested) {
            auto* check = go->AddComponent<EntrantVerificationInteraction>();
            check->SetIsArrested(true);
            controller->SetInteractions({Ref<EntrantInteraction>(check)});
        }
        return {go, controller->Entrant, controller};
    }
    // Returns the walker once he stands at the door, ready for OnEntrantExited.
    EntrantInQueue* CallFront() {
        NextEntrantEventData data;
        data.EntrantData = std::make_shared<Entrant>();
        outside->OnNextEntrant(nullptr, data);
        // Read after the call, which works because the entering event comes only when the walker
        // arrives. If it were raised inside the call, the wait below would look for a second one
        // and not end.
        const int before = entered.count;
        RunUntil([&] { return entered.count == before + 1; });
        return outside->CurrentEntrant();
    }
};

TEST_F(OutsideExitTest, ALeavingEntrantWalksIntoTheCountryOrBackByHisVerdict) {
    Build();
    struct Case {
        int verdict;
        const char* goal;
    };
    for (const Case& c : {Case{0, "EnterAlananPoint"}, Case{1, "ExitPoint"}, Case{-1, "ExitPoint"}}) {
        SCOPED_TRACE(c.verdict);
        EntrantInQueue* walker = CallFront();
        // Kept before he is sent off, since it is the mark against which the first step back is
        // measured.
        const float door = walker->transform().position().x;
        outside->OnEntrantExited(nullptr, Leaving(c.verdict));
        engine.RunFrames(1);
        // An approved entrant first steps to the office exit; the others walk from where they stand.
        const float exitX = Point("ExitOfficePoint")->position().x;
        if (c.verdict == 0)
            EXPECT_GE(walker->transform().position().x, exitX - 1e-3f);
        else
            EXPECT_LE(walker->transform().position().x, door);
        RunUntil([&] { return !walker->IsWalking(); });
        EXPECT_NEAR(walker->transform().position().x, Point(c.goal)->position().x, 1e-3f);
    }
}

TEST_F(OutsideExitTest, AnArrestedEntrantIsLedAwayAndTheSoldierWalksBackLater) {
    Build();
    EntrantInQueue* walker = CallFront();
    GameObject* led = &walker->gameObject();
    // The verdict alone would send him walking to the exit; the arrest takes precedence and he is
    // led away instead.
    outside->OnEntrantExited(nullptr, Leaving(1, /*arrested=*/true));
    auto* escort = led->GetComponent<Navigation>();
    ASSERT_NE(escort, nullptr);
    EXPECT_TRUE(escort->IsMoving());
    // The two waits enclose the 4 s mark at which the soldier starts back, while the arrested
    // figure has been moving since the call.
    engine.RunGameSeconds(3.9f);
    EXPECT_FALSE(command->ArrestingSoldier()->IsMoving());
    engine.RunGameSeconds(0.2f);
    EXPECT_TRUE(command->ArrestingSoldier()->IsMoving());
    // At the end of the route the figure is hidden, and so gone.
    Ref<GameObject> gone = led;
    RunUntil([&] { return !gone; });
}

TEST_F(OutsideExitTest, TheBossComesByCarWithThePanelLockedAndTheQueueStays) {
    Build();
    // The day opening is over before the boss is called, so that the lock seen below is the one
    // his arrival sets.
    RunUntil([&] { return window->DayOpeningDone(); });
    const EntrantExitedEventData boss = Leaving(-1, false, /*byCar=*/true, CustomApearnceType::Boss);
    // Built from the same object, entrant and controller as the exit data, so the coming and the
    // leaving concern one and the same boss.
    NextEntrantEventData next{boss.EntrantObj, boss.EntrantData, boss.BaseEntrantController};
    outside->OnNextEntrant(nullptr, next);
    // The call is handed to both the outside view and the command centre, as neither handler is
    // reached through an event here. His leaving is passed to both in the same way.
    command->OnNextEntrant(nullptr, next);
    EXPECT_EQ(outside->Queue().size(), 50u);
    EXPECT_TRUE(window->IsLocked());
    const int before = entered.count;
    // The panel stays locked for the drive and is free again once the boss has entered.
    RunUntil([&] { return entered.count == before + 1; });
    EXPECT_FALSE(window->IsLocked());
    GameObject* bossObj = &view->transform().Find("Panel/OutsideRoot/Boss")->gameObject();
    EXPECT_TRUE(bossObj->activeSelf());
    outside->OnEntrantExited(nullptr, boss);
    command->OnEntrantExited(nullptr, boss);
    RunUntil([&] { return !bossObj->activeSelf(); });
}

}  // namespace
}  // namespace vk::test

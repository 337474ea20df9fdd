// Dragging on the real booth desk with scripted input: twin forms switch at the dividing line, forms are only
// picked on their own side, depth follows the last touch, releases fall, clamp and nudge as the counter and
// the screen edges ask, items dropped on the entrant are handed over, passports lock into the modifier, and
// the items-changed channel slides forms in and drops them off.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "contracts/IItemInteractable.h"
#include "desk/ItemComponent.h"
#include "desk/PassportModifierSystem.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/Tweens.h"
#include "support/DeskFixture.h"

namespace vk::test {
namespace {

using nlohmann::json;

// Remembers who it was handed to.
class RecordingInteractable : public Component, public IItemInteractable {
public:
    // Keeps every sender, so a test sees how often the item was handed over as well as to whom.
    void Interact(GameObject* sender) override { receivers.push_back(sender); }
    Component* GetObject() override { return this; }
    ItemType GetItemType() const override { return ItemType::TaskItem; }
    std::vector<GameObject*> receivers;
};

// Describes a scene object with a box collider, which is what the pointer can hit, and a tag,
// "draggable" unless another is given. Further components are added after the collider.
json Form(const std::string& name, json position, json size, const std::string& tag = "draggable",
          json extra = json::array()) {
    json components = json::array({{{"$type", "BoxCollider2D"}, {"_size", size}}});
    for (auto& c : extra) components.push_back(c);
    return {
        {"Name", name}, {"Tag", tag}, {"Transform", {{"Position", position}}}, {"Components", components}};
}

class DragManagerTest : public DeskTest {
protected:
    // Overrides change the settings of objects already in the desk scene, and siblings add new
    // objects to the booth. Dragging is switched on here, after the desk is built, because nothing
    // could be picked without it.
    void Build(json overrides = json::object(), json siblings = json::array(), int day = 0) {
        BuildDesk(day, MainStoryName::Ristova, std::move(overrides), std::move(siblings));
        drag->SetDragActivation(true);
    }
    // A note on the counter, after its slide-in.
    ItemGroupData NoteOnCounter() {
        // The second argument chooses the side: true brings the counter form in, false shows the
        // desk form. The slide-in is over after 0.25 s, so 0.3 s leaves the form at rest.
        ItemGroupData note = inventory->AddItem("Money100", true);
        engine.RunGameSeconds(0.3);
        return note;
    }
    // The input is entered for the coming frame, and the step then runs that frame. The order
    // matters: after the step the entry would be one frame late. MoveTo and Release work the same
    // way.
    void Press(Vector2 p) { script.PressAt(Time::FrameCount() + 1, p), engine.Step(); }
    void MoveTo(Vector2 p) { script.MoveAt(Time::FrameCount() + 1, p), engine.Step(); }
    void Release(Vector2 p) { script.ReleaseAt(Time::FrameCount() + 1, p), engine.Step(); }
    // Depth is left out, since it changes with the order of the stack and not with the pointer.
    static void ExpectXY(Vector3 got, Vector3 want, float tolerance = 1e-3f) {
        EXPECT_NEAR(got.x, want.x, tolerance);
        EXPECT_NEAR(got.y, want.y, tolerance);
    }
};

// Follows one note through a whole round trip. At any moment one of the two forms is shown and the
// other is parked, and the held paper changes from one to the other when the pointer crosses the
// line.
TEST_F(DragManagerTest, ACounterFormDraggedAcrossTheLineTurnsIntoItsDeskFormUnderThePointerAndBack) {
    Build();
    ItemGroupData note = NoteOnCounter();
    GameObject* small = note.SmallItemObj.Get();
    GameObject* large = note.ItemObj.Get();
    ExpectXY(Pos(large), Parked());
    EXPECT_EQ(DragManager::PairName(small->name()), large->name());

    Vector2 start = ScreenOf(small);
    Press(start);
    ASSERT_TRUE(drag->Dragging());
    EXPECT_EQ(drag->HeldPaper(), small);
    // Still on the counter side, so the counter form remains the held one.
    MoveTo({start.x + 50, start.y + 100});
    EXPECT_EQ(drag->HeldPaper(), small);

    // Past the line the desk form shows with its origin exactly at the pointer.
    Vector2 desk{800, 300};
    MoveTo(desk);
    EXPECT_EQ(drag->HeldPaper(), large);
    ExpectXY(Pos(large), World(desk));
    ExpectXY(Pos(small), Parked());
    MoveTo({850, 320});
    ExpectXY(Pos(large), World({850, 320}));
    // A form let go on the desk side stays where it is; only the counter side makes forms fall.
    Release({850, 320});
    EXPECT_FALSE(drag->Dragging());
    ExpectXY(Pos(large), World({850, 320}));

    // Back across: the counter form is shown again and falls onto the counter.
    Press({850, 320});
    MoveTo({300, 400});
    EXPECT_EQ(drag->HeldPaper(), small);
    ExpectXY(Pos(small), World({300, 400}));
    ExpectXY(Pos(large), Parked());
    // The fall changes the height only: x stays where the pointer let go.
    Release({300, 400});
    engine.RunGameSeconds(0.3);
    EXPECT_NEAR(Pos(small).y, DragManager::CounterFloorY, 1e-4);
    EXPECT_NEAR(Pos(small).x, World({300, 400}).x, 1e-3);
}

TEST_F(DragManagerTest, AFormIsOnlyPickedOnItsOwnSideOfTheLine) {
    Build();
    ItemGroupData a = NoteOnCounter();
    // Passing false leaves the counter form parked and the desk form out on the desk.
    ItemGroupData b = inventory->AddItem("Money10", false);
    // Each form is put on the wrong side of the line.
    a.SmallItemObj->transform().SetPosition({12, 5, 0});
    b.ItemObj->transform().SetPosition({4, 5, 0});
    for (GameObject* form : {a.SmallItemObj.Get(), b.ItemObj.Get()}) {
        SCOPED_TRACE(form->name());
        Vector3 before = Pos(form);
        Drag({ScreenOf(form), ScreenOf(form) + Vector2{30, 30}});
        // The whole position is compared, depth included, so even bringing the form to the top
        // would show.
        EXPECT_EQ(Pos(form), before);
    }
}

TEST_F(DragManagerTest, ATouchThatBeginsOnEmptyDeskPicksNothingEvenWhenItSlidesOntoAPaper) {
    Build();
    ItemGroupData note = inventory->AddItem("Money100", false);
    GameObject* large = note.ItemObj.Get();
    Vector3 before = Pos(large);
    Vector2 onPaper = ScreenOf(large);
    // What is held is decided at the press. The touch starts on bare desk and passes over the note
    // only afterwards, so the note must not move.
    Drag({{1200, 650}, {1100, 600}, onPaper, onPaper + Vector2{40, 0}, onPaper + Vector2{80, 0}});
    EXPECT_EQ(Pos(large), before);
    EXPECT_FALSE(drag->Dragging());
}

TEST_F(DragManagerTest, NothingIsPickedWhileDraggingIsSwitchedOff) {
    Build();
    ItemGroupData note = inventory->AddItem("Money100", false);
    // Build has switched dragging on, so it has to be switched off again here.
    drag->SetDragActivation(false);
    Vector3 before = Pos(note.ItemObj.Get());
    Drag({ScreenOf(note.ItemObj.Get()), ScreenOf(note.ItemObj.Get()) + Vector2{50, 50}});
    EXPECT_EQ(Pos(note.ItemObj.Get()), before);
}

TEST_F(DragManagerTest, TheLastTouchedOfTwoPapersLiesOnTop) {
    Build();
    ItemGroupData a = inventory->AddItem("Money100", false);
    ItemGroupData b = inventory->AddItem("Money10", false);
    // The two are set apart so that each press can hit only one of them.
    a.ItemObj->transform().SetPosition({11, 5, 0});
    b.ItemObj->transform().SetPosition({14, 5, 0});
    // Nearer the camera (lower z) draws on top.
    auto onTop = [&](const ItemGroupData& x, const ItemGroupData& y) {
        return Pos(x.ItemObj.Get()).z < Pos(y.ItemObj.Get()).z;
    };
    Drag({ScreenOf(a.ItemObj.Get()), ScreenOf(a.ItemObj.Get()) + Vector2{5, 0}});
    EXPECT_TRUE(onTop(a, b));
    Drag({ScreenOf(b.ItemObj.Get()), ScreenOf(b.ItemObj.Get()) + Vector2{5, 0}});
    EXPECT_TRUE(onTop(b, a));
    // Going back to the first paper shows that the order follows the touches and is not fixed by
    // which paper was added last.
    Drag({ScreenOf(a.ItemObj.Get()), ScreenOf(a.ItemObj.Get()) + Vector2{5, 0}});
    EXPECT_TRUE(onTop(a, b));
}

TEST_F(DragManagerTest, ACounterFormReleasedHighFallsToTheCounterWithinFourTenthsOfASecond) {
    Build();
    GameObject* small = NoteOnCounter().SmallItemObj.Get();
    Drag({ScreenOf(small), {300, 700}});
    // The fall has begun and has not ended yet.
    EXPECT_GT(Pos(small).y, 6.f);
    // Two looks at one fall: after 0.2 s the form is still clearly above the counter, and after
    // 0.42 s in all it has landed.
    engine.RunGameSeconds(0.2);
    EXPECT_GT(Pos(small).y, DragManager::CounterFloorY + 0.01f);
    engine.RunGameSeconds(0.22);
    EXPECT_NEAR(Pos(small).y, DragManager::CounterFloorY, 1e-4);
    // Held low, the form never goes below the counter.
    Drag({ScreenOf(small), {300, 4}});
    EXPECT_NEAR(Pos(small).y, DragManager::CounterFloorY, 1e-4);
}

TEST_F(DragManagerTest, ACounterFormReleasedOverTheLineIsPushedBackUntilItsRightEdgeIsOnTheLine) {
    Build();
    GameObject* small = NoteOnCounter().SmallItemObj.Get();
    // The pointer lets go 5 pixels before the line, so the counter form is still the one held, but
    // its right part reaches across. It is moved left until its collider ends exactly at the line.
    Drag({ScreenOf(small), {drag->DividingLineScreenX() - 5, 300}});
    auto* box = small->GetComponent<BoxCollider2D>();
    EXPECT_NEAR(box->bounds().max().x, drag->DividingLineWorldX(), 1e-3);
}

TEST_F(DragManagerTest, AFormReleasedAtTheLeftEdgeIsHeldBackOnTheScreen) {
    Build();
    GameObject* small = NoteOnCounter().SmallItemObj.Get();
    auto* box = small->GetComponent<BoxCollider2D>();
    // Grabbed near its right edge and pulled almost off the screen.
    Vector2 grab = Screen({box->bounds().max().x - 0.01f, Pos(small).y, 0});
    // The distance from the grabbed point to the form's origin is kept during the drag, so it is
    // needed to work out where the origin must end up.
    Vector3 offset = Pos(small) - World(grab);
    Drag({grab, {200, 300}, {3, 300}});
    // Placed as if let go at 0.5 % of the width (then it falls onto the counter).
    EXPECT_NEAR(Pos(small).x, World({0.005f * 1280, 300}).x + offset.x, 1e-3);
    // The right edge lies 0.01 beyond the grabbed point, so it must be just past 0.5 % of the
    // view's width, here worked out in world units for a 16:9 view. A strip of the form is thus
    // left to grab.
    EXPECT_GT(box->bounds().max().x, 0.005f * camera->orthographicSize() * 2 * 16 / 9);
}

TEST_F(DragManagerTest, AnItemReleasedOverTheEntrantIsHandedToHim) {
    // The collider sits on the child, on layer 8, and covers x from 2.5 to 5.5 and y from 5 to 8.
    // The root has none, so a hit on the body has to be traced up to the entrant.
    json entrant = {
        {"Name", "Entrant"},
        {"Children",
         json::array({{{"Name", "Body"},
                       {"Layer", 8},
                       {"Transform", {{"Position", {4, 6.5, 0}}}},
                       {"Components", json::array({{{"$type", "BoxCollider2D"}, {"_size", {3, 3}}}})}}})}};
    Build(json::object(), json::array({entrant}));
    GameObject* small = NoteOnCounter().SmallItemObj.Get();
    // The receiver is added to the item's own counter form: the item is what gets the call, and
    // the entrant is what it is given as the sender.
    auto* receiver = small->AddComponent<RecordingInteractable>();
    GameObject* entrantRoot = &booth->transform().Find("Entrant")->gameObject();

    Drag({ScreenOf(small), {500, 200}});  // beside him: kept
    EXPECT_TRUE(receiver->receivers.empty());
    Drag({ScreenOf(small), Screen({4, 6.5, 0})});
    ASSERT_EQ(receiver->receivers.size(), 1u);
    // The sender must be the entrant's root, not the body that was hit.
    EXPECT_EQ(receiver->receivers[0], entrantRoot);
}

// Walks a passport through the modifier: carried over its panel, locked into the slot on release,
// then dragged out again, which unlocks it and closes the device.
TEST_F(DragManagerTest, APassportReleasedOverTheOpenModifierLocksIntoItAndReleasedElsewhereClosesIt) {
    json passportView = {{"$type", "PassportView"}, {"BgMesh", {{"$obj", "PassportBg"}}}};
    // The panel covers x from 12.5 to 15.5 and y from 0.5 to 3.5, with the slot inside it at (14,
    // 1.5). The passport starts outside, and its closed twin lies far out of view.
    json siblings = json::array({
        {{"Name", "Modifier"},
         {"Components", json::array({{{"$type", "PassportModifierSystem"},
                                      {"_bgSpriteRenderer", {{"$obj", "Modifier/Bg#SpriteRenderer"}}},
                                      {"_slot", {{"$obj", "Modifier/Slot"}}}}})},
         {"Children",
          json::array({{{"Name", "Bg"},
                        {"Transform", {{"Position", {14, 2, 0}}}},
                        {"Components", json::array({{{"$type", "SpriteRenderer"},
                                                     {"_sprite", {{"$ref", "sprites/test#panel"}}},
                                                     {"_drawMode", "Sliced"},
                                                     {"_size", {3, 3}}}})}},
                       {{"Name", "Slot"}, {"Transform", {{"Position", {14, 1.5, -2}}}}}})}},
        Form("Passport_opened", {11, 6, 0}, {2, 2.5}, "passport", json::array({passportView})),
        Form("Passport_closed", {-50, -50, 0}, {1, 1.2}, "passport"),
        {{"Name", "PassportBg"}, {"Active", false}},
    });
    // Ties the drag manager to this modifier; the object is found by name among the siblings added
    // in the same call.
    Build({{"#DragManager", {{"_passportModifierSystem", {{"$obj", "Modifier#PassportModifierSystem"}}}}}},
          siblings);
    auto* modifier = booth->transform().Find("Modifier")->gameObject().GetComponent<PassportModifierSystem>();
    GameObject* passport = &booth->transform().Find("Passport_opened")->gameObject();
    GameObject* background = &booth->transform().Find("PassportBg")->gameObject();
    auto* firstDay =
        dynamic_cast<IntVariable*>(engine.Assets().Load("data/desk/PassportModifierActivatedDay"));
    auto* lastDay =
        dynamic_cast<IntVariable*>(engine.Assets().Load("data/desk/PassportModifierDeactivatedDay"));
    // The range from day 0 to day 5 takes in day 0, on which Build sets up the desk when no day is
    // given.
    firstDay->Value = 0;
    lastDay->Value = 5;
    modifier->DeviceIsOpen = true;

    Press(ScreenOf(passport));
    // The point lies on the panel but not on the slot, so the later snap to the slot can be told
    // from a plain drop.
    MoveTo(Screen({14, 2.5f, 0}));
    // While held over the modifier the passport has a depth of its own, and the background its
    // view refers to is shown.
    EXPECT_FLOAT_EQ(Pos(passport).z, -8.75f);
    EXPECT_TRUE(background->activeSelf());
    Release(Screen({14, 2.5f, 0}));
    // All three coordinates come from the slot, including its depth of -2, and not from the
    // release point.
    EXPECT_EQ(Pos(passport), (Vector3{14, 1.5f, -2}));
    EXPECT_EQ(modifier->Lockedpassport.Get(), passport);
    EXPECT_TRUE(modifier->PassportIsLocked);
    EXPECT_EQ(modifier->FirstLockedPassportPosition, (Vector3{14, 1.5f, -2}));

    // Pulling the passport out clears the lock and also closes the device, so both the state and
    // the background must be back where they started.
    Drag({ScreenOf(passport), {900, 500}});
    EXPECT_EQ(modifier->Lockedpassport.Get(), nullptr);
    EXPECT_FALSE(modifier->PassportIsLocked);
    EXPECT_FALSE(modifier->DeviceIsOpen);
    EXPECT_EQ(modifier->modifingState(), PassportModifierSystem::ModifingState::Ready);
    EXPECT_FALSE(background->activeSelf());
}

TEST_F(DragManagerTest, AFormArrivingOnTheCounterSlidesInAndALeavingOneFallsOffAndIsDestroyed) {
    Build();
    ItemGroupData note = inventory->AddItem("Money100", true);
    Ref<GameObject> small = note.SmallItemObj;
    Ref<GameObject> large = note.ItemObj;
    Vector3 from = booth->transform().Find("Desk/Points/StartAnimatePoint")->position();
    Vector3 end = drag->EndAnimatePoint()->position();
    ExpectXY(Pos(small.Get()), from);
    engine.RunGameSeconds(0.25);
    EXPECT_NEAR(Pos(small.Get()).y, end.y, 1e-4);
    // The resting place is spread sideways by up to 1.3 around the end point, so only the height
    // can be checked exactly.
    EXPECT_LE(std::abs(Pos(small.Get()).x - end.x), 1.3f + 1e-4f);
    EXPECT_TRUE(drag->LeftStack().Contains(small.Get()));
    EXPECT_TRUE(drag->RightStack().Contains(large.Get()));

    float y = Pos(small.Get()).y;
    ASSERT_TRUE(inventory->RemoveItem(small.Get()));
    engine.Step();
    EXPECT_FALSE(large);  // the desk form goes at once
    ASSERT_TRUE(small);
    // The falling form leaves the depth order at once, although the object lives on until the fall
    // is over.
    EXPECT_FALSE(drag->LeftStack().Contains(small.Get()));
    engine.RunGameSeconds(0.4);
    ASSERT_TRUE(small);
    EXPECT_LT(Pos(small.Get()).y, y);
    // The fall is still running 0.4 s after the removal and has ended in destruction by 0.7 s.
    engine.RunGameSeconds(0.3);
    EXPECT_FALSE(small);
}

// A form taken while it still slides onto the counter, or while it falls back onto it after a release, is
// the player's from then on: carried across the line it stays parked, and only its desk form shows.
TEST_F(DragManagerTest, AFormTakenWhileItSlidesOrFallsOntoTheCounterStaysParkedOnceCarriedToTheDesk) {
    Build();
    ItemGroupData note = inventory->AddItem("Money100", true);
    GameObject* small = note.SmallItemObj.Get();
    GameObject* large = note.ItemObj.Get();
    const Vector2 desk{800, 300};
    // The second round builds on the first: it starts with the desk form lying at the point where
    // the first round released it.
    for (const char* moment : {"sliding in", "falling after a release"}) {
        SCOPED_TRACE(moment);
        if (std::string(moment) == "falling after a release") {
            Press(desk);
            MoveTo({300, 650});
            Release({300, 650});
        } else {
            // 0.08 s is well inside the slide-in, so the form is taken while it still moves.
            engine.RunGameSeconds(0.08);
        }
        // Without a running tween the rest would pass without testing anything.
        ASSERT_TRUE(Tweens::IsTweening(small->transform()));
        Vector2 start = ScreenOf(small);
        Press(start);
        ASSERT_EQ(drag->HeldPaper(), small);
        MoveTo({start.x + 20, start.y});
        MoveTo(desk);
        ASSERT_EQ(drag->HeldPaper(), large);
        Release(desk);
        // Longer than what could remain of a slide or a fall. A tween left running would by now
        // have pulled the counter form out of its parking place.
        engine.RunGameSeconds(0.5);
        ExpectXY(Pos(small), Parked());
        ExpectXY(Pos(large), World(desk));
    }
}

// A falling form is moved to another parent for the time of the fall. Two falls that overlap must
// each remember their own tray: with one shared memory, the second start would overwrite the first
// tray and form A would end up in tray B.
TEST_F(DragManagerTest, OverlappingCounterFallsEachGiveBackTheirOwnParent) {
    json siblings =
        json::array({{{"Name", "TrayA"}, {"Children", json::array({Form("A_closed", {3, 3, 0}, {1, 1})})}},
                     {{"Name", "TrayB"}, {"Children", json::array({Form("B_closed", {5, 3, 0}, {1, 1})})}}});
    Build(json::object(), siblings);
    Transform* trayA = booth->transform().Find("TrayA");
    Transform* trayB = booth->transform().Find("TrayB");
    GameObject* a = &trayA->Find("A_closed")->gameObject();
    GameObject* b = &trayB->Find("B_closed")->gameObject();
    auto* channel =
        dynamic_cast<ItemsChangedGameEvent*>(engine.Assets().Load("data/desk/events/ItemsChanged"));
    // Describes the animated removal of a counter form. It is raised straight on the channel and
    // not through the inventory, so the forms live on after the fall and their parents can be
    // read.
    auto fall = [](GameObject* form) {
        ItemChangedData d;
        d.ItemObj = form;
        d.ItemChangeType = ItemChangeType::Removed;
        d.IsLeft = true;
        d.HasAnimation = true;
        return d;
    };
    channel->Raise(nullptr, {fall(a)});
    engine.RunGameSeconds(0.2);
    // Form A is still falling at this point, so both falls run side by side.
    channel->Raise(nullptr, {fall(b)});
    EXPECT_NE(a->transform().parent(), trayA);
    engine.RunGameSeconds(1);
    EXPECT_EQ(a->transform().parent(), trayA);
    EXPECT_EQ(b->transform().parent(), trayB);
}

TEST_F(DragManagerTest, AFiftyFirstFormOnOneSideIsNotEnteredInItsStack) {
    Build();
    std::vector<ItemGroupData> notes;
    // The notes show their desk forms, but the parked counter forms are entered in the left stack
    // as well, and there the last one finds no slot.
    for (int i = 0; i < DepthStack::kSlots + 1; ++i) notes.push_back(inventory->AddItem("Money1", false));
    EXPECT_EQ(drag->LeftStack().Count(), DepthStack::kSlots);
    EXPECT_TRUE(drag->LeftStack().Contains(notes[DepthStack::kSlots - 1].SmallItemObj.Get()));
    EXPECT_FALSE(drag->LeftStack().Contains(notes[DepthStack::kSlots].SmallItemObj.Get()));
    // Taking one off makes room again.
    inventory->RemoveItem(notes[0].ItemObj.Get());
    EXPECT_EQ(drag->LeftStack().Count(), DepthStack::kSlots - 1);
}

// The day the desk is built on, the three values of the prop's record, and whether the prop should
// then be out. Days are counted from 0, while the names in the list count from 1.
struct FirstSpawnCase {
    int day;
    int startDay;
    bool allDays;
    std::vector<std::string> days;
    bool placed;
};

class FirstSpawnItemsTest : public DragManagerTest, public ::testing::WithParamInterface<FirstSpawnCase> {};

TEST_P(FirstSpawnItemsTest, APropLiesOnTheDeskOnTheDaysItsRecordNames) {
    const FirstSpawnCase& c = GetParam();
    // Names both forms of the prop and the point where each is first placed.
    json record = {{"StartDay", c.startDay},
                   {"AllDaydAfterStartDay", c.allDays},
                   {"DaysAfterStartDay", c.days},
                   {"RightDeskObj", {{"$obj", "Lamp_opened"}}},
                   {"RightDeskObjFirstPoint", {{"$obj", "LampDeskPoint"}}},
                   {"LeftDeskObj", {{"$obj", "Lamp_closed"}}},
                   {"LeftDeskObjFirstPoint", {{"$obj", "LampCounterPoint"}}}};
    // Both forms start parked out of view, so finding them at their points shows that the record
    // was applied.
    json siblings = json::array({Form("Lamp_opened", {-50, -50, 0}, {1, 1}),
                                 Form("Lamp_closed", {-50, -50, 0}, {1, 1}),
                                 {{"Name", "LampDeskPoint"}, {"Transform", {{"Position", {12, 3, 0}}}}},
                                 {{"Name", "LampCounterPoint"}, {"Transform", {{"Position", {3, 2.1, 0}}}}}});
    json list = json::array({{{"MainStoryName", "TessuqeVirus"}, {"Items", json::array({record})}},
                             {{"MainStoryName", "Ristova"}, {"Items", json::array({record})}}});
    Build({{"#DragManager", {{"_storyFirstSpawnItemsList", list}}}}, siblings, c.day);
    GameObject* lamp = &booth->transform().Find("Lamp_opened")->gameObject();
    GameObject* counterLamp = &booth->transform().Find("Lamp_closed")->gameObject();
    // The forms go together: either both are active, in their stack and at their point, or neither
    // is active or entered.
    EXPECT_EQ(lamp->activeSelf(), c.placed);
    EXPECT_EQ(counterLamp->activeSelf(), c.placed);
    EXPECT_EQ(drag->RightStack().Contains(lamp), c.placed);
    EXPECT_EQ(drag->LeftStack().Contains(counterLamp), c.placed);
    if (c.placed) {
        ExpectXY(Pos(lamp), {12, 3, 0});
        ExpectXY(Pos(counterLamp), {3, 2.1f, 0});
    }
}

// Day 2 is "Day3", so it matches the list, while day 3 does not. In the last case day 1 is listed
// as "Day2" but comes before start day 2, and the start day wins.
INSTANTIATE_TEST_SUITE_P(Days, FirstSpawnItemsTest,
                         ::testing::Values(FirstSpawnCase{2, 1, true, {}, true},
                                           FirstSpawnCase{0, 1, true, {}, false},
                                           FirstSpawnCase{2, 1, false, {"Day3"}, true},
                                           FirstSpawnCase{3, 1, false, {"Day3"}, false},
                                           FirstSpawnCase{1, 2, false, {"Day2"}, false}));

}  // namespace
}  // namespace vk::test

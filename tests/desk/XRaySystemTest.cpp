// The body scanner and the chip scanner in the real booth section: a right weight declaration on the panel
// brings the scan button, the pointer presses it, the doors and the flash run and the picture prints onto
// the desk showing what the entrant carries; the chip picture of an entrant still at the booth brings the
// arrest button. Both pictures leave the desk with the entrant.

#include <gtest/gtest.h>

#include <cmath>

#include "booth/ArrestSystem.h"
#include "booth/MyGameManager.h"
#include "contracts/IXRaySystem.h"
#include "core/SceneService.h"
#include "desk/CrossingUIManager.h"
#include "desk/DiscrepancyDetector.h"
#include "desk/DragManager.h"
#include "desk/XRaySystem.h"
#include "engine/assets/Prefab.h"
#include "engine/backend/null/RecordingRenderer.h"
#include "engine/backend/null/ScriptedInput.h"
#include "engine/input/InputSystem.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "support/FakeBoothServices.h"
#include "support/FakeEntrantInteractions.h"
#include "support/ModeFixtures.h"
#include "support/RulesFixture.h"

namespace vk::test {
namespace {

constexpr double kCapture = 2.3;     // the capture animation, with a margin
constexpr double kPrintSlide = 5.4;  // the picture's slide out of the printer, with a margin

// Opens the real booth section and plays the parts around it: Open finds both scanners, the desk's
// drag manager and its camera, EntrantAtTheBooth brings an entrant to the detectors and the body
// scanner, and the click helpers turn buttons and desk objects into screen points. Results are
// read from the scanners' pictures, the two stacks of the desk and the recording rules.
class XRaySystemTest : public RulesTest {
protected:
    // The picture folder is set before Open loads the section, whose sprites the tests compare.
    XRaySystemTest() { SpriteLibrary::SetRoot(VK_SOURCE_DIR "/resources"); }
    void Open(int day = 2) {
        ChooseCasual(true);
        // The mode and the day are chosen before the section is instantiated, so that it starts up
        // with them.
        engine.Assets().Load<IntVariable>("data/core/DayNumber")->Value = day;
        booth = engine.Assets().Load<Prefab>("prefabs/sections/MainSection")->Instantiate();
        ASSERT_NE(booth, nullptr);
        // The scanners are found through their interfaces, as services of the scene, and cast
        // because the tests also look at the pictures and the button state of the concrete
        // classes.
        body = dynamic_cast<XRaySystem*>(FindSceneService<IXRaySystem>());
        chip = dynamic_cast<XRaySystemForChip*>(FindSceneService<IXRaySystemForChip>());
        drag = booth->transform().Find("Desk")->gameObject().GetComponent<DragManager>();
        camera = booth->transform().Find("Desk/BoothCamera")->gameObject().GetComponent<Camera>();
        ASSERT_TRUE(body && chip && drag && camera);
        engine.RunFrames(2);
    }
    // The day manager's part for a new entrant: every declaration button and the scanners learn of him.
    void EntrantAtTheBooth(std::shared_ptr<Entrant> e) {
        entrant = e;
        for (IDiscrepancyDetector* d : IDiscrepancyDetector::FindAll()) {
            d->Initialize(e, nullptr);
            d->ActivateDetector();
        }
        // The scanner gets separate values rather than the entrant, with the appearance group as a
        // plain integer. The recording rules stand in for the day's and note that a scan was made.
        body->Initialize(e->TrivialDiscrepancyTypes, e->CaringCustomThing, e->CustumThing, e->DiscrepancyType,
                         static_cast<int>(e->AppearanceGroup), &rules);
        body->Activate();
    }
    TrivialDiscrepancyDetector* WeightButton(const char* column) const {
        Transform* t = booth->transform().Find(std::string("DeclarationPanel/Canvas/Panel/Columns/") +
                                               column + "/Weight");
        // Null for a column without a weight button.
        return t ? t->gameObject().GetComponent<TrivialDiscrepancyDetector>() : nullptr;
    }
    Selectable* WeaponButton() const {
        return booth->transform()
            .Find("DeclarationPanel/Canvas/Panel/Columns/Other/WeightAndXRay")
            ->gameObject()
            .GetComponent<Selectable>();
    }
    RectTransform* Button(const char* name) const {
        return booth->transform()
            .Find(std::string("Desk/ToolButtons/") + name)
            ->gameObject()
            .GetComponent<RectTransform>();
    }
    void Click(Vector2 screen) {
        // The press is set for the next frame and three frames are run, so it has been handled on
        // return.
        script.ClickAt(Time::FrameCount() + 1, screen);
        engine.RunFrames(3);
    }
    void ClickButton(const char* name) {
        // The layout is brought up to date first, because the centre of the button's rectangle is
        // used as the point to press and the button may have just slid.
        Canvas::ForceUpdateCanvases();
        Click(Button(name)->worldRect().center());
    }
    void ClickWorld(const GameObject* go) {
        // Objects on the desk live in world space, so their position is turned into a screen point
        // by the booth's camera.
        Vector3 s = camera->WorldToScreenPoint(go->transform().position());
        Click({s.x, s.y});
    }
    // Compares x and y within a thousandth; z is left out.
    bool AtPark(Vector3 p) const {
        Vector3 parked = drag->InvisiblePoint()->position();
        return std::abs(p.x - parked.x) < 1e-3f && std::abs(p.y - parked.y) < 1e-3f;
    }
    GameObject* Large() const { return body->Image()->LargeForm(); }
    GameObject* Overlay() const { return body->Image()->CurrentAdditionalObj(); }
    // Gives the overlay's parent and name, such as Carried/GoldBag, or an empty text when nothing
    // is shown.
    std::string OverlayGroup() const {
        return Overlay() ? Overlay()->transform().parent()->gameObject().name() + "/" + Overlay()->name()
                         : "";
    }

    // The order of these members matters: they are constructed from top to bottom, the input
    // system takes the script and the render system takes the recorder, so both must exist by
    // then.
    ScriptedInput script;
    InputSystem input{engine, script};
    RecordingRenderer recorder;
    RenderSystem render{engine, &recorder};  // the pointer reaches world colliders through the main camera
    GameObject* booth = nullptr;
    XRaySystem* body = nullptr;
    XRaySystemForChip* chip = nullptr;
    DragManager* drag = nullptr;
    Camera* camera = nullptr;
    RecordingRules rules;
    std::shared_ptr<Entrant> entrant;
};

TEST_F(XRaySystemTest, ARightWeightDeclarationBringsTheButtonAndTheScanPrintsThePictureOntoTheDesk) {
    Open();
    auto e = Clean();
    e->TrivialDiscrepancyTypes = TrivialDiscrepancyType::Weight;
    e->AppearanceGroup = EntrantAppearanceGroup::YoungFatMale;
    EntrantAtTheBooth(e);
    EXPECT_FALSE(WeaponButton()->interactable());
    // The hidden place is the button's own width plus 7 to the right, and the shown place is -7. A
    // button 100 wide would rest at 107 and slide to -7.
    float hidden = Button("XRayButton")->anchoredPosition().x;
    EXPECT_FLOAT_EQ(hidden, Button("XRayButton")->rect().width + 7);

    // Declared on the wrong column: the wrong-detection words, no button.
    ASSERT_NE(WeightButton("IdentitySupplement"), nullptr);
    WeightButton("IdentitySupplement")->DetectDiscrepancy();
    // Half a second is longer than the slide, so a button brought in by mistake would be seen.
    engine.RunGameSeconds(0.5);
    EXPECT_FALSE(body->ButtonVisible());
    EXPECT_FLOAT_EQ(Button("XRayButton")->anchoredPosition().x, hidden);

    // The entrant's own column: once he has answered, the button slides in over a third of a second.
    WeightButton("IdCard")->DetectDiscrepancy();
    ASSERT_TRUE(
        engine.RunUntil([&] { return Button("XRayButton")->anchoredPosition().x < hidden; }, 60 * 20));
    // A button that is still moving does not count as visible; that changes when it arrives.
    EXPECT_FALSE(body->ButtonVisible());
    engine.RunGameSeconds(0.4);
    EXPECT_TRUE(body->ButtonVisible());
    EXPECT_FLOAT_EQ(Button("XRayButton")->anchoredPosition().x, -7);

    ClickButton("XRayButton");
    EXPECT_TRUE(body->IsRunning());
    // The scan is reported to the rules at the press, not when the picture is finished.
    EXPECT_TRUE(rules.scanned);
    engine.RunGameSeconds(kCapture);
    EXPECT_FALSE(body->ButtonVisible());
    ASSERT_NE(Large(), nullptr);
    // One scan gives two forms of the picture: the large one lies on the right side of the desk
    // and the small one on the left.
    EXPECT_TRUE(drag->RightStack().Contains(Large()));
    EXPECT_TRUE(drag->LeftStack().Contains(body->Image()->SmallForm()));
    auto* front = dynamic_cast<SpriteDataList*>(engine.Assets().Load("data/desk/XRayFrontPictures"));
    // The integer made from the appearance group picks the picture, here the one at index 4 of the
    // front list.
    EXPECT_EQ(Large()->GetComponent<SpriteRenderer>()->sprite(), front->Sprites[4].Sprite.Get());
    EXPECT_EQ(OverlayGroup(), "Implants/Implant");  // a weight difference without anything carried
    // This button was locked at the start and is opened by the picture, before it has finished
    // sliding out.
    EXPECT_TRUE(WeaponButton()->interactable());
    engine.RunGameSeconds(kPrintSlide);
    // The slide ends at height 0, measured from the picture's parent.
    EXPECT_NEAR(Large()->transform().localPosition().y, 0, 1e-4);

    // A second flag for a scanned entrant does nothing.
    WeightButton("IdCard")->DetectDiscrepancy();
    engine.RunGameSeconds(0.5);
    EXPECT_FALSE(body->ButtonVisible());
}

TEST_F(XRaySystemTest, AFlagBeforeThePapersAreOnTheDeskDoesNothing) {
    Open();
    auto e = Clean();
    e->TrivialDiscrepancyTypes = TrivialDiscrepancyType::Weight;
    EntrantAtTheBooth(e);
    // Deactivate and a fresh Initialize leave the scanner knowing the entrant but not yet active,
    // the state before his papers are out. A right flag in that state must not bring the button.
    body->Deactivate();
    body->Initialize(e->TrivialDiscrepancyTypes, false, XRayCustumThing::None, DiscrepancyType::None, 0,
                     &rules);
    WeightButton("IdCard")->DetectDiscrepancy();
    engine.RunGameSeconds(0.5);
    EXPECT_FALSE(body->ButtonVisible());
}

TEST_F(XRaySystemTest, ThePictureShowsWhatTheEntrantCarries) {
    Open();
    struct Row {
        TrivialDiscrepancyType trivial;
        bool carries;
        XRayCustumThing thing;
        DiscrepancyType discrepancy;
        std::string shown;  // the overlay's spawn point; with a carried thing its name as well
    };
    // The rows show the order of choice. A carried thing wins over the weapon, but only with a
    // weight difference: the knife beside a name fault is not shown. Next comes the weapon, for
    // which the WeightAndXRay discrepancy is enough by itself. The toy has its own weight type,
    // and the rest get an implant.
    const std::vector<Row> rows = {
        {TrivialDiscrepancyType::Weight, true, XRayCustumThing::GoldBag, DiscrepancyType::WeightAndXRay,
         "Carried/GoldBag"},
        {TrivialDiscrepancyType::Weight, true, XRayCustumThing::Pills1Pills2, DiscrepancyType::None,
         "Carried/Pills1Pills2"},
        {TrivialDiscrepancyType::Weight, false, XRayCustumThing::None, DiscrepancyType::WeightAndXRay,
         "Weapons"},
        {TrivialDiscrepancyType::Weight, false, XRayCustumThing::None, DiscrepancyType::None, "Implants"},
        {TrivialDiscrepancyType::None, false, XRayCustumThing::None, DiscrepancyType::WeightAndXRay,
         "Weapons"},
        {TrivialDiscrepancyType::Weight_Has_Toy, false, XRayCustumThing::None, DiscrepancyType::None, "/Toy"},
        {TrivialDiscrepancyType::NameInIdCardAndPassport, true, XRayCustumThing::Knife, DiscrepancyType::None,
         "Implants"},
        {TrivialDiscrepancyType::None, false, XRayCustumThing::None, DiscrepancyType::ExpiredPassport,
         "Implants"},
    };
    for (const Row& r : rows) {
        auto e = Clean();
        e->TrivialDiscrepancyTypes = r.trivial;
        e->CaringCustomThing = r.carries;
        e->CustumThing = r.thing;
        e->DiscrepancyType = r.discrepancy;
        EntrantAtTheBooth(e);
        // The picture is produced directly, without button or capture, and its overlay can be read
        // at once.
        body->ProduceXRayImage();
        ASSERT_NE(Overlay(), nullptr) << r.shown;
        // A part of the text is searched, since for weapons and implants only the group is fixed.
        // The slash in /Toy ties the match to the overlay's name and not to its group.
        EXPECT_NE(OverlayGroup().find(r.shown), std::string::npos) << OverlayGroup() << " for " << r.shown;
        EXPECT_TRUE(Overlay()->activeInHierarchy());
        body->Deactivate();
        // The picture is given time to fall away before the next row prints.
        engine.RunGameSeconds(0.8);
    }
}

TEST_F(XRaySystemTest, TappingThePictureTurnsItAndTheFoundThingIsSeenOnTheFrontOnly) {
    Open();
    auto e = Clean();
    e->TrivialDiscrepancyTypes = TrivialDiscrepancyType::Weight;
    e->DiscrepancyType = DiscrepancyType::WeightAndXRay;
    EntrantAtTheBooth(e);
    body->ProduceXRayImage();
    // The picture has to come to rest first, so that the tap lands where it lies.
    engine.RunGameSeconds(kPrintSlide);
    auto* back = dynamic_cast<SpriteDataList*>(engine.Assets().Load("data/desk/XRayBackPictures"));
    Sprite* frontSprite = Large()->GetComponent<SpriteRenderer>()->sprite();
    ClickWorld(Large());
    EXPECT_FALSE(body->Image()->ImageHasFrontView());
    EXPECT_EQ(Large()->GetComponent<SpriteRenderer>()->sprite(), back->Sprites[0].Sprite.Get());
    // The overlay is switched off and not removed, so the second tap can bring the same one back.
    EXPECT_FALSE(Overlay()->activeSelf());
    ClickWorld(Large());
    EXPECT_TRUE(body->Image()->ImageHasFrontView());
    EXPECT_EQ(Large()->GetComponent<SpriteRenderer>()->sprite(), frontSprite);
    EXPECT_TRUE(Overlay()->activeSelf());

    // Dragging the picture across the desk is no tap.
    Vector3 s = camera->WorldToScreenPoint(Large()->transform().position());
    // The pointer goes down on the picture and comes up some 60 pixels further on. Were that taken
    // for a tap, the picture would now show its back.
    script.DragAt(Time::FrameCount() + 1, {{s.x, s.y}, {s.x + 20, s.y}, {s.x + 60, s.y - 10}});
    engine.RunFrames(5);
    EXPECT_TRUE(body->Image()->ImageHasFrontView());
}

TEST_F(XRaySystemTest, TheEntrantLeavingTakesBothFormsAwayEachBackToItsOwnParent) {
    Open();
    auto e = Clean();
    e->TrivialDiscrepancyTypes = TrivialDiscrepancyType::Weight;
    EntrantAtTheBooth(e);
    XRayImage* image = body->Image();
    // The parents are noted before the first print, while the forms are still in their own places,
    // for the comparison after the removal.
    Transform* smallParent = image->SmallForm()->transform().parent();
    Transform* largeParent = image->LargeForm()->transform().parent();

    // Never scanned: the removal is still announced and the forms stay parked.
    body->Deactivate();
    engine.RunGameSeconds(1);
    EXPECT_FALSE(drag->LeftStack().Contains(image->SmallForm()));
    EXPECT_TRUE(AtPark(image->SmallForm()->transform().position()));

    EntrantAtTheBooth(e);
    body->ProduceXRayImage();
    engine.RunGameSeconds(kPrintSlide);
    ASSERT_TRUE(drag->RightStack().Contains(image->LargeForm()));
    chip->Initialize(true, 1);
    chip->ProduceXRayImageForChip();
    engine.RunGameSeconds(kPrintSlide);
    XRayImageForChip* chipImage = chip->Image();
    Transform* chipSmallParent = chipImage->SmallForm()->transform().parent();

    body->Deactivate();
    chip->Deactivate();
    // The stacks let go of the pictures within the call itself, and the chip's overlay is gone as
    // well; only the fall takes time.
    EXPECT_FALSE(drag->RightStack().Contains(image->LargeForm()));
    EXPECT_FALSE(drag->LeftStack().Contains(image->SmallForm()));
    EXPECT_FALSE(drag->LeftStack().Contains(chipImage->SmallForm()));
    EXPECT_FALSE(chipImage->CurrentAdditionalObj());
    engine.RunGameSeconds(0.5);
    // After 0.5 seconds the large form is still on its way, and at 0.9 it is parked, so the
    // parking happens in between.
    EXPECT_FALSE(AtPark(image->LargeForm()->transform().position()));  // still falling
    engine.RunGameSeconds(0.4);
    EXPECT_TRUE(AtPark(image->LargeForm()->transform().position()));
    EXPECT_TRUE(AtPark(image->SmallForm()->transform().position()));
    EXPECT_TRUE(AtPark(chipImage->SmallForm()->transform().position()));
    // Lying on the desk must not cost a form its place in the hierarchy: each goes back to the
    // parent noted earlier, not to a common one.
    EXPECT_EQ(image->SmallForm()->transform().parent(), smallParent);
    EXPECT_EQ(image->LargeForm()->transform().parent(), largeParent);
    EXPECT_EQ(chipImage->SmallForm()->transform().parent(), chipSmallParent);

    // A picture printed right after a removal is not parked by the removal's late step.
    EntrantAtTheBooth(e);
    body->ProduceXRayImage();
    body->Deactivate();
    // The new picture comes 0.2 seconds into the fall. The old removal would have parked its forms
    // within 0.9 seconds, and the test looks at 1.2, when a late step that was not called off
    // would have taken the new picture away.
    engine.RunGameSeconds(0.2);
    EntrantAtTheBooth(e);
    body->ProduceXRayImage();
    engine.RunGameSeconds(1);
    EXPECT_FALSE(AtPark(image->LargeForm()->transform().position()));
}

TEST_F(XRaySystemTest, TheScannersTalkThroughTheEntrantsOwnConversationsAndFinishTheirTutorialSteps) {
    Open();
    // The entrant at the booth: his paper check and his conversations on one object.
    GameObject* visitor = GameObject::Create("Entrant");
    auto* check = visitor->AddComponent<FakeVerificationInteraction>();
    auto* talk = visitor->AddComponent<FakeConversationController>();
    // The fake has conversations for the two scan buttons, so each press can be matched with its
    // own words.
    talk->owned = {ConversationType::ScanBtn, ConversationType::ScanForChipBtn};
    auto e = Clean();
    e->TrivialDiscrepancyTypes = TrivialDiscrepancyType::Weight;
    EntrantAtTheBooth(e);
    auto* step = GameObject::Create("Step")->AddComponent<FakeTutorialStep>();
    body->SetScanTutorial(step);

    WeightButton("IdentitySupplement")->DetectDiscrepancy();  // not his column
    WeightButton("IdCard")->DetectDiscrepancy();
    engine.RunGameSeconds(0.4);
    // Both flags were raised without a pause and both still got an answer. The second may
    // interrupt the one before it, so it is not lost while the first is being spoken.
    ASSERT_EQ(talk->Types().size(), 2u);
    EXPECT_NE(talk->Types()[0], talk->Types()[1]);  // the wrong- and the right-detection words
    EXPECT_TRUE(talk->started[1].canInterrupt);
    EXPECT_TRUE(body->ButtonVisible());
    ClickButton("XRayButton");
    EXPECT_EQ(talk->Types().back(), ConversationType::ScanBtn);
    // The tutorial step is finished by the press on the button; its mere arrival does not do it in
    // this test's order of events.
    EXPECT_EQ(step->finished, 1);

    chip->Initialize(false, 0);
    chip->Activate();
    // The chip button needs no declaration on the panel; it is called in directly.
    chip->ShowXRayBtnForChip();
    engine.RunGameSeconds(0.4);
    ClickButton("XRayChipButton");
    EXPECT_EQ(talk->Types().back(), ConversationType::ScanForChipBtn);
    // Pressing the chip button also marks the entrant as scanned on his paper check.
    EXPECT_EQ(check->EntrantState, EntrantState::ScanedForChip);
}

// Adds an arrest system under the test's control to the booth. Chip prepares the chip scanner and
// calls its button in, and the tests then watch whether the finished picture brings the arrest
// button, which depends on the chip and on the game manager's record of who is at the booth.
class ChipScannerTest : public XRaySystemTest {
protected:
    void SetUp() override {
        Open();
        game = MyGameManager::GetInstance();
        ASSERT_NE(game, nullptr);
        // The test's arrest system, whose arrest day is today, stands in for the booth section's own.
        if (ArrestSystem* booth = ArrestSystem::GetInstance()) Object::DestroyImmediate(&booth->gameObject());
        // Both arguments name the same variable, so the arrest day equals today whatever day is
        // set.
        arrest = BuildTestArrestSystem("data/core/DayNumber", "data/core/DayNumber");
        ASSERT_NE(arrest, nullptr);
        // An entrant is present and has a number; later tests change one or the other to make him
        // leave.
        game->CurrentEntrantAtOffice = true;
        game->SetCurrentEntrantIdx(3);
        auto* button = arrest->transform().Find("Button")->gameObject().GetComponent<RectTransform>();
        button->SetAnchoredPosition({button->rect().width + 7, 0});  // out of sight until a reason comes
        // The tests wait for this button to appear, so it must start out hidden.
        ASSERT_FALSE(arrest->IsArrestButtonShown());
    }
    void Chip(bool carries) {
        chip->Initialize(carries, 2);
        chip->Activate();
        chip->ShowXRayBtnForChip();
    }
    MyGameManager* game = nullptr;
    ArrestSystem* arrest = nullptr;
};

TEST_F(ChipScannerTest, AChipFoundOnTheEntrantStillAtTheBoothBringsTheArrestButton) {
    Chip(true);
    // Four frames are only the start of the slide, which takes about a third of a second.
    engine.RunFrames(4);
    // A press while the button is still coming in is no scan.
    ClickButton("XRayChipButton");
    EXPECT_FALSE(chip->IsRunning());
    engine.RunGameSeconds(0.4);
    ASSERT_TRUE(chip->ButtonVisible());
    ClickButton("XRayChipButton");
    EXPECT_TRUE(chip->IsRunning());
    engine.RunGameSeconds(kCapture);
    EXPECT_FALSE(chip->ButtonVisible());
    ASSERT_NE(chip->Image()->CurrentAdditionalObj(), nullptr);
    EXPECT_TRUE(drag->RightStack().Contains(chip->Image()->LargeForm()));
    // The chip is already on the picture, but the arrest waits until the printing has ended.
    EXPECT_FALSE(arrest->IsArrestButtonShown());  // still printing
    engine.RunGameSeconds(kPrintSlide);
    EXPECT_TRUE(arrest->IsArrestButtonShown());
}

TEST_F(ChipScannerTest, APictureThatEndsAfterTheEntrantWentOrWithoutAChipBringsNoArrest) {
    struct Row {
        bool carries;
        bool nextCalled;
        bool left;
    };
    // The first row calls the next entrant, the second sends this one away, and the third has no
    // chip; each alone is enough to prevent the arrest.
    for (Row r : {Row{true, true, false}, Row{true, false, true}, Row{false, false, false}}) {
        // Presence is set again for each row, because a row may have ended it. The entrant's
        // number is not put back: each scan starts from the one current at that time.
        game->CurrentEntrantAtOffice = true;
        Chip(r.carries);
        engine.RunGameSeconds(0.4);
        chip->OperateXRaySystemForChip();
        engine.RunGameSeconds(kCapture);
        EXPECT_EQ(chip->Image()->CurrentAdditionalObj() != nullptr, r.carries);
        // The change falls between the capture and the end of the print, so a scanner that looked
        // at the booth only when the scan began would still bring the arrest button.
        if (r.nextCalled) game->SetCurrentEntrantIdx(game->CurrentEntrantIdx() + 1);
        if (r.left) game->CurrentEntrantAtOffice = false;
        engine.RunGameSeconds(kPrintSlide);
        // The three flags are printed as digits, so a failure in the first row reads 110.
        EXPECT_FALSE(arrest->IsArrestButtonShown()) << r.carries << r.nextCalled << r.left;
        chip->Deactivate();
    }
}

TEST_F(ChipScannerTest, TheBoothControlsSlideTheChipButtonOnlyOnChipDays) {
    auto* ui = CrossingUIManager::GetInstance();
    ASSERT_NE(ui, nullptr);
    chip->Initialize(false, 0);
    // Whether this is a chip day is read from the section itself, so the test holds for either
    // answer.
    bool chipDay = booth->transform().Find("BoothControls/Canvas/ScanForChip")->gameObject().activeSelf();
    ui->TryToShowScanForChipBtn();
    engine.RunGameSeconds(0.4);
    EXPECT_EQ(chip->ButtonVisible(), chipDay);
    // Switching the control on turns the day into a chip day, and the same call must now bring the
    // button.
    booth->transform().Find("BoothControls/Canvas/ScanForChip")->gameObject().SetActive(true);
    ui->TryToShowScanForChipBtn();
    engine.RunGameSeconds(0.4);
    EXPECT_TRUE(chip->ButtonVisible());
    ui->TryToHideScanForChipBtn();
    engine.RunGameSeconds(0.4);
    EXPECT_FALSE(chip->ButtonVisible());
    // Hidden again means back at the width plus 7 from which it came.
    EXPECT_FLOAT_EQ(Button("XRayChipButton")->anchoredPosition().x,
                    Button("XRayChipButton")->rect().width + 7);
}

}  // namespace
}  // namespace vk::test

// The booth tools over a working day of the real game scene: the day manager prepares the body and chip
// scanners for every entrant it calls, arms them once his papers are on the desk and clears them when he has
// left, so the next entrant finds no button, no running scan and no picture of the last one. The player
// calls the entrants with the microphone and the panel's next-person button, flags the weight on the panel
// and presses the scan buttons with the pointer.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "booth/MyGameManager.h"
#include "contracts/DayContainer.h"
#include "contracts/IPlayerAssetManager.h"
#include "contracts/IXRaySystem.h"
#include "core/PersistentData.h"
#include "core/SceneService.h"
#include "core/Variables.h"
#include "desk/DiscrepancyDeclarationActivator.h"
#include "desk/DragManager.h"
#include "desk/XRaySystem.h"
#include "engine/object/SceneQuery.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Selectable.h"
#include "papers/ConversationType.h"
#include "papers/EntrantCreator.h"
#include "support/GameSceneTest.h"

namespace vk::test {
namespace {

constexpr double kScanAndPrint = 2.3 + 5.4;  // the capture, then the picture's slide out of the printer

class BoothToolsDayTest : public GameSceneTest {
protected:
    void TearDown() override {
        if (game && game->DayContainer() == &day) game->SetDayContainer(nullptr);
    }

    // The game scene's booth on the second casual day (the ID card is required: the scanner is in use), with
    // the day's opening over and today's script replaced by two scripted entrants.
    void OpenTheBoothWithTwoWeightEntrants() {
        LoadGameScene();
        FisrtsceneSceneData& choice = PersistentData::GetInstance()->FisrtsceneSceneData;
        choice.SetChosenSection(FirstMenuChosenSection::Casual);
        choice.MainStoryName = MainStoryName::Casual;
        engine.Assets().Load<IntVariable>("data/core/DayNumber")->Value = 1;
        engine.Assets().Load<IntVariable>("data/core/StoryLineIndex")->Value = 99;
        ASSERT_NE(FindSceneService<IPlayerAssetManager>(), nullptr);
        FindSceneService<IPlayerAssetManager>()->Load(0, 99);
        sections->ChangeSection(SectionType::MainSection);
        ASSERT_TRUE(engine.RunUntil([] { return MyGameManager::GetInstance() != nullptr; }, 600));
        game = MyGameManager::GetInstance();
        panel = DiscrepancyDeclarationActivator::GetInstance();
        ASSERT_TRUE(game->DayContainer() && panel);
        // The day's opening (the outside view's morning) keeps the panel shut until it ends.
        ASSERT_FALSE(panel->CanShow());
        ASSERT_TRUE(engine.RunUntil([&] { return panel->CanShow(); }, 1800))
            << "the day's opening never ends";
        body = dynamic_cast<XRaySystem*>(FindSceneService<IXRaySystem>());
        chip = dynamic_cast<XRaySystemForChip*>(FindSceneService<IXRaySystemForChip>());
        drag = FindFirstObjectByType<DragManager>();
        camera = Camera::main();
        ASSERT_TRUE(body && chip && drag && camera);
        // Found before the panel first opens: opening it moves the day's columns into its layout.
        Transform* weight =
            game->transform().parent()->Find("DeclarationPanel/Canvas/Panel/Columns/IdCard/Weight");
        ASSERT_NE(weight, nullptr);
        idCardWeight = &weight->gameObject();

        // Two citizens whose weight differs from their ID card: the first carries a knife and a chip, the
        // second carries nothing.
        const auto* casual = engine.Assets().Load<EntrantCreator>("data/booth/creators/RandomEntrant_Casual");
        ASSERT_NE(casual, nullptr);
        for (EntrantCreator* c : {&knifeAndChip, &plain}) {
            c->ResetToRandomData(*casual);
            c->_hasRandomCitizenType = false;
            c->_citizenType = CitizenType::InternalCitizen;
            c->_randomDiscrepancyType = RandomDiscrepancyType::None;
            c->_trivialDiscrepancyType = TrivialDiscrepancyType::Weight;
        }
        knifeAndChip._caringCustomThing = true;
        knifeAndChip._custumThing = XRayCustumThing::Knife;
        knifeAndChip._equippedByChip = true;
        day = *game->DayContainer();
        const DayContainer::EntrantDataInDay row = day.List.at(0);
        day.List.clear();
        for (EntrantCreator* c : {&knifeAndChip, &plain}) {
            DayContainer::EntrantDataInDay scripted = row;
            scripted.IsRandomPerson = false;
            scripted.EntrantCreator.Reset(c);
            day.List.push_back(scripted);
        }
        game->SetDayContainer(&day);
    }

    void Click(Vector2 screen) {
        script.ClickAt(Time::FrameCount() + 1, screen);
        engine.RunFrames(4);
    }
    void ClickWorld(const Transform& t) {
        const Vector3 s = camera->WorldToScreenPoint(t.position());
        Click({s.x, s.y});
    }
    void ClickUi(const GameObject& go) { Click(ScreenCenter(*go.GetComponent<RectTransform>())); }
    void OpenThePanel() {
        ASSERT_TRUE(engine.RunUntil([&] { return panel->CanShow(); }, 1800)) << "the panel stays locked";
        const Vector3 mic = RendererBounds(panel->transform().Find("Microphone")->gameObject()).center;
        const Vector3 s = camera->WorldToScreenPoint(mic);
        Click({s.x, s.y});
        ASSERT_TRUE(panel->DiscrepancyMenuIsOpen());
    }
    // The microphone, then the panel's next-person button.
    void CallTheNextEntrant() {
        OpenThePanel();
        ASSERT_NE(panel->CurrentPanel(), nullptr);
        ClickUi(*panel->CurrentPanel()->NextButton());
        ASSERT_TRUE(game->CurrentEntrantAtOffice);
    }
    void WaitForThePapers() {
        ASSERT_TRUE(engine.RunUntil([&] { return game->PapersPuted; }, 1800)) << "no papers on the desk";
    }
    // The weight flag of the ID-card column, pressed on the open panel.
    void FlagTheWeight() {
        OpenThePanel();
        ASSERT_TRUE(idCardWeight->activeInHierarchy()) << "the ID-card column is not on the panel";
        ClickUi(*idCardWeight);
    }
    // The right weight flag brings the scan button; the pointer presses it and the picture prints onto the
    // desk.
    void ScanTheBody() {
        FlagTheWeight();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(engine.RunUntil([&] { return body->ButtonVisible(); }, 1800)) << "no scan button";
        ClickUi(ToolButton("XRayButton"));
        EXPECT_TRUE(body->IsRunning());
        engine.RunGameSeconds(kScanAndPrint);
        EXPECT_TRUE(drag->RightStack().Contains(body->Image()->LargeForm()));
    }
    // The chip button, as the booth controls bring it on a chip day, pressed with the pointer.
    void ScanForTheChip() {
        chip->ShowXRayBtnForChip();
        engine.RunGameSeconds(0.5);
        ClickUi(ToolButton("XRayChipButton"));
        EXPECT_TRUE(chip->IsRunning());
        engine.RunGameSeconds(kScanAndPrint);
        EXPECT_TRUE(drag->RightStack().Contains(chip->Image()->LargeForm()));
    }
    // The entrant is dealt with as the automatic player does it, walks out, and the next comes by himself.
    void SendTheEntrantAway() {
        game->CheckAndFinishPersonInteractions();
        ASSERT_TRUE(engine.RunUntil([&] { return !game->CurrentEntrantAtOffice; }, 600));
    }
    GameObject& ToolButton(const char* name) {
        return body->transform().parent()->Find(std::string("ToolButtons/") + name)->gameObject();
    }
    bool Parked(const GameObject* form) const {
        const Vector3 p = form->transform().position(), parked = drag->InvisiblePoint()->position();
        return std::abs(p.x - parked.x) < 1e-3f && std::abs(p.y - parked.y) < 1e-3f;
    }
    std::string OverlayOf(GameObject* overlay) const {
        return overlay ? overlay->transform().parent()->gameObject().name() + "/" + overlay->name() : "";
    }
    // Both scanners as a fresh entrant must find them: buttons out of sight, no scan, pictures off the desk.
    void ExpectBothScannersCleared(const char* when) {
        EXPECT_FALSE(body->ButtonVisible()) << when;
        EXPECT_FALSE(body->IsRunning()) << when;
        EXPECT_FALSE(chip->ButtonVisible()) << when;
        EXPECT_FALSE(chip->IsRunning()) << when;
        EXPECT_FALSE(drag->RightStack().Contains(body->Image()->LargeForm())) << when;
        EXPECT_FALSE(drag->RightStack().Contains(chip->Image()->LargeForm())) << when;
        EXPECT_TRUE(Parked(body->Image()->LargeForm())) << when;
        EXPECT_TRUE(Parked(chip->Image()->LargeForm())) << when;
        EXPECT_EQ(body->Image()->CurrentAdditionalObj(), nullptr) << when;
        EXPECT_EQ(chip->Image()->CurrentAdditionalObj(), nullptr) << when;
    }

    RenderSystem render{engine};  // the pointer reaches the microphone through the main camera
    MyGameManager* game = nullptr;
    DiscrepancyDeclarationActivator* panel = nullptr;
    XRaySystem* body = nullptr;
    XRaySystemForChip* chip = nullptr;
    DragManager* drag = nullptr;
    Camera* camera = nullptr;
    GameObject* idCardWeight = nullptr;
    EntrantCreator knifeAndChip, plain;
    DayContainer day;
};

TEST_F(BoothToolsDayTest, TheScannersArePreparedArmedAndClearedForEveryEntrantOfTheDay) {
    OpenTheBoothWithTwoWeightEntrants();
    if (HasFatalFailure()) return;

    // The first entrant walks in: the scanner knows him but is not armed before his papers are out.
    CallTheNextEntrant();
    if (HasFatalFailure()) return;
    body->OnWeightDiscrepancyButtonClicked(true, ConversationType::RequestDocuments);
    engine.RunGameSeconds(0.5);
    EXPECT_FALSE(body->ButtonVisible()) << "a flag before the papers are on the desk brings the button";
    WaitForThePapers();
    if (HasFatalFailure()) return;

    // Papers out: both pictures printed onto the desk show what he carries, the knife and his chip.
    ScanTheBody();
    if (HasFatalFailure()) return;
    EXPECT_EQ(OverlayOf(body->Image()->CurrentAdditionalObj()), "Carried/Knife");
    ScanForTheChip();
    EXPECT_NE(chip->Image()->CurrentAdditionalObj(), nullptr) << "his chip is not on the picture";

    // He leaves, and a flag with nobody at the booth is not heard. The next entrant comes by himself and
    // finds the scanners as new: both pictures went off the desk with the first.
    SendTheEntrantAway();
    if (HasFatalFailure()) return;
    body->OnWeightDiscrepancyButtonClicked(true, ConversationType::RequestDocuments);
    ASSERT_TRUE(engine.RunUntil([&] { return game->CurrentEntrantAtOffice; }, 600)) << "nobody next";
    engine.RunGameSeconds(1);  // the pictures' fall off the desk, then their park
    ExpectBothScannersCleared("when the second entrant came");

    // His own scans show what he carries: an implant and no chip.
    WaitForThePapers();
    if (HasFatalFailure()) return;
    ScanTheBody();
    if (HasFatalFailure()) return;
    EXPECT_EQ(OverlayOf(body->Image()->CurrentAdditionalObj()), "Implants/Implant")
        << "the picture still shows the first entrant's thing";
    ScanForTheChip();
    EXPECT_EQ(chip->Image()->CurrentAdditionalObj(), nullptr) << "the first entrant's chip is on his picture";
}

}  // namespace
}  // namespace vk::test

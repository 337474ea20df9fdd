#pragma once
// A booth day of the real game scene played by hand, with the pointer only: the passport dragged under the
// stamp bar, the bar opened, a verdict pressed, the bar shut and every paper handed back to the entrant.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "contracts/PassportVerificationData.h"
#include "desk/DocumentController.h"
#include "desk/Stamp.h"
#include "engine/render/Screen.h"
#include "support/BoothDayFixture.h"

namespace vk::test {

class ByHandBoothTest : public BoothDayTest {
protected:
    // The booth of that day opened, with its stamp bar found.
    void OpenByHand(MainStoryName story, int day) {
        OpenBooth(story, day);
        FindTheStamp();
    }
    void FindTheStamp() {
        stamp = FindFirstObjectByType<Stamp>();
        ASSERT_NE(stamp, nullptr);
    }
    GameObject& Booth() const { return manager->transform().parent()->gameObject(); }
    GameObject& At(const std::string& path) const {
        Transform* t = Booth().transform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t ? t->gameObject() : Booth();
    }
    void TapObject(const GameObject& go) { Tap(go.transform().position()); }
    void Press(const std::string& uiPath) { Click(*At(uiPath).GetComponent<RectTransform>()); }
    void DragWorld(Vector3 from, Vector3 to, int steps = 10) {
        std::vector<Vector2> path;
        for (int i = 0; i <= steps; ++i) {
            const Vector3 p = camera->WorldToScreenPoint(from + (to - from) * (float(i) / float(steps)));
            path.push_back({p.x, p.y});
        }
        script.DragAt(Time::FrameCount() + 1, path);
        engine.RunFrames(steps + 4);
    }
    DocumentController* Papers() const {
        GameObject* entrant = manager->CurrentEntrantObj();
        return entrant ? entrant->GetComponent<DocumentController>() : nullptr;
    }
    // A form a player sees: active and inside the screen (a form not in use waits far off it).
    GameObject* OnScreen(GameObject* form) const {
        if (!form || !form->activeInHierarchy()) return nullptr;
        const Vector3 p = camera->WorldToScreenPoint(form->transform().position());
        const bool inside =
            p.x >= 0 && p.y >= 0 && p.x <= float(Screen::width()) && p.y <= float(Screen::height());
        return inside ? form : nullptr;
    }
    GameObject* Shown(const DocumentController::DocumentObjData& pair) const {
        if (GameObject* open = OnScreen(pair.InCheckingObj.Get())) return open;
        return OnScreen(pair.OnDeskObj.Get());
    }
    // The entrant's papers on the counter, his passport dragged onto the desk and slid so that its stamp
    // place lies between the two marks the open bar will hold over it.
    void LayThePassportUnderTheStamp() {
        ASSERT_TRUE(FastUntil([&] { return manager->PapersPuted; }, 3600)) << "no papers on the counter";
        engine.RunGameSeconds(1);
        ASSERT_NE(Papers(), nullptr);
        const DocumentController::DocumentObjData* passport = Papers()->PassportObjData();
        ASSERT_NE(passport, nullptr);
        ASSERT_NE(passport->OnDeskObj.Get(), nullptr);
        DragWorld(GrabPoint(*passport->OnDeskObj), stamp->GetUnderStampWorldPoint());
        engine.RunGameSeconds(0.5f);
        GameObject* open = Papers()->PassportObjData()->InCheckingObj.Get();
        ASSERT_TRUE(OnScreen(open)) << "the passport did not open on the desk";
        Transform* place = open->transform().Find("StampPlace");
        ASSERT_NE(place, nullptr);
        const Vector3 between = (stamp->MarkBounds(true).center + stamp->MarkBounds(false).center) * 0.5f;
        const float openX = between.x - stamp->transform().position().x + stamp->GetUnderStampWorldPoint().x;
        const Vector3 grab = GrabPoint(*open);
        DragWorld(grab, grab + Vector3{openX - place->position().x, between.y - place->position().y, 0});
        engine.RunGameSeconds(0.5f);
    }
    // The handle opens the bar, a verdict button presses its mark down, the handle shuts the bar.
    void StampTheVerdict(bool approve) {
        TapObject(At("Desk/Stamp/stamp1"));
        engine.RunGameSeconds(0.8f);
        ASSERT_TRUE(stamp->StampIsOpen());
        TapObject(At(approve ? "Desk/Stamp/green_button" : "Desk/Stamp/red_button"));
        engine.RunGameSeconds(1);
        TapObject(At("Desk/Stamp/stamp1"));
        engine.RunGameSeconds(0.8f);
    }
    // Every paper dragged onto the entrant's hand-over collider, the passport first.
    void HandThePapersBack() {
        std::optional<Vector3> hand;
        for (Collider2D* c : manager->CurrentEntrantObj()->GetComponentsInChildren<Collider2D>())
            if (c->gameObject().layer() == LayerMask::NameToLayer("Entrant") &&
                c->gameObject().activeInHierarchy())
                hand = c->bounds().center;
        ASSERT_TRUE(hand.has_value()) << "the entrant has no hand-over collider";
        if (GameObject* passport = Shown(*Papers()->PassportObjData()))
            DragWorld(GrabPoint(*passport), *hand);
        for (int guard = 0; guard < 8 && Papers(); ++guard) {
            GameObject* next = nullptr;
            for (const auto& pair : Papers()->DocumentObjDataList())
                if ((next = Shown(pair))) break;
            if (!next) break;
            DragWorld(GrabPoint(*next), *hand);
        }
    }
    void PlayTheEntrantAtTheBooth(bool approve = true) {
        LayThePassportUnderTheStamp();
        StampTheVerdict(approve);
        HandThePapersBack();
    }
    PassportVerificationType Verdict() const { return manager->PassportVerificationData()->VerificationType; }
    std::optional<SectionType> Section() const {
        const vk::Section* s = sections->CurrentSection();
        return s ? std::optional<SectionType>(s->SectionType) : std::nullopt;
    }

    Stamp* stamp = nullptr;
};

}  // namespace vk::test

#pragma once
// A casual booth day in the real game scene headless, for tests that play it: the day opened through the
// sections as the calendar opens it, entrants called with the microphone and the panel's next-person
// button, world taps through the camera, and frames run fast while the booth keeps setting its own speed.

#include <gtest/gtest.h>

#include <functional>

#include "booth/EntrantInteraction.h"
#include "booth/MyGameManager.h"
#include "booth/Weapon.h"
#include "contracts/IDiscrepancyDeclarationActivator.h"
#include "contracts/IPlayerAssetManager.h"
#include "contracts/PassportVerificationData.h"
#include "core/PersistentData.h"
#include "core/SceneService.h"
#include "core/Variables.h"
#include "desk/RootLink.h"
#include "engine/object/SceneQuery.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/UIRenderBridge.h"
#include "engine/ui/Button.h"
#include "support/GameSceneTest.h"

namespace vk::test {

class BoothDayTest : public GameSceneTest {
protected:
    // World controls (the microphone, the gun) take the pointer as they do in the program.
    BoothDayTest() { UIRenderBridge::Attach(); }

    // The casual booth of that day index opened from the game scene, its opening played out.
    void OpenCasualBooth(int day) { OpenBooth(MainStoryName::Casual, day); }

    // The booth of a day of a story (story line 0), or of casual mode, opened from the game scene, its
    // opening played out; `beforeTheBooth` runs once the day is chosen, before its booth opens (as the day
    // selection loads the day's records).
    void OpenBooth(MainStoryName story, int day, const std::function<void()>& beforeTheBooth = {}) {
        LoadGameScene();
        const bool casual = story == MainStoryName::Casual;
        const int line = casual ? 99 : 0;
        FisrtsceneSceneData& choice = PersistentData::GetInstance()->FisrtsceneSceneData;
        choice.SetChosenSection(casual ? FirstMenuChosenSection::Casual
                                       : FirstMenuChosenSection::MainStories);
        choice.MainStoryName = story;
        engine.Assets().Load<IntVariable>("data/core/DayNumber")->Value = day;
        engine.Assets().Load<IntVariable>("data/core/StoryLineIndex")->Value = line;
        IPlayerAssetManager* assets = FindSceneService<IPlayerAssetManager>();
        ASSERT_NE(assets, nullptr);
        assets->Load(day, line);
        if (beforeTheBooth) beforeTheBooth();
        sections->ChangeSection(SectionType::MainSection);
        ASSERT_TRUE(engine.RunUntil([] { return MyGameManager::GetInstance() != nullptr; }, 600));
        BindTheBooth();
    }

    // The open booth's day manager, declaration panel, gun and camera, its opening played out.
    void BindTheBooth() {
        manager = MyGameManager::GetInstance();
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(manager->IsDaySetUp());
        panel = FindSceneService<IDiscrepancyDeclarationActivator>();
        weapon = FindFirstObjectByType<Weapon>();
        camera = Camera::main();
        ASSERT_TRUE(panel && weapon && camera);
        ASSERT_TRUE(engine.RunUntil([&] { return panel->CanShow(); }, 1800))
            << "the day's opening never ends";
        engine.RunGameSeconds(2);
    }

    // The microphone opens the panel; its next-person button calls the next entrant in.
    void CallTheNextEntrant() {
        PressTheNextPersonButton();
        ASSERT_TRUE(manager->CurrentEntrantAtOffice);
    }

    // The microphone and the panel's next-person button, whatever the call brings.
    void PressTheNextPersonButton() {
        auto* panelObj = dynamic_cast<Component*>(panel);
        ASSERT_NE(panelObj, nullptr);
        Transform* mic = panelObj->transform().Find("Microphone");
        ASSERT_NE(mic, nullptr);
        ASSERT_TRUE(
            engine.RunUntil([&] { return panel->CanShow() && !panel->DiscrepancyMenuIsOpen(); }, 600));
        Tap(RendererBounds(mic->gameObject()).center);
        ASSERT_TRUE(panel->DiscrepancyMenuIsOpen());
        Button* next = nullptr;
        for (Button* b : panelObj->gameObject().GetComponentsInChildren<Button>())
            if (b->gameObject().name() == "NextButton" && b->gameObject().activeInHierarchy()) next = b;
        ASSERT_NE(next, nullptr) << "the open panel shows no next-person button";
        Click(*next);
    }

    // The visit ends with the verdict given: every interaction of the entrant at the window finishes.
    void Judge(PassportVerificationType verdict) {
        engine.Assets()
            .Load<PassportVerificationData>("data/booth/PassportVerificationData")
            ->VerificationType = verdict;
        GameObject* entrant = manager->CurrentEntrantObj();
        ASSERT_NE(entrant, nullptr);
        for (EntrantInteraction* interaction : entrant->GetComponentsInChildren<EntrantInteraction>())
            interaction->FinishInteraction();
        ASSERT_TRUE(FastUntil([&] { return !manager->CurrentEntrantAtOffice; }, 3600)) << "he never left";
    }

    void Tap(Vector3 world) {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        script.ClickAt(Time::FrameCount() + 1, {screen.x, screen.y});
        engine.RunFrames(3);
    }

    // Where a press picks this form up: a point of its collider that no other paper covers (papers lie in
    // piles), else its middle.
    Vector3 GrabPoint(GameObject& form) const {
        const int mask = LayerMask::DefaultRaycastLayers & ~(1 << LayerMask::NameToLayer("Entrant"));
        for (Collider2D* c : form.GetComponentsInChildren<Collider2D>()) {
            const Bounds b = c->bounds();
            for (int i = 1; i < 6; ++i)
                for (int j = 1; j < 6; ++j) {
                    const Vector3 p{b.min().x + b.size().x * float(i) / 6.f,
                                    b.min().y + b.size().y * float(j) / 6.f, form.transform().position().z};
                    Collider2D* top = Physics2D::OverlapPoint({p.x, p.y}, mask);
                    if (!top) continue;
                    GameObject* picked = &top->gameObject();
                    if (auto* link = picked->GetComponent<RootLink>(); link && link->RootObj)
                        picked = link->RootObj.Get();
                    if (picked == &form) return p;
                }
        }
        return form.transform().position();
    }

    // Runs frames at four times the game's speed until `done` holds (the booth sets its own speed as
    // entrants come and go, so it is set again every frame).
    template <typename F>
    bool FastUntil(F done, int frames) {
        const bool reached = engine.RunUntil(
            [&] {
                Time::SetTimeScale(4);
                return done();
            },
            frames);
        Time::SetTimeScale(1);
        return reached;
    }

    MyGameManager* manager = nullptr;
    IDiscrepancyDeclarationActivator* panel = nullptr;
    Weapon* weapon = nullptr;
    Camera* camera = nullptr;
};

}  // namespace vk::test

#pragma once
// The interrogation room's scene opened headless on a day index, with the pointer clicking its world objects
// through the room's camera.

#include <gtest/gtest.h>

#include "contracts/IDialogueBox.h"
#include "core/DatabaseSystem.h"
#include "core/SceneLoader.h"
#include "core/SceneService.h"
#include "core/Variables.h"
#include "engine/input/Input.h"
#include "engine/object/SceneQuery.h"
#include "engine/reflect/JsonConverter.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "interrogation/AccusedDoc.h"
#include "interrogation/AccussedDocPageQuestion.h"
#include "interrogation/ApproveStamp.h"
#include "interrogation/BoardController.h"
#include "interrogation/ChargeWithPagesEventController.h"
#include "interrogation/ChoosablePicture.h"
#include "interrogation/DocTextLinkHandler.h"
#include "interrogation/InterrogationProjectData.h"
#include "interrogation/Picture.h"
#include "interrogation/QPageView.h"
#include "interrogation/Room2CameraController.h"
#include "interrogation/Room2Clipboard.h"
#include "interrogation/Room2Manager.h"
#include "interrogation/Room2UIController.h"
#include "interrogation/TimeController.h"
#include "interrogation/Upside.h"
#include "story/ConversationSystem3D.h"
#include "support/ShellFixture.h"

namespace vk::test {

class Room2SceneTest : public ShellTest {
protected:
    void SetUp() override { SceneLoader::PrevSceneName = ""; }

    template <typename T>
    T* Load(const char* id) {
        T* asset = engine.Assets().Load<T>(id);
        EXPECT_NE(asset, nullptr) << id;
        return asset;
    }

    // Opens the room on a day index with the first accused's countdown shortened to `minutes`.
    void OpenRoom(int dayIndex, float minutes) {
        Load<IntVariable>("data/core/DayNumber")->Value = dayIndex;
        Load<IntVariable>("data/core/StoryLineIndex")->Value = 0;
        for (const char* id :
             {"data/interrogation/accused/TomasVerin", "data/interrogation/accused/IlkaMorrow"})
            Load<AccusedDocData>(id)->TimeInMinutes = minutes;
        engine.Scenes().LoadSceneAsync("Room2Scene");
        ASSERT_TRUE(engine.RunUntil([&] { return !engine.Scenes().IsLoading(); }, 60 * 10));
        engine.RunFrames(2);
        manager = Room2Manager::GetInstance();
        ui = Room2UIController::GetInstance();
        clock = TimeController::GetInstance();
        doc = AccusedDoc::GetInstance();
        clipboard = Room2Clipboard::GetInstance();
        camera = Room2CameraController::GetInstance();
        ASSERT_TRUE(manager && ui && clock && doc && clipboard && camera);
        store = Load<DatabaseSystem>("data/core/TextFileDatabaseSystem");
        // The accused's desk items land at random spots; keep them off the dossier the clicks aim at.
        Transform* items = manager->_documentInCheckingPoint.Get();
        for (int i = 0; items && i < items->childCount(); ++i)
            items->GetChild(i)->SetPosition({0.5f, -14, 0});
    }

    // A click on a world object at its position, as the room's camera shows it now.
    void ClickWorld(const GameObject& target, Vector2 offset = {}) {
        Camera* cam = Camera::main();
        ASSERT_NE(cam, nullptr);
        Vector3 at = target.transform().position();
        Vector3 screen = cam->WorldToScreenPoint({at.x + offset.x, at.y + offset.y, at.z});
        script.ClickAt(Time::FrameCount() + 1, {screen.x, screen.y});
        engine.RunFrames(3);
    }
    // The shown button that calls `method`, as wired in the scene (the pause menu's, the dialogue's).
    void PressButtonCalling(std::string_view method) {
        for (Button* button : FindObjectsByType<Button>()) {
            if (!button->IsInteractable() || !button->gameObject().activeInHierarchy()) continue;
            for (const ResponseCall& call : button->onClick.wired().calls)
                if (call.Method == method) return Click(*button);
        }
        ADD_FAILURE() << "no button calls " << method;
    }
    bool Shown(const Ref<Image>& button) const { return button && button->gameObject().activeInHierarchy(); }
    // Until the conversation that the camera's rise starts has played to its end.
    void WaitForChat() {
        ASSERT_TRUE(
            engine.RunUntil([&] { return ConversationSystem3D::GetInstance()->IsStarted(); }, 60 * 5));
        ASSERT_TRUE(
            engine.RunUntil([&] { return !ConversationSystem3D::GetInstance()->IsStarted(); }, 60 * 30));
        engine.RunGameSeconds(1.5);
    }
    AccussedDocPageQuestion* Line(const char* name) {
        auto* controller = doc->ChargedWithPages()->GetComponent<ChargeWithPagesEventController>();
        for (auto& line : controller->QuestionList)
            if (line->gameObject().name() == name) return line.Get();
        ADD_FAILURE() << name;
        return nullptr;
    }
    void ChooseAnswer(int page, int answer) {
        ClickWorld(*clipboard->QuestionPages()[page]->AnswerRow(answer));
    }

    Room2Manager* manager = nullptr;
    Room2UIController* ui = nullptr;
    TimeController* clock = nullptr;
    AccusedDoc* doc = nullptr;
    Room2Clipboard* clipboard = nullptr;
    Room2CameraController* camera = nullptr;
    DatabaseSystem* store = nullptr;
};

}  // namespace vk::test

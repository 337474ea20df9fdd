#pragma once
// A booth day in the real game scene whose visitors end their talk in a request: the request comes up at the
// window and the player presses one of its buttons by its text; the things he is given he drags by pointer
// (onto the entrant's hands, or onto the desk).

#include <algorithm>
#include <string>
#include <vector>

#include "shell/DialogueBox.h"
#include "support/BoothDayFixture.h"

namespace vk::test {

class BoothRequestTest : public BoothDayTest {
protected:
    // The request at the window is answered with the button of this text.
    void AnswerTheRequest(const std::string& key) {
        auto* box = dynamic_cast<DialogueBox*>(FindSceneService<IDialogueBox>());
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(FastUntil([&] { return box->DialogueBoxIsActive(); }, 3600)) << "no request";
        const std::vector<ButtonData>& buttons = box->CurButtonDataList();
        const auto chosen = std::find_if(buttons.begin(), buttons.end(),
                                         [&](const ButtonData& b) { return b.TextKey == key; });
        ASSERT_NE(chosen, buttons.end()) << "the request offers no " << key;
        Click(*box->ButtonAt(static_cast<std::size_t>(chosen - buttons.begin())));
    }
    // An item's counter form waits there until it has slid in; then it is dragged by pointer to the point.
    void Drag(GameObject& form, Vector3 to) {
        engine.RunFrames(40);
        const Vector3 from3 = camera->WorldToScreenPoint(GrabPoint(form));
        const Vector3 to3 = camera->WorldToScreenPoint(to);
        const Vector2 from{from3.x, from3.y}, dest{to3.x, to3.y};
        std::vector<Vector2> path;
        for (int i = 0; i <= 20; ++i) path.push_back(from + (dest - from) * (float(i) / 20.f));
        script.DragAt(Time::FrameCount() + 1, path);
        engine.RunFrames(static_cast<int>(path.size()) + 30);
    }
    // Where the entrant at the window takes what is handed to him.
    Vector3 EntrantHands() const {
        GameObject* entrant = manager->CurrentEntrantObj();
        const int layer = LayerMask::NameToLayer("Entrant");
        for (Collider2D* c : entrant->GetComponentsInChildren<Collider2D>())
            if (c->gameObject().layer() == layer) return c->bounds().center;
        ADD_FAILURE() << "the entrant has no hand-over collider";
        return {};
    }
};

}  // namespace vk::test

#pragma once
// A booth day in the real game scene whose visitors end their talk in a request: the request comes up at the
// window and the player presses one of its buttons by its text.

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
};

}  // namespace vk::test

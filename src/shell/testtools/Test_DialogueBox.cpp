/*
 * Listens to the dialogue box and then opens one form of it, built from _id. Both connections are
 * held in members so that OnDisable() can cut them; OnEnable() makes them anew next time.
 */
#include "shell/testtools/Test_DialogueBox.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "shell/DialogueBox.h"

namespace vk {

VK_TYPE(Test_DialogueBox, Component, _id);

void Test_DialogueBox::OnEnable() {
    DialogueBox* box = DialogueBox::GetInstance();
    if (!box) {
        Log::Error("Test_DialogueBox: the scene has no dialogue box to open");
        return;
    }
    // Connected before Show(), so that an event raised during the opening is heard too.
    _shown = box->DialogueBoxShownEvent.Connect(
        [](Object*, const EventArgs&) { Log::Info("The dialogue box is open"); });
    _closed = box->DialogueBoxClosedEvent.Connect(
        [](Object*, const EventArgs&) { Log::Info("The dialogue box is closed"); });

    // Every text is shown as written: the tool needs no table of its own.
    constexpr MainStoryName direct = MainStoryName::DirectText;
    // Labels are marked as direct text; without an action the button is given an empty function.
    const auto button = [&](const char* label, std::function<void()> action = {}) {
        return ButtonData(label, std::move(action), direct);
    };
    const auto quit = [this] { Quit(); };
    std::vector<ButtonData> buttons;
    // Forms 0 to 2 have the title, 3 to 5 pass an empty one: forms 2 and 5 both offer "Yes" and
    // "No", but only 5 logs the "No".
    const bool withTitle = _id <= 2;
    switch (_id) {
        case 1:
        case 4:
            buttons = {button("OK", quit)};
            break;
        case 2:
            buttons = {button("Yes", quit), button("No")};
            break;
        case 5:
            buttons = {button("Yes", quit), button("No", [] { Log::Info("No"); })};
            break;
        case 0:
        case 3:
            break;
        // The box is not opened, but the connections made above stay until OnDisable().
        default:
            Log::Error("Test_DialogueBox: no dialogue form {} (0 to 5)", _id);
            return;
    }
    box->Show(withTitle ? Title : "", Message, buttons, direct, direct);
}

void Test_DialogueBox::OnDisable() {
    _shown.Disconnect();
    _closed.Disconnect();
}

void Test_DialogueBox::Quit() {
    Log::Info("Yes");
    Engine::Current().Quit();
}

}  // namespace vk

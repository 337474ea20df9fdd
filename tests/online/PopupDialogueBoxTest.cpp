// The web client's own message box from its prefab: texts shown as given, buttons in layout order, a list
// longer than the layout refused, handlers replaced by the next show, and the update button that stays.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "online/PopupDialogueBox.h"
#include "support/EngineFixture.h"
#include "support/ExpectLogError.h"

namespace vk {
namespace {

class PopupDialogueBoxTest : public test::EngineTest {
protected:
    PopupDialogueBoxTest() {
        engine.Assets().SetResourceRoot(std::filesystem::path(VK_SOURCE_DIR) / "resources");
        box = engine.Assets()
                  .Load<Prefab>("prefabs/online/PopupDialogueBox")
                  ->Instantiate()
                  ->GetComponent<PopupDialogueBox>();
    }
    std::string Caption(std::size_t i) {
        auto labels = box->ButtonAt(i)->gameObject().GetComponentsInChildren<UIText>(true);
        return labels.empty() ? std::string("<none>") : labels.front()->text;
    }
    bool Visible(std::size_t i) { return box->ButtonAt(i)->gameObject().activeSelf(); }

    PopupDialogueBox* box = nullptr;
};

TEST_F(PopupDialogueBoxTest, ShowsItsTextsAsGivenAndRunsTheActionAfterClosing) {
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->ButtonCount(), 3u);
    int closed = 0;
    Connection onClose = box->DialogueBoxClosedEvent.Connect([&](Object*, const EventArgs&) { ++closed; });
    int no = 0, yes = 0;
    box->ShowAsk(
        "UI/not a key", "Body as it is", [&] { yes += box->IsShown() ? 100 : 1; }, [&] { ++no; });
    EXPECT_TRUE(box->IsShown());
    EXPECT_EQ(Caption(0), "No");
    EXPECT_EQ(Caption(1), "Yes");
    EXPECT_FALSE(Visible(2));
    box->ButtonAt(1)->onClick.Invoke();
    EXPECT_EQ(yes, 1);  // the box was closed before the action ran
    EXPECT_EQ(closed, 1);

    // A second show replaces the first one's handlers.
    box->ShowAsk(
        "", "Again", [&] { ++yes; }, [&] { ++no; });
    box->ShowAlert("Title", "Only one", [&] { no += 10; });
    box->ButtonAt(0)->onClick.Invoke();
    EXPECT_EQ(no, 10);
    EXPECT_EQ(yes, 1);
    EXPECT_FALSE(Visible(1));
}

TEST_F(PopupDialogueBoxTest, TheUpdateButtonLeavesTheBoxOpenAndAListLongerThanTheLayoutIsRefused) {
    int presses = 0;
    box->ShowForceUpdateAlert("Update", "Please", [&] { ++presses; });
    box->ButtonAt(0)->onClick.Invoke();
    box->ButtonAt(0)->onClick.Invoke();
    EXPECT_EQ(presses, 2);
    EXPECT_TRUE(box->IsShown());
    EXPECT_EQ(Caption(0), "Update Now");

    test::ExpectLogError refused("you do not have enough buttons");
    std::vector<FWButtonData> four(4, FWButtonData{"x", {}, true});
    box->Show("Too many", "buttons", four);
    EXPECT_EQ(Caption(0), "Update Now");  // the box stays as it was
    EXPECT_TRUE(box->IsShown());
}

}  // namespace
}  // namespace vk

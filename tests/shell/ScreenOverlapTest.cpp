// The menus' screens as a player first sees them: no caption or label is drawn under a button it does not
// belong to. Each screen is built from its prefab, every panel in turn is switched on, and after a layout
// the box of each label's text (its preferred size placed by its alignment inside its rectangle) is compared
// with every button drawn on the same screen.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "support/ShellFixture.h"

namespace vk::test {
namespace {

Rect TextBox(const UIText& text) {
    const Rect area = text.gameObject().GetComponent<RectTransform>()->worldRect();
    const float w = std::min(area.width, text.preferredWidth());
    const float h = std::min(area.height, text.preferredHeight());
    float x = area.x, y = area.y + area.height - h;
    if (text.horizontalAlignment == HorizontalAlignment::Center) x = area.x + (area.width - w) / 2;
    if (text.horizontalAlignment == HorizontalAlignment::Right) x = area.x + area.width - w;
    if (text.verticalAlignment == VerticalAlignment::Middle ||
        text.verticalAlignment == VerticalAlignment::Midline)
        y = area.y + (area.height - h) / 2;
    if (text.verticalAlignment == VerticalAlignment::Bottom) y = area.y;
    return {x, y, w, h};
}

bool Overlap(const Rect& a, const Rect& b) {
    constexpr float kSlack = 2;  // a touch along an edge is not a cover
    return a.x + kSlack < b.x + b.width && b.x + kSlack < a.x + a.width && a.y + kSlack < b.y + b.height &&
           b.y + kSlack < a.y + a.height;
}

bool Inside(const Transform& t, const Transform& root) {
    for (const Transform* p = &t; p; p = p->parent())
        if (p == &root) return true;
    return false;
}

struct Screen {
    const char* prefab;
    std::vector<const char*> panels;  // shown one at a time over the screen, each checked on its own
};

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.prefab;
}

class ScreenOverlapTest : public ShellTest, public ::testing::WithParamInterface<Screen> {
protected:
    // Each label on screen that a button outside its own subtree covers, as "label under button"; fails
    // when the screen shows no label at all (nothing was checked).
    std::vector<std::string> Covered(GameObject& root) {
        std::vector<std::string> found;
        bool anyLabel = false;
        const auto texts = root.GetComponentsInChildren<UIText>(false);
        const auto buttons = root.GetComponentsInChildren<Button>(false);
        for (const UIText* text : texts) {
            if (text->text.empty()) continue;
            anyLabel = true;
            const Rect box = TextBox(*text);
            for (const Button* button : buttons) {
                if (Inside(text->transform(), button->transform())) continue;
                const Rect area = button->gameObject().GetComponent<RectTransform>()->worldRect();
                if (Overlap(box, area))
                    found.push_back(text->gameObject().DebugName() + " under " +
                                    button->gameObject().DebugName());
            }
        }
        EXPECT_TRUE(anyLabel) << root.DebugName() << " shows no label";
        return found;
    }
};

TEST_P(ScreenOverlapTest, NoLabelIsDrawnUnderAButtonOfAnotherPart) {
    GameObject* root = Build(GetParam().prefab);
    ASSERT_NE(root, nullptr);
    root->SetActive(true);  // a section waits switched off until it is shown
    engine.RunFrames(3);
    EXPECT_EQ(Covered(*root), std::vector<std::string>{});
    for (const char* path : GetParam().panels) {
        SCOPED_TRACE(path);
        Transform* panel = root->transform().Find(path);
        ASSERT_NE(panel, nullptr);
        panel->gameObject().SetActive(true);
        engine.RunFrames(3);
        EXPECT_EQ(Covered(panel->gameObject()), std::vector<std::string>{});
        panel->gameObject().SetActive(false);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenOverlapTest,
    ::testing::Values(Screen{"prefabs/sections/Endless", {}},
                      Screen{"prefabs/shell/MainMenu",
                             {"Canvas/StoriesPanel", "Canvas/SettingPanel", "Canvas/LanguagePanel",
                              "Canvas/AchievementPanel", "Canvas/CollectionPanel"}},
                      Screen{"prefabs/sections/DaySelectionSection", {"Canvas/BriefResult"}},
                      Screen{"prefabs/sections/NewspaperSection", {}},
                      Screen{"prefabs/sections/SkinChooser", {"Canvas/BuyPopup"}},
                      Screen{"prefabs/shell/PauseMenu", {"Canvas/PausePanel"}}),
    [](const auto& info) {
        std::string name = info.param.prefab;
        return name.substr(name.rfind('/') + 1);
    });

}  // namespace
}  // namespace vk::test

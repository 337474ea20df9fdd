// The booth's quick-time pieces from their prefabs: the countdown panel counts whole seconds down in Latin
// digits while its bar fills, and hides the frame after it is full; the two-pair choice shows the marker of
// the tapped area and hides its partner's.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "booth/QtItem.h"
#include "booth/QtePanelController.h"
#include "contracts/IQtePanelController.h"
#include "core/SceneService.h"
#include "engine/assets/Prefab.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "support/ShellFixture.h"

namespace vk::test {
namespace {

class QuickTimeTest : public ShellTest {
protected:
    GameObject* Instantiate(const std::string& id) { return Build(id); }
};

TEST_F(QuickTimeTest, ThePanelCountsDownWholeSecondsAndHidesTheFrameAfterItIsFull) {
    GameObject* root = Instantiate("prefabs/booth/QtePanel");
    ASSERT_NE(root, nullptr);
    auto* panel = root->GetComponent<QtePanelController>();
    ASSERT_NE(panel, nullptr);
    // Hidden, yet found by the tasks that drive it.
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(FindSceneService<IQtePanelController>(), panel);
    UIText* seconds = root->transform().Find("Frame/Seconds")->gameObject().GetComponent<UIText>();
    Image* bar = root->transform().Find("Frame/Bar")->gameObject().GetComponent<Image>();
    ASSERT_TRUE(seconds && bar);

    panel->StartTimer(8);
    EXPECT_TRUE(panel->IsShown());
    engine.RunFrames(1);
    EXPECT_EQ(seconds->text, "7");
    EXPECT_GT(bar->fillAmount(), 0.f);
    EXPECT_LT(bar->fillAmount(), 0.01f);
    std::vector<std::string> shown;
    while (panel->IsShown() && panel->ElapsedTime() < panel->DurationTime()) {
        engine.RunFrames(1);
        if (shown.empty() || shown.back() != seconds->text) shown.push_back(seconds->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"7", "6", "5", "4", "3", "2", "1", "0"}));
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1.f);
    EXPECT_TRUE(panel->IsShown()) << "the full bar shows for its frame";
    engine.RunFrames(1);
    EXPECT_FALSE(panel->IsShown());

    // Stopped early it hides at once; started again it counts from the start.
    panel->StartTimer(8);
    engine.RunGameSeconds(3);
    panel->StopTimer();
    EXPECT_FALSE(panel->IsShown());
    const float stoppedAt = panel->ElapsedTime();
    engine.RunGameSeconds(1);
    EXPECT_FLOAT_EQ(panel->ElapsedTime(), stoppedAt) << "it counts only while shown";
    panel->StartTimer(8);
    engine.RunFrames(1);
    EXPECT_EQ(seconds->text, "7");
    EXPECT_LT(panel->ElapsedTime(), 0.1f);

    // No time at all: it hides in its first frame.
    panel->StartTimer(0);
    engine.RunFrames(1);
    EXPECT_FALSE(panel->IsShown());
}

TEST_F(QuickTimeTest, TappingAnAreaShowsItsMarkerAndHidesItsPartners) {
    GameObject* root = Instantiate("prefabs/booth/QtChoice");
    ASSERT_NE(root, nullptr);
    auto* choice = root->GetComponent<QtItem>();
    ASSERT_NE(choice, nullptr);
    engine.RunFrames(1);
    auto marker = [&](int i) {
        return root->transform().Find("Marker" + std::to_string(i))->gameObject().activeSelf();
    };
    auto tap = [&](int area) {
        const Vector3 p = root->transform().Find("Area" + std::to_string(area))->position();
        const int index = choice->AreaAt({p.x, p.y});
        EXPECT_EQ(index, area) << "the area under the pointer";
        choice->Choose(index);
    };
    struct Step {
        int area;
        std::vector<bool> markers;
    };
    const Step steps[] = {
        {1, {false, true, false, false}},  // area 1: its marker shows
        {1, {false, true, false, false}},  // again: nothing changes
        {0, {true, false, false, false}},  // its partner: shown, and 1 hidden
        {2, {true, false, true, false}},   // the other pair keeps to itself
        {3, {true, false, false, true}},
    };
    for (const Step& s : steps) {
        tap(s.area);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(marker(i), s.markers[static_cast<std::size_t>(i)]) << s.area << "/" << i;
    }
    // Away from every area: nothing is chosen.
    EXPECT_EQ(choice->AreaAt({0, 0}), -1);
    EXPECT_EQ(choice->AreaAt({30, 30}), -1);
}

}  // namespace
}  // namespace vk::test

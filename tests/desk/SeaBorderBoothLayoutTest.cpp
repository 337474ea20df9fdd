// What a player sees of a ship's visit on the real sea-border booth: the master greets in the chat (the booth
// asks for the sea border's own greeting), his duty money lands on the counter where it covers neither his
// papers nor the conversation transcript, and the parameters panel leaves the booth's controls free (the
// entrant counter, the support letter, the stamp bar closed and open, the street view's close arrow).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/IOutsideLocationController.h"
#include "desk/ItemComponent.h"
#include "desk/MainDocumentItem.h"
#include "desk/Stamp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "support/BoothDayFixture.h"

namespace vk::test {
namespace {

class SeaBorderBoothLayoutTest : public BoothDayTest {
protected:
    // The screen rectangle of what a world object draws, cut to the screen.
    Rect OnScreen(GameObject& form) const {
        const Bounds b = RendererBounds(form);
        const Vector3 lo = camera->WorldToScreenPoint(b.min());
        const Vector3 hi = camera->WorldToScreenPoint(b.max());
        const Rect screen{0, 0, float(camera->pixelWidth()), float(camera->pixelHeight())};
        return Rect::Intersect(Rect::MinMax({lo.x, lo.y}, {hi.x, hi.y}), screen);
    }
    static bool Meet(const Rect& a, const Rect& b) {
        const Rect both = Rect::Intersect(a, b);
        return both.width > 0.5f && both.height > 0.5f;
    }
    // The active interface rectangle `name` whose parent is `parent`.
    static Rect Ui(const std::string& parent, const std::string& name) {
        Canvas::ForceUpdateCanvases();
        for (RectTransform* rt : FindObjectsByType<RectTransform>())
            if (rt->gameObject().name() == name && rt->gameObject().activeInHierarchy() &&
                rt->transform().parent() && rt->transform().parent()->gameObject().name() == parent)
                return rt->worldRect();
        ADD_FAILURE() << parent << "/" << name << " is not shown";
        return {};
    }
    static bool InView(const GameObject& form) {
        const float y = form.transform().position().y;
        return form.activeInHierarchy() && y >= -1 && y <= 11;
    }
};

TEST_F(SeaBorderBoothLayoutTest, AShipsVisitKeepsItsMoneyThePapersAndTheBoothControlsInSight) {
    OpenBooth(MainStoryName::StraitofKelvora, 1);
    manager->CallNextEntrant(false);
    ASSERT_TRUE(FastUntil([&] { return manager->PapersPuted; }, 3600)) << "no papers came";
    engine.RunGameSeconds(1.5f);  // the papers and the money slide onto the counter
    EXPECT_FALSE(log.Contains(LogLevel::Info, "no general conversation"))
        << "the booth asked for a chat the chat panel lacks";

    const Rect transcript = Ui("Canvas", "Transcript");
    std::vector<Rect> papers;
    for (MainDocumentItem* paper : FindObjectsByType<MainDocumentItem>())
        if (InView(paper->gameObject()) && paper->transform().position().x < 8)
            papers.push_back(OnScreen(paper->gameObject()));
    ASSERT_FALSE(papers.empty());
    int bundles = 0;
    for (ItemComponent* item : FindObjectsByType<ItemComponent>()) {
        if (item->ItemName.rfind("Kelvora_Money", 0) != 0 || !InView(item->gameObject()) ||
            item->transform().position().x >= 8)
            continue;
        ++bundles;
        SCOPED_TRACE(item->ItemName);
        const Rect money = OnScreen(item->gameObject());
        EXPECT_FALSE(Meet(money, transcript)) << "the money lies over the transcript";
        for (const Rect& paper : papers) EXPECT_FALSE(Meet(money, paper)) << "the money lies over a paper";
    }
    EXPECT_GT(bundles, 0) << "the ship paid no duty onto the counter";

    const Rect parameters = Ui("Canvas", "Parameters");
    EXPECT_FALSE(Meet(parameters, Ui("Canvas", "EntrantCounter"))) << "the entrant counter is covered";
    EXPECT_FALSE(Meet(parameters, Ui("SupportIcon", "Button"))) << "the support letter is covered";
    Stamp* stamp = FindFirstObjectByType<Stamp>();
    ASSERT_NE(stamp, nullptr);
    Transform* bar = stamp->transform().Find("Bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(Meet(parameters, OnScreen(bar->gameObject()))) << "the closed stamp's handle is covered";
    stamp->OpenStamp();
    engine.RunGameSeconds(1);
    EXPECT_FALSE(Meet(parameters, OnScreen(stamp->gameObject()))) << "the open stamp is covered";

    auto* street = FindSceneService<IOutsideLocationWindow>();
    ASSERT_NE(street, nullptr);
    street->ShowOutsideLocation();
    engine.RunGameSeconds(1.5f);
    Transform* close = nullptr;
    for (Transform* t : FindObjectsByType<Transform>())
        if (t->gameObject().name() == "ArrowClose" && t->parent() &&
            t->parent()->gameObject().name() == "Panel")
            close = t;
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(Meet(parameters, OnScreen(close->gameObject())))
        << "the street view's close arrow is covered";
}

}  // namespace
}  // namespace vk::test

// The casual day the gunman comes, played in the real game scene headless: the day's regulation letter lies
// on the desk with its wanted page showing the day's three wanted faces, so wanted entrants come among the
// random ones, each with one of those faces. The fifth entrant is the gunman. Left alone, he raises his gun
// while the booth's lamps flicker, fires (the lamps go out, the picture darkens, blood covers the booth) and
// the story ends with his ending. A player who opens the gun box, takes the gun and shoots him first keeps
// the lamps lit and goes on to the day's result.
//
// Every entrant is called with the microphone and the panel's next-person button, and the gun is worked with
// the player's taps; the random entrants before the gunman are sent on with the test mode's finish of a
// visit, as the day manager's own tests do.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "booth/BaseEntrantController.h"
#include "booth/ColorGradingEffect.h"
#include "booth/LightingSystem.h"
#include "booth/MyGameManager.h"
#include "booth/WantedPage.h"
#include "booth/Weapon.h"
#include "booth/Western.h"
#include "booth/WesternInteraction.h"
#include "contracts/IDiscrepancyDeclarationActivator.h"
#include "contracts/IPlayerAssetManager.h"
#include "core/LocalizationSystem.h"
#include "core/PersistentData.h"
#include "core/SceneService.h"
#include "core/Variables.h"
#include "engine/object/SceneQuery.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/UIRenderBridge.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "papers/Entrant.h"
#include "support/BoothDayFixture.h"

namespace vk::test {
namespace {

constexpr int kGunmansDay = 6;    // the seventh casual day, the first with the gun
constexpr int kGunmansVisit = 4;  // he is the fifth entrant of the day

class GunmanDayTest : public BoothDayTest {
protected:
    void OpenTheGunmansDay() {
        OpenCasualBooth(kGunmansDay);
        lights = FindFirstObjectByType<LightingSystem>();
        ASSERT_NE(lights, nullptr);
    }

    // The random entrants before the gunman: each hands his papers over and is sent on, played fast. Returns
    // the wanted ones among them.
    std::vector<std::shared_ptr<Entrant>> PlayTheEntrantsBeforeTheGunman() {
        std::vector<std::shared_ptr<Entrant>> wanted;
        for (int visit = 0; visit < kGunmansVisit; ++visit) {
            if (!manager->CurrentEntrantAtOffice) CallTheNextEntrant();
            EXPECT_TRUE(manager->CurrentEntrantAtOffice) << "visit " << visit;
            if (!manager->CurrentEntrantAtOffice) break;
            const std::shared_ptr<Entrant> entrant = manager->CurrentEntrantData();
            EXPECT_TRUE(manager->LetterHasWantedPage);
            if (entrant && entrant->IsWanted) wanted.push_back(entrant);
            EXPECT_TRUE(FastUntil([&] { return manager->PapersPuted; }, 1800)) << "visit " << visit;
            manager->CheckAndFinishPersonInteractions();
            EXPECT_TRUE(FastUntil([&] { return !manager->CurrentEntrantAtOffice; }, 600)) << visit;
        }
        return wanted;
    }

    // The gunman called in, up to the start of his talk.
    WesternInteraction* CallTheGunman() {
        if (!manager->CurrentEntrantAtOffice) CallTheNextEntrant();
        GameObject* entrant = manager->CurrentEntrantObj();
        if (!entrant) return nullptr;
        auto* controller = entrant->GetComponentInChildren<BaseEntrantController>();
        return controller ? controller->FindInteraction<WesternInteraction>() : nullptr;
    }

    bool Darkened() const {
        auto* grading = camera->gameObject().GetComponent<ColorGradingEffect>();
        return grading && grading->enabled();
    }
    bool BloodShown() const {
        Transform* blood = manager->transform().Find("Blood");
        if (!blood || blood->children().empty()) return false;
        for (Transform* child : blood->children())
            if (!child->gameObject().activeInHierarchy()) return false;
        return true;
    }

    LightingSystem* lights = nullptr;
};

TEST_F(GunmanDayTest, TheWantedPageLiesOnTheDeskAndTheGunmanShootsAnInspectorWhoDoesNotShootFirst) {
    OpenTheGunmansDay();
    ASSERT_NE(manager, nullptr);
    // The day's letter carries the wanted page with the day's three faces, each in its own slot.
    const std::vector<AppearanceInfo> faces = manager->GetWantedEntrantList();
    ASSERT_EQ(faces.size(), 3u);
    EXPECT_TRUE(manager->LetterHasWantedPage);
    WantedPage* page = FindFirstObjectByType<WantedPage>(/*includeInactive=*/true);
    ASSERT_NE(page, nullptr) << "no wanted page in the day's letter";
    // The letter opens on its first page; its next-page button leafs on to the wanted page.
    Transform* nextPage = nullptr;
    for (Transform* t = page->transform().parent(); t && !nextPage; t = t->parent())
        nextPage = t->Find("NextButton");
    ASSERT_NE(nextPage, nullptr);
    EXPECT_FALSE(page->gameObject().activeInHierarchy());
    Tap(nextPage->position());
    EXPECT_TRUE(page->gameObject().activeInHierarchy()) << "the wanted page is the letter's second page";
    for (const Ref<Transform>& slot : page->WantedParent()) {
        ASSERT_TRUE(slot && slot->gameObject().activeSelf());
        // The face is printed inside the slot's window: the middle of the face lies in the mask.
        Transform* mask = slot->Find("Mask");
        ASSERT_NE(mask, nullptr);
        const Bounds window = mask->gameObject().GetComponent<SpriteMask>()->bounds();
        Transform* face = nullptr;
        for (Transform* child : slot->children())
            if (Transform* f = child->Find("head/face")) face = f;
        ASSERT_NE(face, nullptr) << "no face in the slot";
        const Vector3 middle = face->gameObject().GetComponent<SpriteRenderer>()->bounds().center;
        EXPECT_TRUE(middle.x > window.min().x && middle.x < window.max().x && middle.y > window.min().y &&
                    middle.y < window.max().y)
            << "the face's middle " << middle.x << "," << middle.y << " is outside its window";
    }
    EXPECT_TRUE(weapon->transform().Find("Box")->gameObject().activeSelf()) << "the gun's first day";
    EXPECT_EQ(lights->LightingSystemState(), LightingSystemState::On);
    EXPECT_FALSE(Darkened());

    const std::vector<std::shared_ptr<Entrant>> wanted = PlayTheEntrantsBeforeTheGunman();
    for (const std::shared_ptr<Entrant>& w : wanted) {
        EXPECT_EQ(w->DiscrepancyType, DiscrepancyType::IsWanted);
        const bool onThePage = std::any_of(faces.begin(), faces.end(), [&](const AppearanceInfo& f) {
            return f.GroupId == static_cast<int>(w->AppearanceGroup) && f.EntrantId == w->AppearanceId;
        });
        EXPECT_TRUE(onThePage) << "a wanted entrant wears one of the page's faces";
    }
    EXPECT_EQ(manager->GetWantedEntrantList().size(), faces.size() - wanted.size());

    WesternInteraction* gunman = CallTheGunman();
    ASSERT_NE(gunman, nullptr) << "the fifth entrant is not the gunman";
    EXPECT_TRUE(manager->CurrentEntrantData()->HasCustomApearance);
    // His talk plays by itself; at his last line the gun comes up and the lamps flicker.
    ASSERT_TRUE(
        engine.RunUntil([&] { return lights->LightingSystemState() == LightingSystemState::Blink; }, 60 * 60))
        << "the gunman never raised his gun";
    EXPECT_FALSE(gunman->HasFired());
    ASSERT_TRUE(engine.RunUntil([&] { return gunman->HasFired(); }, 5 * 60));
    EXPECT_EQ(lights->LightingSystemState(), LightingSystemState::Off);
    EXPECT_TRUE(Darkened());
    EXPECT_TRUE(BloodShown());
    // His visit ends and the story ends with his ending.
    ASSERT_TRUE(engine.RunUntil([&] { return Current() == SectionType::EndOfStorySection; }, 20 * 60));
    engine.RunGameSeconds(2);
    const std::string ending = LocalizationSystem::GetInstance()->GetTextByKey(
        MainStoryName::Casual, "ending/western_killed_the_player/page1");
    ASSERT_FALSE(ending.empty());
    std::vector<std::string> shown;
    for (UIText* text : sections->CurrentSection()->SectionObj.Get()->GetComponentsInChildren<UIText>())
        if (text->gameObject().activeInHierarchy()) shown.push_back(text->text);
    EXPECT_NE(std::find(shown.begin(), shown.end(), ending), shown.end()) << "the gunman's ending is shown";
}

TEST_F(GunmanDayTest, AnInspectorWhoShootsTheGunmanFirstKeepsTheLampsLitAndGoesOnToTheResult) {
    OpenTheGunmansDay();
    ASSERT_NE(manager, nullptr);
    PlayTheEntrantsBeforeTheGunman();
    WesternInteraction* gunman = CallTheGunman();
    ASSERT_NE(gunman, nullptr);
    // The box's button slides the box open; a tap on the gun takes it up.
    Click(*weapon->transform().Find("Canvas/BoxButton")->gameObject().GetComponent<Button>());
    engine.RunGameSeconds(1);
    ASSERT_FALSE(weapon->BoxIsClosed());
    Tap(weapon->transform().Find("Box/Gun")->position());
    ASSERT_TRUE(weapon->IsEquipped());
    ASSERT_TRUE(engine.RunUntil([&] { return lights->LightingSystemState() == LightingSystemState::Blink; },
                                60 * 60));
    // He stands in the window; the tap lands on him.
    Western* figure = manager->CurrentEntrantObj()->GetComponentInChildren<Western>();
    ASSERT_NE(figure, nullptr);
    auto* body = figure->gameObject().GetComponent<Collider2D>();
    ASSERT_NE(body, nullptr);
    Tap(body->bounds().center);
    EXPECT_TRUE(figure->IsDead());
    EXPECT_EQ(lights->LightingSystemState(), LightingSystemState::On);
    EXPECT_FALSE(Darkened());
    ASSERT_TRUE(engine.RunUntil([&] { return Current() == SectionType::ResultSection; }, 10 * 60));
    engine.RunGameSeconds(8);
    EXPECT_EQ(Current(), SectionType::ResultSection) << "no story end follows";
    EXPECT_FALSE(BloodShown());
}

}  // namespace
}  // namespace vk::test

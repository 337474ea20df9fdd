// A sea-border working day in the real game scene: every entrant without a custom look steps into the window
// as a generated crewman (one face, one cloth of his rank, his country's flag, the look scaled to 0.82), a
// custom look keeps its own template and size, and the passport on the desk shows the same crewman without
// the extras a photo leaves out, or somebody else when the picture is the planted fault. Nothing logs an
// error.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "booth/ApearanceGenerator.h"
#include "booth/AppearanceEntrant.h"
#include "booth/BodyGenerator.h"
#include "booth/MyGameManager.h"
#include "desk/PassportView.h"
#include "engine/object/SceneQuery.h"
#include "engine/render/SpriteRenderer.h"
#include "papers/CountriesFlagData.h"
#include "papers/Entrant.h"
#include "support/BoothDayFixture.h"

namespace vk::test {
namespace {

class SeaBorderCrewDayTest : public BoothDayTest {};

int ShownCount(const std::vector<Ref<GameObject>>& list) {
    int n = 0;
    for (const auto& o : list) n += o && o->activeSelf() ? 1 : 0;
    return n;
}

// The look on the passport lying open or shut on the desk: the first child of its photo's root.
GameObject* PassportPicture() {
    for (PassportView* view : FindObjectsByType<PassportView>()) {
        for (Transform* t : view->gameObject().GetComponentsInChildren<Transform>(true))
            if (t->gameObject().name() == "Root" && t->parent() &&
                t->parent()->gameObject().name() == "Photo" && t->childCount() > 0)
                return &t->GetChild(t->childCount() - 1)->gameObject();
    }
    return nullptr;
}

TEST_F(SeaBorderCrewDayTest, GeneratedCrewsComeToTheWindowAndTheirPassportsShowThem) {
    // The looks and photos log nothing, nor do the day's duty-free cargoes.
    OpenBooth(MainStoryName::StraitofKelvora, 0);
    int generated = 0, custom = 0, photos = 0, foreignCrew = 0;
    for (int visit = 0; visit < 6; ++visit) {
        SCOPED_TRACE(visit);
        // The first day's tutorial holds the microphone: the day manager calls the entrants itself.
        if (!manager->CurrentEntrantAtOffice) manager->CallNextEntrant(false);
        ASSERT_TRUE(FastUntil([&] { return manager->PapersPuted; }, 3600)) << "no papers came";
        const Entrant& entrant = *manager->CurrentEntrantData();
        auto* appearance = manager->CurrentEntrantObj()->GetComponentInChildren<AppearanceEntrant>();
        ASSERT_NE(appearance, nullptr);
        GameObject* look = appearance->EntrantAppearance();
        ASSERT_NE(look, nullptr);
        const auto* face = look->GetComponentInChildren<ApearanceGenerator>(true);
        if (entrant.HasCustomApearance) {
            ++custom;
            EXPECT_FLOAT_EQ(look->transform().localScale().x, 1);
            EXPECT_EQ(face, nullptr) << "a custom look is his own template";
        } else {
            ++generated;
            ASSERT_NE(face, nullptr);
            const auto* body = look->GetComponentInChildren<BodyGenerator>(true);
            EXPECT_FLOAT_EQ(look->transform().localScale().x, 0.82f);
            int faces = 0;
            for (const FaceData& f : face->Faces()) faces += f.obj->activeSelf() ? 1 : 0;
            EXPECT_EQ(faces, 1);
            int clothes = 0;
            for (const ClothData& c : body->Clothes()) {
                if (!c.obj->activeSelf()) continue;
                ++clothes;
                EXPECT_NE(std::find(c.ranks.begin(), c.ranks.end(), entrant.EntrantRank), c.ranks.end());
            }
            EXPECT_EQ(clothes, 1);
            ASSERT_TRUE(body->CountryFlag()->gameObject().activeSelf());
            EXPECT_NE(body->CountryFlag()->sprite(), nullptr);
            // He wears the flag of his ship's source, shown on the ship and its bill, whatever his papers
            // say.
            ASSERT_FALSE(entrant.ShipCountrySource.empty());
            auto* probe = GameObject::Create("FlagProbe")->AddComponent<SpriteRenderer>();
            probe->SetSprite(CountriesFlagData::GetInstance()->GetFlagOf(entrant.ShipCountrySource));
            EXPECT_EQ(body->CountryFlag()->sprite(), probe->sprite())
                << entrant.ShipCountrySource << " ship, crewman of " << entrant.CountryName;
            Object::Destroy(&probe->gameObject());
            if (entrant.CountryName != entrant.ShipCountrySource) ++foreignCrew;

            GameObject* picture = PassportPicture();
            if (picture) {
                ++photos;
                const auto* photoFace = picture->GetComponentInChildren<ApearanceGenerator>(true);
                const auto* photoBody = picture->GetComponentInChildren<BodyGenerator>(true);
                ASSERT_TRUE(photoFace && photoBody) << "the photo is the generated crewman";
                EXPECT_FALSE(photoBody->CountryFlag()->gameObject().activeSelf());
                EXPECT_EQ(ShownCount(photoBody->Honors()) + ShownCount(photoBody->Medals()), 0);
                const bool same =
                    AppearanceEntrant::ShownParts(picture) == AppearanceEntrant::ShownParts(look);
                EXPECT_EQ(same, entrant.DiscrepancyType != DiscrepancyType::PassportPicture)
                    << "discrepancy " << static_cast<int>(entrant.DiscrepancyType);
            }
        }
        manager->CheckAndFinishPersonInteractions();
        ASSERT_TRUE(
            FastUntil([&] { return !manager->CurrentEntrantAtOffice || !manager->PapersPuted; }, 3600));
    }
    EXPECT_GT(generated, 0);
    EXPECT_GT(photos, 0);
    EXPECT_GT(foreignCrew, 0) << "some crewman's own country differs from his ship's";
}

}  // namespace
}  // namespace vk::test

// The sea-border crews' generated look on the real template: one seeded table of the generators' rules (sex,
// age and hair, glasses and pipes, ranks and their decorations, arm badges, hat chances, the passport photo),
// the beard fits, long seeded runs in which every look has a face, a cloth and a flag and every wrong
// passport picture shows somebody else, and the entrant's look built from it in the booth window.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "booth/ApearanceGenerator.h"
#include "booth/AppearanceEntrant.h"
#include "booth/BaseEntrantController.h"
#include "booth/BodyGenerator.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/PrefabBuilder.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"
#include "papers/CreatorTestSupport.h"
#include "papers/Entrant.h"

namespace vk::test {
namespace {

// Generates crew looks from the real prefab and inspects which of its parts are switched on. The
// face generator and the body generator take the same ApearanceRequest and draw from shared random
// sources, so a test seeds first, generates next and then reads the part lists through the small
// counting helpers. The first fixture drives the two generators directly; the second, derived from
// it, goes through AppearanceEntrant as the booth does. Where a rule depends on chance, it is
// checked over a range of fixed seeds, so a failure comes back with the same seed.
constexpr const char* kCrew = "prefabs/art/looks/generated/SeaBorderCrew";

// A null reference counts as off, so the checks can ask about optional parts without testing them
// first.
bool On(const Ref<GameObject>& o) {
    return o && o->activeSelf();
}
bool On(const GameObject* o) {
    return o && o->activeSelf();
}
// Asks whether the renderer's game object is active, not whether the renderer itself would draw.
bool On(const SpriteRenderer* r) {
    return r && r->gameObject().activeSelf();
}

// Works on lists of records that keep their object in an obj member and on plain lists of objects
// or renderers. The requires expression picks the branch at compile time, so a new record type
// works as long as its object is called obj.
template <typename T>
int CountOn(const std::vector<T>& list) {
    int n = 0;
    for (const auto& e : list) {
        if constexpr (requires { e.obj; })
            n += On(e.obj) ? 1 : 0;
        else
            n += On(e) ? 1 : 0;
    }
    return n;
}

// Returns a pointer into the list passed in, or null when nothing is on, so it is good only while
// that list stands unchanged. Where the tests expect one part, they check the count or the pointer
// before using it.
template <typename T>
const T* FirstOn(const std::vector<T>& list) {
    for (const auto& e : list)
        if (On(e.obj)) return &e;
    return nullptr;
}

// Country and weight are fixed so that a row varies only in what it sets out to test.
ApearanceRequest Ask(Sex sex, AgeGroup age, SkinColor skin, ShipEntrantRank rank, HairColor hair,
                     bool ship = true) {
    ApearanceRequest r;
    r.isShipEntrant = ship;
    r.shipEntrantRank = rank;
    r.countryName = "Oman";
    r.age = age;
    r.gender = sex;
    r.skinColor = skin;
    r.weight = Weight::Normal;
    r.hairColor = hair;
    return r;
}

class CrewLookTest : public BoothTest {
protected:
    // A copy of the real template; `body` overrides members of its body generator.
    GameObject* Crew(const nlohmann::json& body = nlohmann::json::object()) {
        nlohmann::json child = {{"Name", "Crew"}, {"$instance", kCrew}};
        // The override is added only when there is something to override, so a plain Crew() is the
        // template exactly as stored.
        if (!body.empty()) child["Overrides"] = {{"#BodyGenerator", body}};
        const nlohmann::json doc = {{"$prefab", "Holder"},
                                    {"Root", {{"Name", "Holder"}, {"Children", {child}}}}};
        std::vector<std::string> errors;
        GameObject* root = PrefabBuilder::BuildPrefab(doc, "memory", nullptr, &errors);
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
        GameObject* crew = &root->transform().Find("Crew")->gameObject();
        // Both pointers move to the newest copy at each call. A test that calls Crew twice is
        // working on the second copy from then on.
        face = crew->GetComponent<ApearanceGenerator>();
        body_ = crew->GetComponent<BodyGenerator>();
        return crew;
    }
    // The face goes first. Both generators take values from the same source, so swapping the calls
    // would give another look for the same seed.
    void Generate(const ApearanceRequest& r) {
        face->Generate(r);
        body_->Generate(r);
    }
    ApearanceGenerator* face = nullptr;
    BodyGenerator* body_ = nullptr;
};

TEST_F(CrewLookTest, TheRulesOfTheGeneratorsHoldForEveryKindOfRequest) {
    Crew();
    ASSERT_NE(face, nullptr);
    ASSERT_NE(body_, nullptr);
    struct Row {
        const char* what;
        ApearanceRequest request;
    };
    // The hair colours are chosen to clash with the rules: a woman asking for blonde must get
    // black, an old man asking for black must get white, and a middle-aged man asking for white
    // must get something else. Between them the rows cover the four ranks.
    const Row rows[] = {
        {"woman asking blonde",
         Ask(Sex::Female, AgeGroup::Middle, SkinColor::White, ShipEntrantRank::Officer, HairColor::Blonde)},
        {"old woman",
         Ask(Sex::Female, AgeGroup::Old, SkinColor::White, ShipEntrantRank::Sailor, HairColor::White)},
        {"old man asking black",
         Ask(Sex::Male, AgeGroup::Old, SkinColor::White, ShipEntrantRank::Captain, HairColor::Black)},
        {"middle man asking white",
         Ask(Sex::Male, AgeGroup::Middle, SkinColor::Black, ShipEntrantRank::Sailor, HairColor::White)},
        {"admiral",
         Ask(Sex::Male, AgeGroup::Middle, SkinColor::White, ShipEntrantRank::Admiral, HairColor::Blonde)},
        {"officer",
         Ask(Sex::Male, AgeGroup::Middle, SkinColor::White, ShipEntrantRank::Officer, HairColor::Black)},
    };
    for (const Row& row : rows) {
        const ApearanceRequest& r = row.request;
        for (int seed = 0; seed < 60; ++seed) {
            // There are two random sources, one for plain values and one for enum values, and both
            // must be seeded for a look to be repeatable. The offset of 7 gives them different
            // seeds.
            Random::InitState(static_cast<std::uint64_t>(seed));
            Random::SeedEnumSource(static_cast<std::uint64_t>(seed) + 7);
            Generate(r);
            SCOPED_TRACE(std::string(row.what) + " seed " + std::to_string(seed));
            // Fatal, because the next line dereferences the face that is on.
            ASSERT_EQ(CountOn(face->Faces()), 1);
            EXPECT_TRUE(face->Faces().size() > 0 && FirstOn(face->Faces())->constraints.IsMatch(r));
            const HairData* hair = FirstOn(face->Hairs());
            ASSERT_NE(hair, nullptr);
            EXPECT_LE(CountOn(face->Hairs()), 1);
            if (r.gender == Sex::Female) {
                EXPECT_EQ(hair->color, HairColor::Black);
                EXPECT_EQ(CountOn(face->Beards()), 0);
            } else {
                // For a man who is not old the hair is compared with itself, so this line tests
                // old men; the rule for middle-aged men follows.
                EXPECT_EQ(hair->color, r.age == AgeGroup::Old ? HairColor::White : hair->color);
                if (r.age == AgeGroup::Middle) {
                    EXPECT_NE(hair->color, HairColor::White);
                }
                const BeardData* beard = FirstOn(face->Beards());
                ASSERT_NE(beard, nullptr);
                // The beard follows the hair that was shown, not the colour asked for: the old man
                // asking for black must have a white beard with his white hair.
                EXPECT_EQ(beard->color, hair->color);
            }
            EXPECT_LE(CountOn(face->Glasses()), 1);
            EXPECT_EQ(CountOn(body_->Clothes()), 1);
            const ClothData* cloth = FirstOn(body_->Clothes());
            ASSERT_NE(cloth, nullptr);
            // Whether a shirt is worn is decided by the cloth that was drawn, so the expected
            // count is read from it.
            EXPECT_EQ(CountOn(body_->Shirts()), cloth->needShirft ? 1 : 0);
            EXPECT_TRUE(On(body_->CountryFlag()));
            EXPECT_NE(body_->CountryFlag()->sprite(), nullptr);
            // Arm badges belong to the two lower ranks. A cloth without places for them is
            // skipped, as it has nothing to switch on.
            const bool armBadge =
                r.shipEntrantRank == ShipEntrantRank::Sailor || r.shipEntrantRank == ShipEntrantRank::Officer;
            if (cloth->hasArmBadge) {
                EXPECT_EQ(On(cloth->rightArmBadgeObj), armBadge);
                EXPECT_EQ(On(cloth->leftArmBadgeObj), armBadge);
            }
            // The counts are taken together because the ranks differ in how they combine: sailors
            // and officers have none, a captain has two of one kind and none of the other, and an
            // admiral wears all the honours and no medals.
            const int honours = CountOn(body_->Honors()), medals = CountOn(body_->Medals());
            switch (r.shipEntrantRank) {
                case ShipEntrantRank::Sailor:
                    EXPECT_FALSE(On(body_->RightEpaulette()) || On(body_->LeftEpaulette()));
                    EXPECT_FALSE(On(body_->Badge()));
                    EXPECT_EQ(honours + medals, 0);
                    // A sailor may wear a hat, but its badge must stay off.
                    for (const HathData& hat : body_->Hats())
                        if (On(hat.obj)) {
                            EXPECT_FALSE(On(hat.hatBadgeSR.Get()));
                        }
                    break;
                case ShipEntrantRank::Officer:
                    EXPECT_TRUE(On(body_->Badge()));
                    EXPECT_EQ(honours + medals, 0);
                    break;
                case ShipEntrantRank::Captain:
                    EXPECT_TRUE((honours == 2 && medals == 0) || (honours == 0 && medals == 2));
                    break;
                case ShipEntrantRank::Admiral:
                    EXPECT_EQ(honours, static_cast<int>(body_->Honors().size()));
                    EXPECT_EQ(medals, 0);
                    break;
            }
            if (r.shipEntrantRank != ShipEntrantRank::Sailor) {
                ASSERT_TRUE(On(body_->RightEpaulette()) && On(body_->LeftEpaulette()));
                // The epaulettes are shared by all the clothes and moved to the shoulder point of
                // the one drawn. Comparing world x catches an epaulette left where the previous
                // cloth had it.
                EXPECT_NEAR(body_->RightEpaulette()->transform().position().x,
                            cloth->rightEpaulettePoint->position().x, 1e-4f);
            }
            const int hats = CountOn(body_->Hats());
            if (r.gender == Sex::Female) {
                EXPECT_EQ(hats, 0);  // the template's women's hat chance is 0
            }
            // The two hair masks exclude each other: one hat needs the mask that cuts the hair
            // under it, and no hat needs the other. After a draw for a ship entrant exactly one is
            // on.
            EXPECT_EQ(On(body_->HairMaskWithHat()), hats == 1);
            EXPECT_EQ(On(body_->HairMaskWithoutHat()), hats == 0);
        }
    }
}

TEST_F(CrewLookTest, GlassesAndPipesDrawTheirChanceOnlyWhenOneFits) {
    Crew();
    // A man sailor: no pair of glasses and no pipe of the template fits him, so the face draws only its face,
    // hair and beard, and the next value of the engine's source is the one after those three.
    const ApearanceRequest r =
        Ask(Sex::Male, AgeGroup::Middle, SkinColor::White, ShipEntrantRank::Sailor, HairColor::Black);
    // The numbers of fitting parts are counted from the template, so the replay below asks for the
    // same ranges as the generator even after parts are added to the art.
    int faces = 0, hairs = 0, beards = 0;
    for (const FaceData& f : face->Faces()) faces += f.constraints.IsMatch(r) ? 1 : 0;
    for (const HairData& h : face->Hairs())
        hairs += h.color == HairColor::Black && h.constraints.IsMatch(r) ? 1 : 0;
    for (const BeardData& b : face->Beards())
        beards += b.color == HairColor::Black && b.constraints.IsMatch(r) ? 1 : 0;
    for (const AccessoryData& g : face->Glasses()) {
        bool fits = g.gender == Sex::Male;
        for (ShipEntrantRank k : g.ranks) fits = fits && k != ShipEntrantRank::Sailor;
        ASSERT_FALSE(fits && std::find(g.ranks.begin(), g.ranks.end(), r.shipEntrantRank) != g.ranks.end());
    }
    // The three draws are replayed by hand to learn which value comes fourth. After the same seed,
    // Generate must leave the source at that point; a chance rolled for glasses or a pipe that
    // cannot fit would move it on by one and shift everything drawn later.
    Random::InitState(99);
    Random::Range(0, faces);
    Random::Range(0, hairs);
    Random::Range(0, beards);
    const float expected = Random::Value();
    Random::InitState(99);
    face->Generate(r);
    // Exact equality is right here: both values come from the same seed and the same number of
    // draws.
    EXPECT_EQ(Random::Value(), expected);
    EXPECT_EQ(CountOn(face->Glasses()) + CountOn(face->Pipes()), 0);

    // An admiral may wear both: over many draws both are seen, apart and together.
    const ApearanceRequest admiral =
        Ask(Sex::Male, AgeGroup::Old, SkinColor::White, ShipEntrantRank::Admiral, HairColor::White);
    int withGlasses = 0, withPipe = 0, both = 0;
    for (int seed = 0; seed < 300; ++seed) {
        Random::InitState(static_cast<std::uint64_t>(seed));
        face->Generate(admiral);
        const bool g = CountOn(face->Glasses()) == 1, p = CountOn(face->Pipes()) == 1;
        withGlasses += g;
        withPipe += p;
        both += g && p;
        if (p) {
            const FaceData* shown = FirstOn(face->Faces());
            // The pipe hangs at the mouth of the face that was drawn, so its height must change
            // with the face.
            EXPECT_NEAR(FirstOn(face->Pipes())->obj->transform().position().y, shown->lipCenter->position().y,
                        1e-4f);
        }
    }
    // A tolerance of 0.1 allows 171 to 231 of the 300 draws. The seeds are fixed, so the count is
    // the same on each run and changes only with the art or with the order of draws.
    EXPECT_NEAR(withGlasses / 300.0, 0.67, 0.1);
    EXPECT_NEAR(withPipe / 300.0, 0.67, 0.1);
    // Seen together at least once, yet not whenever glasses are worn: the two chances are drawn
    // apart from each other.
    EXPECT_GT(both, 0);
    EXPECT_LT(both, withGlasses);
}

TEST_F(CrewLookTest, HatChancesOfNoneAndAllAndALandlubberWithoutABody) {
    const ApearanceRequest man =
        Ask(Sex::Male, AgeGroup::Middle, SkinColor::White, ShipEntrantRank::Officer, HairColor::Black);
    // The two ends of the chance are tested because a comparison that is off at its edge would now
    // and then give a hat at 0 or none at 1.
    Crew({{"_maleHasHatPossibility", 0}});
    for (int seed = 0; seed < 50; ++seed) {
        Random::InitState(static_cast<std::uint64_t>(seed));
        body_->Generate(man);
        EXPECT_EQ(CountOn(body_->Hats()), 0);
    }
    // A fresh copy with the other chance replaces the one in body_.
    Crew({{"_maleHasHatPossibility", 1}});
    for (int seed = 0; seed < 50; ++seed) {
        Random::InitState(static_cast<std::uint64_t>(seed));
        body_->Generate(man);
        ASSERT_EQ(CountOn(body_->Hats()), 1);
        const HathData* hat = FirstOn(body_->Hats());
        EXPECT_TRUE(On(hat->hatBadgeSR.Get()));
        EXPECT_NE(hat->hatBadgeSR->sprite(), nullptr);
    }
    // Not a ship entrant: every body part stays off.
    body_->Generate(Ask(Sex::Male, AgeGroup::Middle, SkinColor::White, ShipEntrantRank::Admiral,
                        HairColor::Black,
                        /*ship=*/false));
    // This body has just been dressed fifty times with its hat chance at 1, so the test also shows
    // that Generate switches off what an earlier draw left on. Counts are never negative, so a sum
    // of 0 means each list is off.
    EXPECT_EQ(CountOn(body_->Clothes()) + CountOn(body_->Shirts()) + CountOn(body_->Hats()) +
                  CountOn(body_->Honors()) + CountOn(body_->Medals()),
              0);
    // Both hair masks are off here, unlike for a ship entrant, who has one of them on.
    EXPECT_FALSE(On(body_->Badge()) || On(body_->CountryFlag()) || On(body_->RightEpaulette()) ||
                 On(body_->HairMaskWithHat()) || On(body_->HairMaskWithoutHat()));
}

TEST_F(CrewLookTest, APassportPhotoKeepsHatAndArmBadgesAndDropsTheRest) {
    // With a hat certain in each draw, finding it after the call proves that it was kept and not
    // merely missing by chance.
    Crew({{"_maleHasHatPossibility", 1}});
    int seen = 0;
    for (int seed = 0; seed < 200 && seen < 3; ++seed) {
        Random::InitState(static_cast<std::uint64_t>(seed));
        Generate(Ask(Sex::Male, AgeGroup::Old, SkinColor::White, ShipEntrantRank::Officer, HairColor::White));
        const ClothData* cloth = FirstOn(body_->Clothes());
        // A draw is of use only when it has both something to drop (glasses) and something to keep
        // (arm badges). The search takes three such looks, and the check after the loop fails if
        // 200 seeds do not give them.
        if (!cloth->hasArmBadge || CountOn(face->Glasses()) == 0) continue;
        ++seen;
        // Called on the face generator, yet it also switches off parts of the body: badge, flag
        // and epaulettes. Both generators must therefore have run before it.
        face->HideExtraElementForPassportPicture();
        EXPECT_EQ(CountOn(face->Glasses()) + CountOn(face->Pipes()), 0);
        EXPECT_FALSE(On(body_->Badge()) || On(body_->CountryFlag()) || On(body_->RightEpaulette()) ||
                     On(body_->LeftEpaulette()));
        EXPECT_EQ(CountOn(body_->Hats()), 1);
        EXPECT_TRUE(On(cloth->rightArmBadgeObj) && On(cloth->leftArmBadgeObj));
        EXPECT_EQ(CountOn(body_->Clothes()), 1);
        EXPECT_EQ(CountOn(face->Faces()), 1);
    }
    EXPECT_EQ(seen, 3);
}

TEST_F(CrewLookTest, ABeardJoinsTheFaceAtItsPointAndAMissingPointIsLogged) {
    Crew();
    const FaceData& f = face->Faces().front();
    // The joining points are moved off their places in the template, in x and in y, so a beard
    // that was not moved cannot pass by already lying in the right spot.
    f.chinBottom->SetLocalPosition({0.3f, -0.2f, 0});
    f.noseBottom->SetLocalPosition({-0.1f, 0.9f, 0});
    for (const BeardData& b : face->Beards()) {
        // A beard without a joining position has no point to compare.
        if (b.JoinPos == ApearanceJoinPos::None) continue;
        face->AdjustBeard(b, f);
        // Bottom puts the beard's lower point on the chin; the other position puts its upper point
        // under the nose.
        const Transform& on = b.JoinPos == ApearanceJoinPos::Bottom ? *f.chinBottom : *f.noseBottom;
        const Transform& point = b.JoinPos == ApearanceJoinPos::Bottom ? *b.bottom : *b.top;
        EXPECT_NEAR(point.position().x, on.position().x, 1e-4f) << b.obj->name();
        EXPECT_NEAR(point.position().y, on.position().y, 1e-4f) << b.obj->name();
    }
    // A copy of the record, so emptying its point leaves the generator's list alone. It still
    // refers to the same object in the scene, which is what makes the position check below
    // meaningful.
    BeardData loose = face->Beards().front();
    // Set explicitly, since the first beard of the template may join elsewhere and would then not
    // need the missing point.
    loose.JoinPos = ApearanceJoinPos::Bottom;
    loose.bottom.Reset(nullptr);
    const Vector3 before = loose.obj->transform().position();
    LogCapture log;
    face->AdjustBeard(loose, f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "beard.bottom or face.chinBottom is null, beard name: " +
                                                  loose.obj->name() + ", face name: " + f.obj->name()));
    // With a point missing the beard stays where it was; the error is logged and nothing is moved.
    EXPECT_EQ(loose.obj->transform().position().y, before.y);
}

TEST_F(CrewLookTest, NoFaceFitsDrawsTheClosestFaceAndSaysSo) {
    Crew();
    // A request of no sex fits no face of the template: the closest stands in (any face), and it is logged.
    LogCapture capture;
    face->Generate(
        Ask(Sex::None, AgeGroup::Middle, SkinColor::White, ShipEntrantRank::Sailor, HairColor::Black));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "No valid face found!"));
    EXPECT_EQ(CountOn(face->Faces()), 1) << "nobody is drawn without a head";
}

TEST_F(CrewLookTest, TenThousandSeededCrewmenAllHaveAFaceAClothAndAFlag) {
    Crew();
    for (int seed = 0; seed < 10000; ++seed) {
        Random::InitState(static_cast<std::uint64_t>(seed));
        Random::SeedEnumSource(static_cast<std::uint64_t>(seed));
        // The country and whatever else is not set below stay as drawn. Sex, age, skin, weight and
        // hair are narrowed to the combinations this test wants covered.
        ApearanceRequest r = RandomPreviewRequest();
        r.gender = Random::Range(0, 2) == 0 ? Sex::Male : Sex::Female;
        r.age = Random::Range(0, 2) == 0 ? AgeGroup::Middle : AgeGroup::Old;
        // Black skin is asked of men only, in about one draw of three. For a woman the condition
        // stops early and no value is taken from the source, so the values after it depend on the
        // sex drawn.
        r.skinColor = r.gender == Sex::Male && Random::Range(0, 3) == 0 ? SkinColor::Black : SkinColor::White;
        r.weight = Weight::Normal;
        r.hairColor = kHairColorValues[static_cast<std::size_t>(Random::Range(0, 3))];
        Generate(r);
        // Fatal checks stop the run at the first bad seed, and the message names it, so that one
        // look can be generated again alone.
        ASSERT_EQ(CountOn(face->Faces()), 1) << seed;
        ASSERT_EQ(CountOn(body_->Clothes()), 1) << seed;
        // The flag's picture depends on the country, so the message gives its name as well.
        ASSERT_TRUE(On(body_->CountryFlag()) && body_->CountryFlag()->sprite())
            << seed << " " << r.countryName;
    }
}

// The entrant's look in the booth window built from the crew template.
class CrewInTheWindowTest : public CrewLookTest {
protected:
    // The entrant is the root of this tree, so the paths start at "Appearance". "Photo" is an
    // empty object that serves as the parent of the passport pictures.
    CrewInTheWindowTest() {
        const nlohmann::json booth = {
            {"$prefab", "Booth"},
            {"Root",
             {{"Name", "Entrant"},
              {"Components",
               {{{"$type", "EntrantController"}},
                {{"$type", "AppearanceEntrant"},
                 {"_appearanceTransform", {{"$obj", "Appearance#Transform"}}},
                 {"_getDocBoxCollider", {{"$obj", "Appearance#BoxCollider2D"}}}}}},
              {"Children",
               {{{"Name", "Appearance"}, {"Components", {{{"$type", "BoxCollider2D"}}}}},
                {{"Name", "Photo"}}}}}}};
        GameObject* root = PrefabBuilder::BuildPrefab(booth, "memory", nullptr);
        look = root->GetComponent<AppearanceEntrant>();
        photo = root->transform().Find("Photo");
        // The asset store keeps the prefab; the fixture holds a bare pointer and does not free it.
        // The first test checks that it was found.
        crew = engine.Assets().Load<Prefab>(kCrew);
    }
    std::shared_ptr<Entrant> Crewman(EntrantAppearanceGroup group, Sex sex) {
        auto e = std::make_shared<Entrant>();
        e->AppearanceGroup = group;
        e->Sex = sex;
        e->EntrantRank = ShipEntrantRank::Captain;
        e->CountryName = "Japan";
        e->Height = 180;
        return e;
    }
    AppearanceEntrant* look = nullptr;
    Transform* photo = nullptr;
    Prefab* crew = nullptr;
};

TEST_F(CrewInTheWindowTest, ASeaBorderEntrantIsGeneratedAndScaledAndACustomLookIsLeftAlone) {
    ASSERT_NE(crew, nullptr);
    look->Initialize(Crewman(EntrantAppearanceGroup::OldMale, Sex::Male), MainStoryName::StraitofKelvora,
                     crew, 5, false, nullptr);
    GameObject* shown = look->EntrantAppearance();
    ASSERT_NE(shown, nullptr);
    // The scale of 0.82 is given to generated crew looks; the cases below, where nothing is
    // generated, stay at 1.
    EXPECT_FLOAT_EQ(shown->transform().localScale().x, 0.82f);
    const auto* generated = shown->GetComponent<ApearanceGenerator>();
    EXPECT_EQ(CountOn(generated->Faces()), 1);
    EXPECT_EQ(FirstOn(generated->Hairs())->color, HairColor::White);  // an old man's
    EXPECT_GT(look->FadedRenderers().size(), 5u);

    // Two separate reasons not to generate: the entrant has a look of his own although the story
    // is the sea border's, or the story is another one although his look is not custom.
    auto custom = Crewman(EntrantAppearanceGroup::YoungNormalMale, Sex::Male);
    custom->HasCustomApearance = true;
    for (const auto& [entrant, story] :
         {std::pair{custom, MainStoryName::StraitofKelvora},
          std::pair{Crewman(EntrantAppearanceGroup::YoungNormalMale, Sex::Male), MainStoryName::Ristova}}) {
        look->Initialize(entrant, story, crew, 5, false, nullptr);
        // Fetched again after Initialize, since the look shown before belonged to the previous
        // entrant.
        shown = look->EntrantAppearance();
        EXPECT_FLOAT_EQ(shown->transform().localScale().x, 1);
        // No face is on, which also shows that the template's faces start switched off and that it
        // takes the generator to show one.
        EXPECT_EQ(CountOn(shown->GetComponent<ApearanceGenerator>()->Faces()), 0) << "nothing generated";
    }
}

TEST_F(CrewInTheWindowTest, AHatDoesNotLiftTheHead) {
    float tops[2] = {0, 0};
    // The loop counter serves as the hat chance and as the number of hats expected: 0 gives a bare
    // head, 1 a certain hat.
    for (int chance = 0; chance < 2; ++chance) {
        auto hatted = std::make_unique<Prefab>();
        hatted->SetDocument(
            {{"$prefab", "Hatted"},
             {"Root",
              {{"Name", "Hatted"},
               {"Children",
                {{{"Name", "Crew"},
                  {"$instance", kCrew},
                  {"Overrides", {{"#BodyGenerator", {{"_maleHasHatPossibility", chance}}}}}}}}}}},
            "memory");
        // Both sources start from the same seeds in both rounds, so the two entrants differ in
        // nothing drawn before the hat.
        Random::InitState(5);
        Random::SeedEnumSource(5);
        look->Initialize(Crewman(EntrantAppearanceGroup::YoungNormalMale, Sex::Male),
                         MainStoryName::StraitofKelvora, hatted.get(), 6.5f, false, nullptr);
        // The crew is a child of the "Hatted" holder here, so its generator is looked for among
        // the children and not on the look's root.
        EXPECT_EQ(CountOn(look->EntrantAppearance()->GetComponentInChildren<BodyGenerator>()->Hats()),
                  chance);
        // The same face and hair are drawn both times (they come before the hat): the entrant stands where
        // the bare head puts him.
        tops[chance] = look->transform().position().y;
        float hatTop = -1e9f;
        // Hats are recognised by names that begin with "hat_"; rfind from position 0 matches at
        // the start of the name only.
        for (const SpriteRenderer* r : look->EntrantAppearance()->GetComponentsInChildren<SpriteRenderer>())
            if (r->gameObject().name().rfind("hat_", 0) == 0) hatTop = std::max(hatTop, r->bounds().max().y);
        if (chance == 1) {
            // Guards the comparison after the loop: if the hat ended below 6.5, equal positions
            // would prove nothing about its being left out.
            EXPECT_GT(hatTop, 6.5f) << "the hat stands above the head top";
        }
    }
    EXPECT_FLOAT_EQ(tops[1], tops[0]);
}

TEST_F(CrewInTheWindowTest, AWrongPassportPictureShowsSomebodyElseOfTheEntrantsSexAndSkin) {
    // The entrant's own group and the group drawn in his passport are given apart, because some
    // checks below follow the one and some the other.
    struct Row {
        EntrantAppearanceGroup own, passport;
        Sex sex;
    };
    const Row rows[] = {
        {EntrantAppearanceGroup::YoungNormalMale, EntrantAppearanceGroup::OldMale, Sex::Male},
        {EntrantAppearanceGroup::OldMale, EntrantAppearanceGroup::YoungNormalMale, Sex::Male},
        {EntrantAppearanceGroup::YoungBlackMale, EntrantAppearanceGroup::YoungBlackMale, Sex::Male},
        {EntrantAppearanceGroup::YoungFemale, EntrantAppearanceGroup::OldFemale, Sex::Female}};
    for (const Row& row : rows) {
        for (int seed = 0; seed < 25; ++seed) {
            Random::InitState(static_cast<std::uint64_t>(seed));
            Random::SeedEnumSource(static_cast<std::uint64_t>(seed));
            look->Initialize(Crewman(row.own, row.sex), MainStoryName::StraitofKelvora, crew, 5, false,
                             nullptr);
            GameObject* picture = look->GenerateDiscrepancyPictureApearanceObj(row.passport, photo);
            ASSERT_NE(picture, nullptr);
            // Compares which parts are shown on the picture and on the entrant, so a second draw
            // that happens to give the same person fails.
            EXPECT_NE(AppearanceEntrant::ShownParts(picture),
                      AppearanceEntrant::ShownParts(look->EntrantAppearance()))
                << seed;
            const auto* gen = picture->GetComponent<ApearanceGenerator>();
            const FaceData* f = FirstOn(gen->Faces());
            ASSERT_NE(f, nullptr);
            const ApearanceConstraintsData* c = f->constraints.ConstraintsData.Get();
            // The face must be one made for this sex alone; a face that also allows another would
            // not pass.
            EXPECT_EQ(c->allowedGenders, std::vector<Sex>{row.sex});
            if (row.sex == Sex::Male) {
                EXPECT_EQ(
                    c->allowedSkinColors,
                    std::vector<SkinColor>{AppearanceEntrant::GetSkinColorFromAppearanceGroup(row.own)});
            }
            // The hair follows the group in the passport: a young man with an old man's picture
            // has white hair in it, and an old man with a young man's picture does not. Women have
            // black hair at either age.
            const HairColor hair = FirstOn(gen->Hairs())->color;
            if (row.sex == Sex::Female) {
                EXPECT_EQ(hair, HairColor::Black);
            } else if (IsOldGroup(row.passport)) {
                EXPECT_EQ(hair, HairColor::White);
            } else {
                EXPECT_NE(hair, HairColor::White);
            }
            // The picture is removed after its last use, so the 100 pictures made here (4 rows of
            // 25 seeds) do not pile up under "Photo".
            GameObject::DestroyImmediate(picture);
        }
    }
}

}  // namespace
}  // namespace vk::test

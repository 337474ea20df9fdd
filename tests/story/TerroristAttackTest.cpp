// A terrorist attack on the square as the outside view holds it: the day's operation sends a terrorist from
// his spawn point to his attack point while the defenders go at him; he throws, the bomb flies its arc and
// explodes below its launch height, the attackers fall, the camera shakes and the day's result follows 8 s
// after the throw. Shot on his way he stops where he stands and never throws.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/GameEvent.h"
#include "core/GameEventChannels.h"
#include "engine/assets/PrefabBuilder.h"
#include "engine/base/Random.h"
#include "engine/object/SceneQuery.h"
#include "story/Bomb.h"
#include "story/CameraExplosionShake.h"
#include "story/DamageableNPC.h"
#include "story/Navigation.h"
#include "story/Terrorist.h"
#include "story/ThrowBombTerroristOperation.h"
#include "support/OutsideFixture.h"

namespace vk::test {
namespace {

class Signals : public IGameEventListener {
public:
    void OnEventRaised() override { ++count; }
    int count = 0;
};

class Hits : public IGameEventListenerT<GameObject*> {
public:
    void OnEventRaised(GameObject*, GameObject*& obj) override { seen.push_back(obj); }
    std::vector<GameObject*> seen;
};

class TerroristAttackTest : public OutsideTest {
protected:
    void SetUp() override {
        Random::InitState(7);
        exploded = dynamic_cast<GameEvent*>(engine.Assets().Load("data/story/events/BombExploded"));
        hits = dynamic_cast<ObjectGameEvent*>(engine.Assets().Load("data/story/events/TerroristHitDamage"));
        ASSERT_TRUE(exploded && hits);
        exploded->AddListener(&explosions);
        hits->AddListener(&hit);
    }
    void TearDown() override {
        exploded->RemoveListener(&explosions);
        hits->RemoveListener(&hit);
    }
    // The day's soldiers are at their posts and the attack has begun; the terrorist is on his way.
    Terrorist* Attack() {
        Build();
        engine.RunGameSeconds(1);
        outside->StartTerroristAttack();
        engine.RunUntil([] { return FindFirstObjectByType<Terrorist>() != nullptr; }, 60 * 3);
        return FindFirstObjectByType<Terrorist>();
    }
    // Runs until he has stopped walking (at his point he throws at once); the time of the throw.
    bool RunUntilTheThrow(Terrorist* terrorist, float seconds) {
        Ref<Terrorist> ref(terrorist);
        const bool stopped =
            engine.RunUntil([&] { return !ref || !ref->Walking(); }, static_cast<int>(seconds * 60));
        attackedAt = Time::GameTime();
        return stopped;
    }

    GameEvent* exploded = nullptr;
    ObjectGameEvent* hits = nullptr;
    Signals explosions;
    Hits hit;
    double attackedAt = -1;
};

TEST_F(TerroristAttackTest, TheTerroristThrowsAtHisPointAndTheBombStrikesTheAttackers) {
    Terrorist* terrorist = Attack();
    ASSERT_NE(terrorist, nullptr);
    const Vector3 spawn = Point("TerroristSpawnPoint")->position();
    EXPECT_NEAR(terrorist->transform().position().x, spawn.x, 1e-4);
    // The defenders go at him as soon as he appears.
    ASSERT_FALSE(command->Defenders().empty());
    for (const Ref<Navigation>& soldier : command->Defenders()) EXPECT_TRUE(soldier->IsMoving());

    // At 1 to 1.4 units a second he needs 7.4 to 10.8 s to cross to his point.
    const float distance = std::abs(Point("TerroristAttackPoint")->position().x - spawn.x);
    engine.RunGameSeconds(distance / 1.4f - 0.2f);
    EXPECT_TRUE(terrorist->Walking());
    ASSERT_TRUE(RunUntilTheThrow(terrorist, 4));
    EXPECT_NEAR(terrorist->transform().position().x, Point("TerroristAttackPoint")->position().x, 1e-3);
    EXPECT_EQ(explosions.count, 0);

    // The throw releases the bomb; it explodes once its arc is below the height it left his hand at.
    ASSERT_TRUE(engine.RunUntil([&] { return FindFirstObjectByType<Bomb>() != nullptr; }, 60 * 2));
    Bomb* bomb = FindFirstObjectByType<Bomb>();
    const float launchY = bomb->transform().position().y;
    float highest = launchY;
    Ref<Bomb> flying(bomb);
    for (int frame = 0; flying && explosions.count == 0 && frame < 600; ++frame) {
        highest = std::max(highest, flying->transform().position().y);
        engine.RunFrames(1);
    }
    EXPECT_EQ(explosions.count, 1);
    EXPECT_GT(highest, launchY + 0.5f);
    engine.RunFrames(1);
    EXPECT_FALSE(flying);
    // The result section follows 8 s after the throw.
    const float sinceThrow = static_cast<float>(Time::GameTime() - attackedAt);
    engine.RunGameSeconds(7.9f - sinceThrow);
    EXPECT_TRUE(sections->asked.empty());
    engine.RunGameSeconds(0.2f);
    EXPECT_EQ(sections->asked, (std::vector<SectionType>{SectionType::ResultSection}));
}

TEST_F(TerroristAttackTest, AShotTerroristStopsWhereHeStandsNeverThrowsAndDiesOnlyOnce) {
    Terrorist* terrorist = Attack();
    ASSERT_NE(terrorist, nullptr);
    engine.RunGameSeconds(2);
    auto* figure = terrorist->GetComponent<DamageableNPC>();
    ASSERT_NE(figure, nullptr);
    figure->TakeDamage();
    figure->TakeDamage();
    EXPECT_TRUE(figure->IsDead());
    EXPECT_EQ(hit.seen, std::vector<GameObject*>{&terrorist->gameObject()});
    const float x = terrorist->transform().position().x;
    engine.RunGameSeconds(7.9f);
    EXPECT_TRUE(sections->asked.empty());
    engine.RunGameSeconds(4);
    EXPECT_NEAR(terrorist->transform().position().x, x, 1e-4);
    EXPECT_FALSE(terrorist->Walking());
    EXPECT_EQ(FindFirstObjectByType<Bomb>(), nullptr);
    EXPECT_EQ(explosions.count, 0);
    // The shot itself ends the attack day, 8 s later.
    EXPECT_EQ(sections->asked, (std::vector<SectionType>{SectionType::ResultSection}));
}

// A bomb thrown flat (or downward) under positive gravity: the first frame places it at its start, the
// second moves it below, the third sees it below and explodes.
TEST_F(TerroristAttackTest, ABombThrownFlatExplodesOnTheThirdFrameOfItsFlight) {
    for (float degree : {0.f, -30.f}) {
        SCOPED_TRACE(degree);
        const nlohmann::json doc = {
            {"$prefab", "FlatBomb"},
            {"Root",
             {{"Name", "Square"},
              {"Children",
               {{{"Name", "Bomb"},
                 {"Components",
                  {{{"$type", "Bomb"},
                    {"_bombExplodedEvent", {{"$ref", "data/story/events/BombExploded"}}},
                    {"_gravity", 9.8},
                    {"_degree", degree},
                    {"_v0", 3}}}}}}}}}};
        std::vector<std::string> errors;
        GameObject* square = PrefabBuilder::BuildPrefab(doc, "memory", nullptr, &errors);
        ASSERT_TRUE(errors.empty()) << errors.front();
        Ref<Bomb> bomb(square->GetComponentInChildren<Bomb>());
        explosions.count = 0;
        bomb->Initialize(&square->transform(), nullptr);
        bomb->Throw();  // frame 1
        EXPECT_EQ(explosions.count, 0);
        engine.RunFrames(1);  // frame 2: the first move
        EXPECT_EQ(explosions.count, 0);
        engine.RunFrames(1);  // frame 3
        EXPECT_EQ(explosions.count, 1);
        engine.RunFrames(1);
        EXPECT_FALSE(bomb);
        Object::DestroyImmediate(square);
    }
}

TEST_F(TerroristAttackTest, TheCameraShakesOnAnExplosionAndComesBackToItsPlace) {
    GameObject* cam = GameObject::Create("ShakenCamera");
    cam->transform().SetLocalPosition({4, 5, -10});
    const nlohmann::json doc = {
        {"$prefab", "Shake"},
        {"Root",
         {{"Name", "Shake"},
          {"Components", {{{"$type", "CameraExplosionShake"}, {"duration", 0.4}, {"strength", 0.5}}}}}}};
    std::vector<std::string> errors;
    GameObject* root = PrefabBuilder::BuildPrefab(doc, "memory", nullptr, &errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    auto* shake = root->GetComponent<CameraExplosionShake>();
    shake->cameraTransform = &cam->transform();
    shake->Shake();
    engine.RunFrames(6);
    const Vector3 during = cam->transform().localPosition();
    EXPECT_GT(std::abs(during.x - 4) + std::abs(during.y - 5), 1e-3);
    shake->Shake();  // a second explosion mid-shake starts over from the rest place
    engine.RunGameSeconds(0.5f);
    EXPECT_EQ(cam->transform().localPosition(), (Vector3{4, 5, -10}));
}

}  // namespace
}  // namespace vk::test

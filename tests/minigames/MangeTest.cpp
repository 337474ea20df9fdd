// The colour-code game of resources/, played by dragging pegs with the pointer: the hidden code holds four
// different colours, the exact code scores four black key pegs and locks the row, the code's colours in other
// holes score only white ones, a second peg of a colour the row holds goes back to the supply, and a peg
// dragged out of an open row frees its hole.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/backend/null/ScriptedInput.h"
#include "engine/input/InputSystem.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/time/Time.h"
#include "minigames/Mange.h"
#include "support/EngineFixture.h"

namespace vk::test {
namespace {

class MangeTest : public EngineTest {
protected:
    MangeTest() {
        engine.Assets().SetResourceRoot(VK_SOURCE_DIR "/resources");
        SpriteLibrary::SetRoot(VK_SOURCE_DIR "/resources");
        root = engine.Assets().Load<Prefab>("prefabs/minigames/ColourCodeGame")->Instantiate();
        EXPECT_TRUE(engine.Assets().Errors().empty());
        game = root->GetComponent<Mange>();
        camera = root->transform().Find("Camera")->gameObject().GetComponent<Camera>();
        EXPECT_TRUE(game && camera);
        engine.RunFrames(2);
    }
    Vector2 Screen(Vector3 world) const {
        Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // Drags from one world point to another and waits out the row check.
    void DragPeg(Vector3 from, Vector3 to) {
        std::vector<Vector2> path;
        for (int i = 0; i <= 10; ++i) path.push_back(Screen(from + (to - from) * (i / 10.f)));
        script.DragAt(Time::FrameCount() + 1, path);
        engine.RunFrames(static_cast<int>(path.size()) + 2);
        engine.RunGameSeconds(0.3f);
    }
    void Put(int color, int hole) {
        DragPeg(game->SupplyPoint(color), game->HoleCentre(game->CurrentRow(), hole));
    }
    bool KeyShown(const std::string& name) const {
        return root->transform().Find("Keys/" + name)->gameObject().activeSelf();
    }
    int KeysShown() const {
        int n = 0;
        for (Transform* key : root->transform().Find("Keys")->children()) n += key->gameObject().activeSelf();
        return n;
    }

    ScriptedInput script;
    InputSystem input{engine, script};
    GameObject* root = nullptr;
    Mange* game = nullptr;
    Camera* camera = nullptr;
};

TEST_F(MangeTest, TheExactCodeScoresFourBlackKeyPegsAndLocksTheRow) {
    const auto code = game->Code();
    EXPECT_EQ(std::set<int>(code.begin(), code.end()).size(), 4u) << "four different colours";
    EXPECT_EQ(KeysShown(), 0);
    for (int hole = 0; hole < 4; ++hole) Put(code[hole], hole);
    EXPECT_EQ(game->CurrentRow(), 1);
    for (const char* key : {"b00", "b01", "b02", "b03"}) EXPECT_TRUE(KeyShown(key)) << key;
    EXPECT_EQ(KeysShown(), 4);
    // The row's pegs are locked: a press on one drags nothing.
    const Vector3 hole0 = game->HoleCentre(0, 0);
    RaycastHit hit = Physics::Raycast(Ray{{hole0.x, hole0.y, -4}, {0, 0, 1}});
    ASSERT_TRUE(hit);
    GameObject* locked = &hit.transform()->gameObject();
    EXPECT_EQ(locked->tag(), "0");
    DragPeg({hole0.x, hole0.y, -0.5f}, {5, 5, -0.5f});
    EXPECT_NEAR(locked->transform().position().x, hole0.x, 1e-4);
    EXPECT_NEAR(locked->transform().position().y, hole0.y, 1e-4);
}

TEST_F(MangeTest, TheCodesColoursInOtherHolesScoreOnlyWhiteKeyPegs) {
    const auto code = game->Code();
    for (int hole = 0; hole < 4; ++hole) Put(code[(hole + 1) % 4], hole);
    EXPECT_EQ(game->CurrentRow(), 1);
    for (const char* key : {"w00", "w01", "w02", "w03"}) EXPECT_TRUE(KeyShown(key)) << key;
    EXPECT_FALSE(KeyShown("b00"));
}

TEST_F(MangeTest, ARowRefusesASecondPegOfAColourAndAPegDraggedOutFreesItsHole) {
    const auto code = game->Code();
    Put(code[0], 0);
    EXPECT_EQ(game->ChosenColor(0, 0), code[0]);
    Put(code[0], 1);
    EXPECT_EQ(game->ChosenColor(0, 1), 0) << "the row holds that colour already";
    // Taken out of the open row and dropped beside the board: back to the supply, the hole free.
    const Vector3 hole0 = game->HoleCentre(0, 0);
    DragPeg({hole0.x, hole0.y, -0.5f}, {5, 5, -0.5f});
    EXPECT_EQ(game->ChosenColor(0, 0), 0);
    EXPECT_EQ(game->CurrentRow(), 0);
    Put(code[1], 1);
    EXPECT_EQ(game->ChosenColor(0, 1), code[1]);
}

}  // namespace
}  // namespace vk::test

// The colour-code game of resources/, played by dragging pegs with the pointer: the hidden code holds four
// different colours, the exact code scores four black key pegs and locks the row, the code's colours in other
// holes score only white ones, a second peg of a colour the row holds goes back to the supply, and a peg
// dragged out of an open row frees its hole. A code colour earns one key peg however often a row repeats
// it, and the white key pegs are drawn white.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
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
#include "engine/render/PixelImage.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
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

// Each code colour earns one key peg at most: a row that repeats a colour gets no extra white for it.
TEST(MangeScoreTest, EachCodeColourEarnsOneKeyPegAtMost) {
    const std::array<int, 4> code{1, 2, 3, 4};
    const struct {
        std::array<int, 4> row;
        int blacks, whites;
    } cases[] = {
        {{1, 2, 3, 4}, 4, 0}, {{2, 3, 4, 1}, 0, 4}, {{5, 6, 5, 6}, 0, 0},
        {{1, 3, 2, 5}, 1, 2}, {{2, 2, 5, 6}, 1, 0},  // the 2 in hole 1 is black; the one in hole 0 repeats it
        {{3, 3, 5, 6}, 0, 1},                        // two 3s, neither in place: one white
        {{4, 4, 4, 4}, 1, 0}, {{2, 1, 1, 2}, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row[0] << c.row[1] << c.row[2] << c.row[3]);
        EXPECT_EQ(Mange::Score(c.row, code), (Mange::Keys{c.blacks, c.whites}));
    }
}

// On the board: a peg taken out of the row and dropped beside the board lets the next peg of a colour the
// row holds in (the press was inside the board); the row then repeats that colour and still earns one key.
TEST_F(MangeTest, ARowThatRepeatsACodeColourEarnsOneKeyPegForIt) {
    const auto code = game->Code();
    std::vector<int> others;
    for (int c = 1; c <= 6; ++c)
        if (std::find(code.begin(), code.end(), c) == code.end()) others.push_back(c);
    ASSERT_EQ(others.size(), 2u);
    Put(code[1], 0);
    const Vector3 hole0 = game->HoleCentre(0, 0);
    DragPeg({hole0.x, hole0.y, -0.5f}, {5, 5, -0.5f});  // out of the row again
    Put(code[1], 0);
    Put(code[1], 1);
    ASSERT_EQ(game->ChosenColor(0, 1), code[1]) << "a repeat after a press inside the board";
    Put(others[0], 2);
    Put(others[1], 3);
    ASSERT_EQ(game->CurrentRow(), 1);
    EXPECT_TRUE(KeyShown("b00"));
    EXPECT_FALSE(KeyShown("w01")) << "no white for the repeated colour";
    EXPECT_EQ(KeysShown(), 1);
}

// The key pegs are drawn in their own colours: the sprite beneath is white, so the white ones show white
// and the black ones black (a coloured sprite under a white tint drew the white keys blue).
TEST_F(MangeTest, TheKeyPegsAreDrawnInTheirOwnColours) {
    PixelImage sheet;
    std::string error;
    ASSERT_TRUE(ReadPng(VK_SOURCE_DIR "/resources/sprites/ui.png", sheet, error)) << error;
    for (const char* name : {"w00", "b63"}) {
        SCOPED_TRACE(name);
        const auto* key =
            root->transform().Find(std::string("Keys/") + name)->gameObject().GetComponent<SpriteRenderer>();
        ASSERT_TRUE(key && key->sprite());
        const PixelRect& r = key->sprite()->rect;
        const std::uint32_t p = sheet.PixelRgba(static_cast<int>(r.x + r.width / 2 + 5),
                                                static_cast<int>(r.y + r.height / 2 + 5));
        const Color tint = key->color();
        const float red = ((p >> 24) & 0xFF) / 255.f * tint.r, green = ((p >> 16) & 0xFF) / 255.f * tint.g,
                    blue = ((p >> 8) & 0xFF) / 255.f * tint.b;
        if (name[0] == 'w') {
            EXPECT_GT(std::min({red, green, blue}), 0.85f);
        } else {
            EXPECT_LT(std::max({red, green, blue}), 0.15f);
        }
        EXPECT_LT(std::max({red, green, blue}) - std::min({red, green, blue}), 0.08f)
            << "no tint of a colour";
    }
}

}  // namespace
}  // namespace vk::test

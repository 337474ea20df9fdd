// Nine men's morris in the booth section as the game scene builds it: the entrant's talk puts the board on
// the counter, the player drags it onto the desk, opens it and plays with the pointer against the computer;
// a win or a loss brings the entrant's talk, the reward into today's bribes and the board's final words,
// which end his visit. The reset button and the booth's skip-game button start the board again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "booth/PlayingNineMensMorrisInteraction.h"
#include "desk/DragManager.h"
#include "desk/InventoryManager.h"
#include "economy/PlayerAssetManager.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldTextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "minigames/Dooz.h"
#include "minigames/DoozRulesPaper.h"
#include "story/ConversationSystem.h"
#include "support/ChatFixture.h"

namespace vk::test {
namespace {

// One turn of the player: put a piece on a point, step a piece to a point, or take a black piece.
struct Turn {
    char kind;  // 'p' place, 'm' move, 'r' remove
    MorrisPoint at;
    MorrisPoint to{};
};

// A game the computer loses: two inner-ring mills, then the inner piece at 5 steps to 6 and back, closing a
// mill each time, until black is down to two pieces.
std::vector<Turn> WinningGame() {
    return {{'p', {2, 7}},         {'p', {2, 5}}, {'p', {2, 0}},         {'p', {2, 6}},
            {'r', {0, 0}},         {'p', {1, 5}}, {'p', {0, 5}},         {'p', {2, 5}},
            {'r', {0, 0}},         {'p', {2, 2}}, {'p', {2, 5}},         {'r', {2, 1}},
            {'m', {2, 5}, {2, 6}}, {'r', {2, 1}}, {'m', {2, 6}, {2, 5}}, {'r', {0, 7}},
            {'m', {2, 5}, {2, 6}}, {'r', {0, 4}}, {'m', {2, 6}, {2, 5}}, {'r', {0, 0}}};
}

class DoozSceneTest : public ChatTest {
protected:
    void BuildBooth() {
        holder->FisrtsceneSceneData.SetChosenSection(FirstMenuChosenSection::Casual);
        booth = engine.Assets().Load<Prefab>("prefabs/sections/MainSection")->Instantiate();
        ASSERT_NE(booth, nullptr);
        assets = engine.Assets()
                     .Load<Prefab>("prefabs/economy/PlayerAssetManager")
                     ->Instantiate()
                     ->GetComponent<PlayerAssetManager>();
        inventory = InventoryManager::GetInstance();
        camera = GameObject::FindWithTag("MainCamera")->GetComponent<Camera>();
        ASSERT_TRUE(assets && inventory && camera);
        engine.RunFrames(2);
        // The day has opened: the desk takes drags.
        FindFirstObjectByType<DragManager>()->SetDragActivation(true);
        entrant = engine.Assets().Load<Prefab>("prefabs/minigames/DoozEntrant")->Instantiate();
        invitation = entrant->GetComponent<PlayingNineMensMorrisInteraction>();
        ASSERT_NE(invitation, nullptr);
        invitation->AddInteractionFinishedHandler(this, [this](const InteractionFinishedEventArgs& e) {
            ++reports;
            EXPECT_EQ(e.VerificationType, -1);
        });
    }

    // The entrant talks until the board lies on the counter; the player carries it onto the desk.
    void BringBoardToDesk() {
        invitation->StartInteraction();
        RunUntil([&] { return !inventory->FindAllItemsByName("DoozBoard").empty(); });
        ItemGroupData item = inventory->FindAllItemsByName("DoozBoard").front();
        board = item.ItemObj->GetComponent<Dooz>();
        ASSERT_NE(board, nullptr);
        engine.RunFrames(40);  // the board has slid onto the counter
        Vector2 from = Screen(item.SmallItemObj->transform().position());
        std::vector<Vector2> path;
        for (int i = 0; i <= 20; ++i) path.push_back(from + (Screen({13, 5, 0}) - from) * (i / 20.f));
        script.DragAt(Time::FrameCount() + 1, path);
        engine.RunFrames(static_cast<int>(path.size()) + 30);
        ASSERT_GT(item.ItemObj->transform().position().x, 8.f) << "the board lies on the desk";
    }

    void OpenBoard() {
        ClickAt(Child("Door/OpenDoorBtn"));
        EXPECT_FALSE(board->IsOpened()) << "the press that opens the door is no move";
        engine.RunFrames(20);
        ASSERT_TRUE(board->IsOpened());
    }

    Vector2 Screen(Vector3 world) const {
        Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    GameObject& Child(const std::string& path) const { return board->transform().Find(path)->gameObject(); }
    void ClickAt(const GameObject& target) { ClickAt(target.transform().position()); }
    void ClickAt(Vector3 world) {
        script.ClickAt(Time::FrameCount() + 1, Screen(world));
        engine.RunFrames(2);
    }
    void WaitForPlayer() {
        RunUntil([&] { return board->WaitsForPlayer() || board->GameFinished(); }, 60 * 10);
    }
    void Play(const std::vector<Turn>& turns) {
        for (const Turn& t : turns) {
            WaitForPlayer();
            ASSERT_FALSE(board->GameFinished());
            ClickAt(board->Location(t.at));
            if (t.kind == 'm') ClickAt(board->Location(t.to));
        }
        RunUntil([&] { return board->GameFinished(); }, 60 * 10);
    }
    int NotesOnDesk(const std::string& name) const {
        return static_cast<int>(inventory->FindAllItemsByName(name).size());
    }
    void ClickUI(const GameObject& target) {
        Canvas::ForceUpdateCanvases();
        script.ClickAt(Time::FrameCount() + 1, target.GetComponent<RectTransform>()->worldRect().center());
        engine.RunFrames(3);
    }

    ScriptedInput script;
    InputSystem input{engine, script};
    GameObject* booth = nullptr;
    GameObject* entrant = nullptr;
    PlayingNineMensMorrisInteraction* invitation = nullptr;
    PlayerAssetManager* assets = nullptr;
    InventoryManager* inventory = nullptr;
    Camera* camera = nullptr;
    Dooz* board = nullptr;
    int reports = 0;
};

TEST_F(DoozSceneTest, ThePlayerWinsWithMillsAndTheWinPaysTheDaysBribes) {
    BuildBooth();
    BringBoardToDesk();
    EXPECT_EQ(reports, 0) << "the visit waits for the game";
    OpenBoard();
    EXPECT_EQ(board->GuideKey(), Dooz::ChooseEmptyPlaceKey);
    const int bribesBefore = assets->Bribes();
    Play(WinningGame());
    EXPECT_TRUE(board->PlayerWon());
    EXPECT_EQ(board->GuideKey(), Dooz::YouWinKey);
    RunUntil([&] { return reports == 1; });
    EXPECT_EQ(assets->Bribes() - bribesBefore, 50);
    EXPECT_EQ(NotesOnDesk("Money10"), 5);
    EXPECT_FALSE(Child("ResetGameBtn").activeSelf());
}

TEST_F(DoozSceneTest, ALostGamePaysItsSmallRewardAtOnceWithoutANote) {
    BuildBooth();
    BringBoardToDesk();
    OpenBoard();
    Play({{'p', {1, 0}},
          {'p', {1, 1}},
          {'p', {2, 0}},
          {'p', {1, 7}},
          {'p', {0, 4}},
          {'p', {2, 1}},
          {'p', {0, 7}},
          {'p', {0, 6}},
          {'p', {1, 0}}});
    EXPECT_FALSE(board->PlayerWon());
    EXPECT_EQ(board->GuideKey(), Dooz::YouLostKey);
    EXPECT_EQ(assets->Bribes(), 5);
    EXPECT_EQ(NotesOnDesk("Money10") + NotesOnDesk("Money1"), 0);
    RunUntil([&] { return reports == 1; });
}

TEST_F(DoozSceneTest, TheDoorAndTheResetButtonKeepOrRestartTheGameAndTheThirdResetIsTheLast) {
    BuildBooth();
    BringBoardToDesk();
    const Vector3 firstPiece = board->MyPieces()[0]->transform().localPosition();
    OpenBoard();
    ClickAt(board->Location({0, 3}));
    WaitForPlayer();
    EXPECT_EQ(board->Board().At({0, 3}), MorrisBoard::Player);
    EXPECT_EQ(board->ComputerCounter(), 1);
    // A press on a taken point is no placement: the player still has to place.
    ClickAt(board->Location({0, 3}));
    engine.RunFrames(30);
    EXPECT_EQ(board->MyCounter(), 1);
    EXPECT_TRUE(board->WaitsForPlayer());

    ClickAt(Child("BackDoor/CloseDoorBtn"));
    EXPECT_FALSE(board->IsOpened());
    EXPECT_TRUE(Child("Door").activeSelf());
    ClickAt(board->Location({1, 3}));  // on the closed door: nothing
    OpenBoard();
    EXPECT_EQ(board->MyCounter(), 1);
    EXPECT_EQ(board->Board().At({0, 3}), MorrisBoard::Player);

    for (int press = 1; press <= 3; ++press) {
        ClickAt(board->Location({2, press}));
        WaitForPlayer();
        ClickAt(Child("ResetGameBtn"));
        EXPECT_EQ(board->ResetCount(), press);
        EXPECT_EQ(board->MyCounter() + board->ComputerCounter(), 0) << press;
        EXPECT_EQ(board->MyPieces()[0]->transform().localPosition(), firstPiece);
        EXPECT_EQ(board->MyPieces()[0]->tag(), "Untagged");
        EXPECT_EQ(board->GuideKey(), Dooz::ChooseEmptyPlaceKey);
    }
    EXPECT_FALSE(Child("ResetGameBtn").activeSelf());
}

TEST_F(DoozSceneTest, TheSkipButtonPlaysTheFinalWordsEndsTheVisitAndResetsTheBoard) {
    BuildBooth();
    BringBoardToDesk();
    GameObject& skip = booth->transform().Find("BoothControls/Canvas/SkipGame")->gameObject();
    engine.RunFrames(20);
    EXPECT_FLOAT_EQ(skip.GetComponent<RectTransform>()->anchoredPosition().y, -18) << "shown with the board";
    OpenBoard();
    ClickAt(board->Location({0, 0}));
    WaitForPlayer();
    ASSERT_EQ(board->MyCounter(), 1);
    ClickUI(skip);
    EXPECT_EQ(board->MyCounter() + board->ComputerCounter(), 0);
    EXPECT_TRUE(board->Board().IsEmpty({0, 0}));
    RunUntil([&] { return reports == 1; });
    engine.RunFrames(20);
    EXPECT_FLOAT_EQ(skip.GetComponent<RectTransform>()->anchoredPosition().y, 75);
}

TEST_F(DoozSceneTest, TheRulesSheetOnTheDoorTurnsItsPagesWithItsButtons) {
    BuildBooth();
    BringBoardToDesk();
    auto* rules = Child("Door/Rules").GetComponent<DoozRulesPaper>();
    auto* label = Child("Door/Rules/PageNumber").GetComponent<WorldTextRenderer>();
    ASSERT_EQ(rules->PageCount(), 3);
    EXPECT_EQ(label->labelProperties().Text, "1/3");
    EXPECT_FALSE(Child("Door/Rules/Prev").activeSelf());
    ClickAt(Child("Door/Rules/Next"));
    ClickAt(Child("Door/Rules/Next"));
    EXPECT_EQ(rules->CurrentPageIdx(), 2);
    EXPECT_EQ(label->labelProperties().Text, "3/3");
    EXPECT_FALSE(Child("Door/Rules/Next").activeSelf());
    EXPECT_TRUE(Child("Door/Rules/Pages/Page3").activeSelf());
    EXPECT_FALSE(Child("Door/Rules/Pages/Page2").activeSelf());
    ClickAt(Child("Door/Rules/Prev"));
    EXPECT_EQ(label->labelProperties().Text, "2/3");
    EXPECT_TRUE(Child("Door/Rules/Next").activeSelf());
    EXPECT_FALSE(board->IsOpened()) << "turning pages opens nothing";
}

}  // namespace
}  // namespace vk::test

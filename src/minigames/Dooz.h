#pragma once
// The nine men's morris board an entrant brings onto the desk: the whole game. The player places nine white
// pieces, the computer nine black ones, in turns, the player first; a mill (three in a line) takes one of
// the other side's pieces. Once both have placed all nine they move pieces one step along the lines. A side
// left with two pieces loses; so does a side that cannot move. The board is covered by a door until the
// player opens it, has a reset button (three resets) and the rules sheet, and ends with the entrant's result
// talk, the reward, and his final words, after which his visit goes on.
//
// Clicks: the pieces, points and guide markers have box colliders hit by a ray from the camera through the
// pointer; the door, close and reset buttons have 2D colliders hit by a point query. A piece moves by a
// 0.4 s tween whose completion hands the turn over; no input and no game step run while one moves.

#include <array>
#include <string>
#include <vector>

#include "contracts/ConversationMessageList.h"
#include "contracts/IBoardGame.h"
#include "contracts/RewardData.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"
#include "minigames/DoozRing.h"
#include "minigames/MorrisBoard.h"

namespace vk {

class BoxCollider2D;
class Camera;
class DoozRulesPaper;
class DragManager;
class TextView;

class Dooz : public Component, public IBoardGame {
    VK_REFLECTABLE;

public:
    static constexpr const char* ChooseEmptyPlaceKey = "item/dooz/choose_empty_place";
    static constexpr const char* ChooseOneToMoveKey = "item/dooz/choose_one_to_move";
    static constexpr const char* ChooseGuideCircleKey = "item/dooz/choose_guide_circle";
    static constexpr const char* RemoveBlackPieceKey = "item/dooz/remove_black_piece";
    static constexpr const char* YouWinKey = "item/dooz/you_win";
    static constexpr const char* YouLostKey = "item/dooz/you_lost";
    static constexpr int PiecesPerSide = 9;

    Dooz() = default;
    Dooz(const Dooz&) = default;

    void ResetGame() override;
    void UpdateLocations();
    Routine TrueTheBoolan(float second);
    // Mill tests on ring i (1 outer, 2 middle, 3 inner) at point j; true sets the side's mill flags.
    bool IsMyTriple(int i, int j);
    bool IsComputerTriple(int i, int j);
    // The hand-overs at the end of a piece's move.
    void Comturn();
    void ComturnHalf();
    void MyTurn();
    void MyturnHalf();
    void StartFinalChat();

    // What a test or the booth may read of the game.
    const MorrisBoard& Board() const { return _board; }
    bool IsOpened() const { return dooz_is_opened; }
    // Open, not over, no piece moving and the player to act (place, move, or take a piece after a mill).
    bool WaitsForPlayer() const {
        return dooz_is_opened && !gameFinished && touchAllowed &&
               (myTriple || (playerTurn && isMoved && !computerTriple && !halfComputer));
    }
    bool IsPlayerTurn() const { return playerTurn; }
    bool GameFinished() const { return gameFinished; }
    bool PlayerWon() const { return _playerWon; }
    bool TouchAllowed() const { return touchAllowed; }
    bool MyTriple() const { return myTriple; }
    bool ComputerTriple() const { return computerTriple; }
    int MyCounter() const { return myCounter; }
    int MyCounter2() const { return myCounter2; }
    int ComputerCounter() const { return computerCounter; }
    int ComputerCounter2() const { return computerCounter2; }
    int ResetCount() const { return resetCount; }
    const std::string& GuideKey() const { return _guideKey; }
    GameObject* PieceAt(MorrisPoint p) const { return _pieceAt[p.ring][p.point].Get(); }
    Vector3 Location(MorrisPoint p) const { return location[p.ring][p.point]; }
    const std::vector<Ref<GameObject>>& MyPieces() const { return myMohres; }
    const std::vector<Ref<GameObject>>& ComputerPieces() const { return computerMohres; }
    const std::vector<Ref<GameObject>>& Guides() const { return guide; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    // The frame's steps.
    void TouchSafetyCheck();
    void Blink();
    void HandleButtons();
    void EndGame(bool won);
    void UpdateGuideText();
    void ShowGuideText(const std::string& key);
    void PlayerClick();
    void PlayerMoveToGuide();
    void ComputerPlace();
    void ComputerMove();
    void ComputerRemove();

    void HideAllGuides();
    void SetDragActivation(bool active);
    GameObject* RayHit(bool guidesOnly) const;
    bool PointOf(const GameObject* piece, MorrisPoint& out) const;
    static bool PointFromName(const std::string& name, MorrisPoint& out);
    void MovePiece(GameObject& piece, Vector3 to, float delay, void (Dooz::*handOver)());
    void RemovePiece(MorrisPoint p, int& onBoardCounter);

    Ref<TextView> guideText;
    Ref<DoozRulesPaper> doozRulesPaper;
    Ref<GameObject> door;
    Ref<GameObject> openDoorBtn;
    Ref<GameObject> backDoor;
    Ref<GameObject> closeDoorBtn;
    Ref<GameObject> resetGameBtn;
    Ref<BoxCollider2D> rootBoxCollider2D;
    std::vector<Ref<GameObject>> myMohres;
    std::vector<Ref<GameObject>> computerMohres;
    std::vector<Ref<GameObject>> guide;
    std::vector<DoozRing> ring;
    RewardData _rewardDataWinGame;
    RewardData _rewardDataLooseGame;
    int _messageIdxToGiveRewardWinGame = 0;
    Ref<ConversationMessageList> _winGameConversation;
    Ref<ConversationMessageList> _looseGameConversation;
    Ref<ConversationMessageList> _duringGameConversation;
    Ref<ConversationMessageList> _finalGameConversation;
    float wait_time = 1;

    // Run-time state.
    MorrisBoard _board;
    std::array<std::array<Ref<GameObject>, MorrisBoard::PointCount>, MorrisBoard::RingCount> _pieceAt;
    std::vector<Vector3> myMohresFirstLocalPosition;
    std::vector<Vector3> computerMohresFirstLocalPosition;
    std::array<std::array<Vector3, MorrisBoard::PointCount>, MorrisBoard::RingCount> location{};
    int myCounter = 0;
    int myCounter2 = 0;
    int computerCounter = 0;
    int computerCounter2 = 0;
    int resetCount = 0;
    Ref<GameObject> preHit;
    bool myTriple = false;
    bool computerTriple = false;
    bool playerTurn = true;
    bool isMoved = true;
    bool halfGame = false;
    bool halfComputer = false;
    bool touchAllowed = false;
    bool dooz_is_opened = false;
    bool gameFinished = false;
    bool PlayerGetRewardBefore = false;
    bool redGuideIsActive = false;
    bool _duringGameConversationStarted = false;
    bool _playerWon = false;
    double prev_time = 0;
    double _safetyCheckTime = 0;
    std::string _guideKey;
    Ref<Camera> camera_for_raycasting;
    Ref<DragManager> dragManager;
};

}  // namespace vk

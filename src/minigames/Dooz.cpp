/*
 * Runs a mill game on three rings between the player and the computer, from placing the pieces to
 * the closing talk. Update is the turn machine: flags such as playerTurn, isMoved, halfGame and
 * the two triple flags choose the next action. An action changes _board and _pieceAt at once,
 * switches input off and starts a tween, whose hand-over method sets the flags for the other side
 * when the piece lands. EndGame plays the talk for the result, and StartFinalChat then finishes
 * the interaction.
 */
#include "minigames/Dooz.h"

#include "contracts/IClock.h"
#include "contracts/IConversationSystem.h"
#include "contracts/IPlayingBoardGameInteraction.h"
#include "core/SceneService.h"
#include "core/TextView.h"
#include "desk/CrossingUIManager.h"
#include "desk/DragManager.h"
#include "desk/TryGiveReward.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "minigames/DoozRulesPaper.h"
#include "minigames/MorrisComputer.h"
#include "minigames/ObjectSwitches.h"

namespace vk {

VK_TYPE(DoozRing, DoozRing, spot);
VK_TYPE(Dooz, Component, guideText, doozRulesPaper, door, openDoorBtn, backDoor, closeDoorBtn, resetGameBtn,
        rootBoxCollider2D, myMohres, computerMohres, guide, ring, _rewardDataWinGame, _rewardDataLooseGame,
        _messageIdxToGiveRewardWinGame, _winGameConversation, _looseGameConversation, _duringGameConversation,
        _finalGameConversation, wait_time);
VK_METHODS(Dooz, ResetGame, Comturn, ComturnHalf, MyTurn, MyturnHalf, StartFinalChat);

using minigames::SetActive;

namespace {

constexpr float PieceMoveTime = 0.4f;
constexpr float ComputerPlaceDelay = 0.1f;
constexpr float PlayerPieceLift = 0.5f;
constexpr double SafetyCheckPeriod = 8;

// A conversation of the board: the entrant's chat, or, when there is none to play, over at once.
void Play(ConversationMessageList* conversation, ConversationFinishedAction finished,
          MessageShowedAction shown = {}) {
    if (!conversation) {
        if (finished) finished(true);
        return;
    }
    IConversationSystem::PlayOrFinish(conversation, ConversationType::FirstConversation, std::move(finished),
                                      std::move(shown), {}, /*canInterrupt=*/true);
}

}  // namespace

void Dooz::OnEnable() {
    if (IClock* clock = FindSceneService<IClock>()) clock->PauseClock();
    touchAllowed = true;
    HideAllGuides();
    UpdateLocations();
    // myCounter and computerCounter count the pieces placed so far and index the next one to
    // place. The counters ending in 2 count the pieces still on the board, so only these fall when
    // a piece is taken.
    myCounter = myCounter2 = computerCounter = computerCounter2 = 0;
    camera_for_raycasting.Reset();
    if (GameObject* cam = GameObject::FindWithTag("MainCamera"))
        camera_for_raycasting.Reset(cam->GetComponent<Camera>());
    dragManager.Reset(FindFirstObjectByType<DragManager>());
    if (BoxCollider2D* cover = rootBoxCollider2D.Get()) cover->SetEnabled(false);
    SetActive(backDoor, false);
    if (DoozRulesPaper* rules = doozRulesPaper.Get()) rules->Initialize();
    // Recorded anew at each enable as the places ResetGame returns the pieces to. A missing piece
    // still gets an entry, which keeps the indices in step with the piece lists.
    myMohresFirstLocalPosition.clear();
    computerMohresFirstLocalPosition.clear();
    for (const auto& piece : myMohres)
        myMohresFirstLocalPosition.push_back(piece ? piece->transform().localPosition() : Vector3{});
    for (const auto& piece : computerMohres)
        computerMohresFirstLocalPosition.push_back(piece ? piece->transform().localPosition() : Vector3{});
    if (CrossingUIManager* ui = CrossingUIManager::GetInstance()) {
        ui->SetFinalDoozGameConversation(_finalGameConversation.Get());
        ui->ShowSkipGameBtn();
    }
    prev_time = _safetyCheckTime = Time::GameTime();
}

void Dooz::Update() {
    // Must run before the touchAllowed test, since its purpose is to bring input back while that
    // flag is off.
    TouchSafetyCheck();
    Blink();
    // Off while a piece travels, so neither side acts and a mill just made is not settled until
    // the piece has landed.
    if (!touchAllowed) return;
    const bool pressed = Input::GetMouseButtonDown(0);
    if (pressed) HandleButtons();
    // The buttons are handled before this test because the door button is what opens the game.
    if (!dooz_is_opened || gameFinished) return;
    // Refreshed each frame so that moves aim at where the spots are now, should the board have
    // been moved.
    UpdateLocations();
    // Two pieces cannot form a mill, so that side has lost. The count of placed pieces keeps the
    // test quiet early on, when having two or fewer on the board is normal.
    if (myCounter2 <= 2 && myCounter >= 8) return EndGame(false);
    if (computerCounter2 <= 2 && computerCounter >= 8) return EndGame(true);
    // A player who cannot move any piece on his turn has lost (the computer's turn checks its own side).
    const bool moving = myCounter == PiecesPerSide && computerCounter == PiecesPerSide;
    // Waits until both mills are settled, because taking a piece can free a point and unblock the
    // player.
    if (moving && playerTurn && isMoved && !myTriple && !computerTriple && !halfComputer &&
        !_board.CanMove(MorrisBoard::Player))
        return EndGame(false);
    // Read before the click is handled, so the press that lights the guides cannot also count as a
    // move onto one of them.
    redGuideIsActive = false;
    for (const auto& g : guide)
        if (g && g->activeSelf()) redGuideIsActive = true;
    UpdateGuideText();
    // At most one branch runs in a frame. A pending mill of the player holds back both computer
    // branches until he has taken a piece.
    if (computerTriple && !myTriple)
        ComputerRemove();
    else if (halfComputer && isMoved && !myTriple)
        ComputerMove();
    else if (pressed && isMoved && halfGame && !computerTriple && redGuideIsActive)
        PlayerMoveToGuide();
    else if (pressed && isMoved)
        PlayerClick();
    // Stands outside the chain so that the computer can place in the same frame in which the
    // player takes a piece. Beyond nine placed pieces the computer acts through halfComputer
    // instead.
    if (!gameFinished && !playerTurn && !myTriple && !computerTriple && isMoved && computerCounter <= 8)
        ComputerPlace();
}

void Dooz::TouchSafetyCheck() {
    const double now = Time::GameTime();
    // The check repeats every 8 s; a piece still moving puts it off to the next period.
    if (now - _safetyCheckTime < SafetyCheckPeriod) return;
    _safetyCheckTime = now;
    // A hand-over lost on the way must not freeze the board: with no piece moving, input comes back.
    for (const auto* side : {&myMohres, &computerMohres})
        for (const auto& piece : *side)
            if (piece && Tweens::IsTweening(piece->transform())) return;
    touchAllowed = true;
    SetDragActivation(true);
}

void Dooz::Blink() {
    const double now = Time::GameTime();
    if (now - prev_time < wait_time) return;
    // One state of the text lasts 1 s and the other 0.5 s. Any other starting value is replaced by
    // 1 at the first toggle.
    wait_time = wait_time == 1 ? 0.5f : 1.f;
    prev_time = now;
    if (TextView* text = guideText.Get()) text->gameObject().SetActive(!text->gameObject().activeSelf());
}

void Dooz::HandleButtons() {
    Camera* cam = camera_for_raycasting.Get();
    if (!cam) return;
    Vector3 mouse = Input::mousePosition();
    Ray ray = cam->ScreenPointToRay({mouse.x, mouse.y});
    // The buttons are found by 2D colliders, whereas RayHit finds points, pieces and guides by 3D
    // ones.
    Collider2D* hit = Physics2D::OverlapPoint({ray.origin.x, ray.origin.y});
    if (!hit) return;
    GameObject* obj = &hit->gameObject();
    if (obj == openDoorBtn.Get()) {
        // The game starts a moment later, so the press that opened the door is never a move.
        StartRoutine(TrueTheBoolan(0.25f));
        SetActive(door, false);
        if (BoxCollider2D* cover = rootBoxCollider2D.Get()) cover->SetEnabled(true);
        SetActive(backDoor, true);
    } else if (obj == closeDoorBtn.Get()) {
        // Closing the door only suspends play: the board, the counters and the turn flags are
        // kept, and opening it again continues the same game.
        dooz_is_opened = false;
        SetActive(door, true);
        if (BoxCollider2D* cover = rootBoxCollider2D.Get()) cover->SetEnabled(false);
        SetActive(backDoor, false);
    } else if (obj == resetGameBtn.Get()) {
        // The press that brings the count to 3 still resets the board but also hides the button.
        // ResetGame does not touch the count, so the limit holds across games.
        ++resetCount;
        if (resetCount == 3) SetActive(resetGameBtn, false);
        if (resetCount <= 3) ResetGame();
    }
}

Routine Dooz::TrueTheBoolan(float second) {
    co_await WaitSeconds(second);
    dooz_is_opened = true;
}

// Bounded by both the board and the scene's lists. A missing spot keeps its previous location.
void Dooz::UpdateLocations() {
    for (int r = 0; r < MorrisBoard::RingCount && r < static_cast<int>(ring.size()); ++r)
        for (int p = 0; p < MorrisBoard::PointCount && p < static_cast<int>(ring[r].spot.size()); ++p)
            if (Transform* spot = ring[r].spot[p].Get()) location[r][p] = spot->position();
}

// More than a query: a mill found here also sets the flags that let the player take a piece. The
// ring i counts from 1, while the board counts from 0.
bool Dooz::IsMyTriple(int i, int j) {
    if (i < 1 || i > 3 || j < 0 || j > 7 || !_board.IsTriple({i - 1, j}, MorrisBoard::Player)) return false;
    myTriple = playerTurn = isMoved = true;
    return true;
}

bool Dooz::IsComputerTriple(int i, int j) {
    if (i < 1 || i > 3 || j < 0 || j > 7 || !_board.IsTriple({i - 1, j}, MorrisBoard::Computer)) return false;
    computerTriple = isMoved = true;
    playerTurn = false;
    return true;
}

void Dooz::UpdateGuideText() {
    // The text is left as it is while a piece is moving or the computer is about to act.
    if ((computerTriple && !myTriple) || !isMoved || (halfComputer && !myTriple)) return;
    if (!computerTriple && halfGame && redGuideIsActive) {
        if (myCounter == PiecesPerSide && !myTriple && playerTurn) {
            ShowGuideText(ChooseGuideCircleKey);
            // Plays once, when the player first has a piece chosen with a free point to go to; a
            // reset does not bring it back.
            if (!_duringGameConversationStarted) {
                _duringGameConversationStarted = true;
                Play(_duringGameConversation.Get(), {});
            }
        }
        return;
    }
    // The mill comes first, since taking a piece is due before anything else.
    if (myTriple)
        ShowGuideText(RemoveBlackPieceKey);
    else if (myCounter == PiecesPerSide && !computerTriple && computerCounter == PiecesPerSide && playerTurn)
        ShowGuideText(ChooseOneToMoveKey);
    else if (myCounter < PiecesPerSide && !computerTriple && playerTurn)
        ShowGuideText(ChooseEmptyPlaceKey);
}

void Dooz::ShowGuideText(const std::string& key) {
    // Update asks for a text every frame; the stored key lets only a change reach the text view.
    if (key == _guideKey) return;
    _guideKey = key;
    if (TextView* text = guideText.Get()) text->SetKey(key, MainStoryName::Casual);
}

GameObject* Dooz::RayHit(bool guidesOnly) const {
    Camera* cam = camera_for_raycasting.Get();
    if (!cam) return nullptr;
    Vector3 mouse = Input::mousePosition();
    RaycastHit hit = Physics::Raycast(cam->ScreenPointToRay({mouse.x, mouse.y}));
    if (!hit) return nullptr;
    GameObject* obj = &hit.transform()->gameObject();
    // Only the one collider that the ray reports is looked at, so with guidesOnly anything else in
    // its way counts as no hit.
    return guidesOnly && !obj->CompareTag("Guide") ? nullptr : obj;
}

// Area objects are named by ring and point: "23" gives ring 1, point 3, as the rings in names
// count from 1.
bool Dooz::PointFromName(const std::string& name, MorrisPoint& out) {
    int number = 0;
    try {
        size_t used = 0;
        number = std::stoi(name, &used);
        // stoi stops at the first character that is not a digit, so a name such as "23 (1)" would
        // otherwise pass as 23.
        if (used != name.size()) return false;
    } catch (const std::exception&) {
        return false;
    }
    const int r = number / 10, p = number % 10;
    // Refuses "18", whose point is too high, and "123", whose ring would be 12.
    if (r < 1 || r > 3 || p > 7) return false;
    out = {r - 1, p};
    return true;
}

// Finds only pieces standing on the board; one not yet placed or already taken is in no cell and
// gives false.
bool Dooz::PointOf(const GameObject* piece, MorrisPoint& out) const {
    if (!piece) return false;
    for (MorrisPoint p : MorrisBoard::AllPoints()) {
        if (_pieceAt[p.ring][p.point].Get() == piece) {
            out = p;
            return true;
        }
    }
    return false;
}

// The tag of the object hit tells the press apart: Area places a piece, BadClickable takes a
// computer piece after a mill, and Clickable chooses a piece to move. The guides of an earlier
// choice go out first.
void Dooz::PlayerClick() {
    HideAllGuides();
    GameObject* hit = RayHit(false);
    if (!hit) return;
    MorrisPoint at;
    if (hit->CompareTag("Area") && myCounter <= 8 && !myTriple && playerTurn && !computerTriple) {
        if (PointFromName(hit->name(), at) && _board.IsEmpty(at) &&
            myCounter < static_cast<int>(myMohres.size())) {
            GameObject* piece = myMohres[myCounter].Get();
            if (piece) {
                // Set before the mill test, which turns isMoved back on when it finds one;
                // touchAllowed stays off until the piece lands in either case.
                isMoved = false;
                touchAllowed = false;
                SetDragActivation(false);
                Vector3 to = location[at.ring][at.point];
                to.z -= PlayerPieceLift;
                MovePiece(*piece, to, 0, &Dooz::Comturn);
                ++myCounter;
                // The tag is given only on placing, so pieces still waiting beside the board
                // cannot be chosen to move.
                piece->SetTag("Clickable");
                ++myCounter2;
                _board.Set(at, MorrisBoard::Player);
                _pieceAt[at.ring][at.point].Reset(piece);
                // Needs the new piece on the board already, since the test looks at the mill
                // through this point.
                IsMyTriple(at.ring + 1, at.point);
            }
        }
    } else if (hit->CompareTag("BadClickable") && myTriple) {
        // A piece in a mill is safe, unless every computer piece stands in one: then any may be taken,
        // or the game could not go on.
        bool allInMills = true;
        for (MorrisPoint p : MorrisBoard::AllPoints())
            if (_board.At(p) == MorrisBoard::Computer && !_board.IsTriple(p, MorrisBoard::Computer))
                allInMills = false;
        // PointOf must come first because it fills in the point that the mill test reads.
        if (PointOf(hit, at) && (!_board.IsTriple(at, MorrisBoard::Computer) || allInMills)) {
            myTriple = false;
            RemovePiece(at, computerCounter2);
        }
    } else if (hit->CompareTag("Clickable") && myCounter == PiecesPerSide && !myTriple && !computerTriple &&
               computerCounter == PiecesPerSide && playerTurn) {
        // Lights the free neighbours. Guides are stored ring after ring: with eight points to a
        // ring, ring 1, point 3 is guide 11.
        if (PointOf(hit, at))
            for (MorrisPoint n : MorrisBoard::Neighbours(at))
                if (_board.IsEmpty(n)) SetActive(guide[n.ring * MorrisBoard::PointCount + n.point], true);
        // Set even when no neighbour is free. No guide is lit then, so the next press comes back
        // here and another piece can be chosen.
        halfGame = true;
    }
    // Remembers the chosen piece, which PlayerMoveToGuide moves on the next press.
    preHit.Reset(hit);
}

void Dooz::PlayerMoveToGuide() {
    GameObject* hit = RayHit(true);
    GameObject* piece = preHit.Get();
    MorrisPoint from;
    if (hit && piece && myCounter == PiecesPerSide && !myTriple && playerTurn && !computerTriple &&
        PointOf(piece, from)) {
        // The place in the list gives the point: with eight points to a ring, guide 11 is 11 / 8 =
        // ring 1 and 11 % 8 = point 3.
        int index = -1;
        for (size_t i = 0; i < guide.size(); ++i)
            if (guide[i].Get() == hit) index = static_cast<int>(i);
        if (index >= 0 && index < MorrisBoard::RingCount * MorrisBoard::PointCount) {
            MorrisPoint to{index / MorrisBoard::PointCount, index % MorrisBoard::PointCount};
            isMoved = false;
            // The old point is emptied before the mill test, or the piece could complete a mill
            // with itself.
            _board.Set(from, MorrisBoard::Empty);
            _pieceAt[from.ring][from.point].Reset();
            _board.Set(to, MorrisBoard::Player);
            _pieceAt[to.ring][to.point].Reset(piece);
            IsMyTriple(to.ring + 1, to.point);
            touchAllowed = false;
            SetDragActivation(false);
            Vector3 target = hit->transform().position();
            target.z -= PlayerPieceLift;
            MovePiece(*piece, target, 0, &Dooz::ComturnHalf);
        }
    }
    // Also reached when the press missed the guides: the choice is dropped and the player picks a
    // piece again.
    halfGame = false;
    HideAllGuides();
}

void Dooz::ComputerPlace() {
    Log::Info("computer 02");
    if (computerCounter > 8 || computerCounter >= static_cast<int>(computerMohres.size())) return;
    auto choice = MorrisComputer::ChoosePlacement(_board, computerCounter > 0 && computerCounter2 > 0);
    GameObject* piece = computerMohres[computerCounter].Get();
    if (!choice || !piece) return;
    touchAllowed = false;
    SetDragActivation(false);
    // The turn passes on at once, but the player cannot use it until MyTurn gives input back on
    // landing.
    playerTurn = true;
    MovePiece(*piece, location[choice->at.ring][choice->at.point], ComputerPlaceDelay, &Dooz::MyTurn);
    ++computerCounter;
    // Marks the piece as one the player may take after a mill.
    piece->SetTag("BadClickable");
    ++computerCounter2;
    _board.Set(choice->at, MorrisBoard::Computer);
    _pieceAt[choice->at.ring][choice->at.point].Reset(piece);
    // Acted on after the landing, when Update gets past its touchAllowed test and calls
    // ComputerRemove.
    if (choice->completesMill) computerTriple = true;
}

void Dooz::ComputerMove() {
    Log::Info("computer 01");
    // Cleared first, so each move of the player is answered by one move.
    halfComputer = false;
    auto move = MorrisComputer::ChooseMove(_board);
    GameObject* piece = move ? PieceAt(move->from) : nullptr;
    if (!move || !piece) {
        // Every computer piece is blocked: the computer cannot go on and loses.
        playerTurn = isMoved = computerTriple = myTriple = false;
        EndGame(true);
        return;
    }
    touchAllowed = false;
    SetDragActivation(false);
    MovePiece(*piece, location[move->to.ring][move->to.point], 0, &Dooz::MyturnHalf);
    playerTurn = isMoved = true;
    // The board changes now and the piece only catches up on screen, so later choices must read
    // _board and not the positions.
    _board.Set(move->from, MorrisBoard::Empty);
    _pieceAt[move->from.ring][move->from.point].Reset();
    _board.Set(move->to, MorrisBoard::Computer);
    _pieceAt[move->to.ring][move->to.point].Reset(piece);
    if (move->completesMill) computerTriple = true;
}

void Dooz::ComputerRemove() {
    Log::Info("computer 00");
    Log::Info("computer has triple");
    // Cleared before a target is sought, so one mill takes one piece at most.
    computerTriple = false;
    if (auto target = MorrisComputer::ChooseRemoval(_board)) {
        RemovePiece(*target, myCounter2);
        playerTurn = isMoved = true;
    }
}

void Dooz::RemovePiece(MorrisPoint p, int& onBoardCounter) {
    // The piece is hidden and not destroyed, because ResetGame shows it again. It must be looked
    // up before its cell is emptied.
    if (GameObject* piece = PieceAt(p)) piece->SetActive(false);
    _board.Set(p, MorrisBoard::Empty);
    _pieceAt[p.ring][p.point].Reset();
    // The caller passes the counter of the side that loses the piece. The count of placed pieces
    // stays, so a taken piece is never placed again in this game.
    --onBoardCounter;
}

// Input comes back only through handOver at the end of the tween. If that never runs,
// TouchSafetyCheck has to restore it.
void Dooz::MovePiece(GameObject& piece, Vector3 to, float delay, void (Dooz::*handOver)()) {
    Tweens::Move(piece.transform(), to, PieceMoveTime)
        .SetEase(Ease::OutCubic)
        .SetDelay(delay)
        .OnComplete([this, handOver] { (this->*handOver)(); });
}

// Runs when a piece placed by the player lands. halfComputer is left alone, so Update answers with
// ComputerPlace.
void Dooz::Comturn() {
    playerTurn = false;
    isMoved = touchAllowed = true;
    SetDragActivation(true);
}

void Dooz::ComturnHalf() {
    HideAllGuides();
    touchAllowed = true;
    playerTurn = false;
    isMoved = true;
    halfGame = false;
    // Makes Update answer with ComputerMove; after a mill this waits until the player has taken
    // his piece.
    halfComputer = true;
    SetDragActivation(true);
}

// Runs when a piece placed by the computer lands.
void Dooz::MyTurn() {
    playerTurn = touchAllowed = true;
    SetDragActivation(true);
}

void Dooz::MyturnHalf() {
    // halfGame is on with no guide lit, so the next press still goes to PlayerClick to choose a
    // piece.
    playerTurn = halfGame = touchAllowed = true;
    SetDragActivation(true);
}

void Dooz::EndGame(bool won) {
    _playerWon = won;
    ShowGuideText(won ? YouWinKey : YouLostKey);
    touchAllowed = false;
    // TouchSafetyCheck may switch touchAllowed on again during the talks, so this flag is what
    // keeps the board closed to moves.
    gameFinished = true;
    SetActive(resetGameBtn, false);
    if (!won) {
        Play(_looseGameConversation.Get(), [this](bool) { StartFinalChat(); });
        // Given at once, without waiting for a message as the reward for a win does.
        TryGiveReward(_rewardDataLooseGame);
        return;
    }
    auto giveOnce = [this] {
        // The message and the end of the talk can both ask for the reward; the flag lets the first
        // one through.
        if (PlayerGetRewardBefore) return;
        PlayerGetRewardBefore = true;
        TryGiveReward(_rewardDataWinGame);
    };
    Play(
        _winGameConversation.Get(),
        // A talk that could not be played at all still pays the win.
        [this, giveOnce](bool) {
            giveOnce();
            StartFinalChat();
        },
        [this, giveOnce](bool interrupted, int messageIdx) {
            // Paid when the set message is shown, or at once if the talk is cut short.
            if (interrupted || messageIdx == _messageIdxToGiveRewardWinGame) giveOnce();
        });
}

void Dooz::StartFinalChat() {
    // The entrant's last words end the game: the skip button has nothing left to skip.
    if (CrossingUIManager* ui = CrossingUIManager::GetInstance()) ui->HideSkipGameBtn();
    // With no final conversation Play reports the end at once, so the interaction is still
    // finished.
    Play(_finalGameConversation.Get(), [](bool) {
        if (IPlayingBoardGameInteraction* invitation = FindSceneService<IPlayingBoardGameInteraction>())
            invitation->FinishInteraction();
    });
}

void Dooz::ResetGame() {
    for (auto [pieces, first] : {std::pair{&myMohres, &myMohresFirstLocalPosition},
                                 std::pair{&computerMohres, &computerMohresFirstLocalPosition}}) {
        for (size_t i = 0; i < pieces->size(); ++i) {
            GameObject* piece = (*pieces)[i].Get();
            if (!piece) continue;
            // A move still under way would land a piece of the old game on the new board.
            Tweens::Kill(piece->transform());
            if (i < first->size()) piece->transform().SetLocalPosition((*first)[i]);
            // Brings back the pieces that RemovePiece had hidden.
            piece->SetActive(true);
            // Without this, a piece waiting beside the board could still be chosen or taken by its
            // tag from the last game.
            piece->SetTag("Untagged");
        }
    }
    HideAllGuides();
    _board.Clear();
    for (auto& row : _pieceAt)
        for (auto& cell : row) cell.Reset();
    preHit.Reset();
    myCounter = myCounter2 = computerCounter = computerCounter2 = 0;
    halfGame = halfComputer = gameFinished = redGuideIsActive = myTriple = computerTriple = false;
    // The player opens every game.
    playerTurn = isMoved = true;
    _playerWon = false;
    // The moves just stopped never hand over: input comes back with the new game.
    touchAllowed = true;
    SetDragActivation(true);
    ShowGuideText(ChooseEmptyPlaceKey);
}

void Dooz::HideAllGuides() {
    for (const auto& g : guide) SetActive(g, false);
}

void Dooz::SetDragActivation(bool active) {
    // Switched off before each move and on again by each hand-over; without a DragManager in the
    // scene nothing happens.
    if (DragManager* drag = dragManager.Get()) drag->SetDragActivation(active);
}

}  // namespace vk

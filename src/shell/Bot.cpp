#include "shell/Bot.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "booth/BaseEntrantController.h"
#include "booth/EntrantVerificationInteraction.h"
#include "booth/MyGameManager.h"
#include "contracts/IConversationSystem.h"
#include "contracts/IDialogueBox.h"
#include "contracts/ITutorialController.h"
#include "contracts/PassportVerificationData.h"
#include "core/GameConfig.h"
#include "core/SceneService.h"
#include "core/Variables.h"
#include "desk/DiscrepancyDeclarationActivator.h"
#include "desk/DiscrepancyDetector.h"
#include "desk/DocumentController.h"
#include "desk/FingerprintSystem.h"
#include "desk/RootLink.h"
#include "desk/Stamp.h"
#include "desk/XRaySystem.h"
#include "engine/Engine.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/object/SceneQuery.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "papers/Entrant.h"
#include "shell/Autoplay.h"
#include "shell/BotPointer.h"
#include "shell/PauseMenu.h"
#include "story/OutsideLocationWindow.h"
#include "story/TutorialController.h"

namespace vk {

VK_TYPE(Bot::DiscrepancyButtonData, Bot::DiscrepancyButtonData, Discrepancy, Button);
VK_TYPE(Bot::TrivialDiscrepancyButtonData, Bot::TrivialDiscrepancyButtonData, TrivialDiscrepancy, Button);
VK_TYPE(Bot, Component, _myGameManager, _stamp, _timeScale, _dragFramCount, _discrepancyButtonDataList,
        _trivialDiscrepancyButtonDataList, _microphone, _nextButton, _missingPassportButton,
        _stampOpenClosePoint, _stampApprovePoint, _stampDenyPoint, _giveDocPoint, _pauseButton, _resumeButton,
        _streetViewOpenArrow, _streetViewCloseArrow, _regulationLetterButton);

namespace {

bool AutomaticPlayerOn() {
    const GameConfig* config = GameConfig::GetInstance();
    return config && config->IsTestMode && config->IsBot();
}

OutsideLocationWindow* StreetView() {
    return FindFirstObjectByType<OutsideLocationWindow>();
}

}  // namespace

void Bot::OnEnable() {
    // The booth section opens once a day.
    _pausedToday = false;
    _lessonFollowed = false;
    _inspectedToday = 0;
    if (AutomaticPlayerOn()) Time::SetTimeScale(_timeScale);
}

PassportVerificationType Bot::ChooseVerificationType(PassportVerificationData& passportVerificationData) {
    // A story played by its script takes the script's verdict, else the one the rules call right; otherwise
    // it is drawn: an integer range excludes its upper bound, 0 or 1, and 1 is denied.
    Autoplay* run = FindFirstObjectByType<Autoplay>();
    const PassportVerificationType verdict = run && run->Script()       ? run->ScriptedVerdict()
                                             : Random::Range(0, 2) == 1 ? PassportVerificationType::Rejected
                                                                        : PassportVerificationType::Approved;
    passportVerificationData.VerificationType = verdict;
    if (run) run->VerdictDrawn(verdict);
    return verdict;
}

std::vector<GameObject*> Bot::GetDiscrepancyButton(DiscrepancyType discrepancyType) const {
    std::vector<GameObject*> out;
    for (const DiscrepancyButtonData& d : _discrepancyButtonDataList)
        if (d.Discrepancy == discrepancyType) out.push_back(d.Button.Get());
    return out;
}

std::vector<GameObject*> Bot::GetTrivialDiscrepancyButton(TrivialDiscrepancyType trivialDiscrepancy) const {
    std::vector<GameObject*> out;
    for (const TrivialDiscrepancyButtonData& d : _trivialDiscrepancyButtonDataList)
        if (d.TrivialDiscrepancy == trivialDiscrepancy) out.push_back(d.Button.Get());
    return out;
}

Routine Bot::MoveCursorAndClick(Ref<GameObject> target, float delayAfterClick) {
    GameObject* go = target.Get();
    std::optional<Vector2> point = go ? BotPointer::ScreenPointOf(*go) : std::nullopt;
    if (!point) {
        Log::Warning("[Bot] cannot click {}: it is not on screen", go ? go->DebugName() : "a missing object");
    } else {
        BotPointer::Press(*point);
        co_await NextFrame();
        BotPointer::Release(*point);
        co_await NextFrame();
    }
    if (delayAfterClick > 0) co_await WaitSeconds(delayAfterClick);
}

namespace {

// What a press at this world point picks on the desk: the nearest paper collider, as the desk's drag picks it
// (the entrant behind the counter is never picked).
GameObject* PickedAt(Vector3 world) {
    const int mask = LayerMask::DefaultRaycastLayers & ~(1 << LayerMask::NameToLayer("Entrant"));
    Collider2D* hit = Physics2D::OverlapPoint({world.x, world.y}, mask);
    if (!hit) return nullptr;
    GameObject* go = &hit->gameObject();
    if (auto* link = go->GetComponent<RootLink>(); link && link->RootObj) return link->RootObj.Get();
    return go;
}

bool Holds(const GameObject& paper, const GameObject* picked) {
    for (const GameObject* p = picked; p;
         p = p->transform().parent() ? &p->transform().parent()->gameObject() : nullptr)
        if (p == &paper) return true;
    return false;
}

}  // namespace

std::optional<Vector3> Bot::GrabPoint(GameObject& paper) const {
    auto* collider = paper.GetComponentInChildren<Collider2D>();
    if (!collider) return paper.transform().position();
    // The centre first, then a ring of points towards the edges: a corner that peeps out from under the
    // papers on top of it is enough, as it is for a player.
    const Bounds b = collider->bounds();
    static constexpr float kSpots[] = {0.5f, 0.2f, 0.8f, 0.35f, 0.65f, 0.08f, 0.92f};
    for (float fy : kSpots)
        for (float fx : kSpots) {
            const Vector3 p{b.min().x + (b.max().x - b.min().x) * fx,
                            b.min().y + (b.max().y - b.min().y) * fy, 0};
            if (Holds(paper, PickedAt(p))) return p;
        }
    return std::nullopt;
}

Routine Bot::DragToPoint(Ref<GameObject> item, Vector3 destWorldPoint) {
    GameObject* go = item.Get();
    std::optional<Vector3> grab = go ? GrabPoint(*go) : std::nullopt;
    // Papers lying over it are moved aside, one at a time, the topmost first.
    for (int tries = 0; go && !grab && tries < kMaxPapersMovedAside; ++tries) {
        const Vector3 covered = go->GetComponentInChildren<Collider2D>()->bounds().center;
        GameObject* cover = PickedAt(covered);
        if (!cover || Holds(*go, cover)) break;
        const std::optional<Vector3> coverGrab = GrabPoint(*cover);
        if (!coverGrab) break;
        co_await DragBetween(*coverGrab, AsidePoint(covered));
        grab = item ? GrabPoint(*item) : std::nullopt;
        go = item.Get();
    }
    if (!go || !grab) {
        Log::Warning("[Bot] cannot drag {}: it cannot be reached", go ? go->DebugName() : "a missing paper");
        co_return;
    }
    co_await DragBetween(*grab, destWorldPoint);
}

Vector3 Bot::AsidePoint(Vector3 awayFrom) const {
    // Onto the desk, in the corner farther from the paper being dug out, out of the way of the papers to
    // come.
    const Stamp* stamp = _stamp ? _stamp.Get() : FindFirstObjectByType<Stamp>();
    const Vector3 under = stamp ? stamp->GetUnderStampWorldPoint() : Vector3{};
    const Vector3 left{under.x - 3.5f, under.y - 3.5f, 0};
    const Vector3 right{under.x + 2.5f, under.y - 3.5f, 0};
    const auto far = [awayFrom](Vector3 p) {
        return std::abs(p.x - awayFrom.x) + std::abs(p.y - awayFrom.y);
    };
    return far(left) >= far(right) ? left : right;
}

Routine Bot::DragBetween(Vector3 fromWorld, Vector3 toWorld) {
    std::optional<Vector2> from = BotPointer::ScreenPointOf(fromWorld);
    std::optional<Vector2> to = BotPointer::ScreenPointOf(toWorld);
    if (!from || !to) {
        Log::Warning("[Bot] cannot drag: no camera shows the desk");
        co_return;
    }
    BotPointer::Press(*from);
    co_await NextFrame();
    const int frames = std::max(1, _dragFramCount);
    for (int i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        BotPointer::MoveTo(*from + (*to - *from) * t);
        co_await NextFrame();
    }
    BotPointer::Release(*to);
    co_await NextFrame();
}

void Bot::CallAllPersonsWithBot() {
    Log::Info("Call All PersonsWithBot");
    StartRoutine(IECallAllPersons());
}

Routine Bot::IECallAllPersons() {
    // The day's lessons come first, as they do for a player: the letter before anybody is called.
    if (!_lessonFollowed) co_await IEFollowTheLetterLesson();
    // A notice the day opens with (a box over the booth, shown just after the call starts) is read and closed
    // first: the microphone does not answer under it.
    co_await NextFrame();
    constexpr float kNoticeWithin = 30;
    for (float waited = 0; waited < kNoticeWithin; waited += Time::DeltaTime()) {
        const IDialogueBox* box = FindSceneService<IDialogueBox>();
        if (!box || !box->DialogueBoxIsActive()) break;
        co_await NextFrame();
    }
    // A walker the run means to shoot is not called first.
    co_await IEHoldForTheRunsShot();
    // The microphone panel opens, and its next-person button calls the entrant.
    co_await MoveCursorAndClick(_microphone, 0);
    auto* panel = DiscrepancyDeclarationActivator::GetInstance();
    Ref<GameObject> next = _nextButton;
    if (!next && panel)  // each column layout of the panel has its own button
        if (auto* shown = panel->CurrentPanel()) next = shown->NextButton();
    if (next && BotPointer::ScreenPointOf(*next)) {
        co_await MoveCursorAndClick(next, 0);
        co_return;
    }
    // The day's time ran out as the panel opened: it offers no next-person button now (the day calls its
    // last entrant itself). A player shuts it by its dark margin left of the columns, or it covers the booth.
    if (panel && panel->DiscrepancyMenuIsOpen()) {
        const Vector2 margin{4, static_cast<float>(Screen::height()) * 0.5f};
        BotPointer::Press(margin);
        co_await NextFrame();
        BotPointer::Release(margin);
        co_await NextFrame();
    }
}

void Bot::CallOnlyNextPersonWithBot(bool approveNextPerson) {
    Log::Info("CallOnly Next PersonWithBot");
    Time::SetTimeScale(_timeScale);
    _approveNextPerson = approveNextPerson;
    _onlyNextPersonCalledWithBot = true;
    MyGameManager* day = _myGameManager ? _myGameManager.Get() : MyGameManager::GetInstance();
    if (day && !day->CurrentEntrantAtOffice) day->CallNextEntrant(false);
}

void Bot::CheckPressStampGiveBacDocs(GameObject* currentEntrantObj,
                                     PassportVerificationData* passportVerificationData) {
    if (currentEntrantObj != _currentEntrantObj.Get()) ++_inspectedToday;
    _currentEntrantObj = currentEntrantObj;
    _passportVerificationData = passportVerificationData;
    // The game slows to speed 1 whenever a casual entrant has stepped up (for a player's sake); the
    // automatic player takes its own speed back for his papers.
    if (AutomaticPlayerOn()) Time::SetTimeScale(_timeScale);
    if (Autoplay* run = FindFirstObjectByType<Autoplay>()) run->EntrantInspected(currentEntrantObj);
    // A passport put down again replaces the inspection of the papers before it.
    if (_inspection.IsRunning()) StopRoutine(_inspection);
    _inspection = StartRoutine(IEInspection());
}

namespace {

// The duration of the frame the wait starts in.
float OneFrame() {
    return Time::DeltaTime();
}

}  // namespace

GameObject* Bot::VisibleForm(const Ref<GameObject>& onDesk, const Ref<GameObject>& inChecking) {
    if (BotPointer::OnScreen(inChecking.Get())) return inChecking.Get();
    if (BotPointer::OnScreen(onDesk.Get())) return onDesk.Get();
    return nullptr;
}

Routine Bot::IEHoldForTheRunsShot() {
    // Cleared however the wait ends, a routine stopped with it included.
    struct Held {
        Ref<Bot> bot;
        explicit Held(Bot* b) : bot(b) { b->_heldForAShot = true; }
        ~Held() {
            if (Bot* b = bot.Get()) b->_heldForAShot = false;
        }
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;
    } held{this};
    for (const Autoplay* run = FindFirstObjectByType<Autoplay>(); run && run->HoldsTheCall();
         run = FindFirstObjectByType<Autoplay>())
        co_await NextFrame();
}

Routine Bot::IEInspection() {
    // The run's shot at a walker in sight comes first: the desk is left to the gun until it is fired.
    co_await IEHoldForTheRunsShot();
    GameObject* entrant = _currentEntrantObj.Get();
    _entrantVerificationInteraction =
        entrant ? entrant->GetComponentInChildren<EntrantVerificationInteraction>(true) : nullptr;
    _docController = entrant ? entrant->GetComponentInChildren<DocumentController>(true) : nullptr;
    _hasDocument = _docController.Get() != nullptr;
    _passportOnDesk = nullptr;
    _passportInChecking = nullptr;
    if (!_hasDocument) {
        _hasPassport = false;
        co_return;
    }
    const DocumentController::DocumentObjData* passport = _docController->PassportObjData();
    _hasPassport = passport != nullptr;
    Stamp* stamp = _stamp ? _stamp.Get() : FindFirstObjectByType<Stamp>();
    if (_hasPassport) {
        Log::Info("_hasDocument and _hasPassport");
        _passportOnDesk = passport->OnDeskObj;
        _passportInChecking = passport->InCheckingObj;
        co_await IEPassportUnderStamp(stamp);
        co_await IEFollowTheToolLesson();
        if (!_pausedToday) co_await IEPauseAndResume();
        co_await IETrivialCheck();
        co_await IEDiscrepancyCheck();
        co_await IEScriptedArrest();
        if (!_arrestPressed) co_await IEStampAndHandBack();
        co_return;
    }
    Log::Info("_hasDocument but no passport: declaring it missing");
    co_await MoveCursorAndClick(_microphone, 0);
    Ref<GameObject> missing = _missingPassportButton;
    if (!missing) {
        const std::vector<GameObject*> found = DiscrepancyButtons(DiscrepancyType::NoPassport);
        if (!found.empty()) missing = found.front();
    }
    const float tempPassportTime = _docController ? _docController->TempPassportAnimTime() : 0;
    co_await MoveCursorAndClick(missing, tempPassportTime + OneFrame());
    passport = _docController ? _docController->PassportObjData() : nullptr;
    if (!passport) {
        Log::Warning("[Bot] no temporary passport came for {}",
                     entrant ? entrant->DebugName() : "the entrant");
        co_return;
    }
    _hasPassport = true;
    _passportOnDesk = passport->OnDeskObj;
    _passportInChecking = passport->InCheckingObj;
    co_await IEPassportUnderStamp(stamp);
    co_await IEStampAndHandBack();
}

Routine Bot::IEPassportUnderStamp(Stamp* stamp) {
    if (!stamp) co_return;
    const Ref<Stamp> bar = stamp;
    co_await DragToPoint(VisibleForm(_passportOnDesk, _passportInChecking), bar->GetUnderStampWorldPoint());
    // Laid on the desk, the passport is slid so its stamp place lies between the two marks of the open bar:
    // either press then prints on it, as a player lines it up before choosing.
    GameObject* open = VisibleForm(_passportOnDesk, _passportInChecking);
    Transform* place = open && bar ? open->transform().Find("StampPlace") : nullptr;
    if (!place) co_return;
    const Vector3 between = (bar->MarkBounds(true).center + bar->MarkBounds(false).center) * 0.5f;
    const Vector3 barNow = bar->transform().position();
    const Vector3 under = bar->GetUnderStampWorldPoint();
    const Vector3 target{between.x - barNow.x + under.x, between.y, place->position().z};
    const std::optional<Vector3> grab = GrabPoint(*open);
    if (grab) co_await DragBetween(*grab, *grab + (target - place->position()));
}

Routine Bot::IEFollowTheToolLesson() {
    const TutorialController* lessons = TutorialController::GetInstance();
    const auto* day = dynamic_cast<IntVariable*>(Engine::Current().Assets().Load("data/core/DayNumber"));
    if (!lessons || !day || !lessons->ChainRunning() ||
        (!lessons->HasTutorial(TutorialType::FingerPrintButton, day->Value) &&
         !lessons->HasTutorial(TutorialType::ScanButton, day->Value)))
        co_return;
    const auto isToolStep = [] {
        const TutorialType t = ITutorialController::RunningTutorialType();
        return t == TutorialType::FingerPrintButton || t == TutorialType::ScanButton;
    };
    // The chain takes its next step a few frames after the passport reached the desk.
    constexpr float kWithin = 3;
    for (float waited = 0; waited < 1 && !isToolStep(); waited += OneFrame()) co_await NextFrame();
    if (!isToolStep()) co_return;
    const TutorialType step = ITutorialController::RunningTutorialType();
    const Ref<FingerprintSystem> prints(FindFirstObjectByType<FingerprintSystem>());
    const Ref<XRaySystem> scanner(FindFirstObjectByType<XRaySystem>());
    const auto shown = [&] {
        return step == TutorialType::FingerPrintButton
                   ? prints && prints->ButtonShown()
                   : scanner && scanner->ButtonVisible() && !scanner->ButtonSliding();
    };
    for (float waited = 0; waited < kWithin && !shown(); waited += OneFrame()) co_await NextFrame();
    if (!shown()) {
        Log::Error("[Bot] the {} lesson runs but the tool's button did not come", EnumName(step));
        co_return;
    }
    GameObject* button = step == TutorialType::FingerPrintButton ? prints->Button() : scanner->ScanButton();
    co_await MoveCursorAndClick(Ref<GameObject>(button), 0);
    for (float waited = 0; waited < kWithin && ITutorialController::RunningTutorialType() == step;
         waited += OneFrame())
        co_await NextFrame();
    if (ITutorialController::RunningTutorialType() == step)
        Log::Error("[Bot] the {} lesson did not end when the tool's button was pressed", EnumName(step));
}

Routine Bot::IETrivialCheck() {
    const TrivialDiscrepancyType kind = _entrantVerificationInteraction
                                            ? _entrantVerificationInteraction->TrivialDiscrepancyType()
                                            : TrivialDiscrepancyType::None;
    if (kind != TrivialDiscrepancyType::None)
        co_await IEDeclare([this, kind] { return TrivialDiscrepancyButtons(kind); }, EnumName(kind));
    co_await WaitSeconds(OneFrame());
}

Routine Bot::IEDiscrepancyCheck() {
    const DiscrepancyType kind = _entrantVerificationInteraction
                                     ? _entrantVerificationInteraction->DiscrepancyType()
                                     : DiscrepancyType::None;
    if (kind == DiscrepancyType::WeightAndXRay || kind == DiscrepancyType::NameAndFingerprint)
        co_await NextFrame();
    if (kind == DiscrepancyType::WeightAndXRay) co_await IEScanBody();
    if (kind != DiscrepancyType::None)
        co_await IEDeclare([this, kind] { return DiscrepancyButtons(kind); }, EnumName(kind));
    co_await WaitSeconds(OneFrame());
}

Routine Bot::IEScanBody() {
    const Ref<XRaySystem> scanner(FindFirstObjectByType<XRaySystem>());
    if (!scanner || scanner->WeaponDeclarable()) co_return;
    // The button slides in once the weight difference has been declared and answered.
    constexpr float kButtonWithin = 6;
    for (float waited = 0;
         waited < kButtonWithin && scanner && (!scanner->ButtonVisible() || scanner->ButtonSliding());
         waited += OneFrame())
        co_await NextFrame();
    if (!scanner || !scanner->ButtonVisible()) {
        Log::Warning("[Bot] the body scanner's button did not come: the weapon is declared unscanned");
        co_return;
    }
    co_await MoveCursorAndClick(Ref<GameObject>(scanner->ScanButton()), 0);
    // The doors, the flash and the print take a few seconds of game time.
    constexpr float kPictureWithin = 12;
    for (float waited = 0; waited < kPictureWithin && scanner && !scanner->WeaponDeclarable();
         waited += OneFrame())
        co_await NextFrame();
    if (scanner && !scanner->WeaponDeclarable())
        Log::Error("[Bot] the body scanner printed no picture within {} s", kPictureWithin);
}

Routine Bot::IEStampAndHandBack() {
    Stamp* stamp = _stamp ? _stamp.Get() : FindFirstObjectByType<Stamp>();
    const float open = stamp ? stamp->Stamp1AnimTime1() : 0;
    const float press = stamp ? stamp->Stamp1AnimTime3() + stamp->DelayStamp() +
                                    std::max(stamp->Stamp1AnimTime2(), stamp->Stamp1AnimTime3())
                              : 0;
    // Every second entrant is stamped with the street view let down over the booth.
    const bool streetViewDown = _inspectedToday % 2 == 0;
    if (streetViewDown) co_await IESetStreetView(true);
    co_await MoveCursorAndClick(_stampOpenClosePoint, open + 3 * OneFrame());
    PassportVerificationType verdict = PassportVerificationType::Approved;
    if (PassportVerificationData* data = _passportVerificationData.Get())
        verdict = ChooseVerificationType(*data);
    else
        Log::Warning("[Bot] no verdict record to write the draw into");
    const Ref<GameObject> button =
        verdict == PassportVerificationType::Rejected ? _stampDenyPoint : _stampApprovePoint;
    co_await MoveCursorAndClick(button, press + 3 * OneFrame());
    // A paper with no stamp place (a soldier's temporary visa) takes the verdict from the press alone.
    const bool markable = HasStampPlace();
    // A press that printed nothing: a request the entrant asked meanwhile may have opened its dialog over
    // the booth and taken the press, so it is answered first; then (or when the place lay between the marks
    // but under neither) the passport is lined up under the pressed mark and pressed again, as a player does;
    // a second miss is a fault.
    if (stamp && markable && !MarkPrinted(*stamp, verdict)) {
        co_await IEWaitForDialogueClosed();
        co_await IELineUpUnderMark(Ref<Stamp>(stamp), verdict != PassportVerificationType::Rejected);
        co_await MoveCursorAndClick(button, press + 3 * OneFrame());
        if (stamp) ExpectPrintedMark(*stamp, verdict);
    }
    if (stamp && (!markable || MarkPrinted(*stamp, verdict)))
        if (Autoplay* run = FindFirstObjectByType<Autoplay>()) run->VerdictStamped();
    // The bar may have shut itself (a lesson's press does): the handle then stays alone.
    if (!stamp || stamp->StampIsOpen())
        co_await MoveCursorAndClick(_stampOpenClosePoint, open + 3 * OneFrame());
    // The view drawn up again: the entrant's hand-over place lies under it.
    if (streetViewDown) co_await IESetStreetView(false);
    co_await DragToPoint(VisibleForm(_passportOnDesk, _passportInChecking), GiveDocPoint());
    // The rest of the papers, each once, in the order they were laid down; the list changes as they go.
    std::vector<std::pair<Ref<GameObject>, Ref<GameObject>>> rest;
    if (_docController)
        for (const DocumentController::DocumentObjData& pair : _docController->DocumentObjDataList())
            if (pair.OnDeskObj != _passportOnDesk || pair.InCheckingObj != _passportInChecking)
                rest.emplace_back(pair.OnDeskObj, pair.InCheckingObj);
    for (const auto& [onDesk, inChecking] : rest) {
        if (!onDesk && !inChecking) continue;  // handed back or destroyed meanwhile
        co_await DragToPoint(VisibleForm(onDesk, inChecking), GiveDocPoint());
    }
    co_await WaitSeconds(OneFrame());
}

Routine Bot::IEFollowTheLetterLesson() {
    _lessonFollowed = true;
    TutorialController* lessons = TutorialController::GetInstance();
    const auto* day = dynamic_cast<IntVariable*>(Engine::Current().Assets().Load("data/core/DayNumber"));
    if (!lessons || !day || !lessons->HasAnyTutorial(day->Value)) co_return;
    // The chain begins a moment after the day's opening.
    constexpr float kStepWithin = 3;
    for (float waited = 0;
         waited < kStepWithin && ITutorialController::RunningTutorialType() == TutorialType::None;
         waited += OneFrame())
        co_await NextFrame();
    const TutorialType step = ITutorialController::RunningTutorialType();
    if (step != TutorialType::RegulationPaper && step != TutorialType::RegulationPaper1PageCasual) co_return;
    co_await MoveCursorAndClick(_regulationLetterButton, 0);
    for (float waited = 0; waited < kStepWithin && ITutorialController::RunningTutorialType() == step;
         waited += OneFrame())
        co_await NextFrame();
    if (ITutorialController::RunningTutorialType() == step)
        Log::Error("[Bot] the letter's lesson did not end when its letter was touched");
}

Routine Bot::IEPauseAndResume() {
    _pausedToday = true;
    if (!_pauseButton || !_resumeButton) co_return;  // a booth without the pause menu
    const OutsideLocationWindow* view = StreetView();
    const bool viewWasDown = view && view->IsOpen();
    co_await MoveCursorAndClick(_pauseButton, 0);
    if (!PauseMenu::IsPaused) {
        Log::Error("[Bot] the pause button did not pause the game");
        co_return;
    }
    // The booth stands still behind the pause panel (game time does not run: frames only).
    for (int i = 0; i < 10; ++i) co_await NextFrame();
    co_await MoveCursorAndClick(_resumeButton, 0);
    co_await WaitSeconds(0.6f);  // the resume's own half second
    if (PauseMenu::IsPaused) Log::Error("[Bot] Resume did not end the pause");
    view = StreetView();
    if (view && view->IsOpen() != viewWasDown)
        Log::Error("[Bot] pausing and resuming left the street view {}", view->IsOpen() ? "down" : "up");
    if (Autoplay* run = FindFirstObjectByType<Autoplay>()) run->PausedAndResumed();
    // Resume goes back to speed 1; the automatic player takes its own again.
    if (AutomaticPlayerOn()) Time::SetTimeScale(_timeScale);
}

Routine Bot::IESetStreetView(bool down) {
    const OutsideLocationWindow* view = StreetView();
    if (!view || view->IsOpen() == down || view->IsLocked()) co_return;
    const Ref<GameObject> arrow = down ? _streetViewOpenArrow : _streetViewCloseArrow;
    if (!arrow) co_return;  // arrows not wired
    // The arrow does not answer a press the interface takes (an entrant's chat bubble lying over it): the
    // press waits until the bubbles have gone, as a player's would.
    constexpr float kUncoveredWithin = 15;
    for (float waited = 0; waited < kUncoveredWithin && arrow; waited += OneFrame()) {
        const std::optional<Vector2> at = BotPointer::ScreenPointOf(*arrow);
        if (!at || !EventSystem::Raycast(*at).gameObject) break;
        co_await NextFrame();
    }
    view = StreetView();
    if (!view || view->IsLocked()) co_return;  // the day locked it meanwhile (a scene outside plays)
    const std::optional<Vector2> at = arrow ? BotPointer::ScreenPointOf(*arrow) : std::nullopt;
    const UIRaycastResult cover = at ? EventSystem::Raycast(*at) : UIRaycastResult{};
    co_await MoveCursorAndClick(arrow, 0);
    view = StreetView();
    if (view && view->IsOpen() != down && !view->IsLocked())
        Log::Error("[Bot] the street view's arrow did not {} the view (under the pointer: {})",
                   down ? "let down" : "draw up",
                   cover.gameObject ? cover.gameObject->DebugName() : "no control");
    co_await WaitSeconds(view ? view->AnimTime() : 0);
}

bool Bot::HasStampPlace() const {
    GameObject* open = VisibleForm(_passportOnDesk, _passportInChecking);
    return open && open->GetComponentInChildren<PassportStamp>();
}

Routine Bot::IEWaitForDialogueClosed() {
    constexpr float kAnsweredWithin = 30;
    for (float waited = 0; waited < kAnsweredWithin; waited += OneFrame()) {
        const IDialogueBox* box = FindSceneService<IDialogueBox>();
        if (!box || !box->DialogueBoxIsActive()) co_return;
        co_await NextFrame();
    }
}

bool Bot::MarkPrinted(const Stamp& stamp, PassportVerificationType verdict) const {
    GameObject* open = VisibleForm(_passportOnDesk, _passportInChecking);
    const PassportStamp* place = open ? open->GetComponentInChildren<PassportStamp>() : nullptr;
    const SpriteRenderer* mark = place ? place->PrintedMark() : nullptr;
    return mark && mark->gameObject().activeSelf() &&
           mark->sprite() == stamp.MarkSprite(verdict != PassportVerificationType::Rejected);
}

Routine Bot::IELineUpUnderMark(Ref<Stamp> stamp, bool approved) {
    GameObject* open = VisibleForm(_passportOnDesk, _passportInChecking);
    Transform* place = open && stamp ? open->transform().Find("StampPlace") : nullptr;
    const std::optional<Vector3> grab = place ? GrabPoint(*open) : std::nullopt;
    if (!grab) co_return;
    const Vector3 mark = stamp->MarkBounds(approved).center;
    co_await DragBetween(*grab,
                         *grab + Vector3{mark.x - place->position().x, mark.y - place->position().y, 0});
}

void Bot::ExpectPrintedMark(const Stamp& stamp, PassportVerificationType verdict) const {
    const bool approved = verdict != PassportVerificationType::Rejected;
    const OutsideLocationWindow* view = StreetView();
    if (!MarkPrinted(stamp, verdict))
        Log::Error("[Bot] the {} press printed no mark on the passport (street view {})",
                   approved ? "approve" : "deny", view && view->IsOpen() ? "down" : "up");
}

int Bot::EntrantLinesSaid() {
    // The transcript keeps a line each; the inspector's are coloured, the entrant's plain.
    const IConversationSystem* chat = FindSceneService<IConversationSystem>();
    if (!chat) return 0;
    const std::string& all = chat->TranscriptText();
    int lines = 0;
    for (std::size_t at = all.find('\n'); at != std::string::npos; at = all.find('\n', at + 1))
        if (all.compare(at + 1, 7, "<color=") != 0) ++lines;
    return lines;
}

Routine Bot::IEDeclare(std::function<std::vector<GameObject*>()> findButtons, std::string declared) {
    // The microphone opens the panel; its buttons are looked up once it shows.
    co_await MoveCursorAndClick(_microphone, 0);
    const int before = EntrantLinesSaid();
    const std::vector<GameObject*> buttons = findButtons();
    for (GameObject* button : buttons) co_await MoveCursorAndClick(button, OneFrame());
    if (buttons.empty())
        Log::Warning("[Bot] no button of the panel declares {}", declared);
    else
        co_await IEExpectReply(before, declared);
}

Routine Bot::IEExpectReply(int entrantLinesBefore, std::string declared) {
    if (!FindSceneService<IConversationSystem>()) co_return;  // a booth without the chat: nobody can answer
    // The inspector names what he found, then the entrant answers: within a few seconds of game time.
    constexpr float kReplyWithin = 12;
    for (float waited = 0; waited < kReplyWithin && EntrantLinesSaid() <= entrantLinesBefore;
         waited += OneFrame())
        co_await NextFrame();
    if (EntrantLinesSaid() <= entrantLinesBefore)
        Log::Error("[Bot] declaring {} got no reply from the entrant", declared);
}

Vector3 Bot::GiveDocPoint() const {
    return HandOverPoint(_currentEntrantObj.Get());
}

Vector3 Bot::HandOverPoint(const GameObject* entrant) const {
    // The entrant's hand-over collider takes the papers; the wired point stands in without one.
    if (entrant) {
        const int layer = LayerMask::NameToLayer("Entrant");
        for (Collider2D* c : entrant->GetComponentsInChildren<Collider2D>())
            if (c->gameObject().layer() == layer && c->gameObject().activeInHierarchy())
                return c->bounds().center;
    }
    if (GameObject* point = _giveDocPoint.Get()) return point->transform().position();
    return {};
}

Vector3 Bot::DeskPoint() const {
    const Stamp* stamp = _stamp ? _stamp.Get() : FindFirstObjectByType<Stamp>();
    const Vector3 under = stamp ? stamp->GetUnderStampWorldPoint() : Vector3{};
    return {under.x - 1.5f, under.y - 2.5f, 0};
}

bool Bot::CarryItem(Ref<GameObject> item, Vector3 destWorldPoint) {
    if (_carry.IsRunning() || !item) return false;
    _carry = StartRoutine(DragToPoint(std::move(item), destWorldPoint));
    return true;
}

std::vector<GameObject*> Bot::DiscrepancyButtons(DiscrepancyType kind) const {
    std::vector<GameObject*> wired = GetDiscrepancyButton(kind);
    if (!wired.empty()) return wired;
    // The day's panel has its own columns: the buttons that declare it rightly for this entrant.
    std::vector<GameObject*> live;
    // A wanted person is declared with the panel's one wanted button.
    if (kind == DiscrepancyType::IsWanted) {
        if (WantedDiscrepancyDetector* d = FindFirstObjectByType<WantedDiscrepancyDetector>())
            live.push_back(&d->gameObject());
        return live;
    }
    const Entrant* entrant = CurrentEntrant();
    for (DiscrepancyDetector* d : FindObjectsByType<DiscrepancyDetector>())
        if (d->DiscrepancyType() == kind &&
            (!entrant || DiscrepancyDetector::Judge(*entrant, kind, d->DiscrepancyDeclarationColumnType()))) {
            live.push_back(&d->gameObject());
            break;
        }
    return live;
}

std::vector<GameObject*> Bot::TrivialDiscrepancyButtons(TrivialDiscrepancyType kind) const {
    std::vector<GameObject*> wired = GetTrivialDiscrepancyButton(kind);
    if (!wired.empty()) return wired;
    std::vector<GameObject*> live;
    const Entrant* entrant = CurrentEntrant();
    for (TrivialDiscrepancyDetector* d : FindObjectsByType<TrivialDiscrepancyDetector>()) {
        const auto& kinds = d->TrivialDiscrepancyTypes();
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) continue;
        if (entrant &&
            !TrivialDiscrepancyDetector::Judge(*entrant, kinds, d->DiscrepancyDeclarationColumnType()))
            continue;
        live.push_back(&d->gameObject());
        break;
    }
    return live;
}

const Entrant* Bot::CurrentEntrant() const {
    GameObject* go = _currentEntrantObj.Get();
    auto* controller = go ? go->GetComponentInChildren<BaseEntrantController>(true) : nullptr;
    return controller ? controller->Entrant.get() : nullptr;
}

}  // namespace vk

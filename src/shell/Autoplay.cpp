#include "shell/Autoplay.h"

#include <ostream>

#include "booth/MyGameManager.h"
#include "contracts/IClock.h"
#include "contracts/IPlayerAssetManager.h"
#include "contracts/ISectionManager.h"
#include "core/SceneService.h"
#include "core/Variables.h"
#include "economy/GameResultController.h"
#include "economy/GameResultView.h"
#include "engine/Engine.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneQuery.h"
#include "engine/reflect/EnumRegistry.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "shell/BotPointer.h"
#include "shell/DialogueBox.h"
#include "story/DaySelectionButton.h"

namespace vk {

VK_TYPE_NO_FIELDS(Autoplay, Component);

namespace {

// Between two presses: the screens' own fades and pauses settle first, as they would for a player.
constexpr double kLookEvery = 0.5;

int TodayIndex() {
    auto* day = dynamic_cast<IntVariable*>(Engine::Current().Assets().Load("data/core/DayNumber"));
    return day ? day->Value : -1;
}

}  // namespace

Autoplay* Autoplay::Begin(int days, double stallSeconds) {
    GameObject* go = GameObject::Create("Autoplay");
    KeepAcrossScenes(*go);
    auto* run = go->AddComponent<Autoplay>();
    run->_daysToPlay = days;
    run->_stallSeconds = stallSeconds;
    return run;
}

void Autoplay::Awake() {
    _previousSink = Log::SetSink([this](const LogLine& line) { CountLogLine(line); });
    _sinkSet = true;
    _lastMove = Time::UnscaledTime();
}

void Autoplay::OnDestroy() {
    if (_sinkSet) Log::SetSink(std::move(_previousSink));
    _sinkSet = false;
}

void Autoplay::CountLogLine(const LogLine& line) {
    if (line.Level == LogLevel::Error) {
        if (_tally.errors++ == 0) _tally.firstError = line.Text;
    }
    if (_previousSink)
        _previousSink.Value()(line);
    else
        Log::WriteToStderr(line);
}

int Autoplay::ExitCode() const {
    return (_tally.stalled || _tally.errors > 0 || _tally.days < _daysToPlay) ? 1 : 0;
}

void Autoplay::WriteSummary(std::ostream& out) const {
    out << "autoplay: " << _tally.days << " of " << _daysToPlay << " days (" << _tally.endedByClock
        << " ended by the clock, " << _tally.pauses << " paused), " << _tally.endings << " stories ended, "
        << _tally.rooms << " rooms, " << _tally.entrants << " entrants, " << _tally.approved << " approved, "
        << _tally.denied << " denied, " << _tally.errors << " errors logged";
    if (_tally.stalled) out << "; stalled waiting for " << _tally.waitingFor;
    if (_tally.errors > 0) out << "; first error: " << _tally.firstError;
    out << "\n";
}

void Autoplay::EntrantInspected(const GameObject* entrant) {
    if (!entrant || !_entrants.insert(static_cast<std::uint32_t>(entrant->GetInstanceID())).second) return;
    ++_tally.entrants;
    Moved(_screen + ", after the inspection of " + entrant->name());
}

void Autoplay::VerdictDrawn(PassportVerificationType verdict) {
    if (verdict == PassportVerificationType::Rejected)
        ++_tally.denied;
    else
        ++_tally.approved;
    Moved(_screen + ", after a verdict");
}

void Autoplay::Moved(std::string what) {
    _lastMove = Time::UnscaledTime();
    _lastStep = std::move(what);
}

void Autoplay::Finish() {
    _finished = true;
}

void Autoplay::Update() {
    if (_finished) return;
    const double now = Time::UnscaledTime();
    if (now - _lastMove > _stallSeconds) {
        _tally.stalled = true;
        _tally.waitingFor = _lastStep;
        Log::Error("[Autoplay] nothing moved on for {:.0f} s; the last step was {}", now - _lastMove,
                   _lastStep);
        // What a player could have pressed then, for whoever reads the failure.
        for (Button* button : FindObjectsByType<Button>()) {
            if (!button->IsInteractable()) continue;
            std::string methods;
            for (const ResponseCall& call : button->onClick.wired().calls) methods += " " + call.Method;
            Log::Info("[Autoplay] pressable: {}{}", button->gameObject().DebugName(), methods);
        }
        Finish();
        return;
    }
    // A screen not yet seen today is a step forward; presses alone are not (a press may miss), nor is a
    // screen seen again on the same day (two screens taking turns go nowhere).
    // A room is played when its board's Finish leads out of it.
    if (Scene* scene = Engine::Current().Scenes().ActiveScene();
        scene && scene->name() != _sceneName.Value()) {
        if (_sceneName.Value() == "Room2Scene") ++_tally.rooms;
        if (scene->name() == "Room2Scene") _room.Reset();
        _sceneName = scene->name();
    }
    if (std::string screen = DescribeScreen(); screen != _screen) {
        _screen = screen;
        if (const int today = TodayIndex(); today != _screensDay || _tally.days != _screensDaysPlayed) {
            _screensDay = today;
            _screensDaysPlayed = _tally.days;
            _screensToday.clear();
        }
        if (_screensToday.insert(screen).second) Moved(screen);
        if (ISectionManager* sections = FindSceneService<ISectionManager>())
            if (const Section* current = sections->CurrentSection()) SectionShown(current->SectionType);
        if (_finished) return;
    }
    if (now < _nextLook) return;
    _nextLook = now + kLookEvery;
    Act();
}

bool Autoplay::Act() {
    if (ClickDialogue()) return true;
    Scene* scene = Engine::Current().Scenes().ActiveScene();
    if (!scene || Engine::Current().Scenes().IsLoading()) return false;
    if (scene->name() == "FirstScene") return ActInFirstScene();
    if (scene->name() == "GameScene") return ActInGameScene();
    if (scene->name() == "Room2Scene") return ActInRoom();
    return false;  // the loading scene goes on by itself
}

bool Autoplay::ActInFirstScene() {
    // The first run's popups, then casual mode.
    return ClickButtonCalling("SelectEnglishLanguage") || ClickButtonCalling("AgreeBtnClicked") ||
           ClickButtonCalling("PlayCasualyMode");
}

bool Autoplay::ActInGameScene() {
    ISectionManager* sections = FindSceneService<ISectionManager>();
    const Section* current = sections ? sections->CurrentSection() : nullptr;
    if (!current) return false;
    switch (current->SectionType) {
        case SectionType::FirstMenuSection:
            return ClickButtonCalling("PlayCasualyMode");
        case SectionType::DaySelectionSection:
            return ActOnCalendar();
        case SectionType::IntroductionSection:
            return ClickButtonCalling("ShowNextPage");
        case SectionType::MainSection:
            return false;  // the automatic player works the day
        case SectionType::ResultSection:
            // The day's figures are read before the night, as a player reads them.
            return (_resultRead || ReadResultScreen()) && ClickButtonCalling("OnSleepButtonClicked");
        case SectionType::EndOfStorySection:
            // The ending's pages one by one; the last one holds the way back to the menu.
            return ClickButtonCalling("BackToMenu") || ClickButtonCalling("ShowNextPage");
        default:
            return false;
    }
}

bool Autoplay::ActInRoom() {
    const RoomBot::Hands hands{
        [this](const GameObject& target, std::string what) { return Click(target, std::move(what)); },
        [this](std::string_view method) { return ClickButtonCalling(method); }};
    return _room.Act(hands);
}

bool Autoplay::ActOnCalendar() {
    for (DaySelectionButton* day : FindObjectsByType<DaySelectionButton>()) {
        if (!day->IsCurrentDay()) continue;
        // After an ending the game starts over from its first day: the reset, then its question's yes.
        if (_newGameDue && day->DayNumber() != 0) return ClickButtonCalling("ResetDays");
        _newGameDue = false;
        if (auto* button = day->GetComponent<Button>()) return Click(*button, "today on the calendar");
    }
    return false;
}

bool Autoplay::ReadResultScreen() {
    const GameResultView* view = FindFirstObjectByType<GameResultView>();
    const GameResultController* result = GameResultController::GetInstance();
    if (!result || !result->Opened()) return false;  // shown a frame before its figures are written
    if (!view || !view->gameObject().activeInHierarchy() || view->IsTyping()) return false;
    _resultRead = true;
    const ResultTextSet& shown = view->Active();
    const auto text = [](const Ref<UIText>& label) { return label ? label->text : std::string(); };
    const std::string salary = text(shown.SalaryText), sum = text(shown.SumText);
    Log::Info("[Autoplay] result of day {}: salary {}, total {}; {}", TodayIndex() + 1, salary, sum,
              view->SummaryTextShown());
    if (salary.empty() || sum.empty())
        Log::Error("[Autoplay] the result screen of day {} shows no salary or total", TodayIndex() + 1);
    // Every verdict the automatic player printed today is counted in the day's books.
    const IPlayerAssetManager* assets = FindSceneService<IPlayerAssetManager>();
    const int day = TodayIndex();
    if (assets && day >= 0) {
        const std::vector<int>& total = assets->TotalVerificationCount();
        const int counted = day < static_cast<int>(total.size()) ? total[static_cast<std::size_t>(day)] : 0;
        if (counted != _verdictsToday)
            Log::Error("[Autoplay] day {} counts {} verdicts; the automatic player stamped {}", day + 1,
                       counted, _verdictsToday);
    }
    return true;
}

void Autoplay::SectionShown(SectionType section) {
    if (_section == SectionType::MainSection && section != SectionType::MainSection)
        if (const IClock* clock = FindFirstObjectByType<IClock>(true); clock && clock->IsTimeFinished())
            ++_tally.endedByClock;
    if (section != SectionType::ResultSection) _resultRead = false;
    if (section == SectionType::MainSection && _section != SectionType::MainSection) _verdictsToday = 0;
    if (_section == SectionType::ResultSection && section != SectionType::ResultSection) _slept = true;
    _section = section;
    const bool ending = section == SectionType::EndOfStorySection;
    if (ending) {
        ++_tally.endings;
        _newGameDue = true;
    }
    if (!_slept || (section != SectionType::MainSection && !ending)) return;
    _slept = false;
    if (++_tally.days >= _daysToPlay) Finish();
}

bool Autoplay::ClickDialogue() {
    DialogueBox* box = DialogueBox::GetInstance();
    if (!box || !box->DialogueBoxIsActive() || box->ButtonCount() == 0) return false;
    // After the last casual day the result screen offers only the way back to the menu: the run goes on
    // with a new game from there.
    if (_section == SectionType::ResultSection) {
        const std::vector<ButtonData>& buttons = box->CurButtonDataList();
        for (std::size_t i = 0; i < buttons.size() && i < box->ButtonCount(); ++i) {
            if (buttons[i].TextKey != IDialogueBox::CommonText::MainMenuKey) continue;
            Button* menu = box->ButtonAt(i);
            if (!menu || !menu->IsInteractable()) return false;
            _newGameDue = true;
            return Click(*menu, "the dialogue's way to the menu");
        }
    }
    // The first button says yes: to sleep, to go on.
    Button* yes = box->ButtonAt(0);
    return yes && yes->IsInteractable() && Click(*yes, "the dialogue's first button");
}

bool Autoplay::ClickButtonCalling(std::string_view method) {
    for (Button* button : FindObjectsByType<Button>()) {
        if (!button->IsInteractable()) continue;
        for (const ResponseCall& call : button->onClick.wired().calls)
            if (call.Method == method) return Click(*button, std::string(method));
    }
    return false;
}

bool Autoplay::Click(Button& button, std::string what) {
    return Click(button.gameObject(), std::move(what));
}

bool Autoplay::Click(const GameObject& target, std::string what) {
    const std::optional<Vector2> at = BotPointer::ScreenPointOf(target);
    if (!at) return false;
    // What lies under the pointer is named, so a stall says what covered the control.
    const UIRaycastResult hit = EventSystem::Raycast(*at);
    if (hit.gameObject && hit.gameObject != &target &&
        !hit.gameObject->transform().IsChildOf(&target.transform()))
        what += " (covered by " + hit.gameObject->DebugName() + ")";
    _lastStep = _screen + ", after a press on " + what;
    Log::Info("[Autoplay] {}: {}", _screen.Value(), what);
    StartRoutine([](Vector2 point) -> Routine {
        BotPointer::Press(point);
        co_await NextFrame();
        BotPointer::Release(point);
    }(*at));
    return true;
}

std::string Autoplay::DescribeScreen() const {
    Scene* scene = Engine::Current().Scenes().ActiveScene();
    if (!scene) return "no scene";
    std::string where = scene->name();
    if (where == "GameScene")
        if (ISectionManager* sections = FindSceneService<ISectionManager>())
            if (const Section* current = sections->CurrentSection())
                where += fmt::format(" ({} of day {})", EnumName(current->SectionType), TodayIndex() + 1);
    if (where == "Room2Scene") where += " (" + RoomBot::Describe() + ")";
    if (DialogueBox* box = DialogueBox::GetInstance(); box && box->DialogueBoxIsActive()) {
        where += ", a dialogue with the buttons";
        for (const ButtonData& b : box->CurButtonDataList()) where += " \"" + b.TextKey + "\"";
    }
    if (MyGameManager* day = MyGameManager::GetInstance(); day && day->gameObject().activeInHierarchy()) {
        where += fmt::format(", entrant {}", day->CurrentEntrantIdx() + 1);
        if (!day->CurrentEntrantAtOffice)
            where += " not called";
        else if (!day->PapersPuted)
            where += " without papers down";
        else
            where += " with papers down";
    }
    return where;
}

}  // namespace vk

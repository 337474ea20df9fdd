#include "shell/Autoplay.h"

#include <algorithm>
#include <limits>
#include <ostream>
#include <set>

#include "booth/AppearanceEntrant.h"
#include "booth/BaseDamageableNPC.h"
#include "booth/BaseEntrantController.h"
#include "booth/MyGameManager.h"
#include "booth/PlayingNineMensMorrisInteraction.h"
#include "booth/Weapon.h"
#include "contracts/DayContainer.h"
#include "contracts/IClock.h"
#include "contracts/IPlayerAssetManager.h"
#include "contracts/ISectionManager.h"
#include "core/RunningMode.h"
#include "core/SceneService.h"
#include "core/Variables.h"
#include "desk/InventoryManager.h"
#include "economy/EndDayWarView.h"
#include "economy/GameResultController.h"
#include "economy/GameResultView.h"
#include "economy/KelvoraGameResultView.h"
#include "economy/ResourceAllocationStore.h"
#include "engine/Engine.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneQuery.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflect/EnumRegistry.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Screen.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "shell/Bot.h"
#include "shell/BotPointer.h"
#include "shell/DialogueBox.h"
#include "story/ConversationSystem.h"
#include "story/DaySelectionButton.h"
#include "story/EndOfStoryController.h"
#include "story/EntrantInQueue.h"
#include "story/OutsideLocationController.h"
#include "story/OutsideLocationWindow.h"

namespace vk {

VK_TYPE_NO_FIELDS(Autoplay, Component);

namespace {

// Between two presses: the screens' own fades and pauses settle first, as they would for a player.
constexpr double kLookEvery = 0.5;

int TodayIndex() {
    auto* day = dynamic_cast<IntVariable*>(Engine::Current().Assets().Load("data/core/DayNumber"));
    return day ? day->Value : -1;
}

// The stories page's frame that opens each story.
std::string_view FrameMethodOf(MainStoryName story) {
    switch (story) {
        case MainStoryName::TessuqeVirus:
            return "TessuqeVirusFrameClicked";
        case MainStoryName::StraitofKelvora:
            return "StraitofKelvoraFrameClicked";
        default:
            return "ColdWarFrameClicked";
    }
}

std::string EndingName(int ending) {
    return ending < 0 ? std::string("none (the story's days ran out)")
                      : fmt::format("{} ({})", ending, EnumName(static_cast<GameEndingType>(ending)));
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

Autoplay* Autoplay::BeginScript(ChoiceScript script, double stallSeconds) {
    // The story's own end stops the run, not a count of days.
    Autoplay* run = Begin(std::numeric_limits<int>::max(), stallSeconds);
    run->_script = std::make_shared<const ChoiceScript>(std::move(script));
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
    if (_tally.stalled || _tally.errors > 0) return 1;
    if (const ChoiceScript* script = Script())
        return _tally.ending == script->expectedEnding && _tally.endingDay == script->expectedDay ? 0 : 1;
    return _tally.days < _daysToPlay ? 1 : 0;
}

void Autoplay::WriteSummary(std::ostream& out) const {
    if (const ChoiceScript* script = Script()) {
        out << "autoplay-script: " << MainStoryNameText(script->story) << ", ";
        if (_tally.ending)
            out << "reached ending " << EndingName(*_tally.ending) << " on day " << _tally.endingDay;
        else
            out << "reached no ending";
        if (ExitCode() != 0)
            out << "; expected ending " << EndingName(script->expectedEnding) << " on day "
                << script->expectedDay;
        out << "; " << _tally.days << " days, " << _tally.entrants << " entrants, " << _tally.approved
            << " approved, " << _tally.denied << " denied, " << _tally.errors << " errors logged";
        if (_tally.stalled) out << "; stalled waiting for " << _tally.waitingFor;
        if (_tally.errors > 0) out << "; first error: " << _tally.firstError;
        out << "\n";
        return;
    }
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

PassportVerificationType Autoplay::ScriptedVerdict() const {
    using V = ChoiceScript::Verdict;
    V verdict = V::Right;
    if (const ChoiceScript::Day* day = ScriptToday())
        if (const auto it = day->verdicts.find(PersonAtBooth()); it != day->verdicts.end())
            verdict = it->second;
    if (verdict == V::Approve) return PassportVerificationType::Approved;
    if (verdict == V::Deny) return PassportVerificationType::Rejected;
    // Approving one whose papers break the day's rules is the wrong verdict.
    const MyGameManager* booth = MyGameManager::GetInstance();
    const bool deny = booth && booth->IsEntrantInfoAgainstTheRules();
    return deny == (verdict == V::Right) ? PassportVerificationType::Rejected
                                         : PassportVerificationType::Approved;
}

const ChoiceScript::Day* Autoplay::ScriptToday() const {
    const ChoiceScript* script = Script();
    return script ? script->DayAt(TodayIndex()) : nullptr;
}

std::string Autoplay::PersonAtBooth() {
    const MyGameManager* booth = MyGameManager::GetInstance();
    return fmt::format("person{}", booth ? booth->CurrentEntrantIdx() + 1 : 0);
}

void Autoplay::StartScriptDay() {
    const int today = TodayIndex();
    if (today == _scriptDay) return;
    _scriptDay = today;
    _chatChoicesMade.clear();
    _dialoguesAnswered = 0;
    _storeGivenUp.clear();
    _stepsDone.clear();
    _stepWaitingSince.clear();
    _stepWaitingFor.clear();
    _qteItemSeen.clear();
    _papersSlid.clear();
    _aimedAt = nullptr;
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
    if (Script()) StartScriptDay();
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
        if (ISectionManager* sections = _sections.Value().Get())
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
    // The first run's popups, then casual mode or the script's story.
    if (ClickButtonCalling("SelectEnglishLanguage") || ClickButtonCalling("AgreeBtnClicked")) return true;
    return Script() ? ActOnStoriesPage() : ClickButtonCalling("PlayCasualyMode");
}

bool Autoplay::ActOnStoriesPage() {
    // The page's frame of the story once the page shows, else the menu's button that shows it.
    return ClickButtonCalling(FrameMethodOf(Script()->story)) || ClickButtonCalling("PlayStoryMode");
}

bool Autoplay::ActInGameScene() {
    ISectionManager* sections = _sections.Value().Get();
    const Section* current = sections ? sections->CurrentSection() : nullptr;
    if (!current) return false;
    switch (current->SectionType) {
        case SectionType::FirstMenuSection:
            return Script() ? ActOnStoriesPage() : ClickButtonCalling("PlayCasualyMode");
        case SectionType::DaySelectionSection:
            return ActOnCalendar();
        case SectionType::IntroductionSection:
            return ClickButtonCalling("ShowNextPage");
        case SectionType::NewspaperSection:
            // The day's paper is read; its button walks to work.
            return ClickButtonCalling("OnWalkToWorkClicked");
        case SectionType::MainSection:
            // The automatic player works the day; the run fires the script's shots, plays its quick-time
            // events, hands the script's items, picks the answers of the entrants' chats and gets the
            // board-game visits past their game.
            return ShootScripted() || PlayQte() || GiveScripted() || PlayBoardGame() || ChooseChatOption();
        case SectionType::ResultSection:
            // The day's figures are read before the night, as a player reads them.
            if (PlaySeaBorderResult()) return true;
            if (!_resultRead && !ReadResultScreen()) return false;
            return SetResultSwitches() || ClickButtonCalling("OnSleepButtonClicked");
        case SectionType::EndOfStorySection:
            if (Script()) return ReachEnding();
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

bool Autoplay::ChooseChatOption() {
    const ConversationSystem* chat = ConversationSystem::GetInstance();
    const std::vector<GameObject*> options = chat ? chat->WaitingOptions() : std::vector<GameObject*>{};
    if (options.empty()) {
        _chatPick.Value().reset();  // the choice was taken: the next options are the next choice
        return false;
    }
    const std::string person = PersonAtBooth();
    // A press that did not land is pressed again: the same choice, not the script's next one.
    if (!_chatPick.Value()) {
        std::size_t& made = _chatChoicesMade.Value()[person];
        std::size_t pick = 0;
        if (const ChoiceScript::Day* day = ScriptToday())
            if (const auto it = day->chat.find(person); it != day->chat.end() && made < it->second.size())
                pick = static_cast<std::size_t>(it->second[made]);
        ++made;
        if (pick >= options.size()) {
            Log::Error("[Autoplay] day {}: the script picks chat option {} of {}, who offers {}",
                       TodayIndex(), pick, person, options.size());
            pick = 0;
        }
        _chatPick.Value() = pick;
    }
    const std::size_t pick = std::min(*_chatPick.Value(), options.size() - 1);
    return Click(*options[pick], fmt::format("chat option {} of {}", pick, person));
}

namespace {

// How long a scripted step waits for its control once its person is within reach.
constexpr double kControlWithin = 15;

// The paper lying at a world point (what a press there picks up), if any.
const Collider2D* PaperAt(Vector3 p) {
    const int papers = LayerMask::DefaultRaycastLayers & ~(1 << LayerMask::NameToLayer("Entrant"));
    const Collider2D* under = Physics2D::OverlapPoint({p.x, p.y}, papers);
    return under && (under->CompareTag("draggable") || under->CompareTag("passport")) ? under : nullptr;
}

GameObject* LivingFigure(GameObject* holder) {
    auto* figure = holder ? holder->GetComponentInChildren<BaseDamageableNPC>() : nullptr;
    return figure && !figure->IsDead() ? &figure->gameObject() : nullptr;
}

}  // namespace

std::optional<Vector3> Autoplay::ClearAimAt(const GameObject& figure) {
    const auto* body = figure.GetComponent<Collider2D>();
    if (!body) return std::nullopt;
    const Bounds b = body->bounds();
    // From the middle outwards, the first point where the gun's ray meets him first and no paper lies.
    std::vector<Vector3> points;
    constexpr int kSteps = 6;
    for (int i = 1; i < kSteps; ++i)
        for (int j = 1; j < kSteps; ++j)
            points.push_back({b.min().x + b.size().x * float(i) / kSteps,
                              b.min().y + b.size().y * float(j) / kSteps, figure.transform().position().z});
    std::stable_sort(points.begin(), points.end(), [&](const Vector3& p, const Vector3& q) {
        return (p - b.center).Magnitude() < (q - b.center).Magnitude();
    });
    for (const Vector3& p : points) {
        if (PaperAt(p)) continue;
        const RaycastHit2D hit = Physics2D::Raycast({p.x, p.y}, {0, 0}, 100);
        if (hit && &hit.collider->gameObject() == &figure) return p;
    }
    return std::nullopt;
}

namespace {

// Whether a visit built from this template stands at the booth as a figure the gun can hit (the gunman).
bool HittableAtTheBooth(const Prefab& visit) {
    // Asked every frame the call waits: each template is read once.
    static std::map<std::string, bool> known;
    if (const auto it = known.find(visit.file()); it != known.end() && !visit.file().empty())
        return it->second;
    const TypeRegistry& types = TypeRegistry::Instance();
    const TypeInfo* figure = types.Find<BaseDamageableNPC>();
    if (!figure) return false;
    std::set<std::string> names;
    for (const TypeInfo* type : types.DerivedTypes(*figure)) names.insert(type->name);
    const auto mentions = [&](const auto& self, const nlohmann::json& node) -> bool {
        if (node.is_object()) {
            if (const auto it = node.find("$type");
                it != node.end() && it->is_string() && names.contains(it->template get<std::string>()))
                return true;
            for (const auto& [key, value] : node.items())
                if (self(self, value)) return true;
        } else if (node.is_array()) {
            for (const auto& value : node)
                if (self(self, value)) return true;
        }
        return false;
    };
    const bool hittable = mentions(mentions, visit.document());
    if (!visit.file().empty()) known[visit.file()] = hittable;
    return hittable;
}

// The entrant's look has faded in behind the counter (a look without fading is there at once).
bool StandsInSight(const GameObject& entrant) {
    const auto* look = entrant.GetComponentInChildren<AppearanceEntrant>();
    if (!look) return true;
    if (look->IsShowing() || look->IsHiding()) return false;
    for (const Ref<SpriteRenderer>& sprite : look->FadedRenderers())
        if (sprite && sprite->color().a < 0.99f) return false;
    return true;
}

}  // namespace

bool Autoplay::ShotAtTheBooth(int number) {
    const MyGameManager* booth = MyGameManager::GetInstance();
    const DayContainer* day = booth ? booth->DayContainer() : nullptr;
    if (!day || number < 1 || static_cast<std::size_t>(number) > day->List.size()) return false;
    const Prefab* visit = day->List[static_cast<std::size_t>(number - 1)].EntrantTemplate.Get();
    return visit && HittableAtTheBooth(*visit);
}

const Collider2D* Autoplay::PaperUnder(const GameObject& figure) {
    const auto* body = figure.GetComponent<Collider2D>();
    if (!body) return nullptr;
    return PaperAt(body->bounds().center);
}

GameObject* Autoplay::FigureToShoot(const std::string& person, bool& outside) {
    const MyGameManager* booth = MyGameManager::GetInstance();
    if (!booth) return nullptr;
    const int number = ChoiceScript::PersonNumber(person);
    GameObject* entrant = booth->CurrentEntrantAtOffice ? booth->CurrentEntrantObj() : nullptr;
    const auto* visit = entrant ? entrant->GetComponentInChildren<BaseEntrantController>() : nullptr;
    // A gunman is met at the booth, when he has come in; a walker is shot in the queue or on the square.
    const bool atTheBooth = ShotAtTheBooth(number);
    outside = false;
    const OutsideLocationController* square = FindFirstObjectByType<OutsideLocationController>();
    const auto frontWalker = [square]() -> GameObject* {
        const std::vector<EntrantInQueue*> queue = square ? square->Queue() : std::vector<EntrantInQueue*>{};
        return queue.empty() ? nullptr : LivingFigure(&queue.front()->gameObject());
    };
    if (visit && !visit->IsExiting()) {
        const int here = booth->CurrentEntrantIdx() + 1;
        if (here == number) {
            // He is shot once he can be seen behind the counter, his look faded in.
            if (atTheBooth) return StandsInSight(*entrant) ? LivingFigure(entrant) : nullptr;
            if (GameObject* figure = LivingFigure(entrant)) return figure;
            // Called, he may still be walking across the square to the office door.
            outside = true;
            EntrantInQueue* walking = square ? square->CurrentEntrant() : nullptr;
            return walking && walking->gameObject().activeInHierarchy() ? LivingFigure(&walking->gameObject())
                                                                        : nullptr;
        }
        // The one called after him waits at the queue's front, in sight of the street view all the visit
        // long: a player takes the shot then, not in the moment between two visits.
        outside = true;
        return here + 1 == number && !atTheBooth ? frontWalker() : nullptr;
    }
    // Between two visits the queue's front walker is the one called next; the day counts the visit that
    // ends once its exit is announced.
    outside = true;
    const int next = booth->CurrentEntrantIdx() + (visit && !visit->HasExited() ? 2 : 1);
    if (next != number || atTheBooth) return nullptr;
    return frontWalker();
}

bool Autoplay::ComingToTheBooth(const std::string& person) {
    const MyGameManager* booth = MyGameManager::GetInstance();
    const int number = ChoiceScript::PersonNumber(person);
    if (!booth || !booth->CurrentEntrantAtOffice || !ShotAtTheBooth(number)) return false;
    GameObject* entrant = booth->CurrentEntrantObj();
    const auto* visit = entrant ? entrant->GetComponentInChildren<BaseEntrantController>() : nullptr;
    return visit && !visit->IsExiting() && booth->CurrentEntrantIdx() + 1 == number;
}

bool Autoplay::GivenUpWaiting(const std::string& step, std::string forWhat) {
    _stepWaitingFor.Value()[step] = forWhat;
    const double now = Time::UnscaledTime();
    const double since = _stepWaitingSince.Value().try_emplace(step, now).first->second;
    if (now - since < kControlWithin) return false;
    Log::Error(
        "[Autoplay] day {}: the script's step \"{}\" waited {:.0f} s for {}, which did not come; the step "
        "is skipped",
        TodayIndex(), step, kControlWithin, forWhat);
    _stepsDone.Value().insert(step);
    return true;
}

bool Autoplay::ShootScripted() {
    // The last shot: its figure must lie dead.
    if (!_aimedAtPerson.Value().empty()) {
        GameObject* aimed = _aimedAt.Value().Get();
        const auto* figure = aimed ? aimed->GetComponent<BaseDamageableNPC>() : nullptr;
        if (figure && !figure->IsDead())
            Log::Error("[Autoplay] day {}: the shot at {} did not hit him", TodayIndex(),
                       _aimedAtPerson.Value());
        _aimedAtPerson.Value().clear();
        _aimedAt = nullptr;
    }
    const ChoiceScript::Day* day = ScriptToday();
    Bot* bot = Bot::GetInstance();
    // The desk is the automatic player's while it works an entrant's papers (a drag puts the gun back).
    if (!day || day->shoot.empty() || !bot || (bot->InspectionRunning() && !bot->HeldForAShot()) ||
        bot->Carrying())
        return false;
    for (const std::string& person : day->shoot) {
        const std::string step = "shoot " + person;
        if (_stepsDone.Value().contains(step)) continue;
        bool outside = false;
        GameObject* figure = FigureToShoot(person, outside);
        // A gunman called in: the gun is taken up while he crosses to the booth, as the day's letter warns.
        const bool comingIn = !figure && ComingToTheBooth(person);
        // A step that began to wait for a control keeps its time, within reach or not.
        if (!figure && !comingIn) {
            if (const auto waiting = _stepWaitingSince.Value().find(step);
                waiting != _stepWaitingSince.Value().end())
                GivenUpWaiting(step, _stepWaitingFor.Value()[step]);
            continue;
        }
        Weapon* weapon = FindFirstObjectByType<Weapon>();
        if (!weapon || !weapon->BoxShown()) {
            if (GivenUpWaiting(step, "the gun box")) continue;
            return false;
        }
        if (outside) {
            const OutsideLocationWindow* view = FindFirstObjectByType<OutsideLocationWindow>();
            if (view && !view->IsOpen()) {
                GameObject* arrow = bot->StreetViewOpenArrow();
                if (view->IsLocked() || !arrow || !arrow->activeInHierarchy()) {
                    if (GivenUpWaiting(step, "the street view's arrow")) continue;
                    return false;
                }
                return Click(*arrow, "the street view's arrow, to aim at " + person);
            }
        }
        // A paper under him (the open letter reaches up behind the street view) would take the press and lay
        // the gun back: it is slid down the desk off him first, as far as it is tall.
        if (figure && !ClearAimAt(*figure))
            if (const Collider2D* paper = PaperUnder(*figure)) {
                const Bounds off = paper->bounds(), him = figure->GetComponent<Collider2D>()->bounds();
                const Vector3 to{off.center.x, him.min().y - off.size().y - 0.3f, off.center.z};
                if (_papersSlid.Value()[step]++ < 2) {
                    _lastStep = _screen + ", after sliding " + paper->gameObject().name() + " off " + person;
                    Log::Info("[Autoplay] {}: {} slid down off {}", _screen.Value(),
                              paper->gameObject().name(), person);
                    return bot->CarryItem(Ref<GameObject>(&paper->gameObject()), to);
                }
            }
        if (weapon->BoxIsClosed()) return ClickButtonCalling("MoveWeaponBox");
        if (!weapon->IsEquipped()) {
            if (ClickButtonCalling("TogglePickUp")) return true;
            if (GivenUpWaiting(step, "the gun in its box")) continue;
            return false;
        }
        if (!figure) {
            _stepWaitingSince.Value().erase(step);  // the gun in the hand, he is awaited afresh
            return false;
        }
        // A press over a paper picks the paper up and lays the gun back: the aim goes where he stands clear.
        const std::optional<Vector3> aim = ClearAimAt(*figure);
        const std::optional<Vector2> at = aim ? BotPointer::ScreenPointOf(*aim) : std::nullopt;
        if (!at) {
            if (GivenUpWaiting(step, "a clear aim at him")) continue;
            return false;
        }
        _stepsDone.Value().insert(step);
        _aimedAt = Ref<GameObject>(figure);
        _aimedAtPerson = person;
        return PressAt(*at,
                       fmt::format("a shot at {} {}", person, outside ? "in the queue" : "at the booth"));
    }
    return false;
}

bool Autoplay::HoldsTheCall() const {
    const ChoiceScript::Day* day = ScriptToday();
    if (!day) return false;
    // A shot fired is awaited first: a press of the call would be another shot.
    if (!_aimedAtPerson.Value().empty()) return true;
    for (const std::string& person : day->shoot) {
        bool outside = false;
        if (!_stepsDone.Value().contains("shoot " + person) && FigureToShoot(person, outside) && outside)
            return true;
    }
    return false;
}

void Autoplay::CheckScriptedShots() {
    const ChoiceScript::Day* day = ScriptToday();
    if (!day) return;
    for (const std::string& person : day->shoot)
        if (!_stepsDone.Value().contains("shoot " + person))
            Log::Error(
                "[Autoplay] day {}: the script shoots {}, but the booth closed before he was shot (he "
                "never stood within reach)",
                TodayIndex(), person);
}

namespace {

// "give person7 Atari"; the second item of the same name handed to him is "give person7 Atari #2".
std::string GiveStepName(const std::string& person, const std::string& item, int nth) {
    return nth == 1 ? fmt::format("give {} {}", person, item)
                    : fmt::format("give {} {} #{}", person, item, nth);
}

}  // namespace

GameObject* Autoplay::PersonToGiveTo(const std::string& person) {
    const MyGameManager* booth = MyGameManager::GetInstance();
    if (!booth || !booth->CurrentEntrantAtOffice ||
        booth->CurrentEntrantIdx() + 1 != ChoiceScript::PersonNumber(person))
        return nullptr;
    GameObject* entrant = booth->CurrentEntrantObj();
    const auto* visit = entrant ? entrant->GetComponentInChildren<BaseEntrantController>() : nullptr;
    // Before his interactions start nothing takes the item; once he turns to go, nothing will.
    return visit && !visit->IsExiting() && visit->ActiveInteractionCount > 0 ? entrant : nullptr;
}

void Autoplay::CheckLastGive() {
    GameObject* item = _givenItem.Value().Get();
    const InventoryManager* inventory = InventoryManager::GetInstance();
    if (item && inventory)
        for (const ItemGroupData& group : inventory->Items())
            if (group.SmallItemObj.Get() == item || group.ItemObj.Get() == item) {
                Log::Error(
                    "[Autoplay] day {}: the script's step \"{}\" handed the item over, but he did not "
                    "take it",
                    TodayIndex(), _givenStep.Value());
                break;
            }
    _givenItem = Ref<GameObject>();
    _givenStep.Value().clear();
}

bool Autoplay::GiveScripted() {
    Bot* bot = Bot::GetInstance();
    const ChoiceScript::Day* day = ScriptToday();
    if (!bot || !day || day->give.empty() || bot->Carrying()) return false;
    if (!_givenStep.Value().empty()) CheckLastGive();
    const InventoryManager* inventory = InventoryManager::GetInstance();
    for (const auto& [person, items] : day->give) {
        GameObject* entrant = PersonToGiveTo(person);
        // The same name twice is two items of that name: each step counts its own.
        std::map<std::string, int> seen;
        for (const std::string& name : items) {
            const std::string step = GiveStepName(person, name, ++seen[name]);
            if (_stepsDone.Value().contains(step)) continue;
            if (!entrant) {
                // A step that began to wait keeps its time while he is out of reach.
                if (_stepWaitingSince.Value().contains(step))
                    GivenUpWaiting(step, _stepWaitingFor.Value()[step]);
                continue;
            }
            GameObject* form = nullptr;
            if (inventory)
                for (const ItemGroupData& group : inventory->FindAllItemsByName(name)) {
                    // The form out of sight is parked far off the screen.
                    for (GameObject* shown : {group.ItemObj.Get(), group.SmallItemObj.Get()})
                        if (!form && BotPointer::OnScreen(shown)) form = shown;
                    if (form) break;
                }
            if (!form) {
                if (GivenUpWaiting(step, fmt::format("the item \"{}\" in the booth", name))) continue;
                return false;
            }
            // The desk is the automatic player's while it works an entrant's papers.
            if (bot->InspectionRunning()) return false;
            if (!bot->CarryItem(Ref<GameObject>(form), bot->HandOverPoint(entrant))) return false;
            _stepsDone.Value().insert(step);
            _givenItem = Ref<GameObject>(form);
            _givenStep = step;
            _lastStep = _screen + ", after handing " + name + " to " + person;
            Log::Info("[Autoplay] {}: {} handed to {}", _screen.Value(), name, person);
            return true;
        }
    }
    return false;
}

void Autoplay::CheckScriptedGives() {
    const ChoiceScript::Day* day = ScriptToday();
    if (!day) return;
    if (!_givenStep.Value().empty()) CheckLastGive();
    for (const auto& [person, items] : day->give) {
        std::map<std::string, int> seen;
        for (const std::string& name : items)
            if (!_stepsDone.Value().contains(GiveStepName(person, name, ++seen[name])))
                Log::Error(
                    "[Autoplay] day {}: the script gives \"{}\" to {}, but the booth closed before it was "
                    "handed (he never stood at the booth ready to take it)",
                    TodayIndex(), name, person);
    }
}

bool Autoplay::PlayBoardGame() {
    const PlayingNineMensMorrisInteraction* game = FindFirstObjectByType<PlayingNineMensMorrisInteraction>();
    Bot* bot = Bot::GetInstance();
    const InventoryManager* inventory = InventoryManager::GetInstance();
    if (!game || game->Finished() || !bot || !inventory || bot->Carrying()) return false;
    if (ClickShownButtonCalling("SkipGameBtnClicked")) return true;
    for (const ItemGroupData& board : inventory->FindAllItemsByName(game->ItemName())) {
        GameObject* counter = board.SmallItemObj.Get();
        if (!counter || !counter->activeInHierarchy() || board.ItemObj.Get()->activeInHierarchy()) continue;
        _lastStep = _screen + ", after carrying the board " + game->ItemName() + " onto the desk";
        Log::Info("[Autoplay] {}: the board {} onto the desk", _screen.Value(), game->ItemName());
        return bot->CarryItem(Ref<GameObject>(counter), bot->DeskPoint());
    }
    return false;
}

bool Autoplay::SetResultSwitches() {
    if (_resultSwitchesSet) return false;
    const GameResultView* view = FindFirstObjectByType<GameResultView>();
    if (!view) return false;
    const ResultTextSet& shown = view->Active();
    const std::pair<std::string_view, Toggle*> switches[] = {
        {"food", shown.FoodToggle.Get()},
        {"heat", shown.HeatToggle.Get()},
        {"medicine", shown.MedicineToggle.Get()},
        {"newApartment", shown.NewApartmentToggle.Get()},
        {"backToFirstApartment", shown.BackToFirstApartmentToggle.Get()},
        {"chooseYourself", shown.TQFinalChooseYourselfToggle.Get()},
        {"chooseYourWife", shown.TQFinalChooseYourWifeToggle.Get()}};
    const ChoiceScript::Day* day = ScriptToday();
    for (const auto& [name, toggle] : switches) {
        std::optional<bool> wanted;
        if (day)
            if (const auto it = day->result.find(std::string(name)); it != day->result.end())
                wanted = it->second;
        // Unnamed, the family's needs are bought as the money allows; the rest is left as it stands.
        if (!wanted && (name == "food" || name == "heat" || name == "medicine")) wanted = true;
        if (!wanted || !toggle || !toggle->gameObject().activeInHierarchy()) continue;
        if (toggle->isOn() == *wanted) continue;
        if (!toggle->IsInteractable()) continue;  // the money does not allow it
        if (_switchesPressed.Value().insert(std::string(name)).second)
            return Click(toggle->gameObject(), fmt::format("the result's switch {}", name));
    }
    _resultSwitchesSet = true;
    return false;
}

bool Autoplay::ReachEnding() {
    const EndOfStoryController* end = FindFirstObjectByType<EndOfStoryController>();
    const EndOfStoryData* shown = end ? end->ShownEnding() : nullptr;
    if (!shown) return false;
    _tally.ending = static_cast<int>(shown->GameEndingType);
    _tally.endingDay = _boothDay;
    Log::Info("[Autoplay] the story ended: ending {} on day {}", EndingName(*_tally.ending), _boothDay.Get());
    Finish();
    return true;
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
    if (_section == SectionType::ResultSection && section != SectionType::ResultSection) CheckScriptedWar();
    if (_section == SectionType::MainSection && section != SectionType::MainSection && Script()) {
        CheckScriptedShots();
        CheckScriptedArrestsAndQte();
        CheckScriptedGives();
    }
    if (section != SectionType::ResultSection) {
        _resultRead = false;
        _resultSwitchesSet = false;
        _switchesPressed.clear();
    }
    if (section == SectionType::MainSection) _boothDay = TodayIndex();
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

void Autoplay::CheckScriptedWar() {
    const int played = _seaResultDay;
    _seaResultDay = -1;
    const ChoiceScript* script = Script();
    const ChoiceScript::Day* day = script && played >= 0 ? script->DayAt(played) : nullptr;
    if (day && day->startWar == true && _warSeenOn != played)
        Log::Error("[Autoplay] day {}: the script starts a war, but the day's result brought none", played);
}

bool Autoplay::ClickDialogue() {
    DialogueBox* box = DialogueBox::GetInstance();
    if (!box || !box->DialogueBoxIsActive() || box->ButtonCount() == 0) return false;
    if (Script() && ClickScriptedDialogue(*box)) return true;
    // After the last casual day the result screen offers only the way back to the menu: the run goes on
    // with a new game from there.
    if (_section == SectionType::ResultSection) {
        const std::vector<ButtonData>& buttons = box->CurButtonDataList();
        for (std::size_t i = 0; i < buttons.size() && i < box->ButtonCount(); ++i) {
            if (buttons[i].TextKey != IDialogueBox::CommonText::MainMenuKey) continue;
            Button* menu = box->ButtonAt(i);
            if (!menu || !menu->IsInteractable()) return false;
            if (Script()) {
                // The story's last day is behind the run and no ending came.
                _tally.ending = -1;
                _tally.endingDay = _boothDay;
                Log::Info("[Autoplay] the story's days ran out on day {} without an ending", _boothDay.Get());
                Finish();
                return true;
            }
            _newGameDue = true;
            return Click(*menu, "the dialogue's way to the menu");
        }
    }
    // The sea border's questions on its day result offer "no" first, and "no" leads back to the same
    // question: there the button that says yes goes on. Elsewhere the first button: to sleep, to go on.
    const bool seaResult = _section == SectionType::ResultSection && PlayingTheSeaBorder();
    const std::vector<ButtonData>& offered = box->CurButtonDataList();
    for (std::size_t i = 0; seaResult && i < offered.size() && i < box->ButtonCount(); ++i)
        if (offered[i].TextKey == IDialogueBox::CommonText::YesKey && box->ButtonAt(i) &&
            box->ButtonAt(i)->IsInteractable())
            return Click(*box->ButtonAt(i), "the dialogue's yes");
    Button* yes = box->ButtonAt(0);
    return yes && yes->IsInteractable() && Click(*yes, "the dialogue's first button");
}

bool Autoplay::PlayingTheSeaBorder() {
    const RunningMode mode = RunningMode::Current();
    return mode.IsMainStories() && mode.StoryName == MainStoryName::StraitofKelvora;
}

bool Autoplay::PlaySeaBorderResult() {
    // The sea border's day result has no sleep button: the allocation store once a day, the script's items
    // bought there, then the way on, and a war's start and its way on when the day brings one.
    if (!PlayingTheSeaBorder()) return false;
    _seaResultDay = TodayIndex();
    if (_storeOpenedOn != TodayIndex() && ClickButtonCalling("ResourceAlocBtnClicked")) {
        _storeOpenedOn = TodayIndex();
        return true;
    }
    if (BuyScriptedItems()) return true;
    if (const EndDayWarView* war = FindFirstObjectByType<EndDayWarView>();
        war && war->_rootPanelObj && war->_rootPanelObj->activeInHierarchy())
        return PlayWar(*war);
    return ClickButtonCalling("NextLevelClicked");
}

bool Autoplay::PlayWar(const EndDayWarView& war) {
    _warSeenOn = TodayIndex();
    const ChoiceScript::Day* day = ScriptToday();
    if (day && day->startWar == false) {
        Log::Error("[Autoplay] day {}: the script skips the war, but the day brought one against {}",
                   TodayIndex(), war._enemyCountryNameTM ? war._enemyCountryNameTM->text : "?");
        Finish();
        return false;
    }
    // The war's own start, once its introduction is typed, and its continue once the fight is over; never
    // the testers' win and lose buttons beside them, which end the war unfought.
    for (const Ref<GameObject>& control : {war._startWarBtn, war._continiueBtn}) {
        GameObject* go = control.Get();
        Button* button = go && go->activeInHierarchy() ? go->GetComponent<Button>() : nullptr;
        if (button && button->IsInteractable())
            return Click(*button, control == war._startWarBtn ? "the war's start" : "the war's continue");
    }
    return false;
}

std::string Autoplay::StoreItemName(const ResourceAlocItemView& view) {
    const ResourceAlocStoreItemData* item = view.ItemData();
    if (!item) return {};
    const std::string& path = item->path();
    return path.substr(path.find_last_of('/') + 1);
}

bool Autoplay::BuyScriptedItems() {
    const ChoiceScript::Day* day = ScriptToday();
    const ResourceAllocationStore* store = FindFirstObjectByType<ResourceAllocationStore>();
    if (!day || day->store.empty() || !store || !store->IsOpen()) return false;
    const std::vector<ResourceAlocItemView*> offered = FindObjectsByType<ResourceAlocItemView>();
    const KelvoraGameResultView* result = FindFirstObjectByType<KelvoraGameResultView>();
    for (const auto& [name, count] : day->store) {
        if (_storeGivenUp.Value().contains(name)) continue;
        // Each item is offered once a day, and a second press on it takes it back: the items of that name
        // still to choose are the ones not chosen yet.
        int chosen = 0, there = 0;
        ResourceAlocItemView* next = nullptr;
        for (ResourceAlocItemView* view : offered) {
            if (StoreItemName(*view) != name) continue;
            ++there;
            if (view->Chosen())
                ++chosen;
            else if (!next)
                next = view;
        }
        if (chosen >= count) continue;
        if (!next) {
            Log::Error("[Autoplay] day {}: the script buys {} of \"{}\", the store offers {}", TodayIndex(),
                       count, name, there);
            _storeGivenUp.Value().insert(name);
            continue;
        }
        if (result && !result->hasEnoughMoneyFor(*next->ItemData())) {
            Log::Error("[Autoplay] day {}: the script buys \"{}\" at {}, but the treasury cannot pay it",
                       TodayIndex(), name, next->ItemData()->Price);
            _storeGivenUp.Value().insert(name);
            continue;
        }
        return Click(next->gameObject(), fmt::format("the store's item {}", name));
    }
    return false;
}

bool Autoplay::ClickScriptedDialogue(DialogueBox& box) {
    const std::vector<ButtonData>& buttons = box.CurButtonDataList();
    const auto press = [&](std::size_t i, std::string what) {
        Button* button = i < box.ButtonCount() ? box.ButtonAt(i) : nullptr;
        return button && button->IsInteractable() && Click(*button, std::move(what));
    };
    // A request at the end of an entrant's chat: its first button accepts, the second refuses.
    const ConversationSystem* chat = ConversationSystem::GetInstance();
    if (chat && chat->ThereIsRunningRequestPopup && buttons.size() == 2 &&
        _section == SectionType::MainSection) {
        const std::string person = PersonAtBooth();
        bool yes = true;
        if (const ChoiceScript::Day* day = ScriptToday())
            if (const auto it = day->answers.find(person); it != day->answers.end()) yes = it->second;
        return press(yes ? 0 : 1, fmt::format("{} to the request of {}", yes ? "yes" : "no", person));
    }
    // The day's scripted answers, in order: the next one is pressed when its button is offered.
    const ChoiceScript::Day* day = ScriptToday();
    if (!day || _dialoguesAnswered >= day->dialogues.size()) return false;
    const std::string& key = day->dialogues[_dialoguesAnswered];
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].TextKey == key && press(i, "the dialogue's button \"" + key + "\"")) {
            ++_dialoguesAnswered;
            return true;
        }
    return false;
}

bool Autoplay::ClickShownButtonCalling(std::string_view method) {
    for (Button* button : FindObjectsByType<Button>()) {
        if (!button->IsInteractable()) continue;
        if (!BotPointer::OnScreen(&button->gameObject())) continue;
        for (const ResponseCall& call : button->onClick.wired().calls)
            if (call.Method == method) return Click(*button, std::string(method));
    }
    return false;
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
    return PressAt(*at, std::move(what));
}

bool Autoplay::PressAt(Vector2 at, std::string what) {
    _lastStep = _screen + ", after a press on " + what;
    Log::Info("[Autoplay] {}: {}", _screen.Value(), what);
    StartRoutine([](Vector2 point) -> Routine {
        BotPointer::Press(point);
        co_await NextFrame();
        BotPointer::Release(point);
    }(at));
    return true;
}

std::string Autoplay::DescribeScreen() const {
    Scene* scene = Engine::Current().Scenes().ActiveScene();
    if (!scene) return "no scene";
    std::string where = scene->name();
    if (where == "GameScene")
        if (ISectionManager* sections = _sections.Value().Get())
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

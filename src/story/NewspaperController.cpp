/*
 * Carries the morning page from the moment its section opens to the walk to work. Enabling the
 * component runs ShowNewspaper, which settles on one newspaper and hands it to Print; Print adds
 * the date and the picture and passes all three to the view. The button changes the section first
 * and reports the day afterwards, to analytics and then to the progress sync. The day is read
 * afresh from the shared day variable at each step and counts from 0, so log messages and
 * analytics show it plus one.
 */
#include "story/NewspaperController.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <optional>

#include "contracts/IFW_SyncApi.h"
#include "contracts/IPlayerAssetManager.h"
#include "contracts/ISectionManager.h"
#include "contracts/ISessionTimeManager.h"
#include "core/GameConfig.h"
#include "core/IAnalyticsManager.h"
#include "core/LocalizationSystem.h"
#include "core/RunningMode.h"
#include "core/SceneService.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "papers/StorySaveData.h"

namespace vk {

VK_TYPE(NewspaperController::StoryConditionalDailyNewspapers,
        NewspaperController::StoryConditionalDailyNewspapers, MainStoryName, List);
VK_TYPE(NewspaperController, Component, _originDate, _dayNumber, _currentStoryLineIdx, _mainImageSprites,
        _storyNewspapers, _casualNewspaperList, _newspaperView, _databaseSystem, _gibrishNonePerfaRoot,
        _gibrishPerfaRoot, _newsPaperSound);
VK_METHODS(NewspaperController, ShowNewspaper, OnWalkToWorkClicked);

namespace {

// The world of the analytics events and of the progress record: "Casual", or the story's name.
std::string WorldType(const RunningMode& mode) {
    return mode.IsCasual ? std::string("Casual") : std::string(MainStoryNameText(mode.StoryName));
}

// Seconds from 1 January of year 1 to 1 January 1970 (proleptic Gregorian calendar).
constexpr double kSecondsFromYearOneTo1970 = 62135596800.0;

// The local time now in seconds since the start of year 1, as the web service dates the records it is sent.
double LocalSecondsNow() {
    // The zone offset is added because time() counts in UTC: in a zone two hours ahead of it,
    // tm_gmtoff is 7200 and the result lies 7200 seconds above the UTC figure.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return kSecondsFromYearOneTo1970 + static_cast<double>(now) + static_cast<double>(local.tm_gmtoff);
}

}  // namespace

void NewspaperController::OnEnable() {
    ShowNewspaper();
    if (SoundObject* sound = _newsPaperSound.Get()) sound->FadeIn(2);
    // Both fillers go off before one is chosen, so a language changed since the last opening
    // cannot leave the two showing together.
    if (GameObject* filler = _gibrishNonePerfaRoot.Get()) filler->SetActive(false);
    if (GameObject* filler = _gibrishPerfaRoot.Get()) filler->SetActive(false);
    const LocalizationSystem* texts = LocalizationSystem::GetInstance();
    // Without a localization system this is false, and _gibrishNonePerfaRoot is the filler shown.
    const bool persian = texts && texts->GetCurrentLanguage().LanguageType == LanguageType::PerFa;
    if (GameObject* filler = (persian ? _gibrishPerfaRoot : _gibrishNonePerfaRoot).Get())
        filler->SetActive(true);
    ISessionTimeManager::SetByRunningMode();
}

void NewspaperController::OnDisable() {
    // Hidden with its section, the sound is already silent; it fades only when the section stays on.
    SoundObject* sound = _newsPaperSound.Get();
    if (sound && sound->gameObject().activeInHierarchy()) sound->FadeOut(1.5f);
}

// Casual mode is tested first, so the story name plays no part in it. If a story is entered twice,
// its first entry wins. The pointer leads into this component's own lists and holds only as long
// as they are not changed.
const std::vector<Ref<ConditionalDailyNewspaperList>>* NewspaperController::ModeNewspapers() const {
    const RunningMode mode = RunningMode::Current();
    if (mode.IsCasual) return &_casualNewspaperList;
    for (const StoryConditionalDailyNewspapers& story : _storyNewspapers)
        if (story.MainStoryName == mode.StoryName) return &story.List;
    return nullptr;
}

void NewspaperController::ShowNewspaper() {
    const RunningMode mode = RunningMode::Current();
    const int day = DayNumber();
    const bool testing = mode.IsPlayerStoryUnderTest();

    if (testing) {
        // The author's own newspaper of that day; a day without one prints an empty page.
        const ConditionalNewspaperSaveData* record = nullptr;
        // The order of the tests matters: a negative day must be ruled out before the cast to
        // size_t, which would make a huge index of it, and the size checked before Days is
        // indexed. With three days, indices 0 to 2 pass.
        if (mode.PlayerStory && day >= 0 && day < static_cast<int>(mode.PlayerStory->Days.size()) &&
            !mode.PlayerStory->Days[static_cast<std::size_t>(day)].Newspapers.empty())
            record = &mode.PlayerStory->Days[static_cast<std::size_t>(day)].Newspapers.front();
        Print(LoadDailyNewspaperYS(record ? *record : ConditionalNewspaperSaveData{}));
        return;
    }

    const auto* lists = ModeNewspapers();
    // A mode without lists, a day outside them and an unset entry all give null here, and so share
    // the empty page below.
    const ConditionalDailyNewspaperList* dayList = lists && day >= 0 && day < static_cast<int>(lists->size())
                                                       ? (*lists)[static_cast<std::size_t>(day)].Get()
                                                       : nullptr;
    if (!dayList) {
        Log::Error("[Newspaper] no newspaper is written for day {} of {}; the page stays empty", day + 1,
                   WorldType(mode));
        if (_newspaperView) _newspaperView->Initialize({}, "", "");
        return;
    }

    // List order is priority: the first candidate whose condition holds is printed and the later
    // ones are not evaluated. A candidate without a condition is passed over here, not taken as
    // true, though the fallback below can still print it when it heads the list.
    for (const Ref<ConditionalDailyNewspaper>& candidate : dayList->List) {
        const ConditionalDailyNewspaper* newspaper = candidate.Get();
        if (newspaper && newspaper->Condition && newspaper->Condition->IsTrue()) {
            Print(newspaper->DailyNewspaperContent);
            return;
        }
    }

    const std::string message = fmt::format("Invalid conditions (Newspaper in Day {0})", day + 1);
    if (IAnalyticsManager* analytics = FindSceneService<IAnalyticsManager>())
        analytics->DesignAnalyticsLogErrorEvent(AnalyticsErrorSeverity::Critical, message);
    Log::Error("{}", message);
    // The empty test has to come first, since front() on an empty vector is undefined.
    if (dayList->List.empty() || !dayList->List.front()) {
        Log::Error("_newspaperList[_dayNumber.Value].List.Count is 0 (Newspaper in Day {0})", day + 1);
        return;
    }
    // Whatever the player did, the day still gets a newspaper: the first of its list.
    Print(dayList->List.front()->DailyNewspaperContent);
}

// Only a missing view stops the printing. A missing date or picture becomes an empty string, and
// the articles still reach the page.
void NewspaperController::Print(const DailyNewspaperContent& content) const {
    NewspaperView* view = _newspaperView.Get();
    if (!view) {
        Log::Error("[Newspaper] no page view is wired; the newspaper is not printed");
        return;
    }
    const int day = DayNumber();
    std::string date;
    if (_originDate) {
        try {
            // The string is assigned only after the whole expression succeeds, so an exception
            // leaves the date empty and the page is printed without it.
            date = Date::AddDay(_originDate->Date(), day).ToString();
        } catch (const std::exception& error) {
            Log::Error("[Newspaper] the date of day {} cannot be printed: {}", day + 1, error.what());
        }
    } else {
        Log::Error("[Newspaper] no origin date is wired; the page carries no date");
    }
    std::string sprite;
    // The pictures repeat in a cycle: with 4 of them, day index 5 takes 5 % 4 = 1, the second. The
    // empty test also keeps the remainder from dividing by zero.
    if (!_mainImageSprites.empty() && day >= 0)
        sprite = _mainImageSprites[static_cast<std::size_t>(day) % _mainImageSprites.size()];
    view->Initialize(content, date, sprite);
}

// Turns the flat record into the main article and three side articles. The three are added even
// when their texts are blank, so a default record still yields a complete, empty page. The texts
// are copied as they stand, because the article view prints them without a key lookup while a
// player story is under test.
DailyNewspaperContent NewspaperController::LoadDailyNewspaperYS(const ConditionalNewspaperSaveData& record) {
    DailyNewspaperContent content;
    content.MainSection.Title = record.MainTitle;
    content.MainSection.Description = record.MainDescription;
    // The pairs point into the record, which outlives this call, so the strings are copied only
    // once, into their sections.
    const std::pair<const std::string*, const std::string*> sides[] = {
        {&record.SubTitle1, &record.SubDescription1},
        {&record.SubTitle2, &record.SubDescription2},
        {&record.SubTitle3, &record.SubDescription3}};
    for (const auto& [title, description] : sides) {
        NewspaperSection section;
        section.Title = *title;
        section.Description = *description;
        content.SubSections.push_back(std::move(section));
    }
    return content;
}

// A missing section manager is logged but does not end the handler: the reports below are still
// made.
void NewspaperController::OnWalkToWorkClicked() {
    if (ISectionManager* sections = FindSceneService<ISectionManager>())
        sections->ChangeSection(SectionType::MainSection);
    else
        Log::Error("[Newspaper] the scene has no section manager; the booth is not opened");
    const GameConfig* config = GameConfig::GetInstance();
    // Test mode and a player story under test keep the day out of analytics; the progress record
    // below does not depend on either. A missing config counts as not being in test mode.
    if (!(config && config->IsTestMode) && !RunningMode::Current().IsPlayerStoryUnderTest())
        LogAnalyticsEvent();
    SaveStoryProgress();
}

// The limits rise and each is exclusive, so the first one above the amount decides: 50 is not
// below 50, goes on to 75 and gives "50_75", while 200 passes them all and takes the last name.
// The result is still a pattern; its {0} and {1} are filled by the caller.
std::string NewspaperController::StartMoneyBucketEvent(int money) {
    struct Bucket {
        int below;
        const char* name;
    };
    static constexpr Bucket buckets[] = {{10, "0_10"},  {20, "10_20"}, {30, "20_30"},   {40, "30_40"},
                                         {50, "40_50"}, {75, "50_75"}, {100, "75_100"}, {200, "100_200"}};
    if (money < 0) return {};
    for (const Bucket& bucket : buckets)
        if (money < bucket.below) return std::string("{0}_day{1}_StartMoney_") + bucket.name;
    return "{0}_day{1}_StartMoney_200_and_more";
}

void NewspaperController::LogAnalyticsEvent() {
    IAnalyticsManager* analytics = FindSceneService<IAnalyticsManager>();
    if (!analytics) return;
    const RunningMode mode = RunningMode::Current();
    const IPlayerAssetManager* assets = FindSceneService<IPlayerAssetManager>();
    // Without an asset manager the money counts as 0, which falls into the "0_10" bucket.
    const int money = assets ? assets->CurrentMoney() : 0;
    const std::string world = WorldType(mode);
    const std::string dayText = std::to_string(DayNumber() + 1);
    const std::string bucket = StartMoneyBucketEvent(money);
    // The pattern is known only at run time, hence fmt::runtime. In casual mode with day index 2
    // and 60 money, the bucket pattern becomes "Casual_day3_StartMoney_50_75".
    const auto withArgs = [&](const std::string& pattern) {
        return fmt::format(fmt::runtime(pattern), world, dayText);
    };

    analytics->DesignAnalyticsLogProgressionEvent(AnalyticsProgressionStatus::Start, world, dayText);
    analytics->DesignAnalyticsLogDesignEvent(withArgs("{0}_day{1}_StartMoney"), static_cast<float>(money));
    if (!bucket.empty()) analytics->DesignAnalyticsLogDesignEvent(withArgs(bucket));

    // The progression and design events above are sent whether or not event analytics is
    // available; only what follows depends on it.
    if (!analytics->EventAnalyticsAvailable()) return;
    const bool ristova = !mode.IsCasual && mode.StoryName == MainStoryName::Ristova;
    // Ristova's level start goes out under "Booth", so day index 2 gives "Booth_3"; other worlds
    // keep their own name.
    analytics->EventAnalyticsLogLevelStart((ristova ? std::string("Booth") : world) + "_" + dayText);
    if (!mode.IsCasual && !ristova && !bucket.empty()) analytics->EventAnalyticsLogEvent(withArgs(bucket));
}

void NewspaperController::SaveStoryProgress() {
    const int day = DayNumber();
    if (day == 0) return;  // the first day has no start record
    const RunningMode mode = RunningMode::Current();
    // A missing database gives an empty text too, so both cases end in the same error and nothing
    // is queued.
    const std::string dayText = _databaseSystem ? _databaseSystem->Read(day, StoryLine()) : std::string();
    if (dayText.empty()) {
        Log::Error("metDatajson is null or empty");
        return;
    }
    Log::Info("send data");
    SyncAction action;
    action.action_type = "progress";
    action.world_type = WorldType(mode);
    // The level is the plain day index: the second day goes out as "1" here, while analytics names
    // it "2".
    action.level = std::to_string(day);
    action.meta_data = dayText;
    action.user_creation_date = LocalSecondsNow();
    if (IFW_SyncApi* sync = FindSceneService<IFW_SyncApi>())
        sync->Init({action}, false, IFW_SyncApi::CacheOrSend::Send);
    else
        Log::Error("[Newspaper] no sync queue in the scene; the start record of day {} is not sent", day + 1);
}

}  // namespace vk

#include "desk/RegulationPaperController.h"

#include "contracts/ITutorialController.h"
#include "core/Date.h"
#include "core/RunningMode.h"
#include "core/SceneService.h"
#include "core/ScreenUtility.h"
#include "core/Variables.h"
#include "desk/DragManager.h"
#include "desk/PaperForms.h"
#include "desk/RegulationPageView.h"
#include "desk/RegulationPaper.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "papers/StorySaveData.h"

namespace vk {

VK_TYPE(RegulationPaperController, Component, _regulationPageDatabase, _storyRegulationPapers,
        _casualDailyOfficialRegulation, _endlessDailyOfficialRegulation, _pageRoot, _smallRegulationPaper,
        _regulationPaper, _dayNumber, _invisiblePoint, _rightPoint, _itemsChangedEvent, _originDate,
        _defaultPage);

namespace {

constexpr float kNarrowScreenRatio = 1.4f;
constexpr float kNarrowScreenShift = 1.3f;

template <typename T>
T* At(const std::vector<Ref<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].Get()
                                                               : nullptr;
}

}  // namespace

OfficialRegulationData* RegulationPaperController::LoadYSOfficialLetter(
    const OfficialLetterSaveData& letter) {
    auto data = std::make_unique<OfficialRegulationData>();
    data->DayNumber = _dayNumber ? _dayNumber->Value : 0;
    auto addPage = [&](RegulationPageType type, const std::string& text) {
        auto section = std::make_unique<PageSectionData>();
        section->DescriptionKey = text;
        auto page = std::make_unique<RegulationPageData>();
        page->RegulationPageType = type;
        page->Sections.emplace_back(section.get());
        data->Pages.emplace_back(page.get());
        _madeAssets.push_back(std::move(section));
        _madeAssets.push_back(std::move(page));
    };
    addPage(RegulationPageType::FirstPage, letter.Page1Text);
    for (const auto& text : letter.OtherPageTexts) addPage(RegulationPageType::Rules, text);
    OfficialRegulationData* made = data.get();
    _madeAssets.push_back(std::move(data));
    return made;
}

OfficialRegulationData* RegulationPaperController::ChooseLetter() {
    const int day = _dayNumber ? _dayNumber->Value : 0;
    const RunningMode mode = RunningMode::Current();
    if (mode.IsPlayerStoryUnderTest()) {
        if (mode.PlayerStory && day >= 0 && day < static_cast<int>(mode.PlayerStory->Days.size()))
            return LoadYSOfficialLetter(
                mode.PlayerStory->Days[static_cast<std::size_t>(day)].Rules.OfficialLetter);
        Log::Error("The player story under test has no day {} for the regulation letter", day);
        return nullptr;
    }
    if (mode.IsCasual) return At(_casualDailyOfficialRegulation, day);
    if (mode.IsEndless()) return _endlessDailyOfficialRegulation.Get();
    for (const auto& story : _storyRegulationPapers)
        if (story.MainStoryName == mode.StoryName) return At(story.Data, day);
    return nullptr;
}

void RegulationPaperController::OnEnable() {
    _madeAssets.clear();
    _pageViewList.clear();
    const int day = _dayNumber ? _dayNumber->Value : 0;
    OfficialRegulationData* letter = ChooseLetter();
    std::vector<RegulationPageData*> pages;
    if (letter) pages = letter->ChoosePages();
    // A letter must have a page to lie on the desk; a day the designer left without one shows the default
    // page rather than an empty letter.
    if (pages.empty()) {
        Log::Error("The regulation letter of day {} has no page; the default page is shown", day);
        if (RegulationPageData* fallback = _defaultPage.Get()) pages.push_back(fallback);
    }
    const RegulationPageDatabase* database = _regulationPageDatabase.Get();
    GameObject* root = _pageRoot.Get();
    for (RegulationPageData* page : pages) {
        const Prefab* prefab = database ? database->FindTemplate(page->RegulationPageType) : nullptr;
        if (!prefab || !root) {
            Log::Error("The regulation letter has no template for the page type {}",
                       static_cast<int>(page->RegulationPageType));
            continue;
        }
        GameObject* made = prefab->Instantiate(&root->transform());
        if (!made) continue;
        auto* view = made->GetComponent<RegulationPageView>();
        if (!view) {
            Log::Error("The page template {} has no page view", prefab->path());
            continue;
        }
        _pageViewList.emplace_back(view);
        view->Render(*page, _dayNumber.Get());
    }

    const Date origin = _originDate ? _originDate->Date() : Date();
    std::string dateText;
    try {
        dateText = Date::AddDay(origin, day).ToString();
    } catch (const std::exception& e) {
        Log::Error("The regulation letter cannot write today's date: {}", e.what());
    }
    if (GameObject* desk = _regulationPaper.Get())
        if (auto* paper = desk->GetComponent<RegulationPaper>()) paper->Initialize(dateText, day);

    if (GameObject* desk = _regulationPaper.Get()) {
        const ITutorialController* tutorials = FindSceneService<ITutorialController>();
        const bool tutorial =
            tutorials && (tutorials->HasTutorial(TutorialType::RegulationPaper, day) ||
                          tutorials->HasTutorial(TutorialType::RegulationPaper1PageCasual, day));
        if (tutorial) {
            if (DragManager* drag = DragManager::GetInstance()) drag->SetDragActivation(false);
            if (Transform* point = tutorials->DailyLetterTutorialPoint()) {
                Vector3 p = point->position();
                if (ScreenUtility::ComputeScreenRatio() <= kNarrowScreenRatio) p.x -= kNarrowScreenShift;
                desk->transform().SetPosition(p);
            }
        } else {
            desk->transform().SetLocalPosition({Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f), 0});
        }
    }
    if (GameObject* counter = _smallRegulationPaper.Get(); counter && _invisiblePoint)
        counter->transform().SetPosition(_invisiblePoint->position());
    RaiseItemsChanged(ItemChangeType::Added);
}

void RegulationPaperController::OnDisable() {
    RaiseItemsChanged(ItemChangeType::Removed);
    for (const auto& view : _pageViewList)
        if (RegulationPageView* v = view.Get()) Object::Destroy(&v->gameObject());
    _pageViewList.clear();
}

void RegulationPaperController::RaiseItemsChanged(ItemChangeType change) {
    RaisePaperFormsChanged(_itemsChangedEvent.Get(), &gameObject(), _regulationPaper, _smallRegulationPaper,
                           change);
}

}  // namespace vk

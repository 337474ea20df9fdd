/*
 * Builds the day's training paper and turns its pages. On enable the controller picks the letter
 * for the day, instantiates one view for each page under its page root and then calls Initialize
 * on the paper. Initialize gathers the children of the paper's own page root into a PagedPaper, so
 * both roots must lead to the same pages and the views must exist first. From then on LateUpdate
 * turns pages by the pressed object, until OnDisable destroys the views.
 */
#include "interrogation/TrainingPaper.h"

#include "core/Date.h"
#include "core/SoundObject.h"
#include "desk/RegulationPageData.h"
#include "desk/RegulationPageView.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/WorldTextRenderer.h"
#include "interrogation/Room2Pointer.h"

namespace vk {

VK_TYPE(TrainingPaper, Component, _pageRoot, _prevPageButton, _nextPageButton, _checkAllProgress,
        _pageNumberTextMesh, _dateTextMesh, _nextPageSound);
VK_TYPE(TrainingPaperController, Component, _trainingPageTemplates, _dailyOfficialRegulation, _pageRoot,
        _trainingPaper, _dayNumber, _originDate, _laterDaySpotMin, _laterDaySpotMax);

void TrainingPaper::Initialize(const std::string& currentDate) {
    std::vector<Ref<Transform>> pages;
    // Pages of an earlier build are destroyed at the end of the frame; a paper rebuilt in that frame skips
    // them.
    if (_pageRoot)
        for (int i = 0; i < _pageRoot->childCount(); ++i)
            if (Transform* page = _pageRoot->GetChild(i); !page->gameObject().IsDestroyRequested())
                pages.emplace_back(page);
    _paper = PagedPaper(_prevPageButton, _nextPageButton, _checkAllProgress, _pageNumberTextMesh);
    // A paper without a page root gets an empty list, and LateUpdate then finds no page to turn
    // to.
    _paper.Reset(std::move(pages));
    if (_dateTextMesh) _dateTextMesh->SetText(currentDate);
}

void TrainingPaper::LateUpdate() {
    const PagedPaper::Control control = _paper.ControlOf(Room2Pointer::PressedObject());
    // With nothing pressed this is also current - 1; the test for None below discards it.
    const int to = _paper.Current() + (control == PagedPaper::Control::Next ? 1 : -1);
    // Paging does not wrap: on the last of three pages Next gives 3, which is ignored without a
    // sound.
    if (control == PagedPaper::Control::None || to < 0 || to >= _paper.Count()) return;
    _paper.Show(to);
    if (control == PagedPaper::Control::Next) _paper.HideMarker();
    if (_nextPageSound) _nextPageSound->Play();
}

void TrainingPaperController::OnEnable() {
    // A missing day variable is read as day 0.
    const int day = _dayNumber ? _dayNumber->Value : 0;
    const int days = static_cast<int>(_dailyOfficialRegulation.size());
    // A day past the list (a story longer than the letters written for the room) keeps the last letter.
    int letter = day;
    // With five letters, day index 7 shows letter 4.
    if (day >= days && days > 0) {
        Log::Warning(
            "[Interrogation] no training letter for day index {}; the last one (day index {}) is shown", day,
            days - 1);
        letter = days - 1;
    }
    // Catches an empty list, a negative day and an empty slot. The paper is then neither filled
    // nor dated.
    if (letter < 0 || letter >= days || !_dailyOfficialRegulation[letter]) {
        Log::Error("[Interrogation] no official regulation for day index {} on the training paper", day);
        return;
    }
    for (RegulationPageData* page : _dailyOfficialRegulation[letter]->ChoosePages()) {
        if (!page) continue;
        const Prefab* templ =
            _trainingPageTemplates ? _trainingPageTemplates->FindTemplate(page->RegulationPageType) : nullptr;
        GameObject* made = templ ? templ->Instantiate(_pageRoot.Get()) : nullptr;
        auto* view = made ? made->GetComponent<RegulationPageView>() : nullptr;
        // A page that cannot be shown is skipped, and the others are still built.
        if (!view) {
            Log::Error("[Interrogation] no training page template for a regulation page of day index {}",
                       day);
            continue;
        }
        _pageViewList.emplace_back(view);
        view->Render(*page, _dayNumber.Get());
    }
    // The date follows the real day, even when an earlier letter stands in for it.
    const Date date = Date::AddDay(_originDate ? _originDate->Date() : Date{}, day);
    if (_trainingPaper) {
        _trainingPaper->Initialize(date.ToString());
        // Day 0 leaves the paper where the scene placed it.
        if (day > 0)
            _trainingPaper->transform().SetLocalPosition(
                {Random::Range(_laterDaySpotMin.x, _laterDaySpotMax.x),
                 Random::Range(_laterDaySpotMin.y, _laterDaySpotMax.y), 0});
    }
}

void TrainingPaperController::OnDisable() {
    for (auto& view : _pageViewList)
        if (view) Object::Destroy(&view->gameObject());
    _pageViewList.clear();
}

}  // namespace vk

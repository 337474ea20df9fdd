/*
 * Shows one day record in a row and passes each button press on to the panel or manager concerned.
 * The persons, newspaper, rules and settings buttons open their panel, initialise it with the
 * bound day and hide the days panel only if the opening succeeded. Moving and removing go to
 * YSDaysManager with the day's number, and Test saves the story, fills the persistent scene data
 * and then loads the game scene. DayData is null on a spare row, so no button acts before checking
 * it.
 */
#include "editor/YSDayButton.h"

#include "core/PersistentData.h"
#include "core/SceneLoader.h"
#include "editor/YSDaysAdvanced.h"
#include "editor/YSDaysManager.h"
#include "editor/YSEditorUtility.h"
#include "editor/YSNewspaperManager.h"
#include "editor/YSPersonsManager.h"
#include "editor/YSRulesManager.h"
#include "engine/base/Log.h"
#include "engine/object/SceneQuery.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(YSDayButton, Component, _name, _colorImage, _descriptionInputText, _main2Scene);
VK_METHODS(YSDayButton, PersonsBtnClicked, NewspaperBtnClicked, RulesBtnClicked, AdvancedBtnClicked,
           TestBtnClicked, RemoveBtnClicked, MoveToPrevBtnClicked, MoveToNextBtnClicked);

// Returns a value that is in no story yet, and sets no day number.
DaySaveData YSDayButton::NewDay() {
    DaySaveData day;
    day.Color.SetColor(YSEditorUtility::RandomOpaqueColor());
    // The passport is always asked for, even on a day whose papers were never chosen.
    day.Rules.RequiredDocuments.Documents = DocumentType::Passport;
    // Nobody is banned by an empty list of admitted entrants; the rules panel fills both lists later.
    day.Rules.AuthorizedEntrants.AllEntrantsAreAllowed = false;
    return day;
}

void YSDayButton::Bind(DaySaveData* record, int position) {
    (void)position;
    DayData = record;
    UpdateUI();
}

void YSDayButton::UpdateUI() {
    if (!DayData) return;
    // Day numbers count from 0 and labels from 1, so day 0 is shown as "Day 1".
    if (UIText* label = _name.Get()) label->SetText("Day " + std::to_string(DayData->DayNumber + 1));
    if (Image* image = _colorImage.Get()) image->SetColor(DayData->Color.Color());
    if (InputField* field = _descriptionInputText.Get()) field->SetTextWithoutNotify(DayData->Description);
}

// The note is the only text typed in the row. Without its field, the record keeps the note it has.
void YSDayButton::SaveInputFields() {
    if (!DayData) return;
    if (InputField* field = _descriptionInputText.Get()) DayData->Description = field->text();
}

void YSDayButton::PersonsBtnClicked() {
    // DayData is tested first because the callback dereferences it. The inner check runs only
    // after the panel has opened, so the days panel stays visible on failure.
    if (DayData &&
        YSEditorUtility::OpenPanel<YSPersonsManager>(
            "persons panel", [&](YSPersonsManager& persons) { persons.Init(DayData->DayNumber, *DayData); }))
        if (YSDaysManager* days = YSDaysManager::GetInstance()) days->HidePanel();
}

void YSDayButton::NewspaperBtnClicked() {
    if (DayData && YSEditorUtility::OpenPanel<YSNewspaperManager>(
                       "newspaper panel", [&](YSNewspaperManager& newspapers) {
                           newspapers.Init(DayData->DayNumber, *DayData);
                       }))
        if (YSDaysManager* days = YSDaysManager::GetInstance()) days->HidePanel();
}

void YSDayButton::RulesBtnClicked() {
    if (DayData && YSEditorUtility::OpenPanel<YSRulesManager>(
                       "rules panel", [&](YSRulesManager& rules) { rules.Init(*DayData); }))
        if (YSDaysManager* days = YSDaysManager::GetInstance()) days->HidePanel();
}

void YSDayButton::AdvancedBtnClicked() {
    if (DayData && YSEditorUtility::OpenPanel<YSDaysAdvanced>(
                       "day settings panel",
                       [&](YSDaysAdvanced& settings) { settings.Init(DayData->DayNumber, *DayData); }))
        if (YSDaysManager* days = YSDaysManager::GetInstance()) days->HidePanel();
}

void YSDayButton::TestBtnClicked() {
    if (!DayData) return;
    // A day with no persons is turned away before anything is saved or handed over.
    if (DayData->Persons.empty()) {
        Log::Info("person count on this day is 0, you should add at least 1 person");
        return;
    }
    YSDaysManager* days = YSDaysManager::GetInstance();
    PersistentData* holder = PersistentData::GetInstance();
    // The manager, its story and the holder are all checked before the save, so a missing one
    // leaves the story file and the scene data untouched.
    if (!days || !days->StoryData() || !holder) {
        Log::Error("[YourStory] a test play needs the days panel's story and the scene-data holder");
        return;
    }
    // The story as it is in memory: the test day sees every edit made so far.
    // Saved first, so what was tried is in the story file too.
    days->SaveBtnClicked();
    // The holder is filled before the load is requested, as the day number comes from a row of the
    // scene being left. The number is passed on counting from 0, not as the label shows it.
    holder->YourStorySceneData.StoryData = days->StoryData();
    holder->YourStorySceneData.TestMode = YourStorySceneData::TestingMode::OnlyOneDay;
    holder->YourStorySceneData.testDayNumber = DayData->DayNumber;
    SceneLoader* loader = FindFirstObjectByType<SceneLoader>();
    // At this point the story is already saved and the holder filled; without a loader only the
    // change of scene is left out.
    if (!loader) {
        Log::Error("[YourStory] the editor scene has no scene loader; the test day cannot start");
        return;
    }
    loader->LoadScene(_main2Scene.Get());
}

void YSDayButton::RemoveBtnClicked() {
    if (!DayData) return;
    // The question is answered later, when the row may be gone or hold another day. The callback
    // therefore goes through a Ref, checks DayData again and takes the day number the row has by
    // then.
    Ref<YSDayButton> self(this);
    YSEditorUtility::AskToRemove("UI/your_story/stories/remove_day_alert", [self] {
        YSDayButton* button = self.Get();
        YSDaysManager* days = YSDaysManager::GetInstance();
        if (button && button->DayData && days)
            days->RemoveDayBtn(button->DayData->DayNumber, &button->gameObject());
    });
}

// The first day gets no special case here: its number 0 is passed on like any other, together with
// the row's object.
void YSDayButton::MoveToPrevBtnClicked() {
    if (YSDaysManager* days = YSDaysManager::GetInstance(); days && DayData)
        days->MoveToPrevBtnClicked(DayData->DayNumber, &gameObject());
}

void YSDayButton::MoveToNextBtnClicked() {
    if (YSDaysManager* days = YSDaysManager::GetInstance(); days && DayData)
        days->MoveToNextBtnClicked(DayData->DayNumber, &gameObject());
}

}  // namespace vk

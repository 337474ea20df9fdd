/*
 * Turns a button of the endless choice into a prepared run. The available modes all end in Start,
 * which resets the day, loads the tasks and assets, records the chosen mode in the persistent data
 * and only then changes section. The two modes not yet offered stop at an alert and change
 * nothing.
 */
#include "shell/EndlessView.h"

#include "contracts/IDialogueBox.h"
#include "contracts/IPlayerAssetManager.h"
#include "contracts/ISectionManager.h"
#include "core/PersistentData.h"
#include "core/SceneService.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "story/TaskManager.h"

namespace vk {

void EndlessView::ConstRegulationBtnClicked() {
    FirstMistakeBtnClicked(SubEndlessType::ConstRegulation);
}
void EndlessView::ChangeableRegulationBtnClicked() {
    ComingSoon();
}
void EndlessView::PlusTaskBtnClicked() {
    ComingSoon();
}
void EndlessView::Min10BtnClicked() {
    LimitedTimeBtnClicked(SubEndlessType::Min10);
}
void EndlessView::Min20BtnClicked() {
    LimitedTimeBtnClicked(SubEndlessType::Min20);
}
void EndlessView::Min30BtnClicked() {
    LimitedTimeBtnClicked(SubEndlessType::Min30);
}

// Static because it needs nothing from the view: the alert goes through whatever dialogue box the
// scene provides, and without one the click has no effect.
void EndlessView::ComingSoon() {
    if (IDialogueBox* box = FindSceneService<IDialogueBox>())
        box->ShowAlert(IDialogueBox::Title::AlertKey, IDialogueBox::Message::ThisEndlessModeCommingSoonKey,
                       {}, MainStoryName::Casual);
}

void EndlessView::BackBtnClicked() {
    if (ISectionManager* sections = FindSceneService<ISectionManager>())
        sections->ChangeSection(SectionType::FirstMenuSection);
}

void EndlessView::FirstMistakeBtnClicked(SubEndlessType subType) {
    Start(EndlessType::FirstMistake, subType);
}
void EndlessView::LimitedTimeBtnClicked(SubEndlessType subType) {
    Start(EndlessType::LimitedTime, subType);
}

void EndlessView::Start(EndlessType type, SubEndlessType subType) {
    // The day variable is shared, so a day left by another mode is replaced here to agree with the
    // day 0 that LoadData asks for.
    if (IntVariable* day = _dayNumber.Get()) day->Value = 0;
    LoadData();
    if (PersistentData* data = PersistentData::GetInstance()) {
        // The type and the sub-type are written together and before the section changes, so the
        // booth cannot open on the choice of an earlier run. FirstMistake goes with the regulation
        // form, LimitedTime with the 10, 20 and 30 minute forms.
        data->FisrtsceneSceneData.SubEndlessType = subType;
        data->FisrtsceneSceneData.EndlessType = type;
    }
    if (ISectionManager* sections = FindSceneService<ISectionManager>())
        sections->ChangeSection(SectionType::MainSection);
    else
        Log::Error("[Endless] no section manager to open the booth");
}

void EndlessView::LoadData() {
    if (TaskManager* tasks = TaskManager::GetInstance()) tasks->Load(0, StoryLine);
    if (IPlayerAssetManager* assets = FindSceneService<IPlayerAssetManager>()) assets->Load(0, StoryLine);
}

VK_TYPE(EndlessView, Component, _dayNumber);
VK_METHODS(EndlessView, ConstRegulationBtnClicked, ChangeableRegulationBtnClicked, PlusTaskBtnClicked,
           Min10BtnClicked, Min20BtnClicked, Min30BtnClicked, BackBtnClicked);

}  // namespace vk

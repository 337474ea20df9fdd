/*
 * Backs the testers' overlay in the booth. OnEnable sets up the overlay and builds the task rows
 * once, Update refreshes the frame rate and money texts, and the button methods act on managers
 * looked up at the moment of the press, so a missing one leaves that button without effect. The
 * side-effect part takes three calls in order: the list of names is handed in, a choice is kept as
 * text, and that text is parsed when a value is added.
 */
#include "shell/TestModeCrossingUI.h"

#include <string>

#include "contracts/IDecideSideEffectController.h"
#include "contracts/ISectionManager.h"
#include "core/EnumHelper.h"
#include "core/GameConfig.h"
#include "core/RunningMode.h"
#include "core/SceneService.h"
#include "economy/PlayerAssetManager.h"
#include "engine/base/Log.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"
#include "papers/DecideSideEffectParameter.h"
#include "shell/TaskInfoRow.h"
#include "shell/TestOverlay.h"
#include "shell/UiHelpers.h"
#include "story/Task.h"
#include "story/TaskManager.h"

namespace vk {

VK_TYPE(TestModeCrossingUI, Component, _fpsText, _moneyText, _showButton, _hideButton, _panel, _taskPanel,
        _taskPanelContentRoot, _taskInfoRowTemplate);
VK_METHODS(TestModeCrossingUI, AddMoney, RemoveMoney, TaskPanelButtonClicked, RefreshTaskPanel,
           FinishBtnClicked, SideEffectParamsChanged, AddSideEffectParamsValue);

void TestModeCrossingUI::OnEnable() {
    // Hidden outside test mode, but the rest still runs: tasks and parameters keep reaching it.
    shell::OpenTestOverlay(gameObject(), _counter, _showButton, _hideButton, _panel);
    shell::SetShown(_taskPanel, false);
    // OnEnable runs again each time the object is switched on; without this flag every task would
    // get a second row.
    if (_rowsMade) return;
    _rowsMade = true;
    if (TaskManager* tasks = TaskManager::GetInstance())
        for (Task* task : tasks->GetTaskAll()) AddTaskInfoRow(task);
}

void TestModeCrossingUI::Update() {
    // Both texts are rewritten only on the frames where the counter's Step returns true, not on
    // every frame.
    if (!_counter.Step(Time::DeltaTime(), Time::TimeScale())) return;
    shell::SetLabel(_fpsText.Get(), std::string(FPSString) + std::to_string(static_cast<int>(_counter.fps)));
    const PlayerAssetManager* assets = PlayerAssetManager::GetInstance();
    // Money reads 0 while there is no asset manager.
    shell::SetLabel(_moneyText.Get(),
                    std::string(MoneyString) + std::to_string(assets ? assets->SavingMoney() : 0));
}

void TestModeCrossingUI::AddMoney(int value) {
    if (PlayerAssetManager* assets = PlayerAssetManager::GetInstance()) assets->ChangeSavingMoney(value);
}

void TestModeCrossingUI::RemoveMoney(int value) {
    // Removing is a change by the negated amount: 50 is passed on as -50.
    if (PlayerAssetManager* assets = PlayerAssetManager::GetInstance()) assets->ChangeSavingMoney(-value);
}

void TestModeCrossingUI::AddTaskInfoRow(Task* task) {
    GameObject* root = _taskPanelContentRoot.Get();
    if (!root || !_taskInfoRowTemplate) return;
    // The new row is made under the content root, which is where RefreshTaskPanel later looks for
    // rows; one placed elsewhere would never be refreshed.
    GameObject* made = _taskInfoRowTemplate->Instantiate(&root->transform());
    if (TaskInfoRow* row = made ? made->GetComponent<TaskInfoRow>() : nullptr) {
        row->Init(task);
        row->UpdateRow();
    }
}

void TestModeCrossingUI::TaskPanelButtonClicked() {
    // Refreshed before the switch, so the panel opens with current texts; the press that closes it
    // refreshes too.
    RefreshTaskPanel();
    if (GameObject* panel = _taskPanel.Get()) panel->SetActive(!panel->activeSelf());
}

void TestModeCrossingUI::RefreshTaskPanel() {
    // The rows of a hidden panel too: the panel is refreshed just before it opens, and a task done while it
    // is closed shows its result when it opens.
    if (GameObject* root = _taskPanelContentRoot.Get())
        for (TaskInfoRow* row : root->GetComponentsInChildren<TaskInfoRow>(true)) row->UpdateRow();
}

void TestModeCrossingUI::FinishBtnClicked() {
    // In endless mode the press is only logged and the section stays as it is.
    if (RunningMode::Current().IsEndless()) {
        Log::Warning(
            "[TestMode] the endless day cannot be ended by force yet: the booth has no endless finish");
        return;
    }
    if (ISectionManager* sections = FindSceneService<ISectionManager>())
        sections->ChangeSection(SectionType::ResultSection);
}

void TestModeCrossingUI::InitSideEffectsParamsDropDown(const std::vector<std::string>& parameterNames) {
    _sideEffectParamOptions = parameterNames;
    // The first name is chosen at once, so a value can be added before the tester touches the
    // list. An empty list keeps the earlier choice.
    if (!parameterNames.empty()) _sideEffectParamsDropdownSelectedOption = parameterNames.front();
}

void TestModeCrossingUI::SideEffectParamsChanged(int optionIndex) {
    // An index outside the list leaves the choice alone: with three options, 2 picks the last,
    // while -1 and 3 are ignored.
    if (optionIndex >= 0 && optionIndex < static_cast<int>(_sideEffectParamOptions.size()))
        _sideEffectParamsDropdownSelectedOption = _sideEffectParamOptions[optionIndex];
}

void TestModeCrossingUI::AddSideEffectParamsValue(int value) {
    const auto parameter =
        EnumHelper::TryParse<DecideSideEffectParameter>(_sideEffectParamsDropdownSelectedOption);
    // The name is checked before the controller is looked up, so a name that is no parameter is
    // reported as an error even in a scene without the controller.
    if (!parameter) {
        Log::Error("input value is not correct");
        return;
    }
    IDecideSideEffectController* parameters = FindSceneService<IDecideSideEffectController>();
    if (!parameters) {
        Log::Warning("[TestMode] {} cannot take {}: the sea-border parameters are not in this scene",
                     _sideEffectParamsDropdownSelectedOption, value);
        return;
    }
    parameters->AddValueToParameter(value, *parameter, nullptr);
}

}  // namespace vk

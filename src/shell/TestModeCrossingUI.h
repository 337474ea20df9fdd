#pragma once
// The booth's overlay for testers (test mode only): frame rate and money, money up and down, the running
// mode's story tasks, a button that ends the day at once, and a value added to one of the sea-border
// parameters. With test mode off it hides itself but keeps answering its callers.

#include <string>
#include <vector>

#include "contracts/ITestModeCrossingUI.h"
#include "core/BaseSingleton.h"
#include "engine/assets/Prefab.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "shell/FrameRateCounter.h"

namespace vk {

class TestModeCrossingUI : public BaseSingleton<TestModeCrossingUI>, public ITestModeCrossingUI {
    VK_REFLECTABLE;

public:
    static constexpr const char* FPSString = "FPS: ";
    static constexpr const char* MoneyString = "Money: ";

    void AddMoney(int value);
    void RemoveMoney(int value);
    void AddTaskInfoRow(class Task* task);
    void TaskPanelButtonClicked();
    void RefreshTaskPanel() override;
    void FinishBtnClicked();
    void InitSideEffectsParamsDropDown(const std::vector<std::string>& parameterNames) override;
    // The tester's choice in the parameter list.
    void SideEffectParamsChanged(int optionIndex);
    void AddSideEffectParamsValue(int value);

    const std::vector<std::string>& SideEffectParamOptions() const { return _sideEffectParamOptions; }
    const std::string& ChosenSideEffectParam() const { return _sideEffectParamsDropdownSelectedOption; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    Ref<Component> _fpsText;
    Ref<Component> _moneyText;
    Ref<GameObject> _showButton;
    Ref<GameObject> _hideButton;
    Ref<GameObject> _panel;
    Ref<GameObject> _taskPanel;
    Ref<GameObject> _taskPanelContentRoot;
    Ref<Prefab> _taskInfoRowTemplate;

    RunTime<std::vector<std::string>> _sideEffectParamOptions;
    RunTime<std::string> _sideEffectParamsDropdownSelectedOption;
    RunTime<FrameRateCounter> _counter;
    RunTime<bool> _rowsMade;
};

}  // namespace vk

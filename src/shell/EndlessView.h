#pragma once
// The endless choice: the first-mistake and timed runs, each button writing its sub-mode into the menu
// choice, resetting the endless story line's tasks and assets and opening the booth; two first-mistake forms
// are announced as coming soon; back returns to the first menu.

#include "core/FisrtsceneSceneData.h"
#include "core/Variables.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class EndlessView : public Component {
    VK_REFLECTABLE;

public:
    // The endless mode's story line.
    static constexpr int StoryLine = 500;

    void ConstRegulationBtnClicked();
    void ChangeableRegulationBtnClicked();
    void PlusTaskBtnClicked();
    void Min10BtnClicked();
    void Min20BtnClicked();
    void Min30BtnClicked();
    void BackBtnClicked();

    void FirstMistakeBtnClicked(SubEndlessType subType);
    void LimitedTimeBtnClicked(SubEndlessType subType);
    void LoadData();

private:
    void Start(EndlessType type, SubEndlessType subType);
    static void ComingSoon();

    Ref<IntVariable> _dayNumber;
};

}  // namespace vk

#pragma once
// One pooled row of the days list: the day's label, colour and note, its sub-panels, removal (confirmed),
// reordering and Test, which saves the story and hands it to the game scene to play this one day.

#include "core/DataLists.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIText.h"
#include "papers/StorySaveData.h"

namespace vk {

class YSDayButton : public Component {
    VK_REFLECTABLE;

public:
    // The day shown; null while the button is a spare.
    RunTime<DaySaveData*> DayData;

    // A new day: random colour, empty note, lists and rules, settings all zero.
    static DaySaveData NewDay();

    void Bind(DaySaveData* record, int position);
    void UpdateUI();
    void SaveInputFields();

    void PersonsBtnClicked();
    void NewspaperBtnClicked();
    void RulesBtnClicked();
    void AdvancedBtnClicked();
    void TestBtnClicked();
    void RemoveBtnClicked();
    void MoveToPrevBtnClicked();
    void MoveToNextBtnClicked();

private:
    Ref<UIText> _name;
    Ref<Image> _colorImage;
    Ref<InputField> _descriptionInputText;
    Ref<SceneData> _main2Scene;
};

}  // namespace vk

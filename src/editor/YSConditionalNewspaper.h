#pragma once
// One pooled newspaper of a story day: its main title and text and three sub titles with their texts.

#include <array>
#include <string>
#include <utility>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "engine/ui/InputField.h"
#include "papers/StorySaveData.h"

namespace vk {

class YSConditionalNewspaper : public Component {
    VK_REFLECTABLE;

public:
    RunTime<ConditionalNewspaperSaveData*> NewspaperData;  // null while the newspaper is a spare

    void Bind(ConditionalNewspaperSaveData* record, int position);
    void UpdateUI();
    // The eight boxes into the record.
    void SaveInputFields();

private:
    // Each box beside the text of the record it edits.
    std::array<std::pair<InputField*, std::string*>, 8> Boxes(ConditionalNewspaperSaveData& record) const;

    Ref<InputField> MainTitle;
    Ref<InputField> MainDescription;
    Ref<InputField> SubTitle1;
    Ref<InputField> SubDescription1;
    Ref<InputField> SubTitle2;
    Ref<InputField> SubDescription2;
    Ref<InputField> SubTitle3;
    Ref<InputField> SubDescription3;
};

}  // namespace vk

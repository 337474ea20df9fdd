#pragma once
// One pooled row of the persons list: the person's label, colour, note and face, the random-person and
// has-papers toggles, the entrant details and conversations of a person who is not random, removal
// (confirmed) and reordering.

#include <string>

#include <vector>

#include "editor/YSUICharacterRenderer.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIText.h"
#include "papers/StorySaveData.h"

namespace vk {

class YSPersonButton : public Component {
    VK_REFLECTABLE;

public:
    RunTime<PersonSaveData*> PersonData;  // null while the button is a spare

    // A new person: random colour, empty note, a random entrant who hands over papers.
    static PersonSaveData NewPerson();

    void Bind(PersonSaveData* record, int position);
    void UpdateUI();
    void SaveInputFields();
    void UpdateRandomPerson();
    void UpdateHasDoc();

    void RandomPersonBtnClicked();
    void HasDocBtnClicked();
    void InfoBtnClicked();
    void ConversationBtnClicked();
    void RemoveBtnClicked();
    void MoveToPrevBtnClicked();
    void MoveToNextBtnClicked();

private:
    Ref<UIText> _personNumberText;
    Ref<Image> _colorImage;
    Ref<InputField> _descriptionInputText;
    std::vector<Ref<GameObject>> _noneRandomButtons;
    std::string _tickedCheckBox;  // sprite ids of a toggle's two states
    std::string _emptyCheckBox;
    Ref<Image> _toggleImage;
    Ref<Image> _hasDocToggleImage;
    Ref<GameObject> _randomFaceObj;  // shown while the person has no designed face
    Ref<YSUICharacterRenderer> _characterRenderer;
};

}  // namespace vk

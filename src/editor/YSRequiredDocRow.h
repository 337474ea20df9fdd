#pragma once
// The row of papers a story day asks every entrant for: a set of paper flags shown as ticked buttons. The
// passport is always asked for (no button clears it); the ID card, entry permit, work pass, diplomatic
// authorization and identity supplement are toggled by their buttons. Each toggle raises the change event.

#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "engine/reflect/ResponseList.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "papers/DocumentType.h"

namespace vk {

class YSRequiredDocRow : public Component {
    VK_REFLECTABLE;

public:
    struct ChoosableDocBtn {
        DocumentType DocType = DocumentType::IdCard;
        Ref<::vk::Image> Image;
        Ref<GameObject> TickObj;
    };

    Ref<UIText> DayText;

    void InitFirstValue();
    void InitFirstValueOnDataLoad(int value);
    int GetValue() const { return _value; }
    void UpdateUI();
    void ChoosableDocBtnClicked(DocumentType docType);
    void IDCardBtnClicked() { ChoosableDocBtnClicked(DocumentType::IdCard); }
    void EntryPermitBtnClicked() { ChoosableDocBtnClicked(DocumentType::EntryPermit); }
    void WorkPassBtnClicked() { ChoosableDocBtnClicked(DocumentType::WorkPass); }
    void DiplomaticAuthBtnClicked() { ChoosableDocBtnClicked(DocumentType::DiplomaticAuthorization); }
    void IDSupplementBtnClicked() { ChoosableDocBtnClicked(DocumentType::IdentitySupplement); }

private:
    std::vector<ChoosableDocBtn> _choosableDocBtns;
    Color _selectedColor{0, 0, 1, 1};
    Color _unselectedColor{1, 0, 0, 1};
    ResponseList<> _onValueChangEvent;

    RunTime<int, 1> _value;
};

}  // namespace vk

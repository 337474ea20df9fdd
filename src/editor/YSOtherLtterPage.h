#pragma once
// One further page of a day's official letter: its title ("Page 2 (Official Letter)" for the first) and its
// text. A row marked constant never offers its remove button.

#include <string>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIText.h"

namespace vk {

class YSOtherLtterPage : public Component {
    VK_REFLECTABLE;

public:
    int PageNumber() const { return _pageNumber; }
    const std::string* PageText() const { return _text; }

    void Bind(std::string* record, int position);
    void UpdateUI();
    void SaveInputFields();
    void RemoveBtnClicked();

protected:
    void OnEnable() override;

private:
    Ref<UIText> _title;
    Ref<InputField> _inputField;
    Ref<GameObject> _removeBtn;
    bool _isConstant = false;

    RunTime<int> _pageNumber;
    RunTime<std::string*> _text;
};

}  // namespace vk

#pragma once
// An editor input row holding a number between a minimum and a maximum, changed by plus and minus buttons in
// fixed steps. A step past either bound keeps the value and still fires the event.

#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/reflect/ResponseList.h"
#include "engine/ui/UIText.h"

namespace vk {

class NumberSelectRow : public Component {
    VK_REFLECTABLE;

public:
    // "12.5", "175": the value in plain decimal form.
    static std::string FormatValue(float value);

    void InitFirstValue();
    void InitFirstValueOnDataLoad(float loadedValue);
    void InitFirstValueOnDataLoadWithoutOnValueChang(float loadedValue);
    float GetValue() const { return _curValue; }
    void PlusBtnClicked();
    void MinusBtnClicked();

private:
    void Show();
    void Fire();

    float _minValue = 0;
    float _maxValue = 0;
    float _plusValue = 1;
    float _initValue = 0;
    Ref<UIText> _valueText;
    ResponseList<> OnValueChangEvent;
    float _curValue = 0;
};

}  // namespace vk

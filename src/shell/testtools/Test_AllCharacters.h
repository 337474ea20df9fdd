#pragma once
// Development scene browser of the entrants' looks: a button per look group, "Prev" and "Next" through the
// group's looks (round the ends), the look's place and the group's count, and its name. The look is made
// under the holder, shown only inside the holder's sprite mask, and the browser is moved so that the look's
// top stands where a booth entrant of the default height has his.

#include <string>

#include "booth/HeightCalculator.h"
#include "core/SpriteLists.h"
#include "engine/reflect/Reflectable.h"
#include "shell/testtools/GuiTestTool.h"

namespace vk {

class Test_AllCharacters : public GuiTestTool {
    VK_REFLECTABLE;

public:
    static constexpr const char* NextLabel = "Next";
    static constexpr const char* PrevLabel = "Prev";

    void ShowGroup(int groupIdx);
    void Next();
    void Prev();

    int GroupIdx() const { return _groupIdx; }
    int TemplateIdx() const { return _templateIdx; }
    int TemplateCount() const;
    GameObject* CurrentLook() const { return _look.Get(); }
    std::string CurrentName() const;
    // "{index} / {count}".
    std::string IndexText() const;
    // The world height of the current look's top.
    float LookTop() const;

protected:
    void Start() override;
    void Update() override;

private:
    void Show();

    Ref<ObjectGroupList> _appearanceGroupTemplates;
    Ref<Transform> _holder;
    Ref<HeightCalculator> _heightCalculator;
    float _defaultHeight = 175;

    int _groupIdx = 0;
    int _templateIdx = 0;
    Ref<GameObject> _look;
    Ref<Prefab> _lookTemplate;
};

}  // namespace vk

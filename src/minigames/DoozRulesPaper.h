#pragma once
// The rules sheet of the morris board: pages turned with a next and a previous button, a "2/3" label.

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class WorldTextRenderer;

class DoozRulesPaper : public Component {
    VK_REFLECTABLE;

public:
    DoozRulesPaper() = default;
    DoozRulesPaper(const DoozRulesPaper&) = default;

    // The first page shown, the pages read from the page root's children.
    void Initialize();
    void GoToNextPage();
    void GoToPreviousPage();
    int CurrentPageIdx() const { return _currentPageIdx; }
    int PageCount() const { return static_cast<int>(_pages.size()); }

protected:
    // The page buttons are world objects: a press on one turns the page.
    void Update() override;

private:
    void ShowLabel();

    Ref<Transform> _pageRootTransform;
    Ref<GameObject> _prevPageButton;
    Ref<GameObject> _nextPageButton;
    Ref<GameObject> _checkAllProgress;
    Ref<WorldTextRenderer> _pageNumberTextMesh;
    int _currentPageIdx = 0;
    std::vector<Ref<Transform>> _pages;
};

}  // namespace vk

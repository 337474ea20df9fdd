/*
 * Writes the day's date to whichever labels are assigned, switches the year-month-day guide by
 * language, and runs a click-through of pages. For the pages, StartToActivate must come first: it
 * collects the children of the root, shows the first and hooks the Next button to ActivateNext,
 * which then steps on until the pages run out.
 */
#include "desk/DateTextMesh.h"

#include "core/LanguageType.h"
#include "core/LocalizationSystem.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Button.h"

namespace vk {

VK_TYPE(DateTextMesh, Component, _dateTextMesh, _luxDateTextMesh, _japDateTextMesh, _guideTexts);
VK_METHODS(DateTextMesh, SetDate, TryToShowYYYYMMDDGuide);
VK_TYPE(ObjectListActivator, Component, _pagesRoot, _nextButton, _shownCompletelyEvent);
VK_METHODS(ObjectListActivator, StartToActivate, ActivateNext);
VK_TYPE(NextPersonButton, Component, TutorialParent, TutorialImage);
VK_TYPE_NO_FIELDS(ToolsManager, Component);
VK_TYPE_NO_FIELDS(BoothUIManager, Component);
VK_TYPE_NO_FIELDS(ClipBoard, Component);

void DateTextMesh::SetDate(GameObject*, const Date& date) {
    // The plate shows the date as the papers print it, in the language's digits.
    const std::string text = date.ToString();
    for (const auto* label : {&_dateTextMesh, &_luxDateTextMesh, &_japDateTextMesh})
        if (TextLabel* l = label->Get()) l->SetLabelText(text);
}

void DateTextMesh::TryToShowYYYYMMDDGuide() {
    // Without a LocalizationSystem instance the language comes from the free function
    // CurrentLanguageType, so the guide is still set one way or the other.
    const LocalizationSystem* texts = LocalizationSystem::GetInstance();
    const bool persian =
        (texts ? texts->CurrentLanguageType() : CurrentLanguageType()) == LanguageType::PerFa;
    for (const auto& guide : _guideTexts)
        if (GameObject* g = guide.Get()) g->SetActive(persian);
}

void ObjectListActivator::StartToActivate() {
    _pageList.clear();
    if (GameObject* root = _pagesRoot.Get())
        for (Transform* child : root->transform().children()) _pageList.emplace_back(&child->gameObject());
    for (const auto& page : _pageList)
        if (GameObject* p = page.Get()) p->SetActive(false);
    if (!_pageList.empty())
        if (GameObject* first = _pageList.front().Get()) first->SetActive(true);
    // _currentId is the index of the page to show next; the page on view is one below it.
    _currentId = 1;
    if (GameObject* next = _nextButton.Get())
        if (auto* button = next->GetComponent<Button>()) {
            // A second start would otherwise leave two listeners, and one click would advance two
            // pages. Listeners added elsewhere go too.
            button->onClick.RemoveAllListeners();
            // The listener looks the component up at click time, and a click that finds none does
            // nothing.
            Ref<ObjectListActivator> self(this);
            button->onClick.AddListener([self] {
                if (ObjectListActivator* a = self.Get()) a->ActivateNext();
            });
        }
}

void ObjectListActivator::ActivateNext() {
    const int count = static_cast<int>(_pageList.size());
    if (_currentId - 1 >= 0 && _currentId - 1 < count)
        if (GameObject* p = _pageList[static_cast<std::size_t>(_currentId - 1)].Get()) p->SetActive(false);
    // With three pages the first two clicks raise _currentId to 2 and 3, and the third ends the
    // run. With no pages the first call ends it at once.
    if (_currentId >= count) {
        gameObject().SetActive(false);
        _shownCompletelyEvent.Invoke();
        return;
    }
    if (GameObject* p = _pageList[static_cast<std::size_t>(_currentId)].Get()) p->SetActive(true);
    ++_currentId;
}

}  // namespace vk

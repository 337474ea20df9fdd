#pragma once
// The day's date written on the booth wall, in each booth look, and the year-month-day guide for Persian.

#include <vector>

#include "core/Date.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/reflect/ResponseList.h"

namespace vk {

class TextLabel;

class DateTextMesh : public Component {
    VK_REFLECTABLE;

public:
    DateTextMesh() = default;
    DateTextMesh(const DateTextMesh&) = default;

    // Listener of the day manager's current-date-changed response: Latin digits in the setting's order.
    void SetDate(GameObject* sender, const Date& date);
    void TryToShowYYYYMMDDGuide();

protected:
    void OnEnable() override { TryToShowYYYYMMDDGuide(); }

private:
    Ref<TextLabel> _dateTextMesh;
    Ref<TextLabel> _luxDateTextMesh;
    Ref<TextLabel> _japDateTextMesh;
    std::vector<Ref<GameObject>> _guideTexts;
};

// Shows a set of pages one after the other behind a Next button, then hides itself and tells its response.
class ObjectListActivator : public Component {
    VK_REFLECTABLE;

public:
    ObjectListActivator() = default;
    ObjectListActivator(const ObjectListActivator&) = default;

    void StartToActivate();
    void ActivateNext();
    int CurrentId() const { return _currentId; }

private:
    Ref<GameObject> _pagesRoot;
    Ref<GameObject> _nextButton;
    ResponseList<> _shownCompletelyEvent;
    int _currentId = 0;
    std::vector<Ref<GameObject>> _pageList;
};

// Booth components that only mark an object or hold nothing yet: the next-person button with the parts its
// tutorial step reads, the tools and interface holders, the clipboard.
class NextPersonButton : public Component {
    VK_REFLECTABLE;

public:
    NextPersonButton() = default;
    NextPersonButton(const NextPersonButton&) = default;
    Ref<GameObject> TutorialParent;
    Ref<GameObject> TutorialImage;
};
class ToolsManager : public Component {};
class BoothUIManager : public Component {};
class ClipBoard : public Component {};
struct CommonConst {
    static constexpr const char* Casual = "Casual";
};

}  // namespace vk

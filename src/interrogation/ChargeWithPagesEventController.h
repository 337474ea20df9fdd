#pragma once
// The root of a dossier's charged-with pages: finds the question lines below it and, in the desk view with
// the clipboard down, sends a press to the line or the title label under the pointer.

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"
#include "interrogation/AccusedDocPageView.h"
#include "interrogation/IHandCursorTarget.h"

namespace vk {

class AccussedDocPageQuestion;

class ChargeWithPagesEventController : public Component, public IHandCursorTarget {
    VK_REFLECTABLE;

public:
    ChargeWithPagesEventController() = default;
    ChargeWithPagesEventController(const ChargeWithPagesEventController&) = default;

    // Hover: whether the pointer is over a line that takes a question or over a title.
    bool PointerIsOverClickable() const override;

    Ref<AccusedDocPageView> _titlePageView;
    Ref<Transform> PageRoot;
    RunTime<std::vector<Ref<AccussedDocPageQuestion>>> QuestionList;

protected:
    void OnEnable() override;
    void LateUpdate() override;
};

}  // namespace vk

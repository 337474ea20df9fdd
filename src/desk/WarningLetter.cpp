/*
 * Shows the letter's text and, once printing ends, stops the animation and gives the letter its
 * new tag.
 */
#include "desk/WarningLetter.h"

#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/text/TextLabel.h"

namespace vk {

VK_TYPE(WarningLetter, Component, _content, _tag);
VK_METHODS(WarningLetter, OnPrinted);

void WarningLetter::Render(const std::string& content) {
    // Kept apart from the label, so Content() works without one.
    _shown = content;
    if (TextLabel* label = _content.Get()) label->SetLabelText(content);
}

void WarningLetter::OnPrinted() {
    if (auto* animator = GetComponent<Animator>()) animator->SetBool("start", false);
    gameObject().SetTag(_tag);
}

}  // namespace vk

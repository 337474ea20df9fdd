#pragma once
// Two small steps every shell screen takes on its designer-wired objects: show or hide one that may be
// missing, and write a text on whatever label component draws it.

#include <string>

#include "engine/base/Log.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/text/TextLabel.h"

namespace vk::shell {

inline void SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* go = object.Get()) go->SetActive(shown);
}

// A missing label is skipped; a component that draws no text is logged.
inline void SetLabel(Component* label, const std::string& text) {
    if (!label) return;
    if (auto* textLabel = dynamic_cast<TextLabel*>(label))
        textLabel->SetLabelText(text);
    else
        Log::Error("'{}' draws no text", label->DebugName());
}

}  // namespace vk::shell

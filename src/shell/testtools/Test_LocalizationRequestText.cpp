/*
 * Looks up one text at the start and puts it on the label beside it.
 */
#include "shell/testtools/Test_LocalizationRequestText.h"

#include "core/LocalizationSystem.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/text/TextLabel.h"

namespace vk {

VK_TYPE(Test_LocalizationRequestText, Component, _key, _mainStoryName);

void Test_LocalizationRequestText::Start() {
    auto* label = GetComponent<TextLabel>();
    LocalizationSystem* texts = LocalizationSystem::GetInstance();
    if (!label || !texts) {
        Log::Error("Test_LocalizationRequestText on '{}' lacks its label or the texts", gameObject().name());
        return;
    }
    // Fetched once: this component does not ask again if the language changes later.
    label->SetLabelText(texts->GetTextByKey(_mainStoryName, _key));
}

}  // namespace vk

#pragma once
// Writes a text into the 3D text mesh of its object and gives it the language's font and side.

#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/text/TextLabel.h"

namespace vk {

class TextMeshSetter : public Component {
public:
    bool _overrideAlignment = true;
    Ref<TextLabel> _textMesh;  // found on the object when a text is set

    void SetText(const std::string& text);
    void UpdateTextFont();

protected:
    void OnEnable() override { UpdateTextFont(); }
};

}  // namespace vk

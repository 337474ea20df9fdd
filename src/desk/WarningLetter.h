#pragma once
// The warning letter's desk form: its text, and the tag it takes once the printer has let it go, which
// makes it draggable like every other paper.

#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class TextLabel;

class WarningLetter : public Component {
    VK_REFLECTABLE;

public:
    WarningLetter() = default;
    WarningLetter(const WarningLetter&) = default;

    void Render(const std::string& content);
    // The end of the print animation: the printer lets the letter go.
    void OnPrinted();
    const std::string& Content() const { return _shown; }

private:
    Ref<TextLabel> _content;
    std::string _tag = "draggable";
    std::string _shown;
};

}  // namespace vk

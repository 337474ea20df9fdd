#pragma once
// One card of the collection screen: the piece's localized name, its picture (in black until collected)
// and a tick once it is collected.

#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"

namespace vk {

class BlackMarketCollectionCard : public Component {
public:
    static constexpr Color CollectedColor{1, 1, 1, 1};
    static constexpr Color NotCollectedColor{0, 0, 0, 1};
    static constexpr const char* NameKeyPrefix = "collection/";

    // The name is the text of "collection/" + the key; `sprite` is a sprite id.
    void Render(const std::string& displayNameKey, const std::string& sprite, bool status);
    std::string Name() const { return _nameText ? _nameText->text : std::string(); }

    Ref<UIText> _nameText;
    Ref<UIText> _nameTextRTL;
    Ref<Image> _image;
    Ref<Image> _tick;
};

}  // namespace vk

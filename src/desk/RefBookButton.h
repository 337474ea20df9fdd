#pragma once
// A clickable area of the reference book (page arrows, bookmarks, links to day pages). The book's own pointer
// handling finds it under the pointer and raises its event; it is no interface button.

#include "engine/object/Component.h"
#include "engine/reflect/Reflectable.h"
#include "engine/ui/UIEvent.h"

namespace vk {

class RefBookButton : public Component {
    VK_REFLECTABLE;

public:
    RefBookButton() = default;
    RefBookButton(const RefBookButton&) = default;

    UIEvent<> ClickEvent;
};

}  // namespace vk

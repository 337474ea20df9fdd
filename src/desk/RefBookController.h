#pragma once
// The reference book on the desk. For now what the desk checker needs of it: whether today has a book.

#include "core/BaseSingleton.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

class RefBookController : public BaseSingleton<RefBookController> {
    VK_REFLECTABLE;

public:
    RefBookController() = default;
    RefBookController(const RefBookController&) = default;

    bool IsThisDayWithoutRefBook = false;
};

}  // namespace vk

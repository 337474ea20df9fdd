#pragma once
// A stacked bundle of bank notes on the desk (the sea-border ship duty): how many notes it holds, shown as
// "3x" with the extra notes; a bundle of one is a single note without a label.

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/render/WorldTextRenderer.h"

namespace vk {

class MoneyBundle : public Component {
    VK_REFLECTABLE;

public:
    MoneyBundle() = default;
    MoneyBundle(const MoneyBundle&) = default;

    void Init(int count);
    int Count() const { return _count; }

private:
    Ref<WorldTextRenderer> _countStr;
    int _count = 0;
};

}  // namespace vk

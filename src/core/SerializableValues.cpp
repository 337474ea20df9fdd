#include "core/SerializableValues.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

// Story files write a colour as its four stored channels and a vector as its three numbers.
VK_TYPE(SerializableColor, SerializableColor, colorStore);
VK_TYPE(SerializableVector3, SerializableVector3, x, y, z);

vk::Color SerializableColor::Color() const {
    if (colorStore.size() < 4)
        Log::Warning("A stored colour has {} of its 4 channels; the missing ones read as 1",
                     colorStore.size());
    auto channel = [&](std::size_t i) { return i < colorStore.size() ? colorStore[i] : 1.f; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

std::string SerializableVector3::ToString() const {
    return fmt::format("[{}, {}, {}]", x, y, z);
}

}  // namespace vk

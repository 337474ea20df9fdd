#pragma once
// Marks an enum field to be shown as a set of flags in `columnCount` columns by the editor rows. No effect at
// run time.

namespace vk {

struct EnumFlagAttribute {
    int columnCount = 0;
    explicit EnumFlagAttribute(int columns) : columnCount(columns) {}
};

}  // namespace vk

#pragma once
// Development scene tool: logs one code of each shape the random code generator makes, when it starts.

#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class Test_RandomGenerator : public Component {
    VK_REFLECTABLE;

public:
    // The nine codes, in the order they are logged: 12 letters and digits, 12 digits, 12 letters; 3 groups
    // of 4 letters and digits joined by "_", of digits by "**", of letters by "-"; 15 letters and digits,
    // 20 letters, 16 digits.
    static std::vector<std::string> Generate();

protected:
    void Start() override;
};

}  // namespace vk

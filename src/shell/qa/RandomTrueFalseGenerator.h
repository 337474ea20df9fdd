#pragma once
// A testers' component: logs a table of random yes/no draws (ten a day, from `_day` to day 50) that
// designers copy into day scripts which need a fair coin per entrant.

#include <string>

#include "engine/object/Component.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class RandomTrueFalseGenerator : public Component {
    VK_REFLECTABLE;

public:
    void GenerateRandomTrueFalseBtnClicked();
    void GenerateRandomTrueFalse();
    // One line a day: "day <n>" and ten ", 1" or ", 0"; empty when `_day` is past the last day.
    static std::string Table(int firstDay);

    static constexpr int LastDay = 50;
    int _day = 1;
};

}  // namespace vk

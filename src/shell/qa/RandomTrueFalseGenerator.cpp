/*
 * Builds a table of random ones and zeros and logs it from `_day` onwards. The registered button
 * method only forwards to the one that logs.
 */
#include "shell/qa/RandomTrueFalseGenerator.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(RandomTrueFalseGenerator, Component, _day);
VK_METHODS(RandomTrueFalseGenerator, GenerateRandomTrueFalseBtnClicked);

std::string RandomTrueFalseGenerator::Table(int firstDay) {
    std::string text;
    // The last day is included: starting at 1 gives 50 lines, at 50 a single line, at 51 none.
    for (int day = firstDay; day <= LastDay; ++day) {
        text += fmt::format("day {}", day);
        for (int i = 0; i < 10; ++i) text += Random::Value() > 0.5f ? ", 1" : ", 0";
        text += "\n";
    }
    return text;
}

void RandomTrueFalseGenerator::GenerateRandomTrueFalseBtnClicked() {
    GenerateRandomTrueFalse();
}

void RandomTrueFalseGenerator::GenerateRandomTrueFalse() {
    Log::Info("{}", Table(_day));
}

}  // namespace vk

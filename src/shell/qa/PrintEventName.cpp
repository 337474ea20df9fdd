/*
 * Builds the whole list of names as one text and logs it as a single message when the component
 * starts.
 */
#include "shell/qa/PrintEventName.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE_NO_FIELDS(PrintEventName, Component);

std::string PrintEventName::EventNamesText() {
    static constexpr const char* names[] = {"correct_verification",  "wrong_verification",
                                            "saving_money",          "salaryValue",
                                            "penaltyValue",          "bribe",
                                            "reward_money",          "gift",
                                            "sumExtraRemovedMoneys", "sumExtraAddedMoneys",
                                            "shooter_bonus",         "apartment_class",
                                            "alive_member"};
    // A banner of 54 characters that marks where the list begins in the log.
    std::string text = std::string(17, '#') + std::string(17, '@') + std::string(20, '!') + "\n";
    // Days run outermost, so the names stay grouped by day: 130 lines, from
    // `TessuqeVirus_day1_correct_verification` to `TessuqeVirus_day10_alive_member`.
    for (int day = 1; day <= 10; ++day)
        for (const char* name : names) text += fmt::format("TessuqeVirus_day{}_{}\n", day, name);
    return text;
}

void PrintEventName::Start() {
    Log::Info("{}", EventNamesText());
}

}  // namespace vk

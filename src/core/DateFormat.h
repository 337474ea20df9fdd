#pragma once
// The player's date-format setting: the order of day, month and year in every numeric date.

#include <string>

namespace vk {

enum class DateFormat : int { MMDDYYYY = 0, DDMMYYYY = 1, YYYYMMDD = 2 };

// The member's name; a value outside the three gives its number, as a stored setting might hold one.
inline std::string DateFormatName(DateFormat format) {
    switch (format) {
        case DateFormat::MMDDYYYY:
            return "MMDDYYYY";
        case DateFormat::DDMMYYYY:
            return "DDMMYYYY";
        case DateFormat::YYYYMMDD:
            return "YYYYMMDD";
    }
    return std::to_string(static_cast<int>(format));
}

}  // namespace vk

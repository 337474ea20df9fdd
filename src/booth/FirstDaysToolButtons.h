#pragma once
// The base story's first days bring a booth tool's button by itself to the entrants it is meant for, with no
// mismatch declared first: the fingerprint button to Bostians on day index 5, the body scanner's button to
// every foreigner on day index 7 and to Denberians on day indices 10 and 11. On every other day a button
// comes only after a declared name or weight mismatch, which not every entrant has, so a rule that asks all
// of a group to be printed or scanned can be met only on these days.

#include <string_view>

#include "engine/reflect/EnumRegistry.h"
#include "papers/Countries.h"

namespace vk {

enum class BoothToolButton { Fingerprint, BodyScanner };

// Whether the day shows the tool's button to an entrant of this country by itself. `homeCountry` is the main
// country's name (empty when there is none: then nobody counts as a foreigner).
inline bool FirstDaysShowToolButton(BoothToolButton tool, int day, std::string_view country,
                                    std::string_view homeCountry) {
    using Foreign = Countries::ForeignCountriesName;
    const bool foreigner = !homeCountry.empty() && country != homeCountry;
    switch (tool) {
        case BoothToolButton::Fingerprint:
            return day == 5 && country == EnumName(Foreign::Bost);
        case BoothToolButton::BodyScanner:
            return (day == 7 && foreigner) ||
                   ((day == 10 || day == 11) && country == EnumName(Foreign::Denber));
    }
    return false;
}

}  // namespace vk

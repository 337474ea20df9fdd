/*
 * Judges the player's decision on days ruled by country, state or rank. Apart from the Altai day,
 * the checks hand ListOwnOrPapers a lambda with the day's own rule: a filled result is that rule's
 * answer, an empty one means the rule has no objection to this entrant.
 */
#include "desk/StoryCountryRegulations.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "papers/Countries.h"
#include "papers/Entrant.h"

namespace vk {

VK_TYPE_NO_FIELDS(AltaiCitizensAreAllowedRegulation, DailyRegulation);
VK_TYPE_NO_FIELDS(DenberCitizensAreAllowedRegulation, DailyRegulation);
VK_TYPE_NO_FIELDS(DiplomatsAndAlananEziretaCitizensAreAllowedRegulation, DailyRegulation);
VK_TYPE(ForeignCitizensAreNotAllowedRegulation, DailyRegulation, ForeignCountryNameList);
VK_TYPE_NO_FIELDS(InternalCitizensAreAllowedRegulation, DailyRegulation);
VK_TYPE(MaleForeignCitizensAreNotAllowedRegulation, DailyRegulation, ForeignCountryNameList);

namespace {

using Own = std::optional<WarningMessage>;

// Exact, case-sensitive match; an empty list holds no name, so a rule built on it bans nobody.
bool Holds(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

WarningMessage AltaiCitizensAreAllowedRegulation::CheckDailyRegulation(bool isApproved) {
    // The list comes first. After it, both branches return an answer, so this day doesn't go
    // through ListOwnOrPapers and the state alone decides.
    if (IsOnList()) return CheckEntrantListType(isApproved);
    if (Judged().StateName == Countries::AlananState::ALTAI)
        return MustApprove(_texts.AltaiCitizensAreAllowed, isApproved);
    return Ban(_texts.OnlyAltaiCitizensAreAllowed, isApproved);
}

WarningMessage DenberCitizensAreAllowedRegulation::CheckDailyRegulation(bool isApproved) {
    // The stated return type matters: with Own, the closing return {} is an empty optional, not a
    // blank WarningMessage.
    return ListOwnOrPapers(isApproved, [&]() -> Own {
        if (Judged().CountryName != "Denber") return Ban(_texts.OnlyDenberCitizenAreAllowed, isApproved);
        return {};
    });
}

WarningMessage DiplomatsAndAlananEziretaCitizensAreAllowedRegulation::CheckDailyRegulation(bool isApproved) {
    return ListOwnOrPapers(isApproved, [&]() -> Own {
        Log::Info("Day that Diplomats And Alanan Ezireta Citizens Are Allowed Regulation ");
        const ::vk::Entrant& e = Judged();
        // The ban needs all three tests to hold: a Denber diplomat or an ordinary Ezireta citizen
        // passes, while an ordinary Denber citizen is banned unless Denber is the home country.
        if (e.CountryName != HomeCountryName() && e.CountryName != "Ezireta" &&
            e.CitizenType != CitizenType::ForeignDiplomat)
            return Ban(_texts.OnlyDiplomatsAndAlananEziretaCitizensAreAllowed, isApproved);
        return {};
    });
}

WarningMessage ForeignCitizensAreNotAllowedRegulation::CheckDailyRegulation(bool isApproved) {
    return ListOwnOrPapers(isApproved, [&]() -> Own {
        // Foreigners from countries off the list pass this rule. The message is built from the
        // whole list, not just this entrant's country.
        if (Holds(ForeignCountryNameList, Judged().CountryName))
            return Ban(GetCitizensAreNotAllowed(ForeignCountryNameList), isApproved);
        return {};
    });
}

WarningMessage InternalCitizensAreAllowedRegulation::CheckDailyRegulation(bool isApproved) {
    return ListOwnOrPapers(isApproved, [&]() -> Own {
        const ::vk::Entrant& e = Judged();
        // Being a foreign diplomat is enough to pass, whatever the country.
        if (e.CountryName != HomeCountryName() && e.CitizenType != CitizenType::ForeignDiplomat)
            return Ban(_texts.OnlyInternalCitizensAndDiplomatsAreAllowed, isApproved);
        return {};
    });
}

WarningMessage MaleForeignCitizensAreNotAllowedRegulation::CheckDailyRegulation(bool isApproved) {
    return ListOwnOrPapers(isApproved, [&]() -> Own {
        const ::vk::Entrant& e = Judged();
        // Country and sex must both match, so a woman from a listed country isn't stopped by this
        // rule.
        if (Holds(ForeignCountryNameList, e.CountryName) && e.Sex == Sex::Male)
            return Ban(GetMaleCitizensAreNotAllowed(ForeignCountryNameList), isApproved);
        return {};
    });
}

}  // namespace vk

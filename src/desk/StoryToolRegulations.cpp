/*
 * Judges days on which a tool must be used before approval. The rules hand ListOwnOrPapers a
 * lambda that bans an entrant of the named group while the tool's flag is unset; once it is set,
 * or for other entrants, the result is empty.
 */
#include "desk/StoryToolRegulations.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "papers/Entrant.h"

namespace vk {

VK_TYPE_NO_FIELDS(AllBostianFingerPrint, DailyRegulation);
VK_TYPE_NO_FIELDS(ScanAllDenberianRegulation, DailyRegulation);
VK_TYPE_NO_FIELDS(ScanAllForeignerRegulation, DailyRegulation);

namespace {

using Own = std::optional<WarningMessage>;

}  // namespace

WarningMessage AllBostianFingerPrint::CheckDailyRegulation(bool isApproved) {
    return ListOwnOrPapers(isApproved, [&]() -> Own {
        Log::Info("Day that All Bostian has to give a finger print, ISFingerPrintTaken: {}",
                  TrueFalse(IsFingerPrintTaken));
        // The flag is read when the decision is judged, so a print has to be taken before that to
        // lift the ban.
        if (Judged().CountryName == "Bost" && !IsFingerPrintTaken)
            return Ban(_texts.AllBostianHasToGiveFingerPrint, isApproved);
        return {};
    });
}

WarningMessage ScanAllDenberianRegulation::CheckDailyRegulation(bool isApproved) {
    return ListOwnOrPapers(isApproved, [&]() -> Own {
        Log::Info("Day that All Denberian should be scanned, isScanned: {}", TrueFalse(IsScanned));
        if (Judged().CountryName == "Denber" && !IsScanned)
            return Ban(_texts.AllDenberianShouldBeScaned, isApproved);
        return {};
    });
}

WarningMessage ScanAllForeignerRegulation::CheckDailyRegulation(bool isApproved) {
    return ListOwnOrPapers(isApproved, [&]() -> Own {
        Log::Info("Day that All Foreigner should be scanned, isScanned: {}", TrueFalse(IsScanned));
        // Foreign means any country but the home one, and diplomats get no exemption here.
        if (Judged().CountryName != HomeCountryName() && !IsScanned)
            return Ban(_texts.AllForeignerShouldBeScaned, isApproved);
        return {};
    });
}

}  // namespace vk

#pragma once
// One rule of a booth day: for the entrant at the booth it decides which verdict is right and which
// warning explains a wrong one. Every kind begins with the entrant's list (white or black) and most end in
// the shared discrepancy test. Rules are designer data; the entrant, the tool flags and the texts are
// run-time state overwritten for every entrant.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desk/WarningMessage.h"
#include "engine/assets/Asset.h"
#include "papers/DiscrepancyType.h"

namespace vk {

class Entrant;
struct AuthorizedEntrantsSaveData;

// The warning texts every rule kind may show, in the current language, read again at every Initialize. A
// key without a text shows as the key itself, so a missing translation never turns a wrong verdict right.
struct RegulationTexts {
    std::string WhiteListWarning;
    std::string BlackListWarning;
    std::string AllCitizensAreAllowed;
    std::string ClearDocumentWarning;
    std::string TraveledTalisWarning;
    std::string ZLPVaccinatedWarning;
    std::string ChipEquippedPerson;
    std::string JorbamaCitizenCanEnterWithExpiredVaccineCard;
    std::string CargoesContainForbiddinItem;
    std::string CargoesContainMoreThanTwoUniqueCargoType;
    std::string CargoesContainForbiddenBatch;
    std::string AltaiCitizensAreAllowed;
    std::string OnlyAltaiCitizensAreAllowed;
    std::string OnlyInternalCitizensAndDiplomatsAreAllowed;
    std::string OnlyDenberCitizenAreAllowed;
    std::string OnlyDiplomatsAndAlananEziretaCitizensAreAllowed;
    std::string AllDenberianShouldBeScaned;
    std::string AllForeignerShouldBeScaned;
    std::string AllBostianHasToGiveFingerPrint;

    void Load();
};

class DailyRegulation : public Asset {
public:
    // The entrant under judgement; set by Initialize.
    std::shared_ptr<const ::vk::Entrant> Entrant;
    bool IsScanned = false;
    bool IsFingerPrintTaken = false;

    // Reads the texts again and takes the entrant. The tool flags are the system's to clear.
    virtual void Initialize(std::shared_ptr<const ::vk::Entrant> entrant, int currentEntrantIdx);
    // Base: everybody must be approved, papers and lists aside.
    virtual WarningMessage CheckDailyRegulation(bool isApproved);
    // Player stories hand the day's filter record to their rule; other kinds ignore it.
    virtual void LoadYSData(const AuthorizedEntrantsSaveData& authorizedEntrantsData);

    // The verdict of this rule: the warning when the verdict contradicts it, none otherwise. A rule that
    // cannot judge (an error inside it) is logged and does not object.
    std::optional<std::string> Check(bool isApproved);

    void EntrantScanned(bool isScanned) { IsScanned = isScanned; }
    void FingerPrintTaken(bool isTaken) { IsFingerPrintTaken = isTaken; }

    // Denied exactly when the papers hold a discrepancy.
    WarningMessage CheckDiscrepancy(bool isApproved) const;
    // A black-listed entrant must be denied, anybody else approved; only the white list gives a text.
    WarningMessage CheckEntrantListType(bool isApproved) const;
    bool IsOnList() const;

    // The warning key of every discrepancy an entrant may carry.
    static const std::map<DiscrepancyType, std::string>& DiscrepancyWarningKeyDictionary();
    // The shown text of a discrepancy's warning; throws std::out_of_range for a kind without one.
    static std::string DiscrepancyWarning(DiscrepancyType type);
    // "<countries> are not allowed": the ban texts of the country rules.
    static std::string GetCitizensAreNotAllowed(const std::vector<std::string>& countryNames);
    static std::string GetMaleCitizensAreNotAllowed(const std::vector<std::string>& countryNames);

    const RegulationTexts& Texts() const { return _texts; }

protected:
    DailyRegulation() = default;
    DailyRegulation(const DailyRegulation&) = default;

    // The entrant, or std::logic_error when none was given: a rule asked before its entrant is set.
    const ::vk::Entrant& Judged() const;
    // A ban: the entrant must be denied, the text shows when he was approved.
    static WarningMessage Ban(const std::string& text, bool isApproved);
    // A demanded approval: the text shows when he was denied.
    static WarningMessage MustApprove(const std::string& text, bool isApproved);
    // The steps every kind shares: an entrant on a list is judged by the list alone; otherwise the kind's
    // own test speaks when it has something to say, and the papers decide the rest.
    template <typename OwnTest>
    WarningMessage ListOwnOrPapers(bool isApproved, OwnTest ownTest) const {
        if (IsOnList()) return CheckEntrantListType(isApproved);
        if (std::optional<WarningMessage> own = ownTest()) return *own;
        return CheckDiscrepancy(isApproved);
    }
    // The home country of the active country list; std::logic_error when the list has none.
    static std::string HomeCountryName();

    RegulationTexts _texts;
};

// A general text in the current language, or the key itself when the text is missing.
std::string RegulationText(const std::string& key);

// "True" or "False", as the rules' diagnostic lines write their tests.
inline const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace vk

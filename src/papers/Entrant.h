#pragma once
// The record of one visit to the booth: who the entrant is, how he looks, the one problem planted in his
// papers, the minor inconsistency he may carry, per-paper expiry overrides, story flags and, at sea, his
// ship. Every field starts at zero (so an untouched record reads InternalCitizen, Male, WhiteList, GoldBag);
// entrant creation writes every field of the records it returns. Lists are copies owned by the record.

#include <memory>
#include <string>
#include <vector>

#include "core/Date.h"
#include "papers/Cargo.h"
#include "papers/CustomApearnceType.h"
#include "papers/DecideSideEffectData.h"
#include "papers/DiscrepancyType.h"
#include "papers/DocumentType.h"
#include "papers/EntrantEnums.h"
#include "papers/EntrantInfo.h"
#include "papers/StorySaveData.h"

namespace vk {

class Entrant : public EntrantInfo {
public:
    bool IsWanted = false;
    bool HasDiscrepancyCompletelyRandom = false;
    bool HasCustomApearance = false;
    CustomApearnceType CustomEntrantType{};
    ShipEntrantRank EntrantRank{};
    // The designed face of a player-story person; null otherwise. Shared with the creator, read-only.
    std::shared_ptr<const FaceInfoSaveData> YSFaceInfo;
    std::string UniqueTag;
    // The identity (citizenship to age) is the EntrantInfo this record is made of.
    bool EquippedByChip = false;
    EntrantAppearanceGroup AppearanceGroup{};
    int AppearanceId = 0;
    ::vk::DiscrepancyType DiscrepancyType{};
    bool OppositeSexPicture = false;
    bool HasRandomDiscrepancyExpirationDatess = false;
    Date DiscrepancyExpirationDate;
    TrivialDiscrepancyType TrivialDiscrepancyTypes{};
    bool CaringCustomThing = false;
    XRayCustumThing CustumThing{};
    ::vk::EntrantListType EntrantListType{};
    bool IsWarSoldier = false;
    std::vector<DocumentType> GivenLaterDocs;
    bool HasAnySpecificExpirationDates = false;
    bool PassportHasSpecificExpirationDate = false;
    Date PassportExpirationDate;
    bool EntryPermitHasSpecificExpirationDate = false;
    Date EntryPermitExpirationDate;
    bool WorkPassHasSpecificExpirationDate = false;
    Date WorkPassExpirationDate;
    bool VaccineCardHasSpecificExpirationDate = false;
    Date VaccineCardExpirationDate;
    bool IdentitySupplementHasSpecificExpirationDate = false;
    Date IdentitySupplementExpirationDate;
    std::string ShipCode;
    std::string ShipCountrySource;
    std::string ShipCountryDestination;
    ECargoCat ShipMainContainerType{};
    std::vector<Cargo> ShipCargoes;
    DecideSideEffectExecutionMode SideEffectExecutionMode{};
    std::vector<DecideSideEffectData> ApproveSideEffects;
    std::vector<DecideSideEffectData> RejectSideEffects;
    ::vk::LessCargoesDutyType LessCargoesDutyType{};
    int PercentDecreasedFromOriginCargoesDuty = 0;
};

}  // namespace vk

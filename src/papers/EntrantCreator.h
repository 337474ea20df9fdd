#pragma once
// Builds the Entrant record of one visit from designer settings: each property is either drawn or fixed, and
// exactly one discrepancy and one trivial discrepancy are drawn from the papers this entrant will carry.
// The settings are never overwritten by a creation: every entrant starts from the designer's values.

#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "papers/AppearanceInfo.h"
#include "papers/Entrant.h"
#include "papers/EntrantCreatorData.h"
#include "papers/EntrantInfo.h"
#include "papers/HeightWeightData.h"
#include "papers/RequiredDocumentsInDay.h"

namespace vk {

// What creation needs of the running mode (the mode query) and of the build configuration. Without a
// scene-data holder: a main-story day and no player story under test; without the configuration: not the
// Persian-market build.
struct EntrantCreationContext {
    bool IsCasualMode = false;            // the menu's casual flag
    bool IsPlayerStoryUnderTest = false;  // a player story is being test-played
    bool ForPerFaMarket = false;          // the Persian-language market build
};

class EntrantCreator : public Asset, public EntrantCreatorData {
public:
    using InspectorAppearanceType = ::vk::InspectorAppearanceType;
    using DocConstrain = RequiredDocumentsInDay::DocConstrain;
    // The designer's fixed name, not the object name of Object.
    using EntrantCreatorData::_name;

    EntrantCreator() = default;
    EntrantCreator(const EntrantCreator&) = default;

    static EntrantCreationContext Context();

    // appearanceGroupIdList: the look indices still available, by group value. requiredDocs: the day's
    // required papers; their conditions decide which papers this entrant carries. dayNumber: 0-based day
    // index.
    std::shared_ptr<Entrant> CreateEntrant(const std::vector<std::vector<int>>& appearanceGroupIdList,
                                           const std::vector<DocConstrain>& requiredDocs,
                                           bool hasFingerprintSystem, bool hasXraySystem, int dayNumber,
                                           Date originDate, Date currentDate);
    std::shared_ptr<Entrant> CreateEntrant(const std::vector<std::vector<int>>& appearanceGroupIdList,
                                           const std::vector<DocumentType>& requiredDocs,
                                           bool hasFingerprintSystem, bool hasXraySystem, int dayNumber,
                                           Date originDate, Date currentDate);
    // A wanted person with that look: the creator's rules for everything else, DiscrepancyType IsWanted.
    std::shared_ptr<Entrant> CreateWantedEntrant(AppearanceInfo appearanceInfo,
                                                 const std::vector<DocConstrain>& requiredDocs,
                                                 Date originDate, Date currentDate);
    std::shared_ptr<Entrant> CreateWantedEntrant(AppearanceInfo appearanceInfo,
                                                 const std::vector<DocumentType>& requiredDocs,
                                                 Date originDate, Date currentDate);

    // Copies one player-story person into the settings.
    void LoadDataYS(const EntrantInfoSaveData& entrantData);
    // Takes every setting of the template.
    void ResetToRandomData(const EntrantCreator& templateCreator);
    // Old content named base countries by number ("1" to "5"); the base stories get the names.
    void FixLegacyCountryNumber();
    // Designer action: a random age for the virus chapter.
    void SetAgeBaForTessuqeVirus();

    const std::string& UniqueTag() const { return _uniqueTag; }
    // The fixed name; in the Persian-market build the Persian-market name when there is one.
    const std::string& Name() const;
    ::vk::RandomDiscrepancyType RandomDiscrepancyType() const { return _randomDiscrepancyType; }
    bool HasCustomApearance() const;
    ::vk::CustomApearnceType CustomApearnceType() const { return _customApearanceType; }
    ::vk::CustomApearnceType CustomApearanceType() const { return _customApearanceType; }
    ECargoCat ShipMainContainerType() const { return _shipMainContainerType; }

    // The weight drawn from the group's range and the height that follows from it. Throws
    // std::invalid_argument for a value outside the six groups.
    HeightWeightData GetHeightWeight(EntrantAppearanceGroup group) const;

protected:
    void OnEnable() override { FixLegacyCountryNumber(); }

private:
    struct Look {
        EntrantAppearanceGroup group = EntrantAppearanceGroup::None;
        int index = 0;
        bool custom = false;
    };
    Look DrawLook(const std::vector<std::vector<int>>& appearanceGroupIdList) const;
    // Steps rank, citizenship and identity for one group; the rank is returned through rank.
    EntrantInfo BuildIdentity(EntrantAppearanceGroup group, bool customLook,
                              const std::vector<DocConstrain>& requiredDocs, Date originDate,
                              Date currentDate, ShipEntrantRank& rank) const;
    CitizenType DrawCitizenType(const std::vector<DocConstrain>& requiredDocs) const;
    // The designer's expiry for an expired paper of that discrepancy (the set date outside the six
    // expiry kinds or with random expired dates).
    Date DiscrepancyExpiry(::vk::DiscrepancyType type, Date originDate) const;
    std::shared_ptr<Entrant> BuildRecord(const EntrantInfo& info, ShipEntrantRank rank, const Look& look,
                                         Date originDate) const;
    void FinishRecord(Entrant& e) const;
};

}  // namespace vk

/*
 * Gives each way a story can end a fixed number, so a stored ending keeps its meaning when
 * enumerators are added or reordered.
 */
#pragma once
// The endings of a story, stored as their numbers (the gaps are endings no longer made).

namespace vk {

enum class GameEndingType : int {
    None = -1,
    NoMoney = 0,
    AllFamilyMembersDied = 1,
    PlayerKilledEntrant = 2,
    ApprovedOrganizationPeople = 3,
    BombExplodedOnBooth = 4,
    WesternKilledThePlayer = 5,
    BossPromotedPlayer = 6,
    WarRestarted = 7,
    // The explicit 9 matters: counting on from WarRestarted would give 8, and a stored 9 would
    // then name the next ending.
    AnyFamilyMembersDied = 9,
    NoMoneyDuringKidnappingYourDaughter = 10,
    ApprovedTwoScientists = 11,
    RejectedOrisFaros = 12,
    NoMoneyToSendYourSonToTheIsland = 13,
    ThreeList1WantedAreAccepted = 14,
    SecretDocsNotDelivered = 15,
    NoMoneyToSendYourMotherAndDaughterToTheIsland = 16,
    NoMonyToSendYourselfOrYourWifeToTheIsland = 17,
    YouChooseYourWifeToMigrate = 18,
    YouChooseYourselfToMigrate = 19,
    BothWantedlist2PersonsApproved = 20,
    BothWhitelist2PersonsRejected = 21,
    PlayerIsFiredForMaxWrongVerificationCount = 30,
    // The Kelvora endings start at 100, leaving 31 to 99 free; 102 and 103 are skipped within the
    // block.
    Kelvora_LowPeopleParamValueEnding = 100,
    Kelvora_USAColonizeIranAtDay4Ending = 101,
    Kelvora_War4LoosEnding = 104,
    Kelvora_SoudiStartInternalWarInIranDay4Ending = 105,
    Kelvora_USAGreaterThan90AndColonizeIranEnding = 106,
    Kelvora_ChinaGreaterThan90AndColonizeIranEnding = 107,
    Kelvora_SoudiGreaterThan90AndColonizeIranEnding = 108,
    Kelvora_War8LoosEnding = 109,
    Kelvora_War8WinEnding = 110,
    Kelvora_QuickBattleLoosEnding = 111,
};

}  // namespace vk

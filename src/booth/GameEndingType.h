#pragma once
// The endings of a story. Only the values other code names so far are listed; the endings' owner adds the
// rest.

namespace vk {

enum class GameEndingType : int {
    None = -1,
    NoMoney = 0,
    AllFamilyMembersDied = 1,
    PlayerKilledEntrant = 2,
    AnyFamilyMembersDied = 9,
    NoMoneyDuringKidnappingYourDaughter = 10,
    ApprovedTwoScientists = 11,
    RejectedOrisFaros = 12,
    NoMoneyToSendYourSonToTheIsland = 13,
    NoMoneyToSendYourMotherAndDaughterToTheIsland = 16,
    NoMonyToSendYourselfOrYourWifeToTheIsland = 17,
    YouChooseYourWifeToMigrate = 18,
    YouChooseYourselfToMigrate = 19,
    BothWantedlist2PersonsApproved = 20,
    BothWhitelist2PersonsRejected = 21,
    PlayerIsFiredForMaxWrongVerificationCount = 30,
};

}  // namespace vk

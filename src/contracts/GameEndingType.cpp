// Names of the endings, so designer data may write them by name.

#include "contracts/GameEndingType.h"
#include "engine/reflect/EnumRegistry.h"

namespace vk {

// Each name here must match an enumerator of the header letter for letter, odd spellings such as
// NoMony and Loos included, because data written by name depends on them. An ending added to the
// enum needs its name here too. Position in this list says nothing about the number:
// AnyFamilyMembersDied directly follows WarRestarted, yet their values are 9 and 7.
VK_ENUM(GameEndingType, None, NoMoney, AllFamilyMembersDied, PlayerKilledEntrant, ApprovedOrganizationPeople,
        BombExplodedOnBooth, WesternKilledThePlayer, BossPromotedPlayer, WarRestarted, AnyFamilyMembersDied,
        NoMoneyDuringKidnappingYourDaughter, ApprovedTwoScientists, RejectedOrisFaros,
        NoMoneyToSendYourSonToTheIsland, ThreeList1WantedAreAccepted, SecretDocsNotDelivered,
        NoMoneyToSendYourMotherAndDaughterToTheIsland, NoMonyToSendYourselfOrYourWifeToTheIsland,
        YouChooseYourWifeToMigrate, YouChooseYourselfToMigrate, BothWantedlist2PersonsApproved,
        BothWhitelist2PersonsRejected, PlayerIsFiredForMaxWrongVerificationCount,
        Kelvora_LowPeopleParamValueEnding, Kelvora_USAColonizeIranAtDay4Ending, Kelvora_War4LoosEnding,
        Kelvora_SoudiStartInternalWarInIranDay4Ending, Kelvora_USAGreaterThan90AndColonizeIranEnding,
        Kelvora_ChinaGreaterThan90AndColonizeIranEnding, Kelvora_SoudiGreaterThan90AndColonizeIranEnding,
        Kelvora_War8LoosEnding, Kelvora_War8WinEnding, Kelvora_QuickBattleLoosEnding);

}  // namespace vk

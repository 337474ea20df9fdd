// Names of the papers' enumerations, so designer data may write values by name.

#include "engine/reflect/EnumRegistry.h"
#include "papers/Cargo.h"
#include "papers/Countries.h"
#include "papers/CountryLocation.h"
#include "papers/CustomApearnceType.h"
#include "papers/DiscrepancyType.h"
#include "papers/DocumentType.h"
#include "papers/EntrantCreatorEnums.h"
#include "papers/EntrantEnums.h"

namespace vk {

// The enumeration is declared inside Countries, so it has to be named through that scope. It holds
// foreign countries only, and papers do not store it: a passport keeps its country as a string.
VK_ENUM(Countries::ForeignCountriesName, Partakna, Artaguana, Bost, Denber, Ezireta);
// These values are compared as plain integers with the Location of a country record when a
// passport template is looked up, so the numbering must stay in step with the country data. None
// is what a template holds until a place is set.
VK_ENUM(CountryLocation, None, BottomLeft, TopLeft, BottomMiddle, TopMiddle, BottomRight, TopRight);
// Because designer data may write these values by name, the spelling here is part of the data
// format. Renaming an entry, even to mend its spelling, means changing the data that uses it as
// well.
VK_ENUM(CustomApearnceType, None, SillyMan, OldMan, Soldier, Officer, Boss, TerroristA, TerroristB, Cousin,
        ToyShopper, BoutiqueWoman, Professor, Western, WomanClips, Scientist, OldDoctor, TheManlikeWoman,
        MilitaryRetired, WantedWithTatto1, WantedWithTatto2, WantedWithTatto3, Businessman,
        DenberianParliament, PrevModlandParliament, WarAlananSoldier1, Rebel1, Rebel2, Rebel3,
        WarAlananSoldier2, WithHair_WO2, WithHair_WO3, WithHair_WO6, WithHair_Fat1, WithHair_Fat2,
        WithHair_Fat3, WithHair_W5, WithHair_W7, WithHair_W9, WithHat, GunKeeper1, GunKeeper2,
        WantedWithTattoTutorial, Lawyer, BlackManWithBeard, PersonCanReceiveBomb, TQ_LonelyWoman,
        TQ_UncleJerom, TQ_Researcher, TQ_Officer, TQ_OrisFaros, TQ_TamarsCousin,
        TQ_Day1_RunningOutOfFoodQuota, TQ_Day1_AskingRealJob, TQ_Day1_VaccinesMakeCyborgs, TQ_Day1_Thief,
        TQ_Day1_Kopid, TQ_Day1_Professor, TQ_Day1_Girl, TQ_Day2_FingerPrintTutorialMan, TQ_Day2_FastFoodMan,
        TQ_Day2_HasTwoDifferentNames, TQ_Day2_MissingIDCardWoman, TQ_Day2_TrustTheGovernment,
        TQ_Day2_AnonymousHelpPeople, TQ_Day3_DisappointedWithVaccine, TQ_Day3_WeNeedFood,
        TQ_Day3_TiredOfVaccine, TQ_Day3_OldWoman, TQ_Day3_MotherburyingHerDaughter,
        TQ_Day3_FatherburyingHerDaughter, TQ_Day3_FirstScientist, TQ_Day4_HungryWoman,
        TQ_Day4_TamarWifeColleague, TQ_Day4_Businessman, TQ_Day4_SecondScientist, TQ_Day4_HungryBoy,
        TQ_Day4_WorriedWoman, TQ_Day5_FatWoman, TQ_Day5_Man, TQ_Day5_OldWemonZLP, TQ_Day5_AnonymousHelpedUs,
        TQ_Day5_VaccinesEquippedByChip, TQ_Day6_Cyborg, TQ_Day6_ManRequestFoodcoupon, TQ_Day6_Bitch,
        TQ_Day6_WomanRequestFoodCoupon, TQ_Day6_HisChildrenAreCaptive_Cyborg, TQ_Day6_LeavingCountry,
        TQ_Day7_Wanted, TQ_Day7_CyborgZLP, TQ_Day7_ArtistWoman, TQ_Day7_Poet, TQ_Day7_WantToJoinAnoneymous,
        TQ_Day7_SimpleMan, TQ_Day8_NameDiscrepancyWoman, TQ_Day8_ForeignGirl, TQ_Day8_TalisMan,
        TQ_Day8_WantedList1ThirdWanted, TQ_Day8_DrugCarringMan, TQ_Day8_SimpleMan, TQ_Day8_Cyborg,
        TQ_Day9_OpposingMan, TQ_Day9_ZLPVaccinatedMan, TQ_Day9_WantedList2FirstWanted,
        TQ_Day9_FirstWhiteListMan, TQ_Day9_CarefreeMan, TQ_Day9_ExpiredPassportMan, TQ_Day10_GirlTalkingLOP,
        TQ_Day10_NameDiscrepancyMan, TQ_Day10_WantedList2SecondWanted, TQ_Day10_WeightDiscrepancyGirl,
        TQ_Day10_LeavingMan, TQ_Day10_HungryMan, Kelvora_USANotifier, Kelvora_PakistanReporter);
// The numeric values matter more than the order of this list. RequiredDocumentsInDay treats the
// ordinary kinds as bits that can be summed, and takes each value above VaccineCard as a ship
// paper that matches only itself. A new kind has to be numbered with that split in mind.
VK_ENUM(DocumentType, Passport, IdCard, EntryTicket, EntryPermit, WorkPass, DiplomaticAuthorization,
        IdentitySupplement, FakePassport, SoldierTempVisa, VaccineCard, ShippingBill, ShipEntryPermit,
        VesselSafetyCertificate);
// The fully random choice is RandomCompletely here but CompletelyRandom in RandomDiscrepancyType,
// so the two names cannot be swapped in data.
VK_ENUM(InspectorAppearanceType, RandomCompletely, RandomMale, RandomFemale, Manual);
VK_ENUM(RandomDiscrepancyType, None, CompletelyRandom, RandomBetweenDiscrepancy, Manual);
VK_ENUM(EditorDateType, Extra, Direct);
VK_ENUM(CitizenType, None, InternalCitizen, OtherForeign, ForeignDiplomat);
// The picture discrepancy tests for Male alone, so None is handled there in the same way as
// Female. Player-story filters use Gender, a separate enumeration with All in place of None.
VK_ENUM(Sex, None, Male, Female);
// Work is the value that the work-purpose condition of the required papers looks for.
VK_ENUM(PurposeType, None, Work, Transit, Visit, Immigration);
VK_ENUM(WorkField, None, Teacher, Engineer, Doctor, Student);
VK_ENUM(VaccineType, None, ZLP, LOP, GKU);
// A passport stores its group as a plain int, so renumbering these values would change which look
// its picture shows.
VK_ENUM(EntrantAppearanceGroup, None, YoungFemale, OldFemale, YoungBlackMale, YoungNormalMale, YoungFatMale,
        OldMale);
VK_ENUM(EntrantListType, None, WhiteList, BlackList);
VK_ENUM(XRayCustumThing, None, GoldBag, Gun1, Gun2, Gun3, Pills1, Pills2, Pills1Pills2, Knife);
// There is no None entry, so each name stands for a real rank. Officer is also a custom look,
// which does not clash because names belong to their own enumeration.
VK_ENUM(ShipEntrantRank, Sailor, Officer, Captain, Admiral);
VK_ENUM(LessCargoesDutyType, Random, PercentDecreasedFromOrigin);
VK_ENUM(DecideSideEffectExecutionMode, Custom, BasedOnCatItemChartStraitofKelvora);
// Sex and FakePassport also name a type and a document kind. Here they are discrepancies, so code
// that uses them should keep the enumeration's qualifier. ExpiredPassport is the value the
// passport generator ties its expiry rule to.
VK_ENUM(DiscrepancyType, None, NoDocument, NoPassport, NoIdCard, NoEntryTicket, NoEntryPermit,
        NoIdentitySupplement, NoWorkPass, ExpiredPassport, PassportPicture, ExpiredEntryPermit, Code,
        IdCardPicture, NameAndFingerprint, Sex, Height, WeightAndXRay, ExpiredEntryTicket,
        ExpiredIdentitySupplement, ExpiredWorkPass, FakePassport, IsWanted, NoVaccineCard, ExpiredVaccineCard,
        NoShippingBill, NoShipEntryPermit, NoVesselSafetyCertificate, LessCargoesDuty);
VK_ENUM(TrivialDiscrepancyType, None, NameInEntryPermitAndPassport, NameInIdCardAndPassport,
        NameInDiplomaticAuthorizationAndPassport, NameInWorkPassAndPassport, Weight, Weight_Has_Toy);
// The cargo condition compares these categories with those of a ship's cargoes to decide whether a
// paper is needed.
VK_ENUM(ECargoCat, Food, Fuel, Clothing, Mineral, IndustrialMaterial, Technology, Military, Chemicals,
        HomeAppliances, Medicine, Radioactive);

}  // namespace vk

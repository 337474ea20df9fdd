// The entrant record and its enumerations: the numbers are stored by day scripts and player stories.

#include <gtest/gtest.h>

#include <set>

#include "papers/CustomApearnceType.h"
#include "papers/DiscrepancyType.h"
#include "papers/DocumentType.h"
#include "papers/Entrant.h"

namespace vk {
namespace {

TEST(EntrantRecord, AnUntouchedRecordReadsTheZeroValueOfEveryEnumeration) {
    // Zero is not always the neutral choice: the list type reads WhiteList and the object GoldBag,
    // although both enumerations have a None. Code that fills a record has to set None explicitly,
    // as the creator does.
    Entrant e;
    EXPECT_EQ(e.CitizenType, CitizenType::InternalCitizen);
    EXPECT_EQ(e.Sex, Sex::Male);
    EXPECT_EQ(e.EntrantListType, EntrantListType::WhiteList);
    EXPECT_EQ(e.CustumThing, XRayCustumThing::GoldBag);
    EXPECT_EQ(e.DiscrepancyType, DiscrepancyType::None);
    EXPECT_EQ(e.Purpose, PurposeType::Work);
    EXPECT_EQ(e.BirthDate, Date());
    EXPECT_FALSE(e.YSFaceInfo);
    EXPECT_TRUE(e.TraveledCountries.empty());
}

TEST(EntrantRecord, DiscrepancyNumbersSkipEightAndFourteen) {
    struct Case {
        DiscrepancyType type;
        int value;
    };
    // The cases sit on both sides of the gaps: 7 then 9, and 13 then 15. Closing a gap would shift
    // every later number and change the meaning of stored data.
    const Case cases[] = {
        {DiscrepancyType::NoWorkPass, 7},          {DiscrepancyType::ExpiredPassport, 9},
        {DiscrepancyType::IdCardPicture, 13},      {DiscrepancyType::NameAndFingerprint, 15},
        {DiscrepancyType::ExpiredVaccineCard, 25}, {DiscrepancyType::NoShippingBill, 30},
        {DiscrepancyType::LessCargoesDuty, 60}};
    for (const auto& c : cases) EXPECT_EQ(static_cast<int>(c.type), c.value);
    int expiry = 0;
    // The loop also passes numbers with no enumerator, such as 8 and 14, which must not count as
    // expiries.
    for (int v = 0; v <= 60; ++v) expiry += IsExpiryDiscrepancy(static_cast<DiscrepancyType>(v)) ? 1 : 0;
    EXPECT_EQ(expiry, 6);
}

TEST(EntrantRecord, CustomLooksHaveDistinctValuesAndNoneIsFifteen) {
    std::set<int> values;
    // A set drops repeats, so a size equal to the list's proves that no two looks share a number.
    // It is also sorted, so its ends are the lowest and highest values.
    for (auto t : kCustomApearnceTypeValues) values.insert(static_cast<int>(t));
    EXPECT_EQ(values.size(), kCustomApearnceTypeValues.size());
    EXPECT_EQ(values.size(), 114u);  // 115 with None
    EXPECT_FALSE(values.contains(15));
    EXPECT_EQ(*values.begin(), 0);
    EXPECT_EQ(*values.rbegin(), 2001);
    EXPECT_EQ(static_cast<int>(CustomApearnceType::TQ_Day3_OldWoman), 665);
    EXPECT_EQ(static_cast<int>(CustomApearnceType::Kelvora_USANotifier), 2000);
}

TEST(EntrantRecord, TheFirstTenPaperKindsAreDistinctBits) {
    int sum = 0;
    for (auto t : kDocumentTypeBits) {
        const int v = static_cast<int>(t);
        // v & (v - 1) clears the lowest set bit, so it is 0 for a single bit (8 & 7) but not for a
        // mix (6 & 5 = 4).
        EXPECT_EQ(v & (v - 1), 0) << v;
        EXPECT_EQ(sum & v, 0) << v;
        sum |= v;
    }
    // Ten separate bits from 1 to 512 add up to 1023, so none is missing.
    EXPECT_EQ(sum, 1023);
}

}  // namespace
}  // namespace vk

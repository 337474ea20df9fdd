// Salary rows and their defaults, the apartment classes (best, first, offers of a better one and of the
// return) and the cost rows of a class, stored in any order, with the invalid tables the content must avoid.

#include <gtest/gtest.h>

#include "economy/ApartmentCollection.h"
#include "economy/SalaryList.h"
#include "support/EngineFixture.h"

namespace vk::test {
namespace {

class SalaryAndApartmentsTest : public EngineTest {
protected:
    SalaryAndApartmentsTest() {
        salaries._defaultSalaryValuePerVerification = 5;
        salaries._defaultPenaltyValuePerVerification = 3;
        salaries._defaultValidWrongVerification = 2;
        for (int d = 0; d < 5; ++d) salaries._list.emplace_back(d, 10 + d, 1, 0);

        apartments._incomeRangeToSuggestBackToFirstApartment = {-50, 20};
        for (int id = 0; id < 4; ++id) {
            ApartmentData a;
            a.ClassId = id;
            a.Price = 100 * (3 - id);
            a.RefundValue = 30 * (3 - id);
            a.SuggestionDay = 2 * (3 - id);
            apartments._list.push_back(a);
        }
        // Rows of class 2 stored out of order.
        apartments._list[2].ApartmentCost = {{10, 30, 3}, {0, 10, 1}, {5, 20, 2}};
        apartments._list[1].ApartmentCost = {{2, 40, 4}};
    }
    SalaryList salaries;
    ApartmentCollection apartments;
};

TEST_F(SalaryAndApartmentsTest, RowsApplyByPositionAndTheDefaultsBeyondThemOrForEveryDay) {
    Salary row = salaries.GetSalary(3);
    EXPECT_EQ(row.SalaryValuePerVerification(), 13);
    Salary beyond = salaries.GetSalary(7);
    EXPECT_EQ(beyond.DayNumber(), 7);
    EXPECT_EQ(beyond.SalaryValuePerVerification(), 5);
    EXPECT_EQ(beyond.PenaltyValuePerVerification(), 3);
    EXPECT_EQ(beyond.ValidWrongVerification(), 2);
    salaries._useDefaultForAllDay = true;
    EXPECT_EQ(salaries.GetSalary(0).SalaryValuePerVerification(), 5);
}

TEST_F(SalaryAndApartmentsTest, TheRowOfADayIsTheLatestBegunWhateverTheStoredOrder) {
    struct Case {
        int day, rent;
    };
    for (Case c : {Case{0, 10}, Case{4, 10}, Case{5, 20}, Case{9, 20}, Case{10, 30}, Case{30, 30}}) {
        SCOPED_TRACE(c.day);
        EXPECT_EQ(apartments.GetApartmentCost(2, c.day).Rent, c.rent);
    }
    // The designer's rows are left as they were.
    EXPECT_EQ(apartments._list[2].ApartmentCost[0].Day, 10);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(SalaryAndApartmentsTest, ACostTableThatHasNotBegunIsADataErrorWithTheEarliestRow) {
    ApartmentCost early = apartments.GetApartmentCost(1, 1);
    EXPECT_EQ(early.Rent, 40);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    ApartmentCost none = apartments.GetApartmentCost(3, 4);  // no rows at all
    EXPECT_EQ(none.Rent, 0);
    EXPECT_EQ(none.HeatCost, 0);
    EXPECT_EQ(apartments.GetApartmentCost(9, 4).Rent, 0);  // no such class
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

TEST_F(SalaryAndApartmentsTest, OffersFollowTheClassTheDayAndTheMoney) {
    EXPECT_EQ(apartments.GetInitialClassId(), 3);
    EXPECT_EQ(apartments.GetBestClassId(), 0);
    EXPECT_EQ(apartments.GetApartmentByClassId(9), nullptr);
    // Class 2 costs 100 and is offered from day 2.
    EXPECT_TRUE(apartments.CanSuggestNewApartment(3, 2, 100));
    EXPECT_FALSE(apartments.CanSuggestNewApartment(3, 1, 500));
    EXPECT_FALSE(apartments.CanSuggestNewApartment(3, 2, 99));
    EXPECT_FALSE(apartments.CanSuggestNewApartment(0, 50, 100000));
    // The return is offered at both ends of the range, never outside it and never from the first apartment.
    EXPECT_TRUE(apartments.CanBackToFirstApartment(1, -50));
    EXPECT_TRUE(apartments.CanBackToFirstApartment(1, 20));
    EXPECT_FALSE(apartments.CanBackToFirstApartment(1, 21));
    EXPECT_FALSE(apartments.CanBackToFirstApartment(1, -51));
    EXPECT_FALSE(apartments.CanBackToFirstApartment(3, 0));
}

}  // namespace
}  // namespace vk::test

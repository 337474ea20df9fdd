// The day's summary: story days begin with a line break and their texts whose conditions hold, casual play
// has none; the medicine line counts the living sick, singular or plural; apartment offers close the text;
// the replay popup reads the scene's casual record.

#include <gtest/gtest.h>

#include "economy/SummaryContent.h"
#include "papers/BaseCondition.h"
#include "support/EconomyFixture.h"

namespace vk::test {
namespace {

class SummaryContentTest : public EconomyTest {
protected:
    SummaryContentTest() {
        summary = GameObject::Create("Summary")->AddComponent<SummaryContent>();
        always = AssetDatabase::Current().Load<IBaseCondition>("data/booth/required/AlwaysTrue");
        summary->_storyEndOfDay_Casual.DescriptionList.push_back(
            {2, {{AssetRef<IBaseCondition>(always), "casual/summary/longer_queue"}}});
    }
    static FamilyMemberStatus Member(FamilyMemberType type, SicknessStatus sickness, bool dead = false) {
        FamilyMemberStatus s;
        s.FamilyMemberType = type;
        s.SicknessStatus = sickness;
        s.IsDead = dead;
        return s;
    }

    SummaryContent* summary = nullptr;
    IBaseCondition* always = nullptr;
};

TEST_F(SummaryContentTest, CasualDaysShowOnlyTheCommonLinesAndTheMedicineLineCountsTheLivingSick) {
    MainSectionViewModel main;
    EXPECT_EQ(summary->GetContent(2, main, nullptr, nullptr, 3, 0, false), "");
    main.MemberStatusList = {Member(FamilyMemberType::Wife, SicknessStatus::Sick),
                             Member(FamilyMemberType::Son, SicknessStatus::VerySick, /*dead=*/true)};
    EXPECT_EQ(summary->GetContent(2, main, nullptr, nullptr, 3, 0, false),
              "\n- A member of your family needs medicine.");
    main.MemberStatusList.push_back(Member(FamilyMemberType::Mother, SicknessStatus::VerySick));
    EXPECT_EQ(summary->GetContent(2, main, nullptr, nullptr, 3, 0, false), "\n- Your family needs medicine.");
    // The replay popup of a casual day reads the scene's record.
    EXPECT_EQ(summary->GetContentForReplayPopup(2), "The queue at the gate grows longer every day.\n");
}

TEST_F(SummaryContentTest, TheApartmentOffersCloseTheSummaryWithTheirFigures) {
    PlayerAssetManager* assets = MakeAssets();
    assets->Load(0, 99);
    const ApartmentCollection* apartments = assets->ApartmentCollection();
    ASSERT_NE(apartments, nullptr);
    MainSectionViewModel main;
    // Casual class 2 costs 100 from day 3; it rents for 14 and heats for 6.
    EXPECT_EQ(summary->GetContent(3, main, nullptr, apartments, 3, 100, false),
              "\nA better apartment is available: Rent= 14, Heating= 6");
    // From class 2 at a low total the way back is offered with its refund.
    EXPECT_EQ(summary->GetContent(1, main, nullptr, apartments, 2, 5, false),
              "\nYou can move back to the first apartment: refund= 50");
}

TEST_F(SummaryContentTest, AStoryDayStartsWithALineBreakEvenWithoutTexts) {
    PlayStory(MainStoryName::Ristova);
    MainSectionViewModel main;
    EXPECT_EQ(summary->GetContent(4, main, nullptr, nullptr, 3, 0, false), "\n");
    EXPECT_EQ(summary->GetContentForReplayPopup(4), "\n");
}

}  // namespace
}  // namespace vk::test

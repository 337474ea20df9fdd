// The editor's input rows: a select row cycles its enumeration's names (skipping "None" and, going forward,
// the names it must not offer) and collapses or expands its dependent rows; a number row steps within its
// bounds. Each change is told through the row's value-changed event, seen here as a marker it switches off.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/NumberSelectRow.h"
#include "editor/SelectRow.h"
#include "engine/object/Transform.h"
#include "engine/ui/RectTransform.h"
#include "support/ShellFixture.h"

namespace vk::test {
namespace {

// The helpers below look everything up from the canvas, so a test has to call MakeRow, or set the
// canvas itself as the number row test does, before it uses Child, Fired or Shown.
class EditorInputRowsTest : public ShellTest {
protected:
    // A canvas with one select row over `enumName`, a marker its event hides, and two groups of one row
    // each: "Deactivate" (collapsed by `collapsing`) and "Activate" (expanded by `expanding`).
    SelectRow* MakeRow(const std::string& enumName, const std::string& init, const std::string& illegal = "",
                       const std::string& collapsing = "", const std::string& expanding = "") {
        // An empty argument becomes an empty JSON list and a name becomes a list of one, so
        // "Clock" turns into ["Clock"]. Names are pasted in without escaping and must not contain
        // quotes.
        const std::string illegalList = illegal.empty() ? "[]" : "[\"" + illegal + "\"]";
        const std::string collapseList = collapsing.empty() ? "[]" : "[\"" + collapsing + "\"]";
        const std::string expandList = expanding.empty() ? "[]" : "[\"" + expanding + "\"]";
        // The JSON is spliced together from raw strings around the names and lists. The two groups
        // have different heights, 50 and 60, and the expansion test relies on the 60.
        const std::string roots = R"([{"Name": "Canvas", "Components": [{"$type": "RectTransform",
            "_sizeDelta": [1280, 720]}, {"$type": "Canvas"}], "Children": [
          {"Name": "Marker", "Components": [{"$type": "RectTransform"}]},
          {"Name": "Deactivate", "Components": [{"$type": "RectTransform", "_sizeDelta": [400, 50]}]},
          {"Name": "Activate", "Components": [{"$type": "RectTransform", "_sizeDelta": [400, 60]}]},
          {"Name": "Row", "Components": [{"$type": "RectTransform", "_sizeDelta": [400, 50]},
            {"$type": "SelectRow", "_enumName": ")" +
                                  enumName + R"(", "_initValueName": ")" + init +
                                  R"(", "_ignoreOnValueChangedWhenEnabled": true,
             "_illegalValueNames": )" +
                                  illegalList + R"(, "_deactivatingValueNames": )" + collapseList +
                                  R"(, "_deactivateObjs": [{"$obj": "Deactivate"}],
             "_activatingValueNames": )" +
                                  expandList +
                                  R"(, "_activateObjs": [{"$obj": "Activate"}],
             "_enumDisplayNamesDic": {"Male": "Man", "Female": "Woman"},
             "_valueText": {"$obj": "Row/Value#UIText"},
             "OnValueChangEvent": [{"$obj": "Marker", "Method": "SetActive", "Arg": false}]}],
           "Children": [{"Name": "Value", "Components": [{"$type": "RectTransform"}, {"$type": "UIText"}]}]}]}])";
        // If nothing is built the canvas stays null and so does the result, which the tests check
        // before they use the row.
        auto built = BuildRoots(roots.c_str());
        EXPECT_EQ(built.size(), 1u);
        canvas = built.empty() ? nullptr : built[0];
        // One frame is run before the row is handed out, because the tests read its first value
        // and text straight away.
        engine.RunFrames(1);
        return canvas ? canvas->transform().Find("Row")->gameObject().GetComponent<SelectRow>() : nullptr;
    }
    GameObject& Child(const char* name) const { return canvas->transform().Find(name)->gameObject(); }
    // Tells whether the event came since the last call, then switches the marker on again for the
    // next check. It cannot count: two events between two calls look like one.
    bool Fired() {
        const bool fired = !Child("Marker").activeSelf();
        Child("Marker").SetActive(true);
        return fired;
    }
    // The text on screen, which can differ from GetValueName: the value "Male" is shown as "Man".
    std::string Shown() const { return Child("Row/Value").GetComponent<UIText>()->text; }

    GameObject* canvas = nullptr;
};

TEST_F(EditorInputRowsTest, EachEnumerationCyclesItsNamesByUnsignedValue) {
    struct Case {
        const char* Enum;
        std::vector<std::string> Names;
    };
    // The order matters as much as the names, because the rows step through these lists. In Sex, a
    // step forward from Female at position 1 meets None at 2, passes over it and wraps to Male at
    // 0.
    const Case cases[] = {
        {"Sex", {"Male", "Female", "None"}},
        {"CitizenType", {"InternalCitizen", "OtherForeign", "ForeignDiplomat", "None"}},
        {"WorkingTimeType", {"Clock", "AllEntrantsUpToPerson", "EntrantCount", "None"}},
        {"EntrantAppearanceGroup",
         {"YoungFemale", "OldFemale", "YoungBlackMale", "YoungNormalMale", "YoungFatMale", "OldMale",
          "None"}},
        {"YSChooseEntrantsRowsManager.Gender", {"All", "Male", "Female"}},
        {"YesNo", {"No", "Yes"}},
        {"MyNone", {"None1", "None2", "None3", "None"}},
        {"Countries.ForeignCountriesName", {"Partakna", "Artaguana", "Bost", "Denber", "Ezireta"}},
    };
    for (const Case& c : cases) EXPECT_EQ(SelectRow::ValueNamesOf(c.Enum), c.Names) << c.Enum;
    // Just the two ends of this longer list are checked. Here None comes first, while in the lists
    // above that have it, it comes last. The check for emptiness must stop the test, since front
    // and back of an empty vector are undefined.
    const auto discrepancies = SelectRow::ValueNamesOf("DiscrepancyType");
    ASSERT_FALSE(discrepancies.empty());
    EXPECT_EQ(discrepancies.front(), "None");
    EXPECT_EQ(discrepancies.back(), "LessCargoesDuty");
    // An unknown enumeration gives an empty list, not an error.
    EXPECT_TRUE(SelectRow::ValueNamesOf("NoSuchEnum").empty());
}

TEST_F(EditorInputRowsTest, NextAndPreviousSkipNoneAndNextSkipsTheNamesNotOffered) {
    SelectRow* sex = MakeRow("Sex", "Female");
    ASSERT_NE(sex, nullptr);
    EXPECT_EQ(Shown(), "Woman");
    EXPECT_FALSE(Fired()) << "the first value is shown without an event";
    sex->NextValue();
    EXPECT_EQ(sex->GetValueName(), "Male");
    EXPECT_EQ(Shown(), "Man");
    EXPECT_TRUE(Fired());
    // From Male the step forward gives Female. Of the two steps back, the first gives Male at
    // position 0, and the second wraps to None at 2, skips it and ends on Female at 1.
    sex->NextValue();
    EXPECT_EQ(sex->GetValueName(), "Female");
    sex->PrevValue();
    EXPECT_EQ(sex->GetValueName(), "Male");
    sex->PrevValue();
    EXPECT_EQ(sex->GetValueName(), "Female") << "None is never shown";
}

TEST_F(EditorInputRowsTest, AnIllegalNameIsReachedOnlyBackwards) {
    // The positions are InternalCitizen 0, OtherForeign 1, ForeignDiplomat 2 and None 3. Forward
    // from 1, the row passes the illegal 2 and None at 3 and wraps to 0. Backward from 0 it passes
    // None alone and stops on 2.
    SelectRow* citizen = MakeRow("CitizenType", "InternalCitizen", "ForeignDiplomat");
    ASSERT_NE(citizen, nullptr);
    citizen->NextValue();
    EXPECT_EQ(citizen->GetValueName(), "OtherForeign");
    citizen->NextValue();
    EXPECT_EQ(citizen->GetValueName(), "InternalCitizen");
    citizen->PrevValue();
    EXPECT_EQ(citizen->GetValueName(), "ForeignDiplomat");
    EXPECT_EQ(Shown(), "ForeignDiplomat") << "a name without a display text is shown as it is";
}

TEST_F(EditorInputRowsTest, AnUnknownFirstNameShowsTheNextAcceptableOneAndFires) {
    // The name is not in the list, so the search goes forward from the place after position 0 and
    // finds Female at 1. Unlike a known first name, this replacement is told through the event.
    SelectRow* sex = MakeRow("Sex", "Robot");
    ASSERT_NE(sex, nullptr);
    EXPECT_EQ(sex->GetValueName(), "Female") << "position 0 is tried last";
    EXPECT_TRUE(Fired());
    // A loaded name that the enumeration lacks is shown unchanged, and the value stays where it was.
    sex->InitFirstValueOnDataLoad("Robot");
    EXPECT_EQ(Shown(), "Robot");
    EXPECT_EQ(sex->GetValueName(), "Female");
    EXPECT_TRUE(Fired());
}

TEST_F(EditorInputRowsTest, GroupsCollapseOnceAndExpandWithoutTakingPressesMeanwhile) {
    // The row starts between its two special names: one step back reaches Clock, which collapses,
    // and one step forward reaches EntrantCount, which expands.
    SelectRow* working = MakeRow("WorkingTimeType", "AllEntrantsUpToPerson", "", "Clock", "EntrantCount");
    ASSERT_NE(working, nullptr);
    working->PrevValue();  // Clock: collapse over 0.25 s
    ASSERT_EQ(working->GetValueName(), "Clock");
    // Two frames are enough to start the collapse but not to end it. The group stays active while
    // it shrinks and goes off at the end.
    engine.RunFrames(2);
    EXPECT_TRUE(working->AnimIsPlaying());
    EXPECT_TRUE(Child("Deactivate").activeSelf());
    engine.RunGameSeconds(0.5);
    EXPECT_FALSE(Child("Deactivate").activeSelf());
    EXPECT_EQ(working->PrevValueNameType, SelectRow::ValueNameType::Deactivator);

    // Switched on by hand, so that a second collapse would be seen as the group going off again.
    Child("Deactivate").SetActive(true);
    working->InitFirstValueOnDataLoad("Clock");  // the same name again: no second collapse
    engine.RunGameSeconds(0.5);
    EXPECT_TRUE(Child("Deactivate").activeSelf());

    // Switched off by hand, so that the expansion has a group to bring back.
    Child("Activate").SetActive(false);
    working->NextValue();  // AllEntrantsUpToPerson: neither group
    engine.RunGameSeconds(0.5);
    working->NextValue();  // EntrantCount: expand
    // Expansion works the other way round from collapse: the group is already active while the
    // animation is still running.
    engine.RunFrames(4);
    ASSERT_TRUE(working->AnimIsPlaying());
    EXPECT_TRUE(Child("Activate").activeSelf());
    // If this press were taken, the row would pass None and wrap to Clock, so an unchanged
    // EntrantCount shows that it was refused.
    working->NextValue();
    EXPECT_EQ(working->GetValueName(), "EntrantCount") << "a press during the animation does nothing";
    engine.RunGameSeconds(0.5);
    EXPECT_FALSE(working->AnimIsPlaying());
    // The group ends at the full height of 60 that the JSON gave it, not at some height reached on
    // the way.
    EXPECT_FLOAT_EQ(EnsureRectTransform(Child("Activate")).rect().height, 60);
    EXPECT_EQ(working->PrevValueNameType, SelectRow::ValueNameType::Activator);
}

TEST_F(EditorInputRowsTest, NumberRowsStayWithinTheirBoundsAndStillFire) {
    auto built =
        BuildRoots(R"([{"Name": "Canvas", "Components": [{"$type": "RectTransform"}, {"$type": "Canvas"}],
        "Children": [{"Name": "Marker", "Components": [{"$type": "RectTransform"}]},
          {"Name": "Row", "Components": [{"$type": "RectTransform"},
            {"$type": "NumberSelectRow", "_minValue": 0, "_maxValue": 12.5, "_plusValue": 5, "_initValue": 0,
             "_valueText": {"$obj": "Row/Value#UIText"},
             "OnValueChangEvent": [{"$obj": "Marker", "Method": "SetActive", "Arg": false}]}],
           "Children": [{"Name": "Value", "Components": [{"$type": "RectTransform"}, {"$type": "UIText"}]}]}]}])");
    ASSERT_EQ(built.size(), 1u);
    canvas = built[0];
    auto* row = Child("Row").GetComponent<NumberSelectRow>();
    // No frame is run in this test, so the first value is set by a direct call, which fires
    // nothing.
    row->InitFirstValue();
    EXPECT_FALSE(Fired());
    // One step down from 0 would be -5, below the minimum, so the value stays at 0.
    row->MinusBtnClicked();
    EXPECT_FLOAT_EQ(row->GetValue(), 0);
    EXPECT_TRUE(Fired()) << "a refused step still fires";
    // Three steps of 5 from 0 give 5, then 10, then 15. The last is above 12.5 and is refused
    // whole: the row stays at 10 and is not moved up to the bound.
    row->PlusBtnClicked();
    row->PlusBtnClicked();
    row->PlusBtnClicked();
    EXPECT_FLOAT_EQ(row->GetValue(), 10);
    EXPECT_TRUE(Fired());
    // A loaded value need not be a multiple of the step: 12.5 is taken and shown with its
    // fraction, without an event.
    row->InitFirstValueOnDataLoadWithoutOnValueChang(12.5f);
    EXPECT_EQ(Shown(), "12.5");
    EXPECT_FALSE(Fired());
}

}  // namespace
}  // namespace vk::test

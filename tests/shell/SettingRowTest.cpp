// The settings page's option row on rows built from data: stepping with wrap and illegal names, the event,
// and the collapse and expand of its dependent objects, with presses during the animation ignored.

#include "shell/SettingRow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "support/ExpectLogError.h"
#include "support/ShellFixture.h"

namespace vk::test {

// Counts the row's value-changed events.
class RowEventCounter : public Component {
public:
    void Changed() { ++Count; }
    int Count = 0;
};

}  // namespace vk::test

namespace vk {
// Registration lets the JSON below build the counter from its "$type" name, and listing Changed
// lets the row's event find the method by its text name. Renaming either means changing the JSON
// too.
VK_TYPE_NO_FIELDS(test::RowEventCounter, Component);
VK_METHODS(test::RowEventCounter, Changed);
}  // namespace vk

namespace vk::test {
namespace {

// Each test builds its row from JSON through MakeRow, switches it on with Enable and then steps it
// directly, watching the label, the event count and the heights of A and B. The pointers refer to
// the row built last.
class SettingRowTest : public ShellTest {
protected:
    // A row of `enumName` with two dependent objects of height 40 (collapsed by "No" / "DDMMYYYY", expanded
    // by "Yes" / "YYYYMMDD" as the test asks), built inactive so the test sets its first value before it
    // wakes.
    SettingRow& MakeRow(const std::string& enumName, const std::string& init, const std::string& extra) {
        // The texts are spliced in raw: `extra` has to be one or more complete JSON members
        // without a trailing comma, as the closing brace follows it. The counter sits on the
        // Holder, outside the inactive row, so it is there to count whatever the row's state.
        const std::string roots =
            R"([
          {"Name": "Holder", "Components": [{"$type": "RectTransform"}, {"$type": "RowEventCounter"}], "Children": [
            {"Name": "Row", "Active": false, "Components": [{"$type": "RectTransform"},
              {"$type": "SettingRow", "_enumName": ")" +
            enumName + R"(", "_initValueName": ")" + init +
            R"(", "OnValueChangEvent": [{"$obj": "#RowEventCounter", "Method": "Changed"}],
               "_valueText": {"$obj": "Row/Value#UIText"}, )" +
            extra + R"(}],
              "Children": [{"Name": "Value", "Components": [{"$type": "RectTransform"}, {"$type": "UIText"}]}]},
            {"Name": "A", "Components": [{"$type": "RectTransform", "_sizeDelta": [100, 40]}]},
            {"Name": "B", "Components": [{"$type": "RectTransform", "_sizeDelta": [100, 40]}]}
          ]}])";
        root = BuildRoots(roots.c_str()).front();
        counter = root->GetComponent<RowEventCounter>();
        row = root->transform().Find("Row")->gameObject().GetComponent<SettingRow>();
        return *row;
    }
    GameObject& Dependent(const char* name) { return root->transform().Find(name)->gameObject(); }
    float Height(const char* name) { return EnsureRectTransform(Dependent(name)).rect().height; }
    std::string Label() {
        return root->transform().Find("Row/Value")->gameObject().GetComponent<UIText>()->text;
    }
    // Runs one frame after the switch so that the row's reaction to it has happened before the
    // test looks. That frame also counts towards an animation started by enabling.
    void Enable(bool on) {
        row->gameObject().SetActive(on);
        engine.RunFrames(1);
    }

    GameObject* root = nullptr;
    SettingRow* row = nullptr;
    RowEventCounter* counter = nullptr;
};

// The expected lists follow the cycle MMDDYYYY, DDMMYYYY, YYYYMMDD. With DDMMYYYY illegal, a step
// forward from MMDDYYYY passes over it to YYYYMMDD, and the next one wraps to MMDDYYYY.
TEST_F(SettingRowTest, StepsWrapSkipNoneAndIllegalNamesForwardOnly) {
    struct Case {
        const char* enumName;
        const char* init;
        const char* illegal;  // a JSON list
        const char* steps;    // '+' next, '-' previous
        std::vector<std::string> seen;
    };
    const Case cases[] = {
        {"DateFormat", "YYYYMMDD", "[]", "++", {"MMDDYYYY", "DDMMYYYY"}},
        {"DateFormat", "MMDDYYYY", "[]", "--", {"YYYYMMDD", "DDMMYYYY"}},
        {"DateFormat", "MMDDYYYY", R"(["DDMMYYYY"])", "++", {"YYYYMMDD", "MMDDYYYY"}},
        {"DateFormat", "MMDDYYYY", R"(["DDMMYYYY"])", "--", {"YYYYMMDD", "DDMMYYYY"}},  // back lands on it
        {"DateFormat", "Bogus", "[]", "+", {"YYYYMMDD"}},  // an unknown first name steps on from the first
        {"YesNo", "Yes", "[]", "+-", {"No", "Yes"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.enumName) + " from " + c.init + " " + c.steps);
        SettingRow& r = MakeRow(c.enumName, c.init, std::string(R"("_illegalValueNames": )") + c.illegal);
        Enable(true);
        // Taken after enabling, because enabling raises the event once by itself and only the
        // steps are to be counted.
        const int before = counter->Count;
        std::vector<std::string> seen;
        // The steps follow each other without a frame in between, which works because these rows
        // have no dependent objects and so no animation that would swallow a press.
        for (const char* s = c.steps; *s; ++s) {
            if (*s == '+')
                r.NextValue();
            else
                r.PrevValue();
            seen.push_back(r.GetValueName());
            EXPECT_EQ(Label(), seen.back());  // no display table: the name itself
        }
        EXPECT_EQ(seen, c.seen);
        EXPECT_EQ(counter->Count - before, static_cast<int>(seen.size()));
        GameObject::Destroy(root);
        engine.RunFrames(1);
    }
}

TEST_F(SettingRowTest, ARowOfATypeTheRowsDoNotOfferSaysSoAndStaysStill) {
    // Declared before the row is built, so that it is already listening when the row wakes and
    // logs the error.
    ExpectLogError unknown{"names no enumeration it may use"};
    // MessageDelayType is a real enumeration of the game, but not one of the two the row offers.
    // The row keeps its first name as it stands and a step leaves it alone.
    SettingRow& r = MakeRow("MessageDelayType", "Normal", R"("_illegalValueNames": [])");
    Enable(true);
    r.NextValue();
    EXPECT_EQ(r.GetValueName(), "Normal");
    EXPECT_EQ(r.GetEnumNames(), (std::vector<std::string>{"DateFormat", "YesNo"}));
}

TEST_F(SettingRowTest, EveryEnableCollapsesAgainAndPressesDuringTheAnimationChangeNothing) {
    SettingRow& r = MakeRow("YesNo", "No", R"("_deactivatingValueNames": ["No"],
        "_deactivateObjs": [{"$obj": "A"}, {"$obj": "B"}], "_activatingValueNames": ["Yes"],
        "_activateObjs": [{"$obj": "A"}, {"$obj": "B"}])");
    // The second round matters: it again expects a height between 0 and 40 part way, so the
    // collapse has to start over from an open height although the first round ended with both
    // objects inactive.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const int before = counter->Count;
        Enable(true);
        EXPECT_EQ(counter->Count - before, 1);  // the event once per enable
        EXPECT_TRUE(r.AnimIsPlaying());
        // A tenth of a second lands in the middle of the animation. Together with the 0.3 seconds
        // further down, 0.4 seconds are enough for it to end.
        engine.RunGameSeconds(0.1);
        EXPECT_GT(Height("A"), 0.0f);
        EXPECT_LT(Height("A"), 40.0f);
        // Both directions are pressed, but the name is checked against the starting "No", so
        // neither may get through. With two values, two accepted presses would also end on "No";
        // the event count is not checked here.
        r.NextValue();  // ignored while the heights change
        r.PrevValue();
        EXPECT_EQ(r.GetValueName(), "No");
        engine.RunGameSeconds(0.3);
        EXPECT_FALSE(r.AnimIsPlaying());
        EXPECT_FALSE(Dependent("A").activeSelf());
        EXPECT_FALSE(Dependent("B").activeSelf());
        EXPECT_EQ(r.PrevValueNameType, SettingRow::ValueNameType::Deactivator);
        Enable(false);
    }
}

TEST_F(SettingRowTest, AnActivatingValueExpandsFromNothingAndANeutralOneLeavesItExpanded) {
    SettingRow& r = MakeRow("DateFormat", "MMDDYYYY", R"("_deactivatingValueNames": ["MMDDYYYY"],
        "_deactivateObjs": [{"$obj": "A"}], "_activatingValueNames": ["DDMMYYYY"],
        "_activateObjs": [{"$obj": "A"}])");
    Enable(true);
    engine.RunGameSeconds(0.4);
    // The object has to be fully collapsed first, or the growth seen below could be a leftover of
    // the collapse.
    ASSERT_FALSE(Dependent("A").activeSelf());
    r.NextValue();  // DDMMYYYY
    // After three frames the object is already active but not yet at full height, which shows that
    // it is switched on at the start of the expansion and not at its end.
    engine.RunFrames(3);
    EXPECT_TRUE(Dependent("A").activeSelf());
    EXPECT_LT(Height("A"), 40.0f);
    engine.RunGameSeconds(0.4);
    EXPECT_FLOAT_EQ(Height("A"), 40.0f);
    EXPECT_EQ(r.PrevValueNameType, SettingRow::ValueNameType::Activator);
    r.NextValue();  // YYYYMMDD: neither
    engine.RunGameSeconds(0.4);
    EXPECT_TRUE(Dependent("A").activeSelf());
    EXPECT_FLOAT_EQ(Height("A"), 40.0f);
    // A value in neither list does not overwrite the remembered type, so the row still knows that
    // its dependents were last expanded.
    EXPECT_EQ(r.PrevValueNameType, SettingRow::ValueNameType::Activator);
}

TEST_F(SettingRowTest, AnInactiveRowFiresNoEventAndADisplayTableNamesWhatIsShown) {
    SettingRow& r =
        MakeRow("DateFormat", "MMDDYYYY",
                R"("_enumDisplayNamesDic": {"MMDDYYYY": "MM/DD/YYYY", "DDMMYYYY": "DD/MM/YYYY"})");
    Enable(true);
    Enable(false);
    // Read after the row was switched on and off, so the event from enabling is already included
    // and the direct call has to add nothing.
    const int before = counter->Count;
    r.OnValueChanged(false);
    EXPECT_EQ(counter->Count, before);
    Enable(true);
    r.NextValue();
    EXPECT_EQ(Label(), "DD/MM/YYYY");
    r.NextValue();
    EXPECT_EQ(Label(), "YYYYMMDD");  // not in the table: the name
    // Building the table a second time has to leave the lookup working: one step back and one
    // forward return to YYYYMMDD, which still falls back to its own name.
    r.InitDic();
    r.PrevValue();
    r.NextValue();
    EXPECT_EQ(Label(), "YYYYMMDD");
}

}  // namespace
}  // namespace vk::test

// The sea-border parameters: changes at once and animated (a change made while the last one still animates
// commits that one first), clamping, the first values, the saved record and its reading, the fifth day's
// new balance, and what a verdict on a ship or a passenger moves.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "core/DatabaseSystem.h"
#include "economy/DecideSideEffectController.h"
#include "economy/DecideSideEffectUIManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/RectTransform.h"
#include "papers/Entrant.h"
#include "support/EngineFixture.h"
#include "support/ModeFixtures.h"

namespace vk::test {
namespace {

using P = DecideSideEffectParameter;
using Controller = DecideSideEffectController;

// Each test gets its own controller, filled by hand with five parameters of one story and set up
// for day index 0. The first values 100, 55, 10, 20 and 30 are the starting point of the sums
// worked out in the tests, so changing one here shifts the expectations below.
class DecideSideEffectControllerTest : public EngineTest {
protected:
    DecideSideEffectControllerTest() {
        ChooseMainStory(MainStoryName::StraitofKelvora);
        store = engine.Assets().Load<DatabaseSystem>("data/core/TextFileDatabaseSystem");
        GameObject* go = GameObject::Create("SideEffectParams");
        params = go->AddComponent<Controller>();
        // Half a second per bar: the tests run 0.6 game seconds to be past the end of one
        // animation, and 0.2 to be inside it.
        params->_smoothBarAnimDuration = 0.5f;
        params->_databaseSystem = AssetRef<DatabaseSystem>(store);
        Controller::StoryParameterData story;
        story.MainStoryName = MainStoryName::StraitofKelvora;
        for (auto [parameter, first, max] :
             {std::tuple{P::IranMoney, 100, 200}, std::tuple{P::ArabiaBlock, 55, 100},
              std::tuple{P::EastBlock, 10, 100}, std::tuple{P::WestBlock, 20, 100},
              std::tuple{P::IranPeopleFood, 30, 50}}) {
            // The first value is what day index 0 starts from, and the maximum is the upper clamp
            // for the blocs; money may go above its own.
            Controller::ParameterData p;
            p.Parameter = parameter;
            p.InitValueInDay1 = first;
            p.MaxValue = max;
            story.Parameters.push_back(p);
        }
        params->_storiesParameter.push_back(story);
        // Comes last because the set-up looks the story up in the list just filled; the arguments
        // are day index, story line index and story.
        params->InitAndLoad(0, 0, MainStoryName::StraitofKelvora);
    }
    int Value(P p) const { return params->GetValueof(p); }

    DatabaseSystem* store = nullptr;
    Controller* params = nullptr;
};

TEST_F(DecideSideEffectControllerTest, ChangesAtOnceAnimatedAndClampedAsTheyAreCommitted) {
    EXPECT_EQ(Value(P::ArabiaBlock), 55) << "day index 0 starts from the first values";
    struct Case {
        const char* what;
        P parameter;
        int amount;
        bool animated;
        int expected;
    };
    // Traced from the first values: 10 - 25 = -15 becomes 0, 20 + 200 = 220 becomes 100, 100 + 250
    // = 350 stays although the maximum is 200, and 30 - 12 = 18. Both paths, at once and animated,
    // meet a clamp.
    for (const Case& c : {Case{"a block below 0 stops at 0", P::EastBlock, -25, false, 0},
                          Case{"a block above its maximum stops there", P::WestBlock, 200, true, 100},
                          Case{"money may pass its maximum", P::IranMoney, 250, true, 350},
                          Case{"a need falls by its amount", P::IranPeopleFood, -12, true, 18}}) {
        SCOPED_TRACE(c.what);
        const int before = Value(c.parameter);
        bool finished = false;
        if (c.animated) {
            params->AddValueToParameter(c.amount, c.parameter, [&] { finished = true; });
            // During the animation readers still get the old value; the new one and the callback
            // come together when the bar ends.
            EXPECT_EQ(Value(c.parameter), before) << "the value changed before its bar finished";
            EXPECT_FALSE(finished);
            engine.RunGameSeconds(0.6f);
        } else {
            // Without animation the callback has run by the time the call returns, so no game time
            // passes on this branch.
            params->AddValueToParameterImmediatelyWithoutAnim(c.amount, c.parameter,
                                                              [&] { finished = true; });
        }
        EXPECT_TRUE(finished);
        EXPECT_EQ(Value(c.parameter), c.expected);
    }
}

TEST_F(DecideSideEffectControllerTest, ASecondChangeWithinTheAnimationCommitsTheFirstThenAddsItsOwn) {
    std::vector<int> committed;
    // The callback reads the value itself, which shows that the sum is stored before the callback
    // runs: 55 + 10 = 65.
    params->AddValueToParameter(10, P::ArabiaBlock, [&] { committed.push_back(Value(P::ArabiaBlock)); });
    engine.RunGameSeconds(0.2f);
    params->AddValueToParameter(-5, P::ArabiaBlock, [&] { committed.push_back(Value(P::ArabiaBlock)); });
    EXPECT_EQ(committed, std::vector<int>{65}) << "the first change was not committed when the second began";
    EXPECT_TRUE(params->IsAnimating(P::ArabiaBlock));
    // 0.6 seconds are counted from the second change, whose animation starts afresh; its -5 is
    // added to the committed 65, not to the 55 from before both changes.
    engine.RunGameSeconds(0.6f);
    EXPECT_EQ(committed, (std::vector<int>{65, 60}));
    EXPECT_FALSE(params->IsAnimating(P::ArabiaBlock));
}

TEST_F(DecideSideEffectControllerTest, AParameterTheStoryLacksChangesNothingAndReadsZero) {
    bool ran = false;
    // The fixture's story has no such parameter: both ways of changing it log an error or do
    // nothing, and they drop the callback, so a caller must not wait on it to go on.
    params->AddValueToParameter(5, P::IranMilitary, [&] { ran = true; });
    params->SetValueToParameterImmediatelyWithoutAnim(5, P::IranMilitary, [&] { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_EQ(Value(P::IranMilitary), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "parameter does not found in _curStoryParameters, parameter name: "
                             "IranMilitary"));
    params->AddValueToParameter(5, P::None, [&] { ran = true; });
    EXPECT_FALSE(ran) << "a change naming no parameter ran its callback";
}

TEST_F(DecideSideEffectControllerTest, TheSavedRecordHoldsThreeMembersPerParameterAndIsReadBack) {
    params->AddValueToParameter(7, P::ArabiaBlock, nullptr);  // still animating when the day is saved
    // Saving must not lose a change still on its way: the record has to hold 55 + 7 = 62. It is
    // written under day index 1, the one loaded further down.
    params->Save(1, 0);
    const std::string text = store->Read(Controller::SaveDataKey, 1, 0);
    const nlohmann::json record = nlohmann::json::parse(text);
    ASSERT_TRUE(record.contains("Parameters"));
    // A list is written with its type name around its values.
    const nlohmann::json& list = record["Parameters"]["$values"];
    ASSERT_EQ(list.size(), 5u) << text;
    for (const nlohmann::json& saved : list) {
        std::vector<std::string> members;
        for (const auto& [name, value] : saved.items())
            if (name != "$type") members.push_back(name);
        // Sorted so that the comparison does not depend on the order in which the record lists its
        // members.
        std::sort(members.begin(), members.end());
        EXPECT_EQ(members, (std::vector<std::string>{"MaxValue", "Parameter", "Value"}));
    }

    // The next day reads the values (the animated change included); an unreadable record keeps them.
    params->SetValueToParameterImmediatelyWithoutAnim(1, P::ArabiaBlock, nullptr);
    // The value in memory was just set to 1, so 62 can come from the record alone.
    params->InitAndLoad(1, 0, MainStoryName::StraitofKelvora);
    EXPECT_EQ(Value(P::ArabiaBlock), 62);
    // Text that fails to parse is logged as an error and leaves the values as they stood, instead
    // of falling back to the first values.
    store->Write(Controller::SaveDataKey, "{not json", 2, 0);
    params->InitAndLoad(2, 0, MainStoryName::StraitofKelvora);
    EXPECT_EQ(Value(P::ArabiaBlock), 62);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be read"));
}

TEST_F(DecideSideEffectControllerTest, TheFifthDayOpensOnANewBalanceEveryTimeItIsSetUp) {
    params->SetValueToParameterImmediatelyWithoutAnim(10, P::ArabiaBlock, nullptr);
    // Day index 4 is the fifth day. Its record holds 10 for the bloc, yet the new balance must win
    // over it.
    params->Save(4, 0);
    // The second pass shows that setting the day up again gives the same numbers, with nothing
    // added twice; money at 250 is again above its maximum of 200.
    for (int play = 0; play < 2; ++play) {
        params->InitAndLoad(4, 0, MainStoryName::StraitofKelvora);
        EXPECT_EQ(Value(P::EastBlock), 60);
        EXPECT_EQ(Value(P::WestBlock), 50);
        EXPECT_EQ(Value(P::ArabiaBlock), 50);
        EXPECT_EQ(Value(P::IranMoney), 250);
    }
}

TEST_F(DecideSideEffectControllerTest, VerdictsMoveTheirEffectsOrTheBlocsOfTheShipsRoute) {
    Entrant passenger;
    passenger.SideEffectExecutionMode = DecideSideEffectExecutionMode::Custom;
    DecideSideEffectData direct;
    direct.Parameter = P::ArabiaBlock;
    direct.DirectSet = true;
    direct.DirectEffectValue = 40;
    DecideSideEffectData add;
    add.Parameter = P::IranPeopleFood;
    add.EffectValue = 4;
    // Approval and denial touch different parameters, so a verdict that took the wrong list would
    // show at once.
    passenger.ApproveSideEffects = {direct};
    passenger.RejectSideEffects = {add};
    // Verdict 0 approves. A direct set replaces the value, giving 40 and not 55 + 40 = 95.
    params->Affect(passenger, 0);
    engine.RunGameSeconds(0.6f);
    EXPECT_EQ(Value(P::ArabiaBlock), 40) << "the direct set of 40 from 55";
    params->Affect(passenger, -1);  // an arrest counts as a denial
    engine.RunGameSeconds(0.6f);
    EXPECT_EQ(Value(P::IranPeopleFood), 34);

    // 10 food from the eastern bloc to the home country: +8 for the source (raised), +8 for the home
    // country as destination (raised); the home country is no bloc.
    Entrant ship;
    ship.SideEffectExecutionMode = DecideSideEffectExecutionMode::BasedOnCatItemChartStraitofKelvora;
    ship.ShipCountrySource = "china";
    ship.ShipCountryDestination = "Iran";
    ship.ShipCargoes = {Cargo{ECargoCat::Food, "data/desk/cargo/Rice", 10}};
    // Still 10, since the passenger's effects touched other parameters.
    const int east = Value(P::EastBlock);
    // Verdict 1 denies, which turns the route's effect around: 10 - 8 = 2.
    params->Affect(ship, 1);
    engine.RunGameSeconds(0.6f);
    EXPECT_EQ(Value(P::EastBlock), east - 8 < 0 ? 0 : east - 8);
    ship.ShipCountryDestination = "UnitedStates";
    // Approved, the same cargo adds its effect: the source goes from 2 back to 10, and the
    // destination, now a bloc, from 20 to 24.
    params->Affect(ship, 0);
    engine.RunGameSeconds(0.6f);
    EXPECT_EQ(Value(P::EastBlock), std::max(0, east - 8) + 8);
    EXPECT_EQ(Value(P::WestBlock), 20 + 4) << "a foreign destination takes the base effect";
}

// The avatar on a bar pops up with each animated change: it grows in a quarter second, holds 1.2 s for a
// change of up to 20 and two and a half times that for a bigger one, then shrinks away; a new change starts
// the pop-up afresh.
TEST_F(DecideSideEffectControllerTest, TheBarsAvatarHoldsLongerForABigChange) {
    auto* ui = GameObject::Create("AvatarUI")->AddComponent<DecideSideEffectUIManager>();
    params->_decideSideEffectUIManager = ui;
    auto* avatar = GameObject::Create("Avatar")->AddComponent<RectTransform>();
    Controller::ParamViewData view;
    view.HasGifAvatar = true;
    view.GifAvatarRoot = avatar;
    // The view goes into the story's design data, which the running parameters pick up at the next
    // set-up.
    for (auto& p : params->_storiesParameter[0].Parameters)
        if (p.Parameter == P::ArabiaBlock) p.ParamViewDatas = {view};
    params->InitAndLoad(0, 0,
                        MainStoryName::Ristova);  // another story first: the chapter's views are taken anew
    params->InitAndLoad(0, 0, MainStoryName::StraitofKelvora);
    ASSERT_FLOAT_EQ(avatar->transform().localScale().x, 0) << "avatars start hidden";
    const float show = ui->showDuration, hide = ui->hideDuration;
    struct Case {
        int change;
        float hold;
    };
    // The size of the change counts, not its sign: 20 is still small, -25 holds 2.5 x 1.2 = 3
    // seconds, and a change of 0 pops up too.
    for (const Case& c : {Case{20, 1.2f}, Case{-25, 3.0f}, Case{0, 1.2f}}) {
        SCOPED_TRACE(c.change);
        params->AddValueToParameter(c.change, P::ArabiaBlock, nullptr);
        // The three waits check 0.05 seconds after growing ends, 0.1 before the hold ends and 0.05
        // after shrinking ends.
        engine.RunGameSeconds(show + 0.05f);
        EXPECT_NEAR(avatar->transform().localScale().x, 1, 1e-3) << "grown";
        engine.RunGameSeconds(c.hold - 0.15f);
        EXPECT_NEAR(avatar->transform().localScale().x, 1, 1e-3) << "still holding";
        engine.RunGameSeconds(0.1f + hide + 0.05f);
        EXPECT_NEAR(avatar->transform().localScale().x, 0, 1e-3) << "gone";
    }
    params->AddValueToParameter(-30, P::ArabiaBlock, nullptr);
    // 2.5 seconds into a hold of 3, so the next change arrives while the avatar is still up.
    engine.RunGameSeconds(show + 2.5f);
    params->AddValueToParameter(5, P::ArabiaBlock, nullptr);
    // The time is counted from the second change, whose size of 5 gives the short hold.
    engine.RunGameSeconds(show + 1.2f + hide + 0.05f);
    EXPECT_NEAR(avatar->transform().localScale().x, 0, 1e-3) << "the second pop-up replaced the long one";
}

}  // namespace
}  // namespace vk::test

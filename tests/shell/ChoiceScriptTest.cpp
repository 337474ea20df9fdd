// Choice scripts as the story player reads them: every field of a full script lands where the player looks
// for it, and a script at fault is refused with the key and the fault named, never half read.

#include <gtest/gtest.h>

#include <string>

#include "shell/ChoiceScript.h"

namespace vk::test {
namespace {

// Feeds JSON text to ChoiceScript::Parse and checks both outcomes: a sound script comes back as
// typed values, and a faulty one comes back as an empty optional with the reason in the caller's
// error string. The tests write their input in place and share no fixture or state. Reading goes
// from Parse to DayAt, which gives a pointer to one listed day or null, and UnplayedSteps then
// reports on the script as a whole. PersonNumber is checked on its own, since it takes only a key.
TEST(ChoiceScriptTest, AFullScriptIsReadIntoItsDays) {
    std::string error;
    const std::optional<ChoiceScript> script = ChoiceScript::Parse(R"({
        "story": "TessuqeVirus", "seed": 3, "expect": {"ending": 11, "day": 3},
        "days": {
            "0": {"verdicts": {"person2": "deny", "person12": "approve", "person3": "wrong"}, "chat": {"person1": [1, 0]},
                  "answers": {"person3": false}, "give": {"person4": ["Money100"]}, "arrest": ["person5"],
                  "shoot": ["person6"], "qte": false, "skipBoardGame": true,
                  "result": {"food": false, "medicine": true}, "dialogues": ["UI/yes"],
                  "store": {"Fuel": 2}, "war": "skip"},
            "9": {}
        }})",
                                                                   error);
    // This has to be an ASSERT because the lines below dereference the optional. On failure the
    // parser's own message is printed.
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->story, MainStoryName::TessuqeVirus);
    EXPECT_EQ(script->seed, 3u);
    EXPECT_EQ(script->expectedEnding, 11);
    EXPECT_EQ(script->expectedDay, 3);
    const ChoiceScript::Day* day = script->DayAt(0);
    ASSERT_NE(day, nullptr);
    using V = ChoiceScript::Verdict;
    // Comparing the whole map also fails on an extra or missing person. A std::map sorts its keys
    // as strings, so person12 stands before person2 whatever order the script lists them in.
    EXPECT_EQ(day->verdicts, (std::map<std::string, V>{
                                 {"person2", V::Deny}, {"person12", V::Approve}, {"person3", V::Wrong}}));
    // The day is const, so its maps are read with at(), which throws on a missing key and so fails
    // the test.
    EXPECT_EQ(day->chat.at("person1"), (std::vector<int>{1, 0}));
    EXPECT_EQ(day->answers.at("person3"), false);
    EXPECT_EQ(day->give.at("person4"), (std::vector<std::string>{"Money100"}));
    EXPECT_EQ(day->arrest, (std::vector<std::string>{"person5"}));
    EXPECT_EQ(day->shoot, (std::vector<std::string>{"person6"}));
    EXPECT_EQ(day->qte, false);
    EXPECT_EQ(day->skipBoardGame, true);
    EXPECT_EQ(day->result, (std::map<std::string, bool>{{"food", false}, {"medicine", true}}));
    EXPECT_EQ(day->dialogues, (std::vector<std::string>{"UI/yes"}));
    EXPECT_EQ(day->store.at("Fuel"), 2);
    // The word "skip" under "war" is stored as a startWar of false.
    EXPECT_EQ(day->startWar, false);
    // What the automatic player cannot play yet is named, so a run can refuse it: a board game is skipped,
    // but one played out is not.
    EXPECT_TRUE(script->UnplayedSteps().empty());
    std::string playedError;
    const auto played = ChoiceScript::Parse(
        R"({"story": "Ristova", "expect": {"ending": 0, "day": 1}, "days": {"2": {"skipBoardGame": false}}})",
        playedError);
    ASSERT_TRUE(played) << playedError;
    // The step is named by its path from the script's root: "days", the day index 2, then the key.
    EXPECT_EQ(played->UnplayedSteps(), (std::vector<std::string>{"days.2.skipBoardGame"}));
    // Day 9 is listed with an empty object, so it exists although it sets nothing.
    EXPECT_NE(script->DayAt(9), nullptr);
    EXPECT_EQ(script->DayAt(1), nullptr);  // an unlisted day takes every default
}

TEST(ChoiceScriptTest, AScriptAtFaultIsRefusedNamingTheKey) {
    // The required keys in valid form and without braces, so that a row can add a single fault
    // after them.
    const std::string head = R"("story": "Ristova", "expect": {"ending": 0, "day": 1})";
    // Wraps a day's JSON as day 0 of a valid script, so {"qte": 1} ends up under days.0 and the
    // message should carry that path.
    const auto withDay = [&](const std::string& day) {
        return "{" + head + R"(, "days": {"0": )" + day + "}}";
    };
    struct Case {
        std::string json;
        std::string named;  // what the message must say
    };
    // Rows whose fault lies in "story" or "expect" write those keys out themselves instead of
    // using head. The last row is cut off after a comma, so it fails as JSON before any key can
    // matter.
    const Case cases[] = {
        {"{" + head + R"(, "ending": 3})", "unknown key \"ending\""},
        {withDay(R"({"verdict": {}})"), "days.0: unknown key \"verdict\""},
        {withDay(R"({"verdicts": {"person1": "yes"}})"), "days.0.verdicts.person1"},
        {withDay(R"({"verdicts": {"person0": "deny"}})"), "\"person0\" names no person"},
        {withDay(R"({"chat": {"person1": [-1]}})"), "days.0.chat.person1[0]"},
        {withDay(R"({"result": {"bread": true}})"), "unknown switch \"bread\""},
        {withDay(R"({"war": "later"})"), "days.0.war"},
        {withDay(R"({"store": {"Grain": -1}})"), "days.0.store.Grain: -1 is out of range"},
        {withDay(R"({"store": {"Grain": true}})"), "days.0.store.Grain: must be a whole number"},
        {withDay(R"({"store": ["Grain"]})"), "days.0.store: must be an object"},
        {withDay(R"({"qte": 1})"), "days.0.qte: must be true or false"},
        {"{" + head + R"(, "days": {"01": {}}})", "\"01\" is not a 0-based day index"},
        {R"({"story": "Casual", "expect": {"ending": 0, "day": 1}})", "story: \"Casual\""},
        {R"({"story": "Ristova", "expect": {"ending": 8, "day": 1}})", "8 is no ending"},
        {R"({"story": "Ristova", "expect": {"ending": 1}})", "needs both"},
        {R"({"story": "Ristova"})", "has no \"expect\""},
        {R"({"story": "Ristova", )", "not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Declared inside the loop so that a message left by an earlier row cannot satisfy this
        // one.
        std::string error;
        EXPECT_FALSE(ChoiceScript::Parse(c.json, error));
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
}

TEST(ChoiceScriptTest, PersonsCountFromOne) {
    EXPECT_EQ(ChoiceScript::PersonNumber("person1"), 1);
    EXPECT_EQ(ChoiceScript::PersonNumber("person23"), 23);
    // Zero can stand for "no person" because numbering starts at one. The bad keys have no number,
    // a zero, a leading zero, a trailing letter, a capital and a different prefix.
    for (const char* bad : {"person", "person0", "person01", "person1a", "Person1", "entrant2"})
        EXPECT_EQ(ChoiceScript::PersonNumber(bad), 0) << bad;
}

}  // namespace
}  // namespace vk::test

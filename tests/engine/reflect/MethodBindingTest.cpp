// Methods data can call: overloads bound under a registered name, short data forms of methods with defaults,
// and routines started and stopped by name.

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/PrefabBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/ResponseList.h"
#include "engine/reflect/TypeRegistry.h"
#include "support/EngineFixture.h"

namespace vk::test {

// Each method leaves its own trace in the public members, so a test can tell which overload ran,
// with what argument and how often.
class Scoreboard : public Component {
public:
    void Show(int number) { shown = "number " + std::to_string(number); }
    void Show(const std::string& text) { shown = "text " + text; }
    void Post(const std::string& text, bool loud = false) { shown = (loud ? "LOUD " : "") + text; }
    // The label is taken by value, so the coroutine keeps its own copy between frames. A reference
    // could outlive the text it was started with.
    Routine IECount(std::string label) {
        for (;;) {
            ticks.push_back(label);
            co_await NextFrame();
        }
    }
    Routine IEBlink() {
        for (;;) {
            ++blinks;
            co_await NextFrame();
        }
    }
    void Ping() { ++pings; }
    std::string shown;
    std::vector<std::string> ticks;
    int blinks = 0;
    int pings = 0;
};

class ScoreboardButton : public Component {
    VK_REFLECTABLE;

public:
    void Press() { _onPress.Invoke(); }

private:
    // Private, yet named by the VK_TYPE line below; VK_REFLECTABLE in the class is what opens it
    // to the registration.
    ResponseList<> _onPress;
};

}  // namespace vk::test

namespace vk {
VK_TYPE_NO_FIELDS(test::Scoreboard, Component);
// The signature picks the overload, since the name Show alone is ambiguous. Data then uses the
// third argument, ShowNumber, as the method name.
VK_METHOD_OVERLOAD(test::Scoreboard, Show, ShowNumber, void(int));
VK_METHOD_OVERLOAD(test::Scoreboard, Show, ShowText, void(const std::string&));
// A default argument is not part of a method's type, so a binding to Post itself would need both
// values. The lambda gives data a form with one argument and leaves loud at false.
VK_METHOD_ADAPTER(test::Scoreboard, Post, [](test::Scoreboard& self, std::string text) { self.Post(text); });
VK_METHODS(test::Scoreboard, IECount, IEBlink, Ping);
VK_TYPE(test::ScoreboardButton, Component, _onPress);
}  // namespace vk

namespace vk::test {
namespace {

using MethodBindingTest = EngineTest;

TEST_F(MethodBindingTest, OverloadsAndShortFormsAreCalledFromDataUnderTheirRegisteredNames) {
    // The child buttons have no Scoreboard beside them; their "#Scoreboard" has to reach the one
    // on the root.
    const Json prefab = Json::parse(R"({"$prefab": "Board", "Root": {"Name": "Board", "Components": [
        {"$type": "Scoreboard"},
        {"$type": "ScoreboardButton", "_onPress": [
            {"$obj": "#Scoreboard", "Method": "ShowNumber", "Arg": 7},
            {"$obj": "#Scoreboard", "Method": "Ping"}]}
    ], "Children": [
        {"Name": "Text", "Components": [{"$type": "ScoreboardButton", "_onPress": [
            {"$obj": "#Scoreboard", "Method": "ShowText", "Arg": "seven"}]}]},
        {"Name": "Post", "Components": [{"$type": "ScoreboardButton", "_onPress": [
            {"$obj": "#Scoreboard", "Method": "Post", "Arg": "hello"}]}]}
    ]}})");
    GameObject* board = PrefabBuilder::BuildPrefab(prefab, "board.json", nullptr);
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(engine.Assets().Errors().empty()) << engine.Assets().Errors().front();
    auto* scoreboard = board->GetComponent<Scoreboard>();

    board->GetComponent<ScoreboardButton>()->Press();
    // One press runs both entries of the list: ShowNumber with 7, then Ping.
    EXPECT_EQ(scoreboard->shown, "number 7");
    EXPECT_EQ(scoreboard->pings, 1);
    board->transform().Find("Text")->gameObject().GetComponent<ScoreboardButton>()->Press();
    EXPECT_EQ(scoreboard->shown, "text seven");
    board->transform().Find("Post")->gameObject().GetComponent<ScoreboardButton>()->Press();
    EXPECT_EQ(scoreboard->shown, "hello");
}

TEST_F(MethodBindingTest, RoutinesStartByNameWithTheirTextAndStopByName) {
    auto* board = GameObject::Create("Board")->AddComponent<Scoreboard>();
    const RoutineHandle first = board->StartRoutineByName("IECount", "a");
    board->StartRoutineByName("IECount", "b");
    // IEBlink takes no parameter, so the text is dropped and the routine still starts.
    board->StartRoutineByName("IEBlink", "ignored");
    EXPECT_TRUE(first.IsRunning());
    EXPECT_EQ(board->ticks, (std::vector<std::string>{"a", "b"}));  // the first step runs inside the call
    EXPECT_EQ(board->blinks, 1);

    engine.RunFrames(2);
    // Two entries from the start, then two routines for two frames: 2 + 2 * 2 = 6.
    EXPECT_EQ(board->ticks.size(), 6u);
    // Stops both routines started under this name, so the count stays at 6 in the frames that
    // follow.
    board->StopRoutineByName("IECount");
    EXPECT_FALSE(first.IsRunning());
    engine.RunFrames(2);
    EXPECT_EQ(board->ticks.size(), 6u);
    // One step at the start and one in each of the four frames.
    EXPECT_EQ(board->blinks, 5);  // another name goes on

    // Cleared so that the two errors counted below can only come from the two failed starts.
    log.Clear();
    EXPECT_FALSE(board->StartRoutineByName("Ping").IsRunning());  // a method, but no routine
    EXPECT_FALSE(board->StartRoutineByName("IENothing").IsRunning());
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

}  // namespace
}  // namespace vk::test

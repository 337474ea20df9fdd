// Event channels: delivery order, duplicates, removal of the first occurrence, listeners added and removed
// during a raise, and listener components that register only while enabled.

#include <gtest/gtest.h>

#include "core/GameEventChannels.h"
#include "core/GameEventListener.h"
#include "engine/assets/PrefabBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "support/EngineFixture.h"

namespace vk::test {

// The typed channel test creates this component from prefab data and reads back what its wired
// methods received.
struct PayloadProbe : Component {
    void OnItems(GameObject* sender, std::vector<ItemChangedData> items) {
        senders.push_back(sender);
        // Adds up over calls, so delivering two items twice would show as 4.
        count += items.size();
        firstIsLeft = !items.empty() && items[0].IsLeft;
    }
    void Count() { ++calls; }
    std::vector<GameObject*> senders;
    std::size_t count = 0;
    bool firstIsLeft = false;
    int calls = 0;
};

}  // namespace vk::test

namespace vk {
// Registration lets the prefab text below name the type and its two methods.
VK_TYPE_NO_FIELDS(test::PayloadProbe, Component);
VK_METHODS(test::PayloadProbe, OnItems, Count);
}  // namespace vk

namespace vk::test {
namespace {

// Writes its name into a log shared by several recorders, which shows the order of calls between
// them. The log is held by reference and must outlive the recorder.
struct Recorder : IGameEventListener {
    Recorder(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}
    void OnEventRaised() override {
        // The name is logged before the hook runs, so entries from a nested raise come after it.
        _log.push_back(_name);
        if (onRaise) onRaise();
    }
    std::function<void()> onRaise;

private:
    std::vector<std::string>& _log;
    std::string _name;
};

// The members are public because table lambdas reach them through a GameEventTest reference, which
// protected access from the derived test class would not allow.
class GameEventTest : public EngineTest {
public:
    GameEvent& channel = engine.Assets().Add(std::make_unique<GameEvent>(), "events/Test");
    // Declared before the recorders that refer to it, so it is built first and destroyed last.
    std::vector<std::string> calls;
    Recorder a{calls, "A"}, b{calls, "B"}, c{calls, "C"};
};

TEST_F(GameEventTest, ListenersAreCalledInRegistrationOrderWithDuplicates) {
    channel.AddListener(&b);
    channel.AddListener(&a);
    channel.AddListener(&b);
    channel.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"B", "A", "B"}));
    calls.clear();
    // B, A, B becomes A, B. Removing the last occurrence would leave B, A instead.
    channel.RemoveListener(&b);  // the first occurrence only
    channel.RemoveListener(&c);  // not registered: nothing changes
    channel.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));
}

TEST_F(GameEventTest, AListenerAddedDuringARaiseIsCalledInThatRaise) {
    channel.AddListener(&a);
    a.onRaise = [&] { channel.AddListener(&c); };
    channel.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "C"}));
}

// The listener after one that removes itself (or an earlier one) must still hear the raise.
TEST_F(GameEventTest, RemovingDuringARaiseMakesNoListenerMissIt) {
    // In "self", A leaves slot 0 and B moves into it, so a plain step to slot 1 would skip B. In
    // "earlier", C moves from slot 2 to slot 1 while B is being called. In "later", B is removed
    // before its turn and must not be called.
    struct Case {
        const char* name;
        std::function<void(GameEventTest&)> arrange;
        std::vector<std::string> expected;
    } cases[] = {
        {"self",
         [](GameEventTest& t) { t.a.onRaise = [&t] { t.channel.RemoveListener(&t.a); }; },
         {"A", "B", "C"}},
        {"earlier",
         [](GameEventTest& t) { t.b.onRaise = [&t] { t.channel.RemoveListener(&t.a); }; },
         {"A", "B", "C"}},
        {"later",
         [](GameEventTest& t) { t.a.onRaise = [&t] { t.channel.RemoveListener(&t.b); }; },
         {"A", "C"}},
    };
    for (const auto& k : cases) {
        calls.clear();
        a.onRaise = b.onRaise = c.onRaise = nullptr;
        // One removal each is enough, since a case adds each recorder once, and removing an absent
        // one changes nothing.
        for (Recorder* r : {&a, &b, &c}) channel.RemoveListener(r);
        k.arrange(*this);
        for (Recorder* r : {&a, &b, &c}) channel.AddListener(r);
        channel.Raise();
        EXPECT_EQ(calls, k.expected) << k.name;
    }
}

TEST_F(GameEventTest, ANestedRaiseOfTheSameChannelKeepsBothDeliveriesWhole) {
    channel.AddListener(&a);
    channel.AddListener(&b);
    bool nested = false;
    a.onRaise = [&] {
        // Keeps the hook from raising again should A be called a second time.
        if (nested) return;
        nested = true;
        channel.RemoveListener(&a);
        channel.Raise();
    };
    channel.Raise();
    // A is logged and removes itself, the inner raise calls B, then the outer raise goes on and
    // calls B as well.
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "B"}));
}

TEST_F(GameEventTest, ListenerComponentsRegisterOnlyWhileEnabled) {
    GameObject* go = GameObject::Create("Listener");
    // Switched off before the component is added, so the listener has its channel and response
    // before it is first enabled.
    go->SetActive(false);
    auto* listener = go->AddComponent<GameEventListener>();
    listener->SetGameEvent(&channel);
    int heard = 0;
    listener->SetResponse([&] { ++heard; });
    channel.Raise();
    EXPECT_EQ(heard, 0);
    go->SetActive(true);
    channel.Raise();
    EXPECT_EQ(heard, 1);
    listener->SetEnabled(false);
    channel.Raise();
    // Shows that the registration itself is gone, not just that the response stayed silent.
    EXPECT_EQ(channel.ListenerCount(), 0u);
    EXPECT_EQ(heard, 1);
    // Enabled again so that destroying the object has a registration to take away.
    listener->SetEnabled(true);
    Object::DestroyImmediate(go);
    EXPECT_EQ(channel.ListenerCount(), 0u);
}

// A listener whose channel is changed while enabled leaves the channel it joined, not the new one.
TEST_F(GameEventTest, ChangingTheChannelWhileEnabledLeavesNoStaleRegistration) {
    GameEvent& other = engine.Assets().Add(std::make_unique<GameEvent>(), "events/Other");
    auto* listener = GameObject::Create("L")->AddComponent<GameEventListener>();
    // The channel is set while the listener is disabled, so the first registration comes from
    // enabling it. The next change then happens while it is registered.
    listener->SetEnabled(false);
    listener->SetGameEvent(&channel);
    listener->SetEnabled(true);
    listener->SetGameEvent(&other);
    listener->SetEnabled(false);
    EXPECT_EQ(channel.ListenerCount(), 0u);
    listener->SetEnabled(true);
    EXPECT_EQ(other.ListenerCount(), 1u);
}

TEST_F(GameEventTest, TypedChannelsReachListenersWiredInDataWithSenderAndPayload) {
    auto& items = engine.Assets().Add(std::make_unique<ItemsChangedGameEvent>(), "events/Items");
    // One response list wires a method that takes the sender and payload and one that takes
    // nothing; a single raise must call both. "#PayloadProbe" refers to the component in the same
    // prefab.
    Json prefab = Json::parse(R"({"$prefab": "Probe", "Root": {"Name": "Probe", "Components": [
        {"$type": "PayloadProbe"},
        {"$type": "ItemsChangedEventListener", "_gameEvent": {"$ref": "events/Items"},
         "_response": [{"$obj": "#PayloadProbe", "Method": "OnItems"}, {"$obj": "#PayloadProbe", "Method": "Count"}]}
    ]}})");
    GameObject* a = PrefabBuilder::BuildPrefab(prefab, "probe.json", nullptr);
    GameObject* b = PrefabBuilder::BuildPrefab(prefab, "probe.json", nullptr);
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(engine.Assets().Errors().empty()) << engine.Assets().Errors().front();
    // Two copies of the prefab were built, with one listener each.
    EXPECT_EQ(items.ListenerCount(), 2u);
    GameObject* sender = GameObject::Create("Desk");
    ItemChangedData counter;
    counter.IsLeft = true;
    items.Raise(sender, {counter, ItemChangedData{}});
    for (GameObject* go : {a, b}) {
        auto* probe = go->GetComponent<PayloadProbe>();
        // Exactly one sender per probe shows that each copy's listener calls its own probe and not
        // the other's.
        EXPECT_EQ(probe->senders, (std::vector<GameObject*>{sender}));
        EXPECT_EQ(probe->count, 2u);
        EXPECT_TRUE(probe->firstIsLeft);
        EXPECT_EQ(probe->calls, 1);
    }
}

}  // namespace
}  // namespace vk::test

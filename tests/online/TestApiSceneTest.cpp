// The developers' API test scene played headless against a local service with scripted clicks: every button
// reaches its call, the sample identity and the sample sync actions go out as set in the scene, the shared
// "Products" cache of the test calls, the coin purchase's fields, and the retry popup.

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/object/SceneQuery.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIText.h"
#include "online/FW_CheckoutInventoryCreditPurchaseApi.h"
#include "online/FW_CommonConst.h"
#include "online/FW_DatabaseManager.h"
#include "online/FW_GameProgressSetProgressApi.h"
#include "online/FW_GetDayApi.h"
#include "online/FW_GetSystemRewardsApi.h"
#include "online/FW_PlayerPrefsMaganer.h"
#include "online/FW_Utils.h"
#include "support/ExpectLogError.h"
#include "support/LocalWebService.h"
#include "support/ShellFixture.h"

namespace vk {
namespace {

// One reply that holds both lists: two products and one system reward, the sizes the tests expect
// after parsing. Its text is also compared with the cache, which keeps the reply exactly as
// received.
const std::string kItemsReply =
    R"({"result":{"products":[{"id":"3","code":"stamp_gold"},{"id":"4","code":"stamp_red"}],)"
    R"("system_rewards":[{"id":"1","title":"DailyReward","version":"2","items":[{"amount":"50"}]}]},)"
    R"("success":true,"code":200})";

// The scene sends real requests to a local web service, whose answers each test chooses per path.
// Waiting has two stages: PressAndWaitFor returns once the service has heard the request, while
// the effect of the reply in the scene needs a further wait with StepUntil.
class TestApiSceneTest : public test::ShellTest {
protected:
    // The base address is set before a test opens the scene, so its calls go to the local service.
    // Until a test sets a reply, each path answers with status 200 but without success, so a call
    // completes and yields no products.
    TestApiSceneTest() {
        FW_CommonConst::SetRunBaseUrl(service.Base());
        for (const char* path :
             {FW_CommonConst::SIGNIN_API_URI, FW_CommonConst::PROFILE_API_URI,
              FW_CommonConst::CHECKOUT_API_URI, FW_CommonConst::GET_ITEM_INFO_API_URI,
              FW_CommonConst::GAME_PROGRESS_GET_PROGRESS_API_URI, FW_CommonConst::SYNC_API_URI,
              FW_CommonConst::GET_DAY_API_URI, FW_CommonConst::GET_SYSTEM_REWARDS_API_URI,
              FW_CommonConst::CHECKOUT_INVENTORY_CREDIT_PURCHASE_API_URI}) {
            // The handler is kept beyond this loop step, so it captures its own copy of the path.
            std::string p = path;
            service.Post(p, [this, p](const httplib::Request&, httplib::Response& res) {
                // The service may call the handler on another thread while a test changes the
                // replies, hence the lock here and in Reply.
                std::lock_guard lock(mutex);
                auto it = replies.find(p);
                res.status = it == replies.end() ? 200 : it->second.first;
                res.set_content(it == replies.end() ? R"({"success":false,"code":401})" : it->second.second,
                                "application/json");
            });
        }
    }
    // Replaces the path's earlier answer and holds for all later requests, so it has to be called
    // before the press it is meant for.
    void Reply(const std::string& path, int status, std::string body) {
        std::lock_guard lock(mutex);
        replies[path] = {status, std::move(body)};
    }
    void Open() {
        engine.Scenes().LoadSceneAsync(FW_CommonConst::Test_API_SCENE_NAME);
        ASSERT_TRUE(engine.RunUntil([&] { return !engine.Scenes().IsLoading(); }, 10));
        engine.RunFrames(3);
    }
    // The button is expected on the direct parent of its label. Only labels active in the
    // hierarchy count, so a button inside a hidden popup is not found. When nothing matches, the
    // test is marked as failed and null is returned, which Press passes over.
    Button* ButtonLabelled(const std::string& text) {
        for (UIText* label : FindObjectsByType<UIText>())
            if (label->text == text && label->gameObject().activeInHierarchy())
                if (auto* button = label->transform().parent()->gameObject().GetComponent<Button>())
                    return button;
        ADD_FAILURE() << "no button " << text;
        return nullptr;
    }
    void Press(const std::string& text) {
        if (Button* button = ButtonLabelled(text)) Click(*button);
    }
    std::size_t Calls(const std::string& path) {
        std::size_t n = 0;
        for (const auto& r : service.Requests()) n += r.path == path;
        return n;
    }
    // Presses the button and waits until the service heard one more request on the path.
    void PressAndWaitFor(const std::string& text, const std::string& path) {
        // Counted before the press, so that an earlier request on the same path cannot end the
        // wait.
        const std::size_t before = Calls(path);
        Press(text);
        EXPECT_TRUE(test::StepUntil(engine, [&] { return Calls(path) > before; })) << text << " -> " << path;
    }
    // The last matching request wins. Parsing is told not to throw: with no request or a broken
    // body the result is a discarded value, for which is_object() is false. The ordered type keeps
    // the keys as they were sent, which the checks on key order need.
    nlohmann::ordered_json LastBody(const std::string& path) {
        std::string body;
        for (const auto& r : service.Requests())
            if (r.path == path) body = r.body;
        return nlohmann::ordered_json::parse(body, nullptr, false);
    }

    test::LocalWebService service;
    std::mutex mutex;
    std::map<std::string, std::pair<int, std::string>> replies;
};

TEST_F(TestApiSceneTest, EveryButtonReachesItsCallWithTheSampleIdentityWhereAsked) {
    // Differs from the sample token, so the table below can tell a request with the player's
    // stored identity from one with the sample's.
    FW_PlayerPrefsMaganer::SetPlatformUserIDToken("device-token");
    Open();
    struct Row {
        const char* button;
        const char* path;
        const char* sampleToken;  // the token the request carries, or null when it has none
    } rows[] = {
        {"Sign in (sample)", FW_CommonConst::SIGNIN_API_URI, "sample-token"},
        {"Profile (sample)", FW_CommonConst::PROFILE_API_URI, "sample-token"},
        {"Version list (sample)", FW_CommonConst::CHECKOUT_API_URI, nullptr},
        {"Items info (sample)", FW_CommonConst::GET_ITEM_INFO_API_URI, nullptr},
        {"Progress download", FW_CommonConst::GAME_PROGRESS_GET_PROGRESS_API_URI, "device-token"},
        {"Reward of the day", FW_CommonConst::GET_DAY_API_URI, nullptr},
        {"Progress upload", FW_CommonConst::GAME_PROGRESS_GET_PROGRESS_API_URI, nullptr},
        {"System rewards (sample)", FW_CommonConst::GET_SYSTEM_REWARDS_API_URI, "sample-token"},
        {"Sync the samples", FW_CommonConst::SYNC_API_URI, "sample-token"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        // The download and the upload button share a path, so only a growing count shows that the
        // second one sent a request of its own.
        PressAndWaitFor(row.button, row.path);
        const nlohmann::ordered_json body = LastBody(row.path);
        ASSERT_TRUE(body.is_object());
        if (row.sampleToken) {
            EXPECT_EQ(body.value("token_id", ""), row.sampleToken);
        }
    }
    EXPECT_EQ(LastBody(FW_CommonConst::GET_ITEM_INFO_API_URI).value("ud_id", ""), "sample-device");
    // Comparing the whole text fixes the order of the keys and rules out extra fields, which
    // checks on single values would not.
    EXPECT_EQ(LastBody(FW_CommonConst::GET_SYSTEM_REWARDS_API_URI).dump(),
              R"({"token_id":"sample-token","game_id":"4","ud_id":"sample-device"})");

    // The three samples go out in their order, each as its kind; the two that ask for it carry the time of
    // sending, the other its own date.
    const nlohmann::ordered_json actions = LastBody(FW_CommonConst::SYNC_API_URI)["actions"];
    // An ASSERT, because the lines below index into the array.
    ASSERT_EQ(actions.size(), 3u);
    EXPECT_EQ(actions[0]["action_type"], "reward");
    EXPECT_EQ(actions[0]["system_reward_id"], 3);
    EXPECT_EQ(actions[1]["action_type"], "progress");
    EXPECT_EQ(actions[1]["level"], "2");
    EXPECT_EQ(actions[1]["user_creation_date"].get<double>(), 63900000000.0);
    EXPECT_EQ(actions[2]["action_type"], "choosing");
    EXPECT_EQ(actions[2]["id"], 11);
    // The current time is read anew here, later than the sending, so the comparison allows a
    // difference of up to 60.
    for (int i : {0, 2})
        EXPECT_NEAR(actions[i]["user_creation_date"].get<double>(), FW_Utils::GetCurrentSystemTimeSpan(),
                    60.0);
}

TEST_F(TestApiSceneTest, TheTestCallsShareTheProductsCacheWhichTheSceneEmptiesOnEntry) {
    // Filled before the scene opens, so that the empty read afterwards proves the scene cleared
    // it.
    FW_DatabaseManager::Write(kItemsReply, "Products");
    Open();
    EXPECT_EQ(FW_DatabaseManager::Read("Products"), "");

    Reply(FW_CommonConst::GET_DAY_API_URI, 200, kItemsReply);
    PressAndWaitFor("Reward of the day", FW_CommonConst::GET_DAY_API_URI);
    auto* day = FindFirstObjectByType<FW_GetDayApi>();
    // The service has heard the request by now, but the reply is taken in during later frames, so
    // the lists may be read only after this wait.
    ASSERT_TRUE(test::StepUntil(engine, [&] { return day->GotProducts(); }));
    EXPECT_EQ(day->Lists().getItemInfoProduct.size(), 2u);
    EXPECT_EQ(day->Lists().getItemInfoSystemRewardItem.size(), 1u);
    EXPECT_EQ(FW_DatabaseManager::Read("Products"), kItemsReply);

    // Once cached, the call reads the cache and sends nothing; the other calls still send their own.
    Press("Reward of the day");
    // No request is expected, so there is nothing to wait for; ten frames give a wrongly sent one
    // the chance to show in the count.
    engine.RunFrames(10);
    EXPECT_EQ(Calls(FW_CommonConst::GET_DAY_API_URI), 1u);
    EXPECT_TRUE(log.Contains("In Cache ==> GetItemsInfoApi"));
    PressAndWaitFor("Progress upload", FW_CommonConst::GAME_PROGRESS_GET_PROGRESS_API_URI);

    // A good system-rewards reply overwrites the shared cache; one without success leaves it.
    const std::string rewards = R"({"result":[{"id":"1","title":"DailyReward","items":[]}],"success":true})";
    // Status 200 with success false: the transport worked but the call did not, and only the flag
    // in the body tells the two apart.
    Reply(FW_CommonConst::GET_SYSTEM_REWARDS_API_URI, 200, R"({"success":false,"code":200})");
    auto* systemRewards = FindFirstObjectByType<FW_GetSystemRewardsApi>();
    PressAndWaitFor("System rewards (sample)", FW_CommonConst::GET_SYSTEM_REWARDS_API_URI);
    // This line is logged for code 200 even without success, so it marks the moment the reply was
    // handled. Without the wait the two checks below could pass simply because nothing had arrived
    // yet.
    ASSERT_TRUE(
        test::StepUntil(engine, [&] { return log.Contains("Code 200 User details returned successfully"); }));
    EXPECT_FALSE(systemRewards->GotProducts());
    EXPECT_EQ(FW_DatabaseManager::Read("Products"), kItemsReply);
    Reply(FW_CommonConst::GET_SYSTEM_REWARDS_API_URI, 200, rewards);
    PressAndWaitFor("System rewards (sample)", FW_CommonConst::GET_SYSTEM_REWARDS_API_URI);
    // The flag was still false after the refused reply, so its change can only come from this one.
    ASSERT_TRUE(test::StepUntil(engine, [&] { return systemRewards->GotProducts(); }));
    EXPECT_EQ(FW_DatabaseManager::Read("Products"), rewards);
}

TEST_F(TestApiSceneTest, TheCoinPurchaseSendsTheFieldsAndRefusesACoinAmountThatIsNotAWholeNumber) {
    Open();
    // Finds a field by the name of its object. The null at the end is cast so that both returns
    // have the same type, which the lambda needs to deduce its own.
    auto field = [](const char* name) {
        for (InputField* f : FindObjectsByType<InputField>())
            if (f->gameObject().name() == name) return f;
        return static_cast<InputField*>(nullptr);
    };
    ASSERT_NE(field("Coin"), nullptr);
    field("Type")->SetText("skin");
    field("InventoryCode")->SetText("stamp_gold");
    field("InventoryType")->SetText("stamp");
    // Declared ahead of the presses and alive until the end of the test, so it covers all three
    // refusals.
    test::ExpectLogError refused("is not a whole number");
    // An empty text, digits followed by a letter, and no digits at all. The middle one matters
    // most: a lenient conversion would read "12x" as 12 and send a purchase.
    for (const char* coin : {"", "12x", "lots"}) {
        field("Coin")->SetText(coin);
        Press("Coin purchase");
    }
    engine.RunFrames(10);
    int refusals = 0;
    for (const LogLine& line : log.Lines())
        refusals +=
            line.Level == LogLevel::Error && line.Text.find("is not a whole number") != std::string::npos;
    EXPECT_EQ(refusals, 3);
    EXPECT_EQ(Calls(FW_CommonConst::CHECKOUT_INVENTORY_CREDIT_PURCHASE_API_URI), 0u);

    Reply(FW_CommonConst::CHECKOUT_INVENTORY_CREDIT_PURCHASE_API_URI, 200,
          R"({"success":true,"code":200,"result":{"user_token":"u","wallet":880}})");
    field("Coin")->SetText("120");
    PressAndWaitFor("Coin purchase", FW_CommonConst::CHECKOUT_INVENTORY_CREDIT_PURCHASE_API_URI);
    const nlohmann::ordered_json body = LastBody(FW_CommonConst::CHECKOUT_INVENTORY_CREDIT_PURCHASE_API_URI);
    // The field's text "120" must go out as a JSON number, not as a string.
    EXPECT_EQ(body["coin"], 120);
    // No field was filled in for the method; the call supplies it by itself.
    EXPECT_EQ(body["method"], "credit");
    EXPECT_EQ(body["type"], "skin");
    EXPECT_EQ(body["inventory_code"], "stamp_gold");
    EXPECT_EQ(body["inventory_type"], "stamp");
    EXPECT_EQ(body.begin().key(), "token_id");
    // The amount comes from the wallet in the reply, so this line shows that the answer was read
    // and not just received.
    ASSERT_TRUE(test::StepUntil(engine, [&] { return log.Contains("holds 880 coins"); }));
}

TEST_F(TestApiSceneTest, AFailedTestCallShowsTheRetryPopupWhoseButtonSendsItAgain) {
    Open();
    GameObject* canvas = GameObject::Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    // The popup is looked up through its parent, which finds it although it is still inactive.
    Transform* popupTransform = canvas->transform().Find("RetryPopup");
    ASSERT_NE(popupTransform, nullptr);
    GameObject* popup = &popupTransform->gameObject();
    EXPECT_FALSE(popup->activeSelf());
    Reply(FW_CommonConst::GET_DAY_API_URI, 500, "{}");
    PressAndWaitFor("Reward of the day", FW_CommonConst::GET_DAY_API_URI);
    ASSERT_TRUE(test::StepUntil(engine, [&] { return popup->activeSelf(); }));

    // The good answer must be in place before the retry, as the button sends the call again at
    // once.
    Reply(FW_CommonConst::GET_DAY_API_URI, 200, kItemsReply);
    // The label lookup skips hidden buttons, so this press works only because the popup is
    // showing.
    PressAndWaitFor("Retry", FW_CommonConst::GET_DAY_API_URI);
    auto* day = FindFirstObjectByType<FW_GetDayApi>();
    ASSERT_TRUE(test::StepUntil(engine, [&] { return day->GotProducts(); }));
    EXPECT_FALSE(popup->activeSelf());
    // The failed request and the retry make two; a call repeated without the button would raise
    // the count.
    EXPECT_EQ(Calls(FW_CommonConst::GET_DAY_API_URI), 2u);
}

}  // namespace
}  // namespace vk

// The web client's calls against a local service: the sign-in road with its statuses, the profile handed to
// the wallet, the version list and the update dialog, the items catalogue, the sync queue, the save button,
// and that no credential reaches a log line or a cache file.

#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "contracts/IPlayerInventory.h"
#include "core/GameConfig.h"
#include "core/SceneService.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/InputField.h"
#include "online/CloudSaveProgress.h"
#include "online/FW_CommonConst.h"
#include "online/FW_DatabaseManager.h"
#include "online/FW_GetItemsInfoApi.h"
#include "online/FW_JsonWebRequesterApi.h"
#include "online/FW_NewVersionManager.h"
#include "online/FW_PlayerPrefsMaganer.h"
#include "online/FW_ProfileApi.h"
#include "online/FW_SignInApi.h"
#include "online/FW_SyncApi.h"
#include "online/FW_VersionInfo.h"
#include "online/LinkOpener.h"
#include "online/MyEditorLoginService.h"
#include "online/PlatformLoginManager.h"
#include "support/EngineFixture.h"
#include "support/ExpectLogError.h"
#include "support/FakeOnlineServices.h"
#include "support/LocalWebService.h"
#include "support/RecordingDialogueBox.h"

namespace vk {
namespace {

// Stands in for the player's wallet at the end of the sign-in road. It applies nothing and only
// records, so a test can tell whether a first reward was asked for and which balances were handed
// over.
class FakeWallet : public Component, public IPlayerInventory {
public:
    SkinStampType ChoosedStampType() const override { return SkinStampType::Default; }
    void LoadInventoryFromLocal() override {}
    void GiveFirstRewardAndChooseDefaultSkinsIfThisIsFirstOpen() override { ++firstRewards; }
    // Each profile adds an entry, so an empty list means that none was delivered. Tests clear it
    // and then wait for the next entry.
    void LoadCloudData(const WalletCloudData& profile) override { coins.push_back(profile.user_coin); }
    int firstRewards = 0;
    std::vector<int> coins;
};

// A reply the test sets and the service sends.
struct Reply {
    // The lock is needed because the service answers from a thread of its own while the test
    // changes the reply.
    void Set(int status, std::string body) {
        std::lock_guard lock(mutex);
        this->status = status;
        this->body = std::move(body);
    }
    // The status and the body are read under one lock, so an answer never mixes the status of one
    // Set with the body of another.
    void Answer(httplib::Response& res) {
        std::lock_guard lock(mutex);
        res.status = status;
        res.set_content(body, "application/json");
    }
    std::mutex mutex;
    int status = 200;
    std::string body = "{}";
};

// Builds the sign-in envelope with the version list nested inside it. The arguments are pasted in
// unescaped: the status and the support id must need no JSON escaping, and the versions must
// already be a JSON array.
std::string SignInReply(const std::string& status, const std::string& supportId = "VK-1234",
                        const std::string& versions = "[]") {
    return R"({"result":{"status":")" + status + R"(","version_info":{"result":)" + versions +
           R"(,"success":true},"support_id":")" + supportId + R"("},"success":true,"code":200})";
}

// The balance is written as a bare number, so a negative one stays valid JSON. The remember token
// is a credential that comes in with the reply, not one the client sent.
std::string ProfileReply(int coins, const std::string& rememberToken = "SECRET-REMEMBER-3") {
    return R"({"result":{"profile":{"id":"7","remember_token":")" + rememberToken + R"(","user_coin":)" +
           std::to_string(coins) +
           R"(,"support_id":"VK-1234"},"memberships":[{"game":4}],"game_progress":)"
           R"([{"world_type":"Ristova","level":"3"}]},"success":true,"code":200})";
}

// Puts the whole road into one scene: the web components on one object, the recording wallet,
// preferences and analytics on another, and a dialogue box that keeps what it is shown. The four
// service paths answer from Reply members, so a test steers the road by setting replies and reads
// the result from the recorders.
class WebServiceRoadTest : public test::EngineTest {
protected:
    WebServiceRoadTest() {
        FW_CommonConst::SetRunBaseUrl(service.Base());
        for (auto& [path, reply] : {std::pair{FW_CommonConst::SIGNIN_API_URI, &signInReply},
                                    std::pair{FW_CommonConst::PROFILE_API_URI, &profileReply},
                                    std::pair{FW_CommonConst::SYNC_API_URI, &syncReply},
                                    std::pair{FW_CommonConst::GET_ITEM_INFO_API_URI, &itemsReply}}) {
            // The handler outlives this loop, so it captures a copy of the pointer. The loop's own
            // pair is gone once the loop ends, while the Reply it points to is a member of the
            // fixture.
            Reply* r = reply;
            service.Post(path, [r](const httplib::Request&, httplib::Response& res) { r->Answer(res); });
        }
        // Both values are easy to recognise, so the credential test can search logs and files for
        // them.
        FW_PlayerPrefsMaganer::SetPlatformUserIDToken("SECRET-TOKEN-1");
        FW_PlayerPrefsMaganer::SetNotificationTokenId("SECRET-PUSH-2");
        GameObject* web = GameObject::Create("WebService");
        web->AddComponent<FW_JsonWebRequesterApi>();
        signIn = web->AddComponent<FW_SignInApi>();
        profile = web->AddComponent<FW_ProfileApi>();
        versions = web->AddComponent<FW_VersionInfo>();
        web->AddComponent<FW_NewVersionManager>();
        sync = web->AddComponent<FW_SyncApi>();
        GameObject* others = GameObject::Create("Others");
        wallet = others->AddComponent<FakeWallet>();
        prefs = others->AddComponent<test::FakePlayerPrefs>();
        analytics = others->AddComponent<test::FakeAnalytics>();
        box = test::RecordingDialogueBox::Make();
    }

    // Counts over everything the service has recorded since the test began. A test that loops over
    // rows has to compare with an earlier count.
    std::size_t Calls(const char* path) {
        std::size_t n = 0;
        for (const auto& r : service.Requests()) n += r.path == path;
        return n;
    }
    // Counts 60 frames to the second and drops a part frame: 1 gives 60 steps. This is game time,
    // so no real second has to pass.
    void StepSeconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine.Step();
    }

    test::LocalWebService service;
    Reply signInReply, profileReply, syncReply, itemsReply;
    FW_SignInApi* signIn = nullptr;
    FW_ProfileApi* profile = nullptr;
    FW_VersionInfo* versions = nullptr;
    FW_SyncApi* sync = nullptr;
    FakeWallet* wallet = nullptr;
    test::FakePlayerPrefs* prefs = nullptr;
    test::FakeAnalytics* analytics = nullptr;
    test::RecordingDialogueBox* box = nullptr;
};

TEST_F(WebServiceRoadTest, TheSignInStatusDecidesTheFirstRewardTheProfileAndTheSyncCache) {
    // firstOpen is what the fake preferences report, and reassign and newAccount are handed to
    // Init; the other fields are expectations. The cache is emptied only in the row that logs in
    // with both flags set. With reassign alone, the new_membership row still fetches the profile
    // and keeps the cache, but reports a critical error. A failure envelope on a first open gives
    // the first reward, just as registering does, while an unknown status gives neither reward nor
    // profile.
    struct Row {
        const char* name;
        std::string reply;
        bool firstOpen, reassign, newAccount;
        int firstRewards;
        bool profileFetched, cacheKept, undefinedStatus;
    } rows[] = {
        {"register, first open", SignInReply("register"), true, false, false, 1, false, true, false},
        {"register, later open", SignInReply("register"), false, false, false, 0, false, true, false},
        {"login", SignInReply("login"), true, false, false, 0, true, true, false},
        {"login, changed account", SignInReply("login"), false, true, true, 0, true, false, false},
        {"new_membership, reassign only", SignInReply("new_membership"), false, true, false, 0, true, true,
         true},
        {"failure envelope", R"({"success":false,"code":401,"errors":["no token"]})", true, false, false, 1,
         false, true, false},
        {"unknown status", SignInReply("suspended"), true, false, false, 0, false, true, false},
    };
    profileReply.Set(200, ProfileReply(340));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The cached action is written again for each row, because a row before it may have
        // emptied the cache.
        FW_DatabaseManager::Write(R"({"actions":[{"action_type":"reward","amount":50}]})",
                                  FW_CommonConst::CACHED_SYNC_DATA_NAME);
        wallet->firstRewards = 0;
        wallet->coins.clear();
        analytics->errors.clear();
        prefs->firstOpen = row.firstOpen;
        // The service's record is not cleared between rows, so a row that expects no profile call
        // compares with the count from before its sign-in.
        const std::size_t profilesBefore = Calls(FW_CommonConst::PROFILE_API_URI);
        signInReply.Set(200, row.reply);
        signIn->Init(false, row.reassign, row.newAccount);
        ASSERT_TRUE(signIn->DuringWork());
        ASSERT_TRUE(test::StepUntil(engine, [&] { return !signIn->DuringWork(); }));
        // The sign-in is over before the profile has arrived, so the row waits for the wallet. The
        // loop cleared the list, which means the entry found belongs to this row.
        if (row.profileFetched) {
            ASSERT_TRUE(test::StepUntil(engine, [&] { return !wallet->coins.empty(); }));
            EXPECT_EQ(wallet->coins.back(), 340);
        } else {
            // That nothing is fetched can only be shown by letting time pass, so a second of
            // frames runs before the count is compared.
            StepSeconds(1);
            EXPECT_EQ(Calls(FW_CommonConst::PROFILE_API_URI), profilesBefore);
        }
        EXPECT_EQ(wallet->firstRewards, row.firstRewards);
        EXPECT_EQ(sync->IsThereAnyDataInCache(), row.cacheKept);
        EXPECT_EQ(analytics->Count(AnalyticsErrorSeverity::Critical), row.undefinedStatus ? 1 : 0);
    }
    // The last row's status is kept as received, although the road does not act on it.
    EXPECT_EQ(FW_SignInApi::SignInStateText, "suspended");
    EXPECT_EQ(FW_PlayerPrefsMaganer::PlayerSupportID(), "VK-1234");
}

TEST_F(WebServiceRoadTest, ThePlatformSignInStartsTheRoadAndOnlyAChangeOfAccountEmptiesTheSyncCache) {
    auto* login = GameObject::Create("Login")->AddComponent<PlatformLoginManager>();
    signInReply.Set(200, SignInReply("login"));
    profileReply.Set(200, ProfileReply(340));
    // The stored id is the one from the last session. An empty stored id is no change of account,
    // so a first sign-in keeps what was earned before it; only two different non-empty ids drop
    // the cache.
    struct Row {
        const char* name;
        const char* storedId;
        const char* newId;
        bool cacheKept;
    } rows[] = {{"first sign-in", "", "player-1", true},
                {"same account", "player-1", "player-1", true},
                {"another account", "player-1", "player-2", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FW_DatabaseManager::Write(R"({"actions":[{"action_type":"reward","amount":50}]})",
                                  FW_CommonConst::CACHED_SYNC_DATA_NAME);
        // The old id must be stored before the login reports success, because success replaces it
        // with the new one.
        FW_PlayerPrefsMaganer::SetPlatformUserIDToken(row.storedId);
        wallet->coins.clear();
        login->LoginSuccess(row.newId, "player@varkona.example");
        EXPECT_EQ(FW_PlayerPrefsMaganer::AcceptPlatformLogin(), "Yes");
        EXPECT_EQ(FW_PlayerPrefsMaganer::PlatformUserIDToken(), row.newId);
        // The balance reaches the wallet at the end of the road, so this one wait covers both the
        // sign-in and the profile.
        ASSERT_TRUE(test::StepUntil(engine, [&] { return !wallet->coins.empty(); }));
        EXPECT_EQ(sync->IsThereAnyDataInCache(), row.cacheKept);
        // The last request recorded carries the new id, so the stored one was replaced before the
        // calls were built.
        EXPECT_NE(service.Requests().back().body.find(row.newId), std::string::npos);
    }
    // A refused platform sign-in is stored and the first-open reward is asked for.
    wallet->firstRewards = 0;
    login->LoginFailed();
    EXPECT_EQ(FW_PlayerPrefsMaganer::AcceptPlatformLogin(), "No");
    EXPECT_EQ(wallet->firstRewards, 1);
    login->LogOut();
    EXPECT_EQ(FW_PlayerPrefsMaganer::AcceptPlatformLogin(), "No");
}

TEST_F(WebServiceRoadTest, InTestModeTheDevelopmentPanelAsksForTheUserIdThatSignsIn) {
    // The configuration and the panel's prefab are loaded from the source tree, so the root has to
    // be set before either is asked for.
    engine.Assets().SetResourceRoot(std::filesystem::path(VK_SOURCE_DIR) / "resources");
    GameConfig* config = GameConfig::GetInstance();
    ASSERT_NE(config, nullptr);
    auto* login = GameObject::Create("Login")->AddComponent<PlatformLoginManager>();
    // The panel as the first scene has it.
    GameObject* root = engine.Assets().Load<Prefab>("prefabs/online/MyEditorLoginService")->Instantiate();
    auto* editor = root->GetComponent<MyEditorLoginService>();
    ASSERT_NE(editor, nullptr);
    Transform* panelTransform = root->transform().Find("Canvas/Panel");
    ASSERT_NE(panelTransform, nullptr);
    GameObject* panel = &panelTransform->gameObject();
    auto fields = panel->GetComponentsInChildren<InputField>(true);
    // Exactly one field may exist. A second one would leave open which of them the agree button
    // reads.
    ASSERT_EQ(fields.size(), 1u);
    InputField* field = fields.front();
    signInReply.Set(200, SignInReply("register"));

    login->Login();  // not in test mode: the desktop has nothing to sign in to
    EXPECT_FALSE(panel->activeSelf());
    // The flag sits on the shared configuration instance, which is why it is set back after the
    // agreed sign-in below.
    config->IsTestMode = true;
    login->Login();
    ASSERT_TRUE(panel->activeSelf());
    // Denying closes the panel and stores the refusal without a call. The request count below also
    // covers the login outside test mode.
    editor->DenyBtnClicked();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(FW_PlayerPrefsMaganer::AcceptPlatformLogin(), "No");
    EXPECT_EQ(service.RequestCount(), 0u);

    login->Login();
    // The text must be in the field before the button is pressed, since it becomes the user id
    // that the sign-in sends.
    field->SetText("dev-player-7");
    editor->AgreeBtnClicked();
    config->IsTestMode = false;
    EXPECT_EQ(FW_PlayerPrefsMaganer::AcceptPlatformLogin(), "Yes");
    ASSERT_TRUE(test::StepUntil(engine, [&] { return Calls(FW_CommonConst::SIGNIN_API_URI) == 1; }));
    // This is read directly after the first sign-in was counted, to find the typed id in what was
    // sent.
    EXPECT_NE(service.Requests().back().body.find("dev-player-7"), std::string::npos);
}

TEST_F(WebServiceRoadTest, ASecondSignInWhileOneIsPendingIsRefused) {
    signInReply.Set(200, SignInReply("register"));
    signIn->Init();
    // No frame runs between the two calls, so the first is certainly still pending. The second is
    // turned away with a log line and is not queued, which the single request at the end confirms.
    signIn->Init();
    EXPECT_TRUE(log.Contains("during work ... ==> Sign in"));
    ASSERT_TRUE(test::StepUntil(engine, [&] { return !signIn->DuringWork(); }));
    EXPECT_EQ(Calls(FW_CommonConst::SIGNIN_API_URI), 1u);
}

TEST_F(WebServiceRoadTest, AnOverlongSupportIdAndANegativeBalanceAreRefused) {
    // Both expectations are set up before the replies are handled, because the errors are logged
    // while the frames below run.
    test::ExpectLogError longId("support id of 65 characters");
    test::ExpectLogError negative("a negative coin balance (-5)");
    // The old id makes the refusal visible: an overlong one must leave the stored value alone,
    // neither cut short nor cleared.
    FW_PlayerPrefsMaganer::SetPlayerSupportID("VK-OLD");
    signInReply.Set(200, SignInReply("login", std::string(65, 'x')));
    profileReply.Set(200, ProfileReply(-5));
    signIn->Init();
    // The profile call shows that the road goes on after the support id was refused. The second
    // wait lets the profile's reply be handled before the wallet is checked.
    ASSERT_TRUE(test::StepUntil(engine, [&] { return Calls(FW_CommonConst::PROFILE_API_URI) == 1; }));
    ASSERT_TRUE(test::StepUntil(engine, [&] { return !profile->DuringWork(); }));
    EXPECT_EQ(FW_PlayerPrefsMaganer::PlayerSupportID(), "VK-OLD");
    EXPECT_TRUE(wallet->coins.empty());
}

TEST_F(WebServiceRoadTest, NoCredentialReachesALogLineOrACacheFile) {
    const std::string list = R"([{"version":"1.0.0","update_type":"recommended"}])";
    signInReply.Set(200, SignInReply("login", "VK-1234", list));
    profileReply.Set(200, ProfileReply(340));
    // The report is made to fail so that its action stays in the cache file and the failure is
    // logged, which gives the search below more to look through.
    syncReply.Set(500, "{}");
    signIn->Init();
    ASSERT_TRUE(test::StepUntil(engine, [&] { return !wallet->coins.empty(); }));
    SyncAction reward;
    reward.action_type = "reward";
    // Starts out true, so the false expected below can only come from the callback.
    bool reported = true;
    sync->Init({reward}, false, IFW_SyncApi::CacheOrSend::Send, [&](bool ok) { reported = ok; });
    ASSERT_TRUE(test::StepUntil(engine, [&] { return !sync->DuringWork(); }));
    EXPECT_FALSE(reported);

    // The token went out to the service, and nowhere else.
    bool tokenSent = false;
    for (const auto& r : service.Requests()) tokenSent |= r.body.find("SECRET-TOKEN-1") != std::string::npos;
    // Without this check the searches below would prove little: a token that was never used could
    // not turn up anywhere.
    EXPECT_TRUE(tokenSent);
    // The first two secrets were stored by the fixture, and the third came in with the profile
    // reply. Each is looked for in the log, in the cache folder, in the reported errors and in the
    // analytics names.
    for (const char* secret : {"SECRET-TOKEN-1", "SECRET-PUSH-2", "SECRET-REMEMBER-3"}) {
        SCOPED_TRACE(secret);
        for (const LogLine& line : log.Lines())
            EXPECT_EQ(line.Text.find(secret), std::string::npos) << line.Text;
        for (const auto& file : Files::ListFolder(FW_DatabaseManager::GetAPISaveDataDirectory()))
            EXPECT_EQ(Files::ReadAllText(file).value_or("").find(secret), std::string::npos) << file;
        for (const auto& [severity, message] : analytics->errors)
            EXPECT_EQ(message.find(secret), std::string::npos) << message;
        for (const auto* names : {&analytics->events, &analytics->namedEvents, &analytics->progressions,
                                  &analytics->attributions})
            for (const std::string& name : *names) EXPECT_EQ(name.find(secret), std::string::npos) << name;
    }
    EXPECT_TRUE(sync->IsThereAnyDataInCache());  // the failed report kept its action
}

TEST_F(WebServiceRoadTest, TheUpdateDialogFollowsTheVersionListAndAForcedUpdateStopsTheProfile) {
    signInReply.Set(200, SignInReply("login", "VK-1", R"([{"version":"1.0.0","update_type":"force"}])"));
    profileReply.Set(200, ProfileReply(10));
    signIn->Init();
    ASSERT_TRUE(test::StepUntil(engine, [&] { return !box->shown.empty(); }));
    EXPECT_EQ(FW_NewVersionManager::NewVersionState, FW_NewVersionManager::NewVersionStatus::Force);
    EXPECT_EQ(box->shown.back().title, IDialogueBox::Title::UpdateIsAvailableKey);
    // With a single button the player gets no choice to put the update off.
    ASSERT_EQ(box->shown.back().buttons.size(), 1u);
    // The button is pressed twice because the box must survive any press: a box that closed after
    // the first would let the player past the forced update.
    box->Press(0);
    box->Press(0);
    EXPECT_TRUE(box->open);  // the forced update's button leaves the box open
    EXPECT_FALSE(LinkOpener::LastOpened().empty());
    // The reply is taken only up to its version list: no status, no profile.
    StepSeconds(1);
    EXPECT_EQ(FW_SignInApi::SignInStateText, "");
    EXPECT_EQ(Calls(FW_CommonConst::PROFILE_API_URI), 0u);
    bool answered = false;
    // The callback runs inside the call, with a null profile and without a request, while the
    // forced state holds. No frame is stepped before the check.
    profile->Init([&](const RootObjectProfile* p) { answered = p == nullptr; }, false);
    EXPECT_TRUE(answered);
    EXPECT_TRUE(profile->DuringWork());
}

TEST_F(WebServiceRoadTest, TheRunningVersionIsComparedByBuildNumber) {
    // The build numbers of this list are 142 and 150, the digits of each version with the dots
    // taken out.
    const std::vector<ResultVersionInfo> list{{"1.4.2", "recommended"}, {"1.5.0", "force"}};
    struct Row {
        const char* running;
        const char* message;
        const char* error;  // the critical error reported, or null
    } rows[] = {{"1.4.2", "recommended", nullptr},
                {"1.5.0", "force", nullptr},
                {"1.6", "empty", "curGameBuildNumber: 16, maxServerBuildNumber: 150"},
                {"2.0.0", "empty", nullptr}};
    // A running version that is not in the list gives "empty", and the error depends on the
    // numbers. "1.6" becomes 16, which is below the list's highest, 150, so it is reported
    // although it reads as the later version. "2.0.0" becomes 200, lies above the list and raises
    // no error.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.running);
        analytics->errors.clear();
        versions->SetRunningVersionForTest(row.running);
        EXPECT_EQ(versions->GetCurrentVersionMessage(list), row.message);
        ASSERT_EQ(analytics->Count(AnalyticsErrorSeverity::Critical), row.error ? 1 : 0);
        if (row.error) {
            EXPECT_NE(analytics->errors.back().second.find(row.error), std::string::npos);
        }
    }
    versions->SetRunningVersionForTest("1.4.2");
    // When a version is listed twice, the first entry decides.
    EXPECT_EQ(versions->GetCurrentVersionMessage({{"1.4.2", "force"}, {"1.4.2", "empty"}}), "force");
    // Dropping the dots makes "1.10" and "11.0" the same number, 110. Text that is empty or holds
    // a letter gives 0 instead of failing.
    for (auto [text, number] : {std::pair{"1.4.2", 142}, std::pair{"1.10", 110}, std::pair{"11.0", 110},
                                std::pair{"v1", 0}, std::pair{"", 0}})
        EXPECT_EQ(FW_VersionInfo::GetBuildNumber(text), number) << text;

    // A kind of update the game does not know leaves the state, and the list still counts as checked.
    FW_NewVersionManager::NewVersionState = FW_NewVersionManager::NewVersionStatus::Recommended;
    // The state is static and was set just above to a value that the unknown kind must not
    // replace. The list is still written to its cache file, as the last check shows.
    versions->ProceesVersionInfo({{"1.4.2", "someday"}}, false);
    EXPECT_EQ(FW_NewVersionManager::NewVersionState, FW_NewVersionManager::NewVersionStatus::Recommended);
    EXPECT_TRUE(FW_NewVersionManager::NewVersionIsChecked);
    EXPECT_FALSE(FW_DatabaseManager::Read(FW_CommonConst::VERSION_INFO_LIST).empty());
}

TEST_F(WebServiceRoadTest, TheSyncQueueKeepsWhatFailedAndHoldsChangesHandedOverDuringAReport) {
    SyncAction progress;
    progress.action_type = "progress";
    progress.level = "5";
    syncReply.Set(500, "{}");
    bool cachedOk = false;
    // Caching answers at once and sends nothing, so the callback has already run when the flag is
    // checked on the next line.
    sync->Init({progress}, false, IFW_SyncApi::CacheOrSend::Cache, [&](bool ok) { cachedOk = ok; });
    EXPECT_TRUE(cachedOk);
    EXPECT_EQ(sync->CachedActionCount(), 1u);
    // Each flag starts at the opposite of its expected value, so a callback that never ran cannot
    // pass for the right answer.
    bool firstDone = false, firstOk = true, secondOk = false;
    std::size_t reportsAtFirstAnswer = 0;
    // The reply is changed to a good one inside the callback, after the first report has failed
    // and before the queued one goes out. Done earlier, it could let the first succeed; done
    // later, the second could fail too. The count is taken here for the same reason. The warnings
    // in the new reply do not make it a failure.
    sync->TryToSyncCachedSaveData(false, [&](bool ok) {
        firstDone = true;
        firstOk = ok;
        reportsAtFirstAnswer = Calls(FW_CommonConst::SYNC_API_URI);
        syncReply.Set(200, R"({"success":true,"warnings":{"reward":["late"]}})");
    });
    EXPECT_TRUE(sync->DuringWork());
    // Handed over while the report runs: it waits, then goes in a report of its own.
    sync->Init({progress}, false, IFW_SyncApi::CacheOrSend::Send, [&](bool ok) { secondOk = ok; });
    ASSERT_TRUE(test::StepUntil(engine, [&] { return firstDone; }));
    EXPECT_FALSE(firstOk);
    EXPECT_EQ(reportsAtFirstAnswer, 1u);       // the report between days is not retried
    EXPECT_EQ(sync->CachedActionCount(), 1u);  // the failed report kept its action
    ASSERT_TRUE(test::StepUntil(engine, [&] { return secondOk; }));
    EXPECT_EQ(sync->CachedActionCount(), 1u);  // the queued report sent its own change only
    bool thirdOk = false;
    // The action left by the failed report is sent only now. The cache is empty after this
    // success, so an action leaves it only once the service has accepted it.
    sync->TryToSyncCachedSaveData(false, [&](bool ok) { thirdOk = ok; });
    ASSERT_TRUE(test::StepUntil(engine, [&] { return thirdOk; }));
    EXPECT_FALSE(sync->IsThereAnyDataInCache());
    EXPECT_EQ(FW_DatabaseManager::Read(FW_CommonConst::CACHED_SYNC_DATA_NAME).find("token"),
              std::string::npos);
}

TEST_F(WebServiceRoadTest, AFullCacheDuringAReportKeepsTheChangesTheReportDidNotHold) {
    // The level is what tells one action from another in this test: 0 to 9 for the reported ones,
    // 100 and up for those added later.
    auto action = [](int level) {
        SyncAction a;
        a.action_type = "progress";
        a.level = std::to_string(level);
        return a;
    };
    std::vector<SyncAction> first;
    for (int i = 0; i < 10; ++i) first.push_back(action(i));
    sync->Init(first, false, IFW_SyncApi::CacheOrSend::Cache);
    syncReply.Set(200, R"({"success":true})");
    bool done = false, ok = false;
    sync->TryToSyncCachedSaveData(false, [&](bool success) {
        done = true;
        ok = success;
    });
    // The report must still be running here, because the cache has to overflow while the ten are
    // on their way.
    ASSERT_TRUE(sync->DuringWork());
    // While the ten are reported, a full cache's worth of new changes pushes four of them out.
    std::vector<SyncAction> later;
    // Ten cached actions plus the maximum less six make four too many. The oldest four, levels 0
    // to 3, are pushed out, and 4 to 9 stay beside all the later ones.
    for (std::size_t i = 0; i < FW_SyncApi::MaxCachedActions - 6; ++i) later.push_back(action(100 + int(i)));
    sync->Init(later, false, IFW_SyncApi::CacheOrSend::Cache);
    ASSERT_EQ(sync->CachedActionCount(), FW_SyncApi::MaxCachedActions);
    ASSERT_TRUE(test::StepUntil(engine, [&] { return done; }));
    EXPECT_TRUE(ok);
    // The six reported ones still cached are gone; every later change is kept.
    EXPECT_EQ(sync->CachedActionCount(), later.size());
    const std::string cache = FW_DatabaseManager::Read(FW_CommonConst::CACHED_SYNC_DATA_NAME);
    // These two levels lie on either side of the border: 9 is the last reported action and 100 the
    // first that was not.
    EXPECT_EQ(cache.find("\"level\":\"9\""), std::string::npos);
    EXPECT_NE(cache.find("\"level\":\"100\""), std::string::npos);
}

TEST_F(WebServiceRoadTest, TheSaveButtonAsksForASignInOrReportsTheSyncOutcome) {
    GameObject::Create("Save")->AddComponent<PlatformLoginManager>();
    auto* save = GameObject::Create("SaveButton")->AddComponent<CloudSaveProgress>();
    FW_PlayerPrefsMaganer::SetAcceptPlatformLogin("No");
    save->TryToSave();
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->LastBody(), IDialogueBox::Message::YouAreNotLoggedIn);
    // The second button leads to the sign-in, so its place in the list is checked along with its
    // text.
    ASSERT_EQ(box->shown.back().buttons.size(), 2u);
    EXPECT_EQ(box->shown.back().buttons[1].TextKey, IDialogueBox::CommonText::Login);

    FW_PlayerPrefsMaganer::SetAcceptPlatformLogin("Yes");
    // The player has accepted the platform sign-in but has no stored id, so saving has to sign in
    // first.
    FW_PlayerPrefsMaganer::SetPlatformUserIDToken("");
    save->TryToSave();
    EXPECT_EQ(box->shown.size(), 1u);  // the sign-in starts; nothing is shown

    FW_PlayerPrefsMaganer::SetPlatformUserIDToken("SECRET-TOKEN-1");
    save->TryToSave();
    EXPECT_EQ(box->LastBody(), IDialogueBox::Message::ProgressSavedSuccessfully);  // nothing cached: at once

    SyncAction reward;
    reward.action_type = "reward";
    for (auto [status, body] : {std::pair{500, IDialogueBox::Message::SavingProgressFailed},
                                std::pair{200, IDialogueBox::Message::ProgressSavedSuccessfully}}) {
        SCOPED_TRACE(status);
        // An action has to be waiting, or the save would report success at once without asking the
        // service. The first case fails, so its action may still be cached in the second; the
        // expected message is the same either way.
        sync->Init({reward}, false, IFW_SyncApi::CacheOrSend::Cache);
        syncReply.Set(status, R"({"success":true})");
        // Each save shows two boxes, first the one that asks to wait and then the outcome, so the
        // count rises by one at once and by two at the end.
        std::size_t before = box->shown.size();
        save->TryToSave();
        ASSERT_EQ(box->shown.size(), before + 1);
        EXPECT_EQ(box->LastBody(), IDialogueBox::Message::PleaseWait);
        ASSERT_TRUE(test::StepUntil(engine, [&] { return box->shown.size() == before + 2; }));
        EXPECT_EQ(box->LastBody(), body);
    }
}

TEST_F(WebServiceRoadTest, TheItemsCatalogueComesFromTheCacheThenFromAGoodReplyAndALateListenerHearsIt) {
    const std::string cached =
        R"({"result":{"products":[{"code":"a"},{"code":"b"},{"code":"c"}],"imei_type":2},"success":true})";
    // The cache is written before the component exists, because the catalogue is read from it as
    // the component is added: the three products are there without a single frame.
    FW_DatabaseManager::Write(cached, FW_CommonConst::ITEM_INFO_NAME);
    itemsReply.Set(200, R"({"result":{"products":[{"code":"z"}]},"success":true})");
    auto* items = GameObject::Create("Items")->AddComponent<FW_GetItemsInfoApi>();
    GameObject::Find("Items")->AddComponent<FW_JsonWebRequesterApi>();
    EXPECT_EQ(items->Products().size(), 3u);
    EXPECT_EQ(items->IMEIType(), 2);
    EXPECT_EQ(FindSceneService<IItemsInfo>(), items);

    // A second passes before anyone listens, so the listener has missed whatever was announced at
    // the start.
    StepSeconds(1);
    int heard = 0;
    Connection listener = FW_GetItemsInfoApi::OnItemInfoChanged.Connect([&] { ++heard; });
    // Only 1.35 s have passed since the start, short of the 2 s at which the service is asked. The
    // one call heard therefore speaks of the cached catalogue.
    StepSeconds(0.35);
    EXPECT_EQ(heard, 1);
    // With a service the catalogue is asked for 2 s after start; the good reply is heard and cached.
    ASSERT_TRUE(test::StepUntil(engine, [&] { return items->ItemInfoFetchedFromServer(); }));
    EXPECT_EQ(heard, 2);
    // The single product shows that a good reply replaces the cached three and is not added to
    // them.
    ASSERT_EQ(items->Products().size(), 1u);
    EXPECT_NE(FW_DatabaseManager::Read(FW_CommonConst::ITEM_INFO_NAME).find("\"z\""), std::string::npos);

    // A reply without success changes neither the catalogue nor the cache.
    itemsReply.Set(200, R"({"success":false,"code":401})");
    // The failed reply has no product list at all. The one product must stay, and listeners must
    // not be called for a catalogue that did not change.
    items->Init(false);
    ASSERT_TRUE(test::StepUntil(engine, [&] { return !items->DuringWork(); }));
    EXPECT_EQ(items->Products().size(), 1u);
    EXPECT_EQ(heard, 2);
}

TEST_F(WebServiceRoadTest, RepliesWithMembersOfTheWrongKindKeepTheirDefaultsAndTheRestIsRead) {
    // The coins come as text and the support id as a number, each the wrong way round, and a
    // nested member that the client does not know follows them. None of this may stop the name
    // from being read.
    profileReply.Set(200, R"({"result":{"profile":{"user_coin":"many","support_id":7,"name":"Ana"}},)"
                          R"("success":true,"unknown":{"deep":[1,2]}})");
    const RootObjectProfile* seen = nullptr;
    // The profile is copied inside the callback, so the checks below do not depend on how long the
    // pointer handed over stays valid.
    RootObjectProfile copy;
    profile->Init(
        [&](const RootObjectProfile* p) {
            // The comma joins both assignments under the one condition, so a null profile leaves
            // seen null and the assertion below stops the test.
            if (p) copy = *p, seen = &copy;
        },
        false);
    ASSERT_TRUE(test::StepUntil(engine, [&] { return !profile->DuringWork(); }));
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(copy.result.profile.user_coin, 0);
    EXPECT_EQ(copy.result.profile.support_id, "");
    EXPECT_EQ(copy.result.profile.name, "Ana");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "keeps its default"));
}

}  // namespace
}  // namespace vk

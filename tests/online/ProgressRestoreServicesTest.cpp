// The local forms of the services the progress restore asks: the count of the app's starts, the sign-in
// status and the progress download, whose request is never sent while no web service is configured.

#include <gtest/gtest.h>

#include "core/IPlayerPrefsManager.h"
#include "core/SceneService.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Preferences.h"
#include "online/FW_GameProgressGetProgressApi.h"
#include "online/FW_PlayerPrefsMaganer.h"
#include "online/FW_SignInApi.h"
#include "support/EngineFixture.h"

namespace vk {
namespace {

using ProgressRestoreServicesTest = test::EngineTest;

TEST_F(ProgressRestoreServicesTest, OnlyTheFirstStartAfterAnInstallationIsTheFirstOpen) {
    auto* prefs = GameObject::Create("Prefs")->AddComponent<FW_PlayerPrefsMaganer>();
    EXPECT_EQ(FW_PlayerPrefsMaganer::GameOpenedCount(), 1);
    EXPECT_TRUE(FindSceneService<IPlayerPrefsManager>()->IsFirstOpen());
    // Enabled again in the same run: still the same start.
    prefs->gameObject().SetActive(false);
    prefs->gameObject().SetActive(true);
    EXPECT_EQ(FW_PlayerPrefsMaganer::GameOpenedCount(), 1);
    EXPECT_EQ(Preferences::GetInt(FW_PlayerPrefsMaganer::GameOpenedCountKey), 1);

    // The next start of the program counts on from the stored value.
    FW_PlayerPrefsMaganer::ResetGameOpenedCount();
    Object::DestroyImmediate(&prefs->gameObject());
    auto* later = GameObject::Create("Prefs")->AddComponent<FW_PlayerPrefsMaganer>();
    EXPECT_EQ(FW_PlayerPrefsMaganer::GameOpenedCount(), 2);
    EXPECT_FALSE(later->IsFirstOpen());
}

TEST_F(ProgressRestoreServicesTest, WithoutAWebServiceNoSignInHappensAndTheDownloadNeverAnswers) {
    GameObject* go = GameObject::Create("Online");
    auto* signIn = go->AddComponent<FW_SignInApi>();
    auto* download = go->AddComponent<FW_GameProgressGetProgressApi>();
    EXPECT_EQ(FindSceneService<IFW_SignInApi>(), signIn);
    EXPECT_TRUE(signIn->SignInState().empty());

    int answers = 0;
    download->Init([&](const RootGameProgressGetProgress*) { ++answers; });
    EXPECT_TRUE(download->DuringWork());
    EXPECT_EQ(answers, 0);
    // A second request while the first is under way is refused, and its callback is never called.
    int refused = 0;
    download->Init([&](const RootGameProgressGetProgress*) { ++refused; });
    EXPECT_TRUE(log.Contains(LogLevel::Info, "during work ... ==> GameProgressGetProgress"));

    // A reply without success reaches the caller as none; the download is free again.
    RootGameProgressGetProgress reply;
    const RootGameProgressGetProgress* received = &reply;
    download->OnReply(&reply);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(refused, 0);
    EXPECT_FALSE(download->DuringWork());
    download->Init([&](const RootGameProgressGetProgress* r) { received = r; });
    reply.success = true;
    download->OnReply(&reply);
    EXPECT_EQ(received, &reply);
}

}  // namespace
}  // namespace vk

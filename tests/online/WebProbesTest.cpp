// The web client's small probes against a local service: the reachability check, the country lookup, and
// the component that keeps the client's object across scene loads.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/platform/Preferences.h"
#include "online/FW_CommonConst.h"
#include "online/FW_DontDestroyThis.h"
#include "online/FW_GetDeviceIp.h"
#include "online/FW_InternetChecker.h"
#include "online/FW_PlayerPrefsMaganer.h"
#include "online/WebTransport.h"
#include "support/EngineFixture.h"
#include "support/LocalWebService.h"

namespace vk {
namespace {

// Each test gets a fresh fixture with a local web service of its own. The base address points at
// that service before the test body runs, so a component that builds its URL from FW_CommonConst
// reaches nothing else. Requests are then driven by stepping the engine, and the service's record
// tells what really went out.
class WebProbesTest : public test::EngineTest {
protected:
    WebProbesTest() { FW_CommonConst::SetRunBaseUrl(service.Base()); }

    test::LocalWebService service;
};

TEST_F(WebProbesTest, TheReachabilityCheckSendsAHeadAndCountsOnlyAnAnswerWithoutAnError) {
    service.Get("/up", [](const auto&, auto& res) { res.status = 204; });
    service.Get("/missing", [](const auto&, auto& res) { res.status = 404; });
    // A second server that drops the connection before it replies. It keeps its own count, so its
    // probe never shows up in the service's record.
    test::DroppingListener dropping(false);
    auto* checker = GameObject::Create("Checker")->AddComponent<FW_InternetChecker>();
    struct Row {
        std::string url;
        bool reachable;
    } rows[] = {{service.Base() + "/up", true},
                {service.Base() + "/missing", false},
                {dropping.Base() + "/", false},
                {"http://192.0.2.1/", false}};  // plain http off this machine is never sent
    for (const Row& row : rows) {
        SCOPED_TRACE(row.url);
        checker->SetUrlToCheck(row.url);
        std::optional<bool> answer;
        // The callback writes to a local of this loop pass, so the pass has to wait for the answer
        // before it goes on to the next row.
        checker->CheckInternetConnection([&](bool reachable) { answer = reachable; });
        EXPECT_FALSE(answer);  // the answer comes on a later frame
        ASSERT_TRUE(test::StepUntil(engine, [&] { return answer.has_value(); }));
        EXPECT_EQ(*answer, row.reachable);
    }
    // Four probes leave two records: the dropped one went to the other listener and the last
    // address was refused before sending. The assertion also guards the index below.
    ASSERT_EQ(service.Requests().size(), 2u);
    EXPECT_EQ(service.Requests()[0].method, "HEAD");
}

TEST_F(WebProbesTest, ADestroyedReachabilityCheckCancelsItsProbeAndNeverAnswers) {
    service.GetHeld("/held");
    auto* checker = GameObject::Create("Checker")->AddComponent<FW_InternetChecker>();
    checker->SetUrlToCheck(service.Base() + "/held");
    bool answered = false;
    checker->CheckInternetConnection([&](bool) { answered = true; });
    // The probe must have arrived before the object goes. Otherwise the test could pass because
    // nothing had been sent yet.
    ASSERT_TRUE(test::StepUntil(engine, [&] { return service.RequestCount() == 1; }));
    EXPECT_EQ(WebTransport::Instance().InFlight(), 1u);
    // The object is destroyed without a frame step, so the zero count that follows shows that the
    // cancel belongs to the destruction itself and not to a later frame.
    Object::DestroyImmediate(&checker->gameObject());
    EXPECT_EQ(WebTransport::Instance().InFlight(), 0u);
    service.ReleaseHeld();
    for (int i = 0; i < 30; ++i) engine.Step();
    EXPECT_FALSE(answered);
}

TEST_F(WebProbesTest, TheCountryLookupStoresTheCountryOnlyFromAGoodReply) {
    // The handler reads both variables by reference, so each row changes the reply without
    // registering the path again.
    std::string body;
    int status = 200;
    service.Get(FW_CommonConst::CountryDetails_API_URI, [&](const auto&, auto& res) {
        res.status = status;
        res.set_content(body, "application/json");
    });
    auto* lookup = GameObject::Create("DeviceIp")->AddComponent<FW_GetDeviceIp>();
    // Two waits are needed: the request count shows that the call went out, and the empty
    // transport shows that its result was taken. Waiting only for the empty transport could
    // succeed before anything had started.
    auto lookUp = [&] {
        const std::size_t before = service.RequestCount();
        lookup->Init();
        ASSERT_TRUE(test::StepUntil(engine, [&] { return service.RequestCount() > before; }));
        // The frame that takes the transfer's result reads the reply.
        ASSERT_TRUE(test::StepUntil(engine, [&] { return WebTransport::Instance().InFlight() == 0; }));
    };
    // The failures run before the good reply, because they check that no country is stored. After
    // a success the stored value would hide what a failure does.
    struct Row {
        const char* name;
        int status;
        std::string body;
    } failures[] = {{"not successful", 200, R"({"result":{"country":"Ristova"},"success":false})"},
                    {"server error", 500, R"({"result":{"country":"Ristova"},"success":true})"},
                    {"not a reply", 200, "<html>"}};
    for (const Row& row : failures) {
        SCOPED_TRACE(row.name);
        status = row.status;
        body = row.body;
        lookUp();
        EXPECT_EQ(FW_PlayerPrefsMaganer::PlayerCountry(), "");
        EXPECT_FALSE(Preferences::HasKey(FW_GetDeviceIp::Key_CountryFound));
    }
    status = 200;
    // The latitude is text while the longitude is a number. The country must be stored all the
    // same.
    body = R"({"result":{"status":"success","country":"Ristova","lat":"north","lon":21.5},"success":true})";
    lookUp();
    EXPECT_EQ(FW_PlayerPrefsMaganer::PlayerCountry(), "Ristova");
    EXPECT_TRUE(Preferences::HasKey(FW_GetDeviceIp::Key_CountryFound));
    ASSERT_FALSE(service.Requests().empty());
    EXPECT_EQ(service.Requests().back().method, "GET");
    EXPECT_TRUE(service.Requests().back().body.empty());
}

TEST_F(WebProbesTest, WithoutAServiceTheCountryLookupSendsNothing) {
    // This undoes the address set by the fixture. The service keeps running, so a stray call to it
    // would still be counted.
    FW_CommonConst::SetRunBaseUrl("");
    auto* lookup = GameObject::Create("DeviceIp")->AddComponent<FW_GetDeviceIp>();
    lookup->Init();
    EXPECT_EQ(WebTransport::Instance().InFlight(), 0u);
    for (int i = 0; i < 10; ++i) engine.Step();
    EXPECT_EQ(service.RequestCount(), 0u);
    EXPECT_FALSE(Preferences::HasKey(FW_GetDeviceIp::Key_CountryFound));
}

TEST_F(WebProbesTest, TheClientsObjectOutlivesASceneLoadOnceEnabled) {
    GameObject* kept = GameObject::Create("WebClient");
    kept->AddComponent<FW_DontDestroyThis>();
    GameObject* disabled = GameObject::Create("Disabled");
    // The object is switched off before the component is added, so the component is never enabled
    // and the object goes with its scene like the plain one.
    disabled->SetActive(false);
    disabled->AddComponent<FW_DontDestroyThis>();
    // After the load two of the objects are gone. A Ref can be asked whether its object still
    // exists, where a raw pointer would dangle.
    Ref<GameObject> keptRef(kept), disabledRef(disabled), plainRef(GameObject::Create("Plain"));
    engine.Scenes().CreateAndActivate("next");
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(disabledRef);
    EXPECT_FALSE(plainRef);
}

}  // namespace
}  // namespace vk

// The requester against a local service: what counts as a good reply, retries, the connection popup,
// time-outs, dropped connections, caps, redirects, the GET form, and that nothing connects without an
// address.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "online/FW_CommonConst.h"
#include "online/FW_JsonWebRequesterApi.h"
#include "online/FW_Utils.h"
#include "online/WebTransport.h"
#include "support/EngineFixture.h"
#include "support/LocalWebService.h"
#include "support/SelfSignedTlsServer.h"

namespace vk {
namespace {

// Every test starts with a running local service and one requester that has no popup set. Tests
// either go through Send, which steps frames until a callback has run, or call the requester
// themselves when they need to look at the time between sending and answering.
class WebRequesterTest : public test::EngineTest {
protected:
    WebRequesterTest() {
        FW_CommonConst::SetRunBaseUrl(service.Base());
        requester = GameObject::Create("Web")->AddComponent<FW_JsonWebRequesterApi>();
    }

    // Sends and steps until a callback ran; the outcome is the reply or the failure text.
    struct Outcome {
        // Both stay empty until a callback runs, so an outcome with neither means that the wait
        // ran out.
        std::optional<std::string> reply, failure;
    };
    // The outcome is shared with the callbacks, so one that runs after the wait has given up still
    // writes to live memory. With the default of no further tries, a failing request goes out once
    // and is reported at once.
    Outcome Send(const std::string& url, int maxTryCount = 0, const std::string& body = R"({"a":1})") {
        auto outcome = std::make_shared<Outcome>();
        requester->SendRequest(
            url, body, [outcome](const std::string& r) { outcome->reply = r; },
            [outcome](const std::string& f) { outcome->failure = f; }, false, maxTryCount);
        // EXPECT is used because an ASSERT returns without a value and cannot stand in a function
        // that returns an outcome.
        EXPECT_TRUE(test::StepUntil(engine, [&] { return outcome->reply || outcome->failure; }))
            << "no callback for " << url;
        return *outcome;
    }

    test::LocalWebService service;
    FW_JsonWebRequesterApi* requester = nullptr;
};

TEST_F(WebRequesterTest, OnlyAStatusOf200IsAGoodReply) {
    service.Post("/ok",
                 [](const auto&, auto& res) { res.set_content(R"({"success":true})", "application/json"); });
    service.Post("/empty", [](const auto&, auto& res) { res.status = 204; });
    service.Post("/broken", [](const auto&, auto& res) { res.status = 500; });
    service.Post("/moved", [](const auto&, auto& res) { res.set_redirect("/ok"); });
    service.Post("/malformed",
                 [](const auto&, auto& res) { res.set_content("{not json", "application/json"); });
    // The body is one byte above the cap, the smallest reply that must fail for its size although
    // its status is 200.
    service.Post("/huge", [](const auto&, auto& res) {
        res.set_content(std::string(WebTransport::MaxReplyBytes + 1, ' '), "application/json");
    });
    // An empty 204 counts as a failure although it is a success in HTTP terms, while text that is
    // not JSON counts as good, since only the status and the size are judged here. The order
    // matters for the last check: the malformed reply is the last good one, and the huge one after
    // it must leave its text in place.
    struct Row {
        const char* path;
        bool good;
    } rows[] = {{"/ok", true},     {"/empty", false},    {"/broken", false},
                {"/moved", false}, {"/malformed", true}, {"/huge", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        Outcome outcome = Send(service.Base() + row.path);
        EXPECT_EQ(outcome.reply.has_value(), row.good);
        if (!row.good) {
            EXPECT_EQ(outcome.failure.value_or(""), FW_JsonWebRequesterApi::TroubleText);
        }
    }
    // The requester reads what it received and leaves the reading to the call; the redirect was not followed.
    std::size_t okHits = 0;
    for (const auto& r : service.Requests()) okHits += r.path == "/ok";
    // The moved path points at the good one. The single hit is the table's first row; a followed
    // redirect would make it two.
    EXPECT_EQ(okHits, 1u);
    EXPECT_EQ(FW_JsonWebRequesterApi::OutputJson(), "{not json");
}

TEST_F(WebRequesterTest, APostCarriesItsBodyAsSentAndTheGetFormCarriesOnlyTheVersion) {
    service.Post("/post", [](const auto&, auto& res) { res.set_content("{}", "application/json"); });
    service.Get("/get", [](const auto&, auto& res) { res.set_content("{}", "application/json"); });
    const std::string body = R"({"ud_id":"u","token_id":"t","game_id":"4"})";
    ASSERT_TRUE(Send(service.Base() + "/post", 0, body).reply);

    bool got = false;
    // The version becomes the whole query string, without a parameter name, so the service sees
    // "12" after the question mark.
    requester->SendRequestForFwAdsData(service.Base() + "/get", "12",
                                       [&](const std::string&) { got = true; });
    EXPECT_TRUE(requester->IsGetMethod());
    ASSERT_TRUE(test::StepUntil(engine, [&] { return got; }));

    auto requests = service.Requests();
    // The size is asserted first because the checks below index both entries: the POST comes first
    // and the GET second.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, body);
    EXPECT_EQ(requests[0].contentType, "application/json");
    EXPECT_EQ(requests[0].accept, "application/json");
    EXPECT_EQ(requests[1].method, "GET");
    EXPECT_EQ(requests[1].query, "12");
    // The GET form leaves out the content type as well as the body; the header is checked because
    // it could be carried over from the POST before it.
    EXPECT_EQ(requests[1].contentType, "");
    EXPECT_EQ(requests[1].body, "");
}

TEST_F(WebRequesterTest, TwoRetriesComeOneAndAHalfSecondsApartThenThePopupOffersOneMore) {
    service.Post("/down", [](const auto&, auto& res) { res.status = 500; });
    GameObject* popup = GameObject::Create("Popup");
    auto* retry = GameObject::Create("Retry")->AddComponent<Button>();
    requester->SetConnectionPopup(popup, retry);
    // The popup is hidden by hand, so finding it active later proves that the requester opened it.
    popup->SetActive(false);

    bool failed = false;
    // The last two arguments ask for the popup and for two further tries, so the service sees one
    // first request and two retries before the popup opens.
    requester->SendRequest(
        service.Base() + "/down", "{}", [](const std::string&) {}, [&](const std::string&) { failed = true; },
        true, 2);
    // Holds the game time at which each request was first seen. The loop catches up with the
    // service's count, so two requests arriving within one frame would give two equal times and
    // fail the gap checks.
    std::vector<double> arrivals;
    ASSERT_TRUE(test::StepUntil(engine, [&] {
        while (arrivals.size() < service.RequestCount()) arrivals.push_back(Time::UnscaledTime());
        return popup->activeSelf();
    }));
    ASSERT_EQ(arrivals.size(), 3u) << ::testing::PrintToString(arrivals);
    // Frame times are sums of fixed steps: allow their rounding.
    const double wait = FW_JsonWebRequesterApi::RetryWaitSeconds - 1e-3;
    EXPECT_GE(arrivals[1] - arrivals[0], wait);
    EXPECT_GE(arrivals[2] - arrivals[1], wait);
    // The count is back at zero when the popup opens, which gives the press below a full set of
    // tries again.
    EXPECT_EQ(requester->TryCount(), 0);
    EXPECT_FALSE(failed);  // the popup stands in for the failure report
    EXPECT_EQ(retry->onClick.listenerCount(), 1u);

    // A press sends again at once and takes the listener away, so a second press starts nothing.
    retry->onClick.Invoke();
    retry->onClick.Invoke();
    EXPECT_FALSE(popup->activeSelf());
    // The wait is for exactly four. Had the second press sent a request too, the count could jump
    // past four and the wait would fail.
    ASSERT_TRUE(test::StepUntil(engine, [&] { return service.RequestCount() == 4; }));
    // The press gives one request and two retries: 3 + 3 = 6. The count is checked again once the
    // popup is back, to show that no seventh went out.
    ASSERT_TRUE(test::StepUntil(engine, [&] { return service.RequestCount() == 6; }));
    ASSERT_TRUE(test::StepUntil(engine, [&] { return popup->activeSelf(); }));
    EXPECT_EQ(service.RequestCount(), 6u);
}

TEST_F(WebRequesterTest, ASilentServerIsGivenUpAfterTheTimeOutWhileFramesGoOn) {
    // The service takes this request and holds the answer back, so only the requester's own
    // time-out can end the transfer.
    service.PostHeld("/silent");
    requester->SetTimeouts(1, 1);
    bool failed = false;
    // The send returns at once: the main thread never waits for the transfer.
    auto before = std::chrono::steady_clock::now();
    requester->SendRequest(
        service.Base() + "/silent", "{}", [](const std::string&) {},
        [&](const std::string&) { failed = true; });
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(500));
    EXPECT_FALSE(failed);
    // The failure has to arrive through stepped frames. After it the requester must hold no
    // transfer, or a late answer could still reach it.
    ASSERT_TRUE(test::StepUntil(engine, [&] { return failed; }));
    EXPECT_EQ(requester->TransfersInFlight(), 0u);
}

TEST_F(WebRequesterTest, ConnectionsDroppedBeforeOrInTheMiddleOfTheReplyFail) {
    for (bool midReply : {false, true}) {
        SCOPED_TRACE(midReply ? "mid-reply" : "before the reply");
        // A new listener for each case starts its count at zero, so the check for one connection
        // below covers this case alone.
        test::DroppingListener listener(midReply);
        Outcome outcome = Send(listener.Base() + "/core/api/auth/sign-in");
        EXPECT_FALSE(outcome.reply);
        EXPECT_EQ(outcome.failure.value_or(""), FW_JsonWebRequesterApi::TroubleText);
        // One accepted connection shows that the failure came from the drop and not from a refused
        // connect, and that nothing was tried again.
        EXPECT_EQ(listener.Accepted(), 1);
    }
}

TEST_F(WebRequesterTest, AnHttpsServiceWhoseCertificateNobodyTrustsIsRefused) {
    test::SelfSignedTlsServer tls;
    // Without a running server the request would fail as well, and the test would pass for the
    // wrong reason.
    ASSERT_TRUE(tls.Ready());
    Outcome outcome = Send(tls.Base() + "/core/api/auth/sign-in");
    EXPECT_FALSE(outcome.reply);
    EXPECT_EQ(outcome.failure.value_or(""), FW_JsonWebRequesterApi::TroubleText);
    // The client reached the server and broke off in the handshake: no request went out.
    EXPECT_EQ(tls.Accepted(), 1);
    // The connection was accepted but no handshake was completed, so the refusal came before any
    // HTTP text could be sent.
    EXPECT_EQ(tls.Handshakes(), 0);
}

TEST_F(WebRequesterTest, ADestroyedRequesterCancelsItsTransfer) {
    service.PostHeld("/held");
    bool called = false;
    // Both callbacks set the same flag, because a cancelled transfer must report neither a reply
    // nor a failure.
    requester->SendRequest(
        service.Base() + "/held", "{}", [&](const std::string&) { called = true; },
        [&](const std::string&) { called = true; });
    ASSERT_TRUE(test::StepUntil(engine, [&] { return service.RequestCount() == 1; }));
    EXPECT_EQ(WebTransport::Instance().InFlight(), 1u);
    Object::DestroyImmediate(&requester->gameObject());
    EXPECT_EQ(WebTransport::Instance().InFlight(), 0u);
    // The answer is let go only after the cancel, and the frames that follow give a late result
    // the chance to surface.
    service.ReleaseHeld();
    for (int i = 0; i < 30; ++i) engine.Step();
    EXPECT_FALSE(called);
}

TEST_F(WebRequesterTest, WithoutAnAddressNothingConnectsAndNoCallbackRuns) {
    // The path is answered on purpose: a request that reached the service in spite of the empty
    // address would be counted and would run the reply callback.
    service.Post("/core/api/auth/sign-in",
                 [](const auto&, auto& res) { res.set_content("{}", "application/json"); });
    FW_CommonConst::SetRunBaseUrl("");
    ASSERT_FALSE(FW_CommonConst::ServiceConfigured());
    bool called = false;
    // Two further tries are allowed, so a retry that came later would show too. The 120 frames
    // below are two seconds of game time, longer than the wait between tries.
    requester->SendRequest(
        FW_CommonConst::Url(FW_CommonConst::SIGNIN_API_URI), "{}", [&](const std::string&) { called = true; },
        [&](const std::string&) { called = true; }, false, 2);
    for (int i = 0; i < 120; ++i) engine.Step();
    EXPECT_FALSE(called);
    EXPECT_FALSE(requester->IsGetMethod());
    EXPECT_EQ(WebTransport::Instance().InFlight(), 0u);
    EXPECT_EQ(service.RequestCount(), 0u);
}

TEST(WebTransportAddressTest, OnlyHttpsOrPlainHttpToThisMachineIsSent) {
    // Plain HTTP is allowed only when the whole host is this machine. The fifth row begins with
    // the loopback address but names another host, so comparing the beginning of the text would
    // not do. Other schemes, a path without a host and empty text are refused as well.
    struct Row {
        const char* url;
        bool allowed;
    } rows[] = {{"https://api.varkona.example/core", true},
                {"http://127.0.0.1:8080/x", true},
                {"http://localhost/x", true},
                {"http://api.varkona.example/core", false},
                {"http://127.0.0.1.evil.example/x", false},
                {"ftp://api.varkona.example/x", false},
                {"file:///etc/passwd", false},
                {"/core/api/auth/sign-in", false},
                {"", false}};
    for (const Row& row : rows) EXPECT_EQ(WebTransport::IsAllowedAddress(row.url), row.allowed) << row.url;
}

TEST(WebTextsTest, CredentialsAreMaskedAtAnyDepthAndUnreadableTextIsGivenAsItsLength) {
    // The three secrets sit at the top level, inside an object and inside an element of a list,
    // under three different key names, so masking has to walk the whole tree and not just the
    // outer members.
    const std::string text = R"({"token_id":"SECRET-1","profile":{"remember_token":"SECRET-2","name":"Ana"},)"
                             R"("list":[{"notification_token_id":"SECRET-3"}],"ud_id":"u"})";
    std::string masked = FW_Utils::MaskSecrets(text);
    for (const char* secret : {"SECRET-1", "SECRET-2", "SECRET-3"})
        EXPECT_EQ(masked.find(secret), std::string::npos);
    EXPECT_NE(masked.find("\"name\":\"Ana\""), std::string::npos);
    EXPECT_LT(masked.find("token_id"), masked.find("profile"));  // the order of members stays
    // The closing brace is missing, so the text cannot be parsed and its members cannot be masked
    // one by one. The length is 22: the opening brace, ten characters for the quoted key, the
    // colon and ten for the quoted value.
    std::string broken = R"({"token_id":"SECRET-1")";
    EXPECT_EQ(FW_Utils::MaskSecrets(broken), "<a text of 22 characters>");
    // The brackets balance, so this is well-formed JSON, but 300 levels deep. It is treated as
    // unreadable, and only its length of 300 + 300 is given.
    EXPECT_EQ(FW_Utils::MaskSecrets(std::string(300, '[') + std::string(300, ']')),
              "<a text of 600 characters>");
}

TEST(WebTextsTest, FormatJsonPutsMembersAndElementsOnTheirOwnLinesAndKeepsQuotedText) {
    // Each level indents by two spaces, and a comma breaks the line only outside quotes: the one
    // between 1 and 2 does, the one in "x, y" does not.
    EXPECT_EQ(FW_Utils::FormatJson(R"({"a":[1,2],"b":"x, y"})"),
              "{\n  \"a\": [\n    1,\n    2\n  ],\n  \"b\": \"x, y\"\n}");
    // The escaped quotes must not end the string. If they did, the comma and the braces after them
    // would be taken for structure and broken over lines.
    EXPECT_EQ(FW_Utils::FormatJson(R"({"q":"say \"hi, {you}\""})"),
              "{\n  \"q\": \"say \\\"hi, {you}\\\"\"\n}");
}

}  // namespace
}  // namespace vk

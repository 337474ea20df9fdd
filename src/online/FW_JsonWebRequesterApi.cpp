/*
 * Carries one request from entry to callback. Both entries set _isFwAdzGetMethod and start
 * IESendRequest, which polls its transfer each frame and then calls the success action, starts
 * itself again for a retry, or ends in TryToShowRetryPopup. The members keep the latest request's
 * arguments so that the popup's button can send it again. _tryCount links the tries of a request
 * and returns to 0 on success or final failure.
 */
#include "online/FW_JsonWebRequesterApi.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Button.h"
#include "online/FW_CommonConst.h"
#include "online/FW_Utils.h"
#include "online/WebTransport.h"

namespace vk {

VK_TYPE(FW_JsonWebRequesterApi, Component, _noInternetPopup, _reTryBtn, _inputText, _resultText,
        _connectTimeoutSeconds, _transferTimeoutSeconds);

namespace {
// _outputJson is static and shared by all requesters, so the last reply would otherwise survive an
// engine reset.
const bool kResetHook = (Engine::AddResetHook([] { FW_JsonWebRequesterApi::ResetRunState(); }), true);

void ShowOn(Component* label, const std::string& text) {
    // The designer fields accept any component; one that is not a TextLabel is silently passed
    // over.
    if (auto* textLabel = dynamic_cast<TextLabel*>(label)) textLabel->SetLabelText(text);
}

long Milliseconds(float seconds) {
    // 10 s becomes 10000 ms, while 0 or a negative time is raised to 1 ms.
    return std::max(1L, static_cast<long>(seconds * 1000.0f));
}

const char* OutcomeName(WebTransferResult::Outcome outcome) {
    switch (outcome) {
        case WebTransferResult::Outcome::Completed:
            return "Success";
        case WebTransferResult::Outcome::ConnectionError:
            return "ConnectionError";
        case WebTransferResult::Outcome::Refused:
            return "ConnectionError (address refused)";
        case WebTransferResult::Outcome::TooLarge:
            return "ProtocolError (reply too large)";
    }
    // Reached only by a value outside the enumerators; leaving out a default case lets the
    // compiler warn when an outcome is added.
    return "ConnectionError";
}
}  // namespace

// A copy is a new requester: it runs none of the original's transfers.

void FW_JsonWebRequesterApi::SetConnectionPopup(GameObject* popup, Button* retryButton) {
    _noInternetPopup = popup;
    _reTryBtn = retryButton;
}

void FW_JsonWebRequesterApi::SendRequest(const std::string& url, const std::string& inputJson,
                                         SuccessAction successFinishAction, FailAction failFinishAction,
                                         bool showRetryPopupInProblem, int maxTryCount) {
    // Must be set before the routine starts, since the routine reads it to choose between POST and
    // GET.
    _isFwAdzGetMethod = false;
    if (!FW_CommonConst::ServiceConfigured()) {
        // No service: the request is prepared and nothing leaves the machine; no callback will run.
        _url = url;
        _inputJson = inputJson;
        return;
    }
    StartRoutine(IESendRequest(url, inputJson, std::move(successFinishAction), std::move(failFinishAction),
                               showRetryPopupInProblem, maxTryCount));
}

void FW_JsonWebRequesterApi::SendRequestForFwAdsData(const std::string& url, const std::string& version,
                                                     SuccessAction successFinishAction,
                                                     FailAction failFinishAction,
                                                     bool showRetryPopupInProblem, int maxTryCount) {
    _isFwAdzGetMethod = true;
    // The version takes the place of the JSON text in the shared routine, which appends it to the
    // address. No check for a configured service is made on this path.
    StartRoutine(IESendRequest(url, version, std::move(successFinishAction), std::move(failFinishAction),
                               showRetryPopupInProblem, maxTryCount));
}

void FW_JsonWebRequesterApi::InitUI() {
    if (_inputText)
        ShowOn(_inputText.Get(), _url + "\n" + FW_Utils::FormatJson(FW_Utils::MaskSecrets(_inputJson)));
    if (_noInternetPopup && _reTryBtn) {
        _noInternetPopup->SetActive(false);
        // Old retry listeners go before each send; left in place they would add up, and one press
        // would send several requests.
        _reTryBtn->onClick.RemoveAllListeners();
    }
}

void FW_JsonWebRequesterApi::UpdateUIAfterSuccess() {
    if (_noInternetPopup && _reTryBtn) {
        _noInternetPopup->SetActive(false);
        _reTryBtn->onClick.RemoveAllListeners();
    }
    if (_resultText) ShowOn(_resultText.Get(), FW_Utils::FormatJson(FW_Utils::MaskSecrets(_outputJson)));
}

void FW_JsonWebRequesterApi::TryToShowRetryPopup() {
    // While the popup is offered the fail action is not called, so the caller hears nothing until
    // a later try ends.
    if (_showRetryPopupInProblem && _noInternetPopup && _reTryBtn) {
        _noInternetPopup->SetActive(true);
        // The button may outlive this requester, so the listener holds a Ref and does nothing once
        // it yields null. The arguments are read at the press, not captured now.
        Ref<FW_JsonWebRequesterApi> self(this);
        _reTryBtn->onClick.AddListener([self] {
            FW_JsonWebRequesterApi* requester = self.Get();
            if (!requester) return;
            requester->StartRoutine(requester->IESendRequest(
                requester->_url, requester->_inputJson, requester->_successFinishAction,
                requester->_failFinishAction, requester->_showRetryPopupInProblem, requester->_maxTryCount));
        });
        return;
    }
    if (_failFinishAction) _failFinishAction.Value()(TroubleText);
}

// Strings and actions are taken by value: the routine suspends, and references to the caller's
// objects could dangle by the time it resumes.
Routine FW_JsonWebRequesterApi::IESendRequest(std::string url, std::string inputJson,
                                              SuccessAction successFinishAction, FailAction failFinishAction,
                                              bool showRetryPopupInProblem, int maxTryCount) {
    _url = url;
    _inputJson = inputJson;
    _successFinishAction = successFinishAction;
    _failFinishAction = failFinishAction;
    _showRetryPopupInProblem = showRetryPopupInProblem;
    _maxTryCount = maxTryCount;
    // Kept locally because another request may change the member while this one waits; the retry
    // below puts it back.
    const bool get = _isFwAdzGetMethod;
    InitUI();
    Log::Info("Reachable!");

    WebTransferRequest request;
    request.post = !get;
    // Version "3" gives the address followed by "?version=3".
    request.url = get ? url + "?version=" + inputJson : url;
    if (!get) request.body = inputJson;
    request.connectTimeoutMs = Milliseconds(_connectTimeoutSeconds);
    request.totalTimeoutMs = Milliseconds(_transferTimeoutSeconds);
    std::uint64_t id = WebTransport::Instance().Start(std::move(request));
    // Remembered so that OnDestroy can cancel a transfer still under way.
    _transfers.push_back(id);
    std::optional<WebTransferResult> result;
    while (!(result = WebTransport::Instance().Take(id))) co_await NextFrame();
    std::erase(_transfers, id);

    if (!result->Succeeded()) {
        Log::Info("Try again!");
        // With a limit of 2, counts 0 and 1 lead to a retry and count 2 gives up, three transfers
        // in all; a limit of 0 never retries.
        if (_tryCount < maxTryCount) {
            co_await WaitRealSeconds(RetryWaitSeconds);
            _isFwAdzGetMethod = get;
            // Counted before the next try starts: a reply that is already in runs that try to its own end at
            // once, and it must see this count.
            ++_tryCount;
            Log::Info("_tryCount: {}", _tryCount);
            StartRoutine(IESendRequest(url, inputJson, successFinishAction, failFinishAction,
                                       showRetryPopupInProblem, maxTryCount));
            Log::Info("<color=red>{}   %%%   {}   &&&   </color>", url, FW_Utils::MaskSecrets(inputJson));
            co_return;
        }
        // A completed transfer that did not succeed was answered with a bad status: a 404 logs
        // isNetworkError false and isHttpError true.
        const bool networkError = result->outcome != WebTransferResult::Outcome::Completed;
        Log::Info("<color=orange>isNetworkError: {}, isHttpError: {}, responseCode: {}</color>", networkError,
                  !networkError, result->httpCode);
        // The service's trouble is not the game's: it is reported to the caller, not as an error line.
        if (networkError) Log::Warning("_req.result: {} ({})", OutcomeName(result->outcome), result->error);
        // Cleared before the popup appears, so a press of its button starts with the full number
        // of tries.
        _tryCount = 0;
        TryToShowRetryPopup();
        co_return;
    }
    _tryCount = 0;
    // Stored before the callback, so OutputJson() already returns this reply inside it.
    _outputJson = result->body;
    if (successFinishAction) successFinishAction(_outputJson);
    UpdateUIAfterSuccess();
}

void FW_JsonWebRequesterApi::OnDestroy() {
    // A cancelled id must not be waited for again, so the list is emptied along with the
    // transfers.
    for (std::uint64_t id : _transfers) WebTransport::Instance().Cancel(id);
    _transfers.clear();
}

}  // namespace vk

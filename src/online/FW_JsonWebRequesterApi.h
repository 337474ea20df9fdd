#pragma once
// The one requester through which every call of the web client sends its JSON request and hears the reply.
// While no service is configured (FW_CommonConst) the POST entry sends nothing and no callback runs. With
// a service, a request is one transfer of the shared WebTransport; a failure (no connection, a time-out, any
// status but 200) is retried up to the call's limit 1.5 s of real time apart, then shows the connection
// popup when the call allows it and the popup is wired, or reports "trouble in server communications".

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"

namespace vk {

class Button;

class FW_JsonWebRequesterApi : public Component {
    VK_REFLECTABLE;

public:
    using SuccessAction = std::function<void(const std::string& reply)>;
    using FailAction = std::function<void(const std::string& reason)>;
    static constexpr const char* TroubleText = "trouble in server communications";
    static constexpr float RetryWaitSeconds = 1.5f;

    // The POST entry of every call.
    void SendRequest(const std::string& url, const std::string& inputJson, SuccessAction successFinishAction,
                     FailAction failFinishAction = {}, bool showRetryPopupInProblem = false,
                     int maxTryCount = 0);
    // The GET form: the address followed by "?version=" and the version, no body.
    void SendRequestForFwAdsData(const std::string& url, const std::string& version,
                                 SuccessAction successFinishAction, FailAction failFinishAction = {},
                                 bool showRetryPopupInProblem = false, int maxTryCount = 0);

    // The last reply text any requester received in this run.
    static const std::string& OutputJson() { return _outputJson; }
    bool IsGetMethod() const { return _isFwAdzGetMethod; }
    int TryCount() const { return _tryCount; }
    const std::string& Url() const { return _url; }
    // Transfers of this requester that are under way.
    std::size_t TransfersInFlight() const { return _transfers.size(); }

    FW_JsonWebRequesterApi() = default;
    FW_JsonWebRequesterApi(const FW_JsonWebRequesterApi&) = default;

    // What the scene sets: the time-outs of a transfer, the connection popup with its retry button.
    void SetTimeouts(float connectSeconds, float transferSeconds) {
        _connectTimeoutSeconds = connectSeconds;
        _transferTimeoutSeconds = transferSeconds;
    }
    void SetConnectionPopup(GameObject* popup, Button* retryButton);

    // Run-time state of the program run; the engine's reset hook calls it.
    static void ResetRunState() { _outputJson.clear(); }

protected:
    void OnDestroy() override;

private:
    Routine IESendRequest(std::string url, std::string inputJson, SuccessAction successFinishAction,
                          FailAction failFinishAction, bool showRetryPopupInProblem, int maxTryCount);
    void InitUI();
    void UpdateUIAfterSuccess();
    void TryToShowRetryPopup();

    // Designer fields: the connection popup and its retry button, the debug labels, the time-outs.
    Ref<GameObject> _noInternetPopup;
    Ref<Button> _reTryBtn;
    Ref<Component> _inputText;
    Ref<Component> _resultText;
    float _connectTimeoutSeconds = 10;
    float _transferTimeoutSeconds = 30;

    static inline std::string _outputJson;
    RunTime<std::string> _url;
    RunTime<std::string> _inputJson;
    RunTime<SuccessAction> _successFinishAction;
    RunTime<FailAction> _failFinishAction;
    RunTime<bool> _showRetryPopupInProblem;
    RunTime<int> _maxTryCount;
    RunTime<int> _tryCount;
    RunTime<bool> _isFwAdzGetMethod;
    RunTime<std::vector<std::uint64_t>> _transfers;
};

}  // namespace vk

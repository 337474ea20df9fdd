#pragma once
// A reachability probe: a HEAD request to a public web site, answered true when it came back without a
// network or HTTP error within 5 s. Nothing in the game asks it; the answer arrives on the main thread.

#include <functional>
#include <string>

#include "core/PersistentBaseSingleton.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"
#include "online/WebTransport.h"

namespace vk {

class FW_InternetChecker : public PersistentBaseSingleton<FW_InternetChecker> {
    VK_REFLECTABLE;

public:
    static constexpr float TimeoutSeconds = 5;
    using ResultAction = std::function<void(bool reachable)>;

    void CheckInternetConnection(ResultAction syncResult);
    void SetUrlToCheck(std::string url) { _urlToCheck = std::move(url); }

protected:
    void OnDestroy() override;

private:
    Routine IECheckInternetConnection(ResultAction syncResult);

    std::string _urlToCheck = "https://www.example.com/";
    RunTime<WebTransferSet> _transfers;  // probes under way
};

}  // namespace vk

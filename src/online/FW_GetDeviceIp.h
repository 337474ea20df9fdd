#pragma once
// The country lookup: a plain GET to the service's country address whose reply names the player's country,
// stored for the sign-in request; "DeviceIP_CountryFound" marks that a lookup succeeded once. Nothing in the
// game starts it; without a service nothing is sent and nothing is stored.

#include <functional>

#include "core/PersistentBaseSingleton.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"
#include "online/WebTransport.h"

namespace vk {

struct RootObjectGetCountryDetails;

class FW_GetDeviceIp : public PersistentBaseSingleton<FW_GetDeviceIp> {
    VK_REFLECTABLE;

public:
    static constexpr const char* Key_CountryFound = "DeviceIP_CountryFound";
    // The reply read, or null when the lookup failed or the reply was not one.
    using CountryAction = std::function<void(const RootObjectGetCountryDetails* reply)>;

    void Init();
    void GetCountryDetails(CountryAction onSuccess);
    static void TryToSetCountry(const RootObjectGetCountryDetails* reply);

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    Routine IEGetCountryDetails(CountryAction onSuccess);

    RunTime<WebTransferSet> _transfers;  // lookups under way
};

}  // namespace vk

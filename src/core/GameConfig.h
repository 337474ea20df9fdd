#pragma once
// The build configuration: test mode, the automatic player, logging, the market build, advertisement
// switches and the interrogation-room switch. The identifiers and keys of outside services are settings of
// the asset (ServiceSettings); the code holds none.

#include <map>
#include <string>

#include "core/AssetBaseSingleton.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

// The app market of the Persian-language build: two regional Android markets and the international store.
enum class PerfaMarketType : int { RegionalMarketOne = 0, RegionalMarketTwo = 1, InternationalStore = 2 };

class GameConfig : public AssetBaseSingleton<GameConfig> {
    VK_REFLECTABLE;

public:
    // The app's version, shown in the menu and told to the web service.
    static constexpr const char* AppVersion = "1.0.0";
    bool WaiteForPlayerDecisionOnRequestPopup = true;
    bool IsTestMode = false;
    bool ExtraPeopleAreActiveInTestMode = false;
    bool LogEnabledAtBuild = false;
    bool ForPerFaMarket = false;
    PerfaMarketType ChosenPerfaMarket = PerfaMarketType::RegionalMarketOne;
    bool IsAdSupportedBuild = false;
    bool ShowGDPRAndAdMobeAds = false;
    bool ShowAdsBetweenLevels = true;
    // Whether the interrogation room follows a finished booth day (off in the shipped game).
    bool InterrogationRoomIsComingAfterDays = false;
    // Service identifiers and keys by name ("analytics/android/game_key"), read by the services' own set-up.
    std::map<std::string, std::string> ServiceSettings;

    bool IsBot() const { return IsTestMode && _isBot; }
    // The automatic-player switch, set for a run by the program's options (never saved).
    void SetIsBot(bool on) { _isBot = on; }
    // Whether the language choices offer Persian: always in the Persian-market build, elsewhere only when a
    // run asks for it (the program's --offer-persian; never saved).
    bool OffersPersian() const { return ForPerFaMarket || _offersPersian; }
    void SetOffersPersian(bool on) { _offersPersian = on; }

protected:
    void OnEnable() override;

private:
    bool _isBot = false;
    bool _offersPersian = false;
};

}  // namespace vk

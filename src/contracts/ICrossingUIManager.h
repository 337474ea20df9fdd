#pragma once
// The booth interface's buttons the visit shows and hides (the chip scanner's button), and where a ship's
// duty money goes when he leaves. The desk's CrossingUIManager implements it.

#include <string>

namespace vk {

class ICrossingUIManager {
public:
    virtual ~ICrossingUIManager() = default;

    // Show or hide the chip scanner's button (only when the scanner's button object is active).
    virtual void TryToShowScanForChipBtn() = 0;
    virtual void TryToHideScanForChipBtn() = 0;

    // The sea-border ship's duty bundles on the desk fly to the money bar (an approved ship) or slide off the
    // desk (a denied one); either way they leave the desk.
    virtual void AnimateKelvoraMoneiesToMoneyParam(int dayNumber, const std::string& sourceShipCountry) = 0;
    virtual void AnimateKelvoraMoneiesDwon() = 0;
};

}  // namespace vk
